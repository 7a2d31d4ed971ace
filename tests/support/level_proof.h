// The two proofs every level owes: won by its committed script at human
// pace, and lost every way it can be.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

#include "game/myvars.h"
#include "support/test_support.h"

namespace level_test {

// Plays level n by data/lvlN.swipes and asserts a win that raised the
// current level by one. `h` keeps the harness for the caller's own checks.
inline void playToWin(int n, float limitMs, std::unique_ptr<game::LevelHarness>& h) {
    game::SwipeScript s = script("lvl" + std::to_string(n) + ".swipes");
    std::string pace;
    ASSERT_TRUE(game::checkHumanPace(s, pace)) << pace;
    h = harness();
    const int before = (game::myVars().currentLvl = n);
    game::PlayResult r = h->playLevel(n, s, limitMs);
    ASSERT_EQ(r.kind, game::PlayResult::Kind::won)
        << "level " << n << ": " << game::resultName(r.kind) << " at " << r.endMs << " ms " << r.error;
    EXPECT_EQ(game::myVars().currentLvl, before + 1);
}

struct DeathCase {
    const char* name;
    int level;
    const char* script;  // "" = no swipes at all
    // Off every path body (the path rule), by a hazard while still on the
    // path, or where no path rule applies.
    enum class Where { offPath, onPath, anywhere } where;
};

inline void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

// Plays the case and asserts the hero died where the case says.
inline void expectDeath(const DeathCase& c, float limitMs = 40000) {
    game::SwipeScript s;
    if (*c.script) s = script(c.script);
    auto h = harness();
    game::PlayResult r = h->playLevel(c.level, s, limitMs);
    ASSERT_EQ(r.kind, game::PlayResult::Kind::died) << c.name << ": " << game::resultName(r.kind) << " " << r.error;
    ASSERT_NE(h->level(), nullptr);
    const size_t contacts = h->level()->pathContactCount();
    if (c.where == DeathCase::Where::offPath) {
        EXPECT_EQ(contacts, 0u) << c.name;
    } else if (c.where == DeathCase::Where::onPath) {
        EXPECT_GT(contacts, 0u) << c.name;
    }
}

}  // namespace level_test
