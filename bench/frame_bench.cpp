// One whole frame (update and software render) of a busy scene: 200 images,
// each moved, turned and faded by its own tween.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_support.h"
#include "testing/testkit.h"

namespace {

void BM_Frame200TweenedImages(benchmark::State& state) {
    if (!bench::requireAssets(state)) return;
    eng::EngineConfig cfg = eng::headlessConfig();
    cfg.renderHeadless = true;
    cfg.audio = false;
    cfg.assetRoot = bench::assetRoot();
    eng::Engine e(cfg);
    const std::string picture = "Images/Wobis/1.png";  // the built hero skin
    eng::Group* layer = &e.display.sceneLayer();
    for (int i = 0; i < 200; ++i) {
        eng::Image* img = e.display.newImage(layer, picture, 40, 40);
        img->x = float(i % 20) * 16;
        img->y = float(i / 20) * 48;
        eng::TweenProps to;
        to.x = img->x + 100;
        to.rotation = 360.f * 1000;
        to.alpha = 0.2f;
        eng::TweenOpts opts;
        opts.time = 1e7f;  // outlasts every run of the benchmark
        opts.easing = eng::Ease::InOutSine;
        e.tweens.to(img, to, opts);
    }
    for (auto _ : state) e.step();
}
BENCHMARK(BM_Frame200TweenedImages)->Unit(benchmark::kMillisecond);

}  // namespace
