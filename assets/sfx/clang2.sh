# A hammer on iron, the lowest of three pitches.
source "$(dirname "${BASH_SOURCE[0]}")/clang_common.inc"
clang 430 0.9
