// The two proofs every level owes: won by its committed script at human
// pace, and lost every way it can be.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "game/myvars.h"
#include "support/autopilot.h"
#include "support/hand_noise.h"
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
    ASSERT_EQ(r.kind, game::PlayResult::Kind::Won)
        << "level " << n << ": " << game::resultName(r.kind) << " at " << r.endMs << " ms " << r.error;
    EXPECT_EQ(game::myVars().currentLvl, before + 1);
}

// Nine in ten trials under a person's hand (or, for the few levels below
// that, what they win today), with the losses named.
inline void expectFairTally(int n, const NoisyTally& t, const char* how) {
    std::string losses;
    for (const std::string& l : t.losses) losses += "\n  " + l;
    std::cout << "level " << n << ": " << how << ", won " << t.won << " of " << t.trials
              << (belowNineInTen(n) ? " (below nine in ten: held to what it wins today)" : "") << "\n";
    EXPECT_GE(t.won, winsOwed(n, t.trials)) << "level " << n << " won " << t.won << " of " << t.trials << losses;
}

// Plays level n by data/lvlN.swipes under a person's hand, trial after
// trial: a route with slack, not one that holds only to the millisecond or
// for one draw of the game's dice.
inline void expectWinsUnderHandNoise(int n, float limitMs) {
    game::SwipeScript s = script("lvl" + std::to_string(n) + ".swipes");
    ASSERT_FALSE(s.actions.empty());
    expectFairTally(n, replayWithHandNoise(n, s, limitMs, noisyTrials()), "script by hand");
}

// Where no fixed script can meet every draw: the route steered live by a
// person who sees the level 150 ms late and swipes with the same hand.
inline void expectSteeredWinsUnderHandNoise(int n, const RouteFor& routeFor, float limitMs) {
    expectFairTally(n, steerWithHandNoise(n, routeFor, limitMs, noisyTrials()), "steered by hand");
}

// Where a level's picture in play goes: beside the built assets, where the
// contact sheet picks it up.
inline std::string shotPath(const std::string& name) {
    namespace fs = std::filesystem;
    const char* root = std::getenv("WOBI_ASSET_ROOT");
    fs::path dir = fs::path(root ? root : WOBI_TEST_ASSET_ROOT).parent_path() / "level_shots";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return (dir / (name + ".png")).string();
}

inline std::string levelShotPath(int level, const std::string& suffix = "") {
    return shotPath("lvl" + std::to_string(level) + suffix);
}

// As playToWin, taking a picture of the level halfway through its script.
inline void playToWinWithShot(int n, float limitMs, std::unique_ptr<game::LevelHarness>& h) {
    game::SwipeScript s = script("lvl" + std::to_string(n) + ".swipes");
    std::string pace;
    ASSERT_TRUE(game::checkHumanPace(s, pace)) << pace;
    ASSERT_GE(s.actions.size(), 4u);
    h = harness();
    ASSERT_TRUE(h->enterLevel(n));
    ASSERT_TRUE(h->tapTitleCard());
    const size_t half = s.actions.size() / 2;
    game::SwipeScript first, rest;
    first.actions.assign(s.actions.begin(), s.actions.begin() + half);
    rest.actions.assign(s.actions.begin() + half, s.actions.end());
    game::PlayResult r = h->play(first, s.actions[half].at - 1);
    ASSERT_EQ(r.kind, game::PlayResult::Kind::Playing) << "level " << n << " ended at " << r.endMs << " ms";
    EXPECT_TRUE(h->engine().screenshot(levelShotPath(n)));
    const int before = game::myVars().currentLvl;
    r = h->play(rest, limitMs);
    ASSERT_EQ(r.kind, game::PlayResult::Kind::Won)
        << "level " << n << ": " << game::resultName(r.kind) << " at " << r.endMs << " ms";
    EXPECT_EQ(game::myVars().currentLvl, before + 1);
}

struct DeathCase;
// A world's own check after a death it knows more about (what the boss's
// music does, what killed the hero).
using AfterDeath = void (*)(const DeathCase&, game::LevelHarness&, const game::PlayResult&);

struct DeathCase {
    const char* name;
    int level;
    const char* script;  // "" = no swipes at all
    // Off every path body (the path rule), by a hazard while still on the
    // path, or where no path rule applies.
    enum class Where { OffPath, OnPath, Anywhere } where;
    float minY = -1000;  // the hero has got at least this far down (a frame, a barrier)
    float maxY = 1000;
    AfterDeath afterDeath = nullptr;
};

inline void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

// Plays the case and asserts the hero died where the case says.
inline void expectDeath(const DeathCase& c, float limitMs = 40000) {
    game::SwipeScript s;
    if (*c.script) s = script(c.script);
    auto h = harness();
    game::PlayResult r = h->playLevel(c.level, s, limitMs);
    ASSERT_EQ(r.kind, game::PlayResult::Kind::Died) << c.name << ": " << game::resultName(r.kind) << " " << r.error;
    ASSERT_NE(h->level(), nullptr);
    const size_t contacts = h->level()->pathContactCount();
    if (c.where == DeathCase::Where::OffPath) {
        EXPECT_EQ(contacts, 0u) << c.name;
    } else if (c.where == DeathCase::Where::OnPath) {
        EXPECT_GT(contacts, 0u) << c.name;
    }
    ASSERT_FALSE(r.track.empty());
    EXPECT_GE(r.track.back().y, c.minY) << c.name;
    EXPECT_LE(r.track.back().y, c.maxY) << c.name;
    // Where a death ends play, only the first ending counts: nothing after
    // it wins. The later worlds keep play on through the death.
    EXPECT_EQ(game::myVars().gameOn, !h->level()->def().deathClearsGameOn) << c.name;
    if (c.afterDeath) c.afterDeath(c, *h, r);
}

// A world's own check after a win (a boss's music hand-over, a puzzle's box).
using AfterWin = void (*)(int level, game::LevelHarness&);

struct WinCase {
    int level;
    float limitMs;
    bool shot = false;  // a picture halfway through, for the contact sheet
    // Where no fixed script meets every draw or holds under a hand: the
    // route a person steers live, and how long that may take (0: limitMs).
    RouteFor steered = nullptr;
    float steeredLimitMs = 0;
    int nextTrack = -1;  // a boss's win hands the music over to this track
    AfterWin afterWin = nullptr;
};

inline void PrintTo(const WinCase& c, std::ostream* os) { *os << "level " << c.level; }

// The cases for a run of levels alike in their limit and their picture.
inline std::vector<WinCase> winCases(std::initializer_list<int> levels, float limitMs, bool shot = false) {
    std::vector<WinCase> cases;
    for (int n : levels) cases.push_back(WinCase{.level = n, .limitMs = limitMs, .shot = shot});
    return cases;
}

// The case of one level among them, to give it its own check or route.
inline WinCase& caseOf(std::vector<WinCase>& cases, int level) {
    for (WinCase& c : cases)
        if (c.level == level) return c;
    ADD_FAILURE() << "no case for level " << level;
    return cases.front();
}

inline std::string winCaseName(const ::testing::TestParamInfo<WinCase>& i) {
    return "Level" + std::to_string(i.param.level);
}

inline std::string deathCaseName(const ::testing::TestParamInfo<DeathCase>& i) { return i.param.name; }

// Each world instantiates these over its own case tables; their tests are
// in level_proof_tests.h.
class LevelWin : public ::testing::TestWithParam<WinCase> {};
class LevelDeath : public ::testing::TestWithParam<DeathCase> {};

}  // namespace level_test
