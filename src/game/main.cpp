// wobi [--headless] [--frames N] [--scale S]
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "engine/engine.h"
#include "game/asset_root.h"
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
            const char* text = argv[++i];
            char* end = nullptr;
            errno = 0;
            frames = std::strtol(text, &end, 10);
            if (end == text || *end != '\0' || errno == ERANGE || frames <= 0) {
                std::cerr << "wobi: --frames needs a whole number above 0, not \"" << text << "\"\n";
                return 2;
            }
        } else if (!std::strcmp(argv[i], "--scale") && hasValue) {
            const char* text = argv[++i];
            char* end = nullptr;
            scale = std::strtof(text, &end);
            // A window a tenth of the content's size or more than eight times it is no window to play in.
            if (end == text || *end != '\0' || !(scale >= 0.1f && scale <= 8)) {
                std::cerr << "wobi: --scale needs a number from 0.1 to 8, not \"" << text << "\"\n";
                return 2;
            }
        } else {
            std::cerr << "usage: wobi [--headless] [--frames N] [--scale S]\n";
            return 2;
        }
    }
    if (cfg.headless && frames <= 0) frames = 1;  // no window to close
    cfg.windowWidth = int(game::config::kContentWidth * scale);
    cfg.windowHeight = int(game::config::kContentHeight * scale);

    // Run from the build tree: use the assets it built.
    cfg.assetRoot = game::builtAssetRoot();

    eng::Engine engine(cfg);
    game::registerAllScenes(engine);
    game::startGame(engine);
    return engine.run(frames);
}
