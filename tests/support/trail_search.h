// Finding a winning script for a level by search along its trail's centre
// line, for designing a level's trail and its committed script.
//
// Depth first over one action every 300 ms (none or a push each way),
// trying first the action whose short look-ahead gets furthest along the
// trail's centre line; a branch whose look-ahead dies is dropped.
#pragma once

#include <string>
#include <vector>

#include "engine/physics.h"
#include "testing/swipe_script.h"

namespace level_test {

struct TrailSearch {
    int level = 0;
    std::vector<eng::Vec2> line;  // the trail's centre line
    float offWeight = 1.5f;       // how much being off the line costs against progress
    float lookMs = 1500;          // each candidate's look-ahead
    // Moves fixed by hand first (0 none, 1 up, 2 down, 3 left, 4 right).
    std::vector<int> prefix;
};

struct TrailResult {
    bool won = false;
    int evaluations = 0;
    game::SwipeScript script;  // the winning one, else the last tried
    std::string error;
};

TrailResult searchAlongTrail(const TrailSearch& search);

}  // namespace level_test
