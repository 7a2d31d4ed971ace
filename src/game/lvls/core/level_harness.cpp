/*
 * Runs the game in an engine of its own and plays a timed touch script against one level. The
 * constructor starts the game and waits for the menu; enterLevel then puts a level on stage,
 * tapTitleCard starts play and sets the zero of play time, and play feeds in the touches frame by
 * frame until the level reports an outcome or time runs out. These calls build on each other in
 * that order, and playLevel makes them in one go.
 */
#include "game/lvls/core/level_harness.h"

#include <algorithm>
#include <cstdio>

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
    int touchId = 1;
    for (const ScriptAction& a : script.actions) {
        double start = t0 + a.at;
        if (a.kind == ScriptAction::Kind::tap) {
            out.push_back({start, eng::TouchPhase::Began, a.x0, a.y0, touchId});
            out.push_back({start + kTapHoldMs, eng::TouchPhase::Ended, a.x0, a.y0, touchId});
        } else {
            out.push_back({start, eng::TouchPhase::Began, a.x0, a.y0, touchId});
            // Moves are about a frame apart and stop short of the end point, which the Ended touch
            // carries. If a frame were 20 ms, a 100 ms swipe would give 5 steps and so 4 moves, at
            // 20, 40, 60 and 80 ms; a swipe shorter than two frames has none.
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
    // Actions may overlap, so their touches are merged by time. The sort is stable to keep a Began
    // ahead of an Ended that falls on the same time.
    std::stable_sort(out.begin(), out.end(), [](const Injection& a, const Injection& b) { return a.at < b.at; });
    return out;
}

}  // namespace

const char* resultName(PlayResult::Kind k) {
    switch (k) {
        case PlayResult::Kind::won: return "won";
        case PlayResult::Kind::died: return "died";
        case PlayResult::Kind::playing: return "playing";
        case PlayResult::Kind::left: return "left";
        case PlayResult::Kind::refused: break;
    }
    return "refused";
}

LevelHarness::LevelHarness(HarnessOptions opts) : opts_(std::move(opts)) {
    eng::EngineConfig cfg = eng::headlessConfig();
    cfg.headless = opts_.headless;
    cfg.renderHeadless = opts_.renderFrames;
    cfg.audio = opts_.audio;
    cfg.assetRoot = opts_.assetRoot;
    // Seed 0 leaves the seed of headlessConfig in place.
    if (opts_.seed) cfg.seed = opts_.seed;
    engine_ = std::make_unique<eng::Engine>(cfg);
    kit_ = std::make_unique<eng::TestKit>(*engine_);
    resetLevelGlobals();
    registerAllScenes(*engine_);
    startGame(*engine_);
    kit_->waitForScene("menu", 2000);
}

LevelHarness::~LevelHarness() {
    // The kit was built on the engine, so it goes first.
    kit_.reset();
    engine_.reset();
    // The shared table must not point at an engine that is gone.
    myVars().engine = nullptr;
    resetLevelGlobals();
}

void LevelHarness::addLevel(const LevelDef& def) {
    engine_->scenes.add(levelSceneId(def.levelNumber), makeLevelScene(def), levelFirstLoad);
}

// A level scene that still exists but is no longer current counts as not on stage, and the cast
// gives null for a scene of another type.
LevelScene* LevelHarness::level() const {
    if (levelId_.empty() || engine_->scenes.current() != levelId_) return nullptr;
    return dynamic_cast<LevelScene*>(engine_->scenes.find(levelId_));
}

bool LevelHarness::enterLevel(int n, float maxMs) {
    if (n < 1 || n > kLevelCount) return false;
    levelId_ = levelSceneId(n);
    myVars().currentLvl = n;
    myVars().gameOn = false;
    // Wait out a change that is still running, then go.
    for (int i = 0; i < 600 && !engine_->scenes.gotoScene(levelId_); ++i) engine_->step();
    return kit_->waitForScene(levelId_, maxMs) && level() != nullptr;
}

bool LevelHarness::tapTitleCard() {
    LevelScene* lvl = level();
    if (!lvl || !lvl->titleCard()) return false;
    const eng::ScreenMetrics& s = engine_->screen;
    kit_->tap(s.centerX, s.centerY);
    // The tap takes effect while the engine steps, so play gets up to 10 frames to begin before
    // the tap counts as failed.
    for (int i = 0; i < 10 && !myVars().gameOn; ++i) engine_->step();
    t0_ = engine_->nowMs();
    return myVars().gameOn && level() && level()->outcome() == Outcome::playing;
}

void LevelHarness::shoot(long frameIndex) {
    if (opts_.pngEvery <= 0 || frameIndex % opts_.pngEvery != 0) return;
    char name[64];
    std::snprintf(name, sizeof name, "/frame_%06ld.png", frameIndex);
    engine_->screenshot(opts_.pngDir + name);
}

PlayResult LevelHarness::play(const SwipeScript& script, float maxMs) {
    PlayResult r;
    if (!checkHumanPace(script, r.error)) return r;
    LevelScene* lvl = level();
    if (!lvl) {
        r.error = "no level on stage";
        return r;
    }
    std::vector<Injection> touches = touchesOf(script, t0_);
    size_t next = 0;
    long frameIndex = 0;
    r.kind = PlayResult::Kind::playing;
    while (engine_->nowMs() - t0_ < maxMs) {
        // Half a frame of slack puts a touch into the step nearest its time. With a 20 ms frame
        // and the clock at 100 ms, touches due up to 110 ms go into the step about to run.
        double frameEnd = engine_->nowMs() + eng::Engine::kFrameMs / 2;
        for (; next < touches.size() && touches[next].at <= frameEnd; ++next) {
            const Injection& t = touches[next];
            engine_->input.inject(t.phase, t.x, t.y, t.touchId);
        }
        engine_->step();
        shoot(frameIndex++);
        // Looked up again after the step, which may have changed the scene and left the old
        // pointer dangling.
        lvl = level();
        if (!lvl) {
            r.kind = PlayResult::Kind::left;
            break;
        }
        if (eng::DisplayObject* h = lvl->hero()) r.track.push_back({engine_->nowMs() - t0_, h->x, h->y});
        Outcome o = lvl->outcome();
        if (o == Outcome::won || o == Outcome::died || o == Outcome::left) {
            r.kind = o == Outcome::won    ? PlayResult::Kind::won
                     : o == Outcome::died ? PlayResult::Kind::died
                                          : PlayResult::Kind::left;
            // The time the level noted for its outcome, not the time this loop saw it.
            r.endMs = lvl->outcomeMs() - t0_;
            return r;
        }
    }
    r.endMs = engine_->nowMs() - t0_;
    return r;
}

PlayResult LevelHarness::playLevel(int n, const SwipeScript& script, float maxMs) {
    PlayResult r;
    // Checked here as well as in play, so that a refused script leaves the game where it was.
    if (!checkHumanPace(script, r.error)) return r;
    if (!enterLevel(n)) {
        r.error = "level " + std::to_string(n) + " could not be entered";
        return r;
    }
    if (!tapTitleCard()) {
        r.error = "the title card of level " + std::to_string(n) + " did not start play";
        return r;
    }
    return play(script, maxMs);
}

}  // namespace game
