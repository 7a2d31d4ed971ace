// The cost of the game's real levels on the built assets: one frame in play
// (update alone, and drawn by the software renderer at window scale 2),
// opening a level cold, and memory over a long session of entries.
//
// Heavy levels have benchmarks of their own; the "AllLevels" benchmarks go
// over every level built into the game, each played by its committed
// winning script, and report medians and worst cases. Frame figures are
// also given as shares of the 16.7 ms of a 60 fps frame (budget_share).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "bench_support.h"
#include "testing/level_harness.h"
#include "game/myvars.h"
#include "game/scene_registry.h"

namespace {

constexpr float kMaxPlayMs = 60000;
constexpr float kIdlePlayMs = 10000;  // a level without a script is watched this long

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t0) { return std::chrono::duration<double, std::milli>(Clock::now() - t0).count(); }

game::HarnessOptions options(bool render, int renderEvery = 1) {
    game::HarnessOptions o;
    o.assetRoot = bench::assetRoot();
    o.audio = false;
    o.renderFrames = render;
    o.renderEvery = renderEvery;
    o.timeFrames = true;
    return o;
}

bool isRegistered(int n) {
    for (int k : game::registeredLevels())
        if (k == n) return true;
    return false;
}

// Frames of one level played by its script in a fresh harness: every frame
// timed, every `renderEvery`-th drawn (0 = none drawn).
struct Played {
    std::vector<double> drawn, update;
    bool ok = false;
    std::string error;
};

Played playLevel(int n, int renderEvery) {
    Played out;
    game::LevelHarness h(options(renderEvery > 0, std::max(1, renderEvery)));
    game::SwipeScript script;
    const bool scripted = bench::levelScript(n, script);
    if (!h.enterLevel(n) || !h.tapTitleCard()) {
        out.error = "level " + std::to_string(n) + " did not start";
        return out;
    }
    game::PlayResult r = h.play(script, scripted ? kMaxPlayMs : kIdlePlayMs);
    for (size_t i = 0; i < r.frameMs.size(); ++i) (r.frameDrawn[i] ? out.drawn : out.update).push_back(r.frameMs[i]);
    out.ok = !scripted || r.kind == game::PlayResult::Kind::Won;
    if (!out.ok) out.error = "level " + std::to_string(n) + " was not won by its script";
    return out;
}

void frameCounters(benchmark::State& state, const std::vector<double>& frames) {
    state.counters["frames"] = double(frames.size());
    state.counters["mean_ms"] = bench::mean(frames);
    state.counters["median_ms"] = bench::median(frames);
    state.counters["worst_ms"] = bench::maxOf(frames);
    state.counters["budget_share"] = bench::mean(frames) / bench::kFrameBudgetMs;
}

// One level played through its script: update alone, or every frame drawn.
void levelFrames(benchmark::State& state, bool render) {
    const int n = int(state.range(0));
    if (!bench::requireAssets(state)) return;
    if (!isRegistered(n)) {
        state.SkipWithError("level not built into the game");
        return;
    }
    Played p;
    for (auto _ : state) p = playLevel(n, render ? 1 : 0);
    if (!p.ok) {
        state.SkipWithError(p.error.c_str());
        return;
    }
    frameCounters(state, render ? p.drawn : p.update);
}

void BM_LevelFrame(benchmark::State& state) { levelFrames(state, false); }
void BM_LevelFrameRendered(benchmark::State& state) { levelFrames(state, true); }

// Opening a level as the first entry after launch does: nothing traced or
// decoded yet. Times the frame whose scene step builds the level (no
// drawing); the level is left for the menu between entries.
bool timeColdBuilds(game::LevelHarness& h, int n, int times, std::vector<double>& out, std::string& error) {
    eng::Engine& e = h.engine();
    const std::string id = game::levelSceneId(n);
    for (int k = 0; k < times; ++k) {
        e.physics.clearTraceCache();
        e.display.clearImageCaches();
        game::myVars().currentLvl = n;
        game::myVars().gameOn = false;
        for (int i = 0; i < 600 && !e.scenes.gotoScene(id); ++i) e.step();
        const auto t0 = Clock::now();
        e.step();
        out.push_back(msSince(t0));
        if (!h.kit().waitForScene(id)) {
            error = "level " + std::to_string(n) + " was not entered";
            return false;
        }
        for (int i = 0; i < 600 && !e.scenes.gotoScene("menu"); ++i) e.step();
        h.kit().waitForScene("menu");
    }
    return true;
}

void BM_LevelBuildCold(benchmark::State& state) {
    const int n = int(state.range(0));
    if (!bench::requireAssets(state)) return;
    if (!isRegistered(n)) {
        state.SkipWithError("level not built into the game");
        return;
    }
    game::LevelHarness h(options(false));
    std::vector<double> builds;
    std::string error;
    for (auto _ : state)
        if (!timeColdBuilds(h, n, 1, builds, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
    state.counters["median_ms"] = bench::median(builds);
    state.counters["worst_ms"] = bench::maxOf(builds);
}

// Every level built into the game, five cold builds each: the median and
// the worst of the levels' medians.
void BM_AllLevelsBuildCold(benchmark::State& state) {
    if (!bench::requireAssets(state)) return;
    std::vector<double> medians;
    int worstLevel = 0;
    for (auto _ : state) {
        game::LevelHarness h(options(false));
        for (int n : game::registeredLevels()) {
            std::vector<double> builds;
            std::string error;
            if (!timeColdBuilds(h, n, 5, builds, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            medians.push_back(bench::median(builds));
            if (medians.back() >= bench::maxOf(medians)) worstLevel = n;
        }
    }
    state.counters["levels"] = double(medians.size());
    state.counters["median_ms"] = bench::median(medians);
    state.counters["worst_ms"] = bench::maxOf(medians);
    state.counters["worst_level"] = worstLevel;
}

// Every level played through its script, every fourth frame drawn: the
// median of the levels' mean drawn frame, the worst level's mean, the worst
// drawn frame, and the worst update (undrawn) frame.
void BM_AllLevelsFrames(benchmark::State& state) {
    if (!bench::requireAssets(state)) return;
    std::vector<double> means, worstDrawn, worstUpdate;
    int worstLevel = 0, overBudget = 0, worstUpdateLevel = 0;
    for (auto _ : state) {
        for (int n : game::registeredLevels()) {
            Played p = playLevel(n, 4);
            if (!p.ok) {
                state.SkipWithError(p.error.c_str());
                return;
            }
            means.push_back(bench::mean(p.drawn));
            if (means.back() >= bench::maxOf(means)) worstLevel = n;
            overBudget += means.back() > bench::kFrameBudgetMs;
            worstDrawn.push_back(bench::maxOf(p.drawn));
            worstUpdate.push_back(bench::maxOf(p.update));
            if (worstUpdate.back() >= bench::maxOf(worstUpdate)) worstUpdateLevel = n;
        }
    }
    state.counters["levels"] = double(means.size());
    state.counters["median_ms"] = bench::median(means);
    state.counters["budget_share"] = bench::median(means) / bench::kFrameBudgetMs;
    state.counters["worst_mean_ms"] = bench::maxOf(means);
    state.counters["worst_mean_level"] = worstLevel;
    state.counters["levels_over_budget"] = overBudget;
    state.counters["worst_drawn_ms"] = bench::maxOf(worstDrawn);
    state.counters["worst_update_ms"] = bench::maxOf(worstUpdate);
    state.counters["worst_update_level"] = worstUpdateLevel;
}

// A long session: every level entered three times, in order, each played a
// second, drawn every frame. Peak resident memory of each round; from the
// second round on it must stay flat.
void BM_LevelChurnPeakMemory(benchmark::State& state) {
    if (!bench::requireAssets(state)) return;
    constexpr int kRounds = 3;
    std::vector<double> peaks;
    for (auto _ : state) {
        game::LevelHarness h(options(true));
        for (int round = 0; round < kRounds; ++round) {
            bench::resetPeakMb();
            for (int n : game::registeredLevels()) {
                game::SwipeScript script;
                bench::levelScript(n, script);
                if (!h.enterLevel(n) || !h.tapTitleCard()) {
                    state.SkipWithError(("level " + std::to_string(n) + " did not start").c_str());
                    return;
                }
                h.play(script, 1000);
            }
            peaks.push_back(bench::peakMb());
        }
    }
    for (int r = 0; r < kRounds; ++r) state.counters["round" + std::to_string(r + 1) + "_peak_mb"] = peaks[size_t(r)];
    state.counters["levels"] = double(game::registeredLevels().size());
    state.counters["resident_mb"] = bench::residentMb();
}

}  // namespace

BENCHMARK(BM_LevelFrame)->Arg(1)->Arg(16)->Arg(50)->Arg(80)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelFrameRendered)->Arg(1)->Arg(16)->Arg(50)->Arg(80)->Arg(36)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelBuildCold)->Arg(1)->Arg(16)->Arg(50)->Arg(80)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllLevelsBuildCold)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllLevelsFrames)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelChurnPeakMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
