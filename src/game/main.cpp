// wobi [--headless] [--frames N] [--scale S]
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "engine/engine.h"
#include "game/config.h"
#include "game/scene_registry.h"
#include "game/startup.h"

int main(int argc, char** argv) {
    eng::EngineConfig cfg;
    long frames = 0;
    float scale = game::config::kDefaultWindowScale;
    for (int i = 1; i < argc; ++i) {
        const bool hasValue = i + 1 < argc;
        if (!std::strcmp(argv[i], "--headless")) {
            cfg.headless = true;
        } else if (!std::strcmp(argv[i], "--frames") && hasValue) {
            frames = std::strtol(argv[++i], nullptr, 10);
        } else if (!std::strcmp(argv[i], "--scale") && hasValue) {
            scale = std::strtof(argv[++i], nullptr);
        } else {
            std::cerr << "usage: wobi [--headless] [--frames N] [--scale S]\n";
            return 2;
        }
    }
    if (!(scale > 0.1f && scale <= 8)) scale = game::config::kDefaultWindowScale;
    if (cfg.headless && frames <= 0) frames = 1;  // no window to close
    cfg.windowWidth = int(game::config::kContentWidth * scale);
    cfg.windowHeight = int(game::config::kContentHeight * scale);

#ifdef WOBI_ASSET_ROOT
    // Run from the build tree: use the assets it built.
    if (!std::getenv("WOBI_ASSET_ROOT") && std::filesystem::is_directory(WOBI_ASSET_ROOT))
        cfg.assetRoot = WOBI_ASSET_ROOT;
#endif

    eng::Engine engine(cfg);
    game::registerAllScenes(engine);
    game::startGame(engine);
    return engine.run(frames);
}
