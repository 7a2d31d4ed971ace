// One whole frame (update and software render) of a busy scene: 200 images,
// each moved, turned and faded by its own tween.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "engine/testkit.h"

namespace {

// A picture to draw: the built hero skin, or a 64 x 64 disc rendered by a
// small engine of its own if the asset tree has not been built.
std::string pictureFor(eng::Engine& e) {
    const std::string skin = "Images/Wobis/1.png";
    if (std::filesystem::exists(e.display.resolve(skin))) return skin;
    eng::EngineConfig cfg = eng::headlessConfig(e.storage->folder());
    cfg.windowWidth = cfg.windowHeight = 64;
    cfg.audio = false;
    eng::Engine painter(cfg);
    painter.display.newCircle(&painter.display.stage(), 160, 240, 400)->setFillColor(0.3f, 0.6f, 0.9f);
    const std::string png = e.storage->folder() + "/bench.png";
    painter.screenshot(png);
    return png;
}

void BM_Frame200TweenedImages(benchmark::State& state) {
    eng::EngineConfig cfg = eng::headlessConfig();
    cfg.renderHeadless = true;
    cfg.audio = false;
#ifdef WOBI_ASSET_ROOT
    cfg.assetRoot = WOBI_ASSET_ROOT;
#endif
    eng::Engine e(cfg);
    const std::string picture = pictureFor(e);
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
