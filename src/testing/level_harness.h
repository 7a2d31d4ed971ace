// Plays a level headless from a swipe script, as a player would: enter the
// level by its number, tap the title card, then swipe and tap on time.
// Used by the level tests of every world and by the level player tool.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "testing/testkit.h"
#include "game/lvls/core/level_def.h"
#include "game/lvls/core/level_scene.h"
#include "testing/swipe_script.h"

namespace game {

struct HarnessOptions {
    std::string assetRoot;      // "" = WOBI_ASSET_ROOT, else the build tree's, else next to the program
    bool audio = true;          // the real mixer on SDL's dummy driver
    int pngEvery = 0;           // > 0: save a PNG every n frames of play
    std::string pngDir = ".";
    bool headless = true;       // false: a real window (recording by hand)
    bool renderFrames = false;  // headless: draw every frame, not only for PNGs
    std::shared_ptr<eng::WallClock> wallClock;  // the window's pacing; null = the system's
    std::string saveFolder;                     // "" = a fresh folder for this run only
    // With renderFrames: draw only every n-th frame of play (benchmarks
    // sample a whole script at a fraction of the cost).
    int renderEvery = 1;
    bool timeFrames = false;    // record each frame's wall time in the result
    bool renderShortcuts = true;  // false: the renderer's stretched reference pictures
    // The game's random generator: 0 = the test kit's fixed seed, so every
    // run draws alike; another value gives the run its own draws.
    std::uint64_t seed = 0;
};

struct TrackPoint {
    double ms = 0;  // from the tap on the title card
    float x = 0, y = 0;
};

struct PlayResult {
    enum class Kind { Won, Died, Playing, Left, Refused };
    Kind kind = Kind::Refused;
    double endMs = 0;  // when the attempt ended (or play stopped), from the tap
    std::vector<TrackPoint> track;
    std::string error;  // why a script was refused or a level could not start
    // With timeFrames: wall time of each frame of play in ms, and whether it
    // was drawn.
    std::vector<double> frameMs;
    std::vector<bool> frameDrawn;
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
    // The shell was asked for level n (a button did it): wait until it is
    // shown. True once it is on stage.
    bool awaitLevel(int n, float maxMs = 5000);
    // Tap the title card; true once play is on. Play time counts from here.
    bool tapTitleCard();
    // Play a script from the tap on (human pace enforced) until the attempt
    // ends or maxMs of play have passed.
    PlayResult play(const SwipeScript& script, float maxMs = 60000);
    // Enter and tap; "" once play is on, else why not.
    std::string enterAndStart(int n);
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
