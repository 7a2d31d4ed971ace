// Plays a level headless from a swipe script, as a player would: enter the
// level by its number, tap the title card, then swipe and tap on time.
// Used by the level tests of every world and by the level player tool.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/testkit.h"
#include "game/lvls/core/level_def.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/core/swipe_script.h"

namespace game {

struct HarnessOptions {
    std::string assetRoot;      // "" = WOBI_ASSET_ROOT, else next to the program
    bool audio = true;          // the real mixer on SDL's dummy driver
    int pngEvery = 0;           // > 0: save a PNG every n frames of play
    std::string pngDir = ".";
    bool headless = true;       // false: a real window (recording by hand)
    bool renderFrames = false;  // headless: draw every frame, not only for PNGs
    // The game's random generator: 0 = the test kit's fixed seed, so every
    // run draws alike; another value gives the run its own draws.
    std::uint64_t seed = 0;
};

struct TrackPoint {
    double ms = 0;  // from the tap on the title card
    float x = 0, y = 0;
};

struct PlayResult {
    enum class Kind { won, died, playing, left, refused };
    Kind kind = Kind::refused;
    double endMs = 0;  // when the attempt ended (or play stopped), from the tap
    std::vector<TrackPoint> track;
    std::string error;  // why a script was refused or a level could not start
};

const char* resultName(PlayResult::Kind k);

class LevelHarness {
public:
    explicit LevelHarness(HarnessOptions opts = {});
    ~LevelHarness();
    LevelHarness(const LevelHarness&) = delete;
    LevelHarness& operator=(const LevelHarness&) = delete;

    eng::Engine& engine() { return *engine_; }
    eng::TestKit& kit() { return *kit_; }

    // A level for this run only, in place of whatever has its number.
    void addLevel(const LevelDef& def);

    // Set currentLvl to n and enter its scene; true once it is shown.
    bool enterLevel(int n, float maxMs = 5000);
    // Tap the title card; true once play is on. Play time counts from here.
    bool tapTitleCard();
    // Play a script from the tap on (human pace enforced) until the attempt
    // ends or maxMs of play have passed.
    PlayResult play(const SwipeScript& script, float maxMs = 60000);
    // Enter, tap and play in one go.
    PlayResult playLevel(int n, const SwipeScript& script, float maxMs = 60000);

    // The level on stage (nullptr when another scene is shown).
    LevelScene* level() const;
    double playStartMs() const { return t0_; }

private:
    void shoot(long frameIndex);

    HarnessOptions opts_;
    std::unique_ptr<eng::Engine> engine_;
    std::unique_ptr<eng::TestKit> kit_;
    std::string levelId_;
    double t0_ = 0;
};

}  // namespace game
