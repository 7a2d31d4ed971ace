// What progress opens, written out from the rules independently of the game:
// world tiles, level pads and hero skins by the highest level reached.
#pragma once

#include <utility>

namespace level_test {

inline bool tileOpen(int world, int highest) { return highest > 10 * (world - 1); }
inline bool padOpen(int level, int highest) { return level <= highest; }
inline bool skinOpen(int skin, int highest) {
    static const std::pair<int, int> needs[] = {
        {2, 11}, {3, 11}, {4, 21}, {5, 21}, {6, 31}, {7, 31}, {8, 41}, {9, 41},
        {10, 51}, {11, 51}, {12, 61}, {13, 61}, {14, 71}, {15, 71}, {16, 80},
    };
    for (const auto& [s, from] : needs)
        if (s == skin) return highest >= from;
    return true;  // 1 and 17..21
}

}  // namespace level_test
