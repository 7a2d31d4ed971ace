/*
 * Registers a factory that builds a new DemoScene on each call and hands over ownership.
 */
#include "game/demo_scene.h"

namespace game {

void DemoScene::create() {}
void DemoScene::show(eng::Phase) {}
void DemoScene::hide(eng::Phase) {}

void registerDemo(eng::Engine& e) {
    e.scenes.add("demo", [] { return std::make_unique<DemoScene>(); });
}

}  // namespace game
