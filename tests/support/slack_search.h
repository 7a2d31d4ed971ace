// Finding a route with slack: starting from a level's script, a search that
// moves, turns, drops and adds swipes while the script wins more often under
// a person's hand; and the narrowest window a script leaves (how far one
// swipe can come early or late and still win).
#pragma once

#include <functional>
#include <string>

#include "testing/swipe_script.h"
#include "support/hand_noise.h"

namespace level_test {

struct SlackSearch {
    int level = 0;
    float limitMs = 90000;
    int trials = 16;           // noisy trials per candidate
    int steps = 300;           // candidates tried
    std::uint32_t seed = 77;   // the search's own dice
    HandNoise noise{60, 3, 0.2f};  // a little more than the proof's
    std::function<void(const std::string&)> log;
};

struct SlackResult {
    game::SwipeScript script;
    int won = 0, trials = 0;
    int checkedWon = 0, checkedTrials = 0;  // on seeds the search never used
};

// Trial seeds here are not the proof's, so a script is not fitted to them.
SlackResult widenSlack(const SlackSearch& search, const game::SwipeScript& start);

struct SwipeWindow {
    int action = -1;            // index into the script
    float earlyMs = 0, lateMs = 0;  // how far it may move and still win
};

// Each swipe moved alone in 10 ms steps (later swipes keeping the human
// gap) up to maxMs either way, the game's draw fixed; the swipe whose
// window is narrowest.
SwipeWindow narrowestWindow(int level, const game::SwipeScript& s, float limitMs, float maxMs = 150);

}  // namespace level_test
