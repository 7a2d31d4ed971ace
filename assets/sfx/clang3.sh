# A hammer on iron, the highest of three pitches.
source "$(dirname "${BASH_SOURCE[0]}")/clang_common.inc"
clang 610 0.7
