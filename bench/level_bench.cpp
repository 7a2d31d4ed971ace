// The cost of a level: one frame in play, and building the level's scene.
#include <benchmark/benchmark.h>

#include <string>

#include "game/lvls/core/level_harness.h"
#include "game/myvars.h"

namespace {

constexpr int kLevel = 5;

std::string art(const std::string& file) { return std::string(WOBI_SOURCE_DIR) + "/tests/core/data/" + file; }

// The core's test level: two traced path pieces, the flower out of reach,
// and a solid ledge the hero rests on, so the level stays in play.
game::LevelDef benchLevel() {
    game::LevelDef d;
    d.levelNumber = kLevel;
    d.titleString = "Level 5: Bench";
    d.heroStart = {160, 200};
    d.flowerPosition = eng::Vec2{40, 40};
    d.pathPieces.clear();
    for (const char* name : {"pieceA", "pieceB"}) {
        game::PathPiece p;
        p.picture = art(std::string(name) + ".png");
        p.traceImage = art(std::string(name) + "UL.png");
        d.pathPieces.push_back(p);
    }
    d.onBuild.belowGoal += [](game::LevelScene& s) {
        eng::Rect* ledge = s.engine->display.newRect(s.group(), 160, 300, 60, 10);
        s.engine->physics.addBody(ledge, eng::BodyDef{});
    };
    return d;
}

void useTestFlower() {
    game::myVars().lilyImg = art("lily.png");
    game::myVars().lilyUL = art("lilyUL.png");
}

void levelFrame(benchmark::State& state, bool render) {
    game::HarnessOptions o;
    o.audio = false;
    o.renderFrames = render;
    game::LevelHarness h(o);
    useTestFlower();
    h.addLevel(benchLevel());
    if (!h.enterLevel(kLevel) || !h.tapTitleCard()) {
        state.SkipWithError("the bench level did not start");
        return;
    }
    h.kit().ms(2000);  // settled on the ledge
    for (auto _ : state) h.engine().step();
    if (h.level() == nullptr || h.level()->outcome() != game::Outcome::playing)
        state.SkipWithError("the bench level left play");
}

void BM_LevelFrame(benchmark::State& state) { levelFrame(state, false); }
void BM_LevelFrameRendered(benchmark::State& state) { levelFrame(state, true); }

// Create alone, as every entry runs it (traced outlines come from the cache
// after the first entry).
void BM_LevelCreate(benchmark::State& state) {
    game::HarnessOptions o;
    o.audio = false;
    game::LevelHarness h(o);
    useTestFlower();
    eng::Engine& e = h.engine();
    eng::SceneFactory make = game::makeLevelScene(benchLevel());
    const std::string id = game::levelSceneId(kLevel);
    for (auto _ : state) {
        std::unique_ptr<eng::Scene> scene = make();
        scene->engine = &e;
        scene->id = id;
        e.scenes.withContext(id, [&] {
            scene->view = e.display.newGroup(&e.display.sceneLayer());
            scene->create();
        });
        state.PauseTiming();
        scene->view->removeSelf();
        e.tweens.cancelScene(id);
        e.display.collectGarbage();
        scene.reset();
        state.ResumeTiming();
    }
}

}  // namespace

// Fixed counts: a minute of play, and as many entries as a long session has.
BENCHMARK(BM_LevelFrame)->Unit(benchmark::kMillisecond)->Iterations(3600);
BENCHMARK(BM_LevelFrameRendered)->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_LevelCreate)->Unit(benchmark::kMillisecond)->Iterations(500);
