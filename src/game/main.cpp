#include "engine/engine.h"
#include "game/demo_scene.h"

int main(int, char**) {
    eng::EngineConfig cfg;
    cfg.headless = true;
    eng::Engine e(cfg);
    game::registerDemo(e);
    e.scenes.gotoScene("demo");
    return e.run(1);
}
