// A small scene that exercises the engine end to end: a tween, a sprite,
// a button and a sound.
#pragma once

#include "engine/engine.h"

namespace game {

class DemoScene : public eng::Scene {
public:
    void create() override;
    void show(eng::Phase p) override;
    void hide(eng::Phase p) override;
};

// Register the demo under the id "demo".
void registerDemo(eng::Engine& e);

}  // namespace game
