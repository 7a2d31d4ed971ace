// The two proofs as tests over the worlds' case tables. Included by exactly
// one file of each test binary: the support library is linked as an
// archive, so tests defined in it would be dropped.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/level_proof.h"

namespace level_test {

TEST_P(LevelWin, ScriptWinsAtHumanPace) {
    const WinCase& c = GetParam();
    ASSERT_GE(script("lvl" + std::to_string(c.level) + ".swipes").actions.size(), 3u);
    std::unique_ptr<game::LevelHarness> h;
    if (c.shot) {
        playToWinWithShot(c.level, c.limitMs, h);
    } else {
        playToWin(c.level, c.limitMs, h);
    }
    if (HasFatalFailure()) return;
    if (c.nextTrack >= 0) {
        EXPECT_EQ(game::myVars().musicArrayNum, c.nextTrack) << "level " << c.level;
    }
    if (c.afterWin) c.afterWin(c.level, *h);
}

// The same route under a person's hand: a little early or late, a little off.
TEST_P(LevelWin, WinsUnderAPersonsHand) {
    const WinCase& c = GetParam();
    if (c.steered) {
        expectSteeredWinsUnderHandNoise(c.level, c.steered, c.steeredLimitMs > 0 ? c.steeredLimitMs : c.limitMs);
    } else {
        expectWinsUnderHandNoise(c.level, c.limitMs);
    }
}

TEST_P(LevelDeath, Kills) { expectDeath(GetParam()); }

}  // namespace level_test
