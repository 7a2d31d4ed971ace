# A hammer on iron, the middle of three pitches.
source "$(dirname "${BASH_SOURCE[0]}")/clang_common.inc"
clang 520 0.8
