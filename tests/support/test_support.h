// What the level tests share: their committed scripts and a quiet harness.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "testing/level_harness.h"

namespace level_test {

inline std::string dataPath(const std::string& name) { return std::string(WOBI_TEST_DATA) + "/" + name; }

inline game::SwipeScript script(const std::string& name) {
    game::SwipeScript s;
    std::string error;
    EXPECT_TRUE(game::readSwipeScript(dataPath(name), s, error)) << error;
    return s;
}

// The rest of a script, from a time of play on (play drops what lies
// beyond its end).
inline game::SwipeScript from(const game::SwipeScript& s, double ms) {
    game::SwipeScript rest;
    for (const game::ScriptAction& a : s.actions)
        if (a.at >= ms) rest.actions.push_back(a);
    return rest;
}

inline std::unique_ptr<game::LevelHarness> harness() {
    game::HarnessOptions o;
    o.audio = false;
    return std::make_unique<game::LevelHarness>(o);
}

}  // namespace level_test
