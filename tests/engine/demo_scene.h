// A small scene that runs the engine end to end (kept as a test fixture): a swinging picture, a
// turning square, a playing sprite, a button and a sound.
#pragma once

#include "engine/engine.h"

namespace game {

class DemoScene : public eng::Scene {
public:
    void create() override;
    void show(eng::Phase p) override;
    void hide(eng::Phase p) override;

private:
    void swing(bool right);
    eng::Handle<eng::Image> hero_;
    eng::Handle<eng::Rect> square_;
    eng::Handle<eng::Sprite> flower_;
    eng::SoundId click_ = 0;
    eng::TweenId spin_ = 0;
};

// Register the demo under the id "demo".
void registerDemo(eng::Engine& e);

}  // namespace game
