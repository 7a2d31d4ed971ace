/*
 * Runs the game in an engine of its own and plays levels in it from scripted touches. The
 * constructor brings the game up to its menu; enterLevel or awaitLevel then puts a level on stage,
 * tapTitleCard starts play and fixes t0_, and play feeds the script and watches the outcome.
 * Script times, track points and end times are all measured from t0_, so play needs a successful
 * tapTitleCard before it. enterAndStart and playLevel chain these steps.
 */
#include "testing/level_harness.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "game/asset_root.h"
#include "game/lvls/core/level_globals.h"
#include "game/myvars.h"
#include "game/scene_registry.h"
#include "game/startup.h"

namespace game {

namespace {

constexpr float kTapHoldMs = 50;

struct Injection {
    double at;  // game clock
    eng::TouchPhase phase;
    float x, y;
    int touchId;
};

// The touches of a script on the game clock, in delivery order.
std::vector<Injection> touchesOf(const SwipeScript& script, double t0) {
    std::vector<Injection> out;
    // Every action gets its own touch id, so gestures that overlap in time stay separate.
    int touchId = 1;
    for (const ScriptAction& a : script.actions) {
        double start = t0 + a.at;
        if (a.kind == ScriptAction::Kind::Tap) {
            out.push_back({start, eng::TouchPhase::Began, a.x0, a.y0, touchId});
            out.push_back({start + kTapHoldMs, eng::TouchPhase::Ended, a.x0, a.y0, touchId});
        } else {
            out.push_back({start, eng::TouchPhase::Began, a.x0, a.y0, touchId});
            // The moves between press and release, about one per frame. With 4 steps over 100 ms
            // they fall at 25, 50 and 75 ms; a swipe shorter than two frames gets 1 step and so no
            // move at all.
            int steps = std::max(1, static_cast<int>(a.duration / eng::Engine::kFrameMs));
            for (int i = 1; i < steps; ++i) {
                float t = static_cast<float>(i) / steps;
                out.push_back({start + a.duration * t, eng::TouchPhase::Moved, a.x0 + (a.x1 - a.x0) * t,
                               a.y0 + (a.y1 - a.y0) * t, touchId});
            }
            out.push_back({start + a.duration, eng::TouchPhase::Ended, a.x1, a.y1, touchId});
        }
        ++touchId;
    }
    // Overlapping actions must be interleaved by time. The sort has to be stable: a swipe of
    // duration 0 has its press and release at the same time, and the press must stay first.
    std::stable_sort(out.begin(), out.end(), [](const Injection& a, const Injection& b) { return a.at < b.at; });
    return out;
}

}  // namespace

const char* resultName(PlayResult::Kind k) {
    switch (k) {
        case PlayResult::Kind::Won: return "won";
        case PlayResult::Kind::Died: return "died";
        case PlayResult::Kind::Playing: return "playing";
        case PlayResult::Kind::Left: return "left";
        case PlayResult::Kind::Refused: break;
    }
    // Refused ends up here, as would a value outside the enum, so a name is always returned.
    return "refused";
}

// The options are laid over the test kit's headless config, and a seed of 0 keeps the kit's fixed
// one. The scenes must be registered before startGame, because it goes to the menu scene, and the
// constructor then steps the engine until that scene is shown.
LevelHarness::LevelHarness(HarnessOptions opts) : opts_(std::move(opts)) {
    eng::EngineConfig cfg = eng::headlessConfig(opts_.saveFolder);
    cfg.headless = opts_.headless;
    cfg.renderHeadless = opts_.renderFrames;
    cfg.audio = opts_.audio;
    cfg.assetRoot = opts_.assetRoot.empty() ? builtAssetRoot() : opts_.assetRoot;
    cfg.wallClock = opts_.wallClock;
    cfg.renderShortcuts = opts_.renderShortcuts;
    if (opts_.seed) cfg.seed = opts_.seed;
    engine_ = std::make_unique<eng::Engine>(cfg);
    kit_ = std::make_unique<eng::TestKit>(*engine_);
    resetLevelGlobals();
    registerAllScenes(*engine_);
    startGame(*engine_);
    kit_->waitForScene("menu", 2000);
}

LevelHarness::~LevelHarness() {
    // The kit holds a reference to the engine, so it goes first.
    kit_.reset();
    engine_.reset();
    // The shared table must not point at an engine that is gone.
    myVars().engine = nullptr;
    resetLevelGlobals();
}

void LevelHarness::addLevel(const LevelDef& def) {
    engine_->scenes.add(levelSceneId(def.levelNumber), makeLevelScene(def), levelFirstLoad);
}

// Null before any level was asked for, when another scene is current, or when the scene under that
// id is not a LevelScene. Callers ask again after stepping the engine, since a frame can change
// the scene.
LevelScene* LevelHarness::level() const {
    if (levelId_.empty() || engine_->scenes.current() != levelId_) return nullptr;
    return dynamic_cast<LevelScene*>(engine_->scenes.find(levelId_));
}

bool LevelHarness::enterLevel(int n, float maxMs) {
    if (n < 1 || n > kLevelCount) return false;
    // Both are set before the scene change, so the new scene finds its number and play switched
    // off.
    myVars().currentLvl = n;
    myVars().gameOn = false;
    // Wait out a change that is still running, then go.
    for (int i = 0; i < 600 && !engine_->scenes.gotoScene(levelSceneId(n)); ++i) engine_->step();
    return awaitLevel(n, maxMs);
}

bool LevelHarness::awaitLevel(int n, float maxMs) {
    if (n < 1 || n > kLevelCount) return false;
    levelId_ = levelSceneId(n);
    // The scene being current is not enough: level() also confirms that it really is a LevelScene.
    return kit_->waitForScene(levelId_, maxMs) && level() != nullptr;
}

// The tap goes to the middle of the screen. Play may take some frames to switch on, so up to 10
// more are stepped before giving up. t0_ is the clock after those frames, and it becomes the zero
// of all script times.
bool LevelHarness::tapTitleCard() {
    LevelScene* lvl = level();
    if (!lvl || !lvl->titleCard()) return false;
    const eng::ScreenMetrics& s = engine_->screen;
    kit_->tap(s.centerX, s.centerY);
    for (int i = 0; i < 10 && !myVars().gameOn; ++i) engine_->step();
    t0_ = engine_->nowMs();
    return myVars().gameOn && level() && level()->outcome() == Outcome::Playing;
}

void LevelHarness::shoot(long frameIndex) {
    // With pngEvery at 3, frames 0, 3 and 6 are saved; 0 or less turns saving off.
    if (opts_.pngEvery <= 0 || frameIndex % opts_.pngEvery != 0) return;
    char name[64];
    std::snprintf(name, sizeof name, "/frame_%06ld.png", frameIndex);
    engine_->screenshot(opts_.pngDir + name);
}

// Drives the engine's loop with two hooks: beforeFrame injects the touches that are due,
// afterFrame records the frame and decides whether to go on. Early returns keep the result's
// default kind, Refused, with the reason in error.
PlayResult LevelHarness::play(const SwipeScript& script, float maxMs) {
    PlayResult r;
    if (!checkHumanPace(script, r.error)) return r;
    if (!level()) {
        r.error = "no level on stage";
        return r;
    }
    std::vector<Injection> touches = touchesOf(script, t0_);
    size_t next = 0;
    long frameIndex = 0;
    bool ended = false;
    // Touches due by the middle of the coming frame go into it.
    auto feed = [&] {
        // Half a frame of lead puts each touch into the frame nearest to it. Touches already
        // overdue are all delivered at once, in order.
        const double frameEnd = engine_->nowMs() + eng::Engine::kFrameMs / 2;
        for (; next < touches.size() && touches[next].at <= frameEnd; ++next) {
            const Injection& t = touches[next];
            engine_->input.inject(t.phase, t.x, t.y, t.touchId);
        }
    };
    // Whether the coming frame is drawn (benchmarks sample a script), and
    // when it began (benchmarks time every frame).
    bool draw = false;
    std::chrono::steady_clock::time_point start;
    auto beforeFrame = [&] {
        feed();
        // With renderEvery at 3, frames 0, 3 and 6 are drawn. The max keeps a value of 0 from
        // dividing by zero.
        draw = opts_.renderFrames && frameIndex % std::max(1, opts_.renderEvery) == 0;
        if (opts_.renderEvery > 1) engine_->setRenderEveryFrame(draw);
        start = std::chrono::steady_clock::now();
    };
    // The same watch over every frame, headless or in the window's loop.
    auto afterFrame = [&]() -> bool {
        if (opts_.timeFrames) {
            r.frameMs.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            r.frameDrawn.push_back(draw);
        }
        // The index moves on only here, after the frame's timing is stored, so writing a PNG is
        // not counted in that frame's time.
        shoot(frameIndex++);
        LevelScene* lvl = level();
        // The level's scene is gone, so there is no outcome time to read; ended stays false and
        // endMs is taken from the clock below.
        if (!lvl) {
            r.kind = PlayResult::Kind::Left;
            return false;
        }
        if (eng::DisplayObject* h = lvl->hero()) r.track.push_back({engine_->nowMs() - t0_, h->x, h->y});
        Outcome o = lvl->outcome();
        if (o == Outcome::Unplayable) {
            r.kind = PlayResult::Kind::Refused;
            r.error = lvl->unplayableLine();
            r.endMs = lvl->outcomeMs() - t0_;
            ended = true;
            return false;
        }
        if (o == Outcome::Won || o == Outcome::Died || o == Outcome::Left) {
            r.kind = o == Outcome::Won    ? PlayResult::Kind::Won
                     : o == Outcome::Died ? PlayResult::Kind::Died
                                          : PlayResult::Kind::Left;
            r.endMs = lvl->outcomeMs() - t0_;
            ended = true;
            return false;
        }
        // Out of time: the kind stays Playing.
        if (engine_->nowMs() - t0_ >= maxMs) return false;
        // The loop calls back only after a frame, so the next frame's touches are prepared at the
        // end of this one.
        beforeFrame();
        return true;
    };
    r.kind = PlayResult::Kind::Playing;
    // The first frame has no callback before it, so it is prepared by hand. If maxMs has already
    // passed, no frame runs.
    if (engine_->nowMs() - t0_ < maxMs) {
        beforeFrame();
        engine_->run(0, afterFrame);
    }
    if (!ended) r.endMs = engine_->nowMs() - t0_;
    return r;
}

std::string LevelHarness::enterAndStart(int n) {
    if (!enterLevel(n)) return "level " + std::to_string(n) + " could not be entered";
    if (level()->outcome() == Outcome::Unplayable) return level()->unplayableLine();
    if (!tapTitleCard()) return "the title card of level " + std::to_string(n) + " did not start play";
    return "";
}

// The pace is checked before the level is entered, so a refused script does not change the scene.
// A failure to start comes back as Refused with its reason.
PlayResult LevelHarness::playLevel(int n, const SwipeScript& script, float maxMs) {
    PlayResult r;
    if (!checkHumanPace(script, r.error)) return r;
    r.error = enterAndStart(n);
    if (!r.error.empty()) return r;
    return play(script, maxMs);
}

}  // namespace game
