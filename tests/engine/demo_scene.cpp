/*
 * Builds a small scene and keeps it moving: create places the objects and loads the click sound,
 * show starts the motion and hide stops it. The hero's swing feeds itself, each finished tween
 * starting the one back, while the square makes one turn and the flower's sprite loops. The
 * objects are held through handles, so code that runs later can test whether they still exist.
 */
#include "demo_scene.h"

namespace game {

using namespace eng;

void DemoScene::create() {
    Engine& e = *engine;
    const ScreenMetrics& s = e.screen;
    Rect* bg = e.display.newRect(view, s.centerX, s.centerY, s.viewWidth, s.viewHeight);
    bg->fill = Color::grey(0.85f);

    TextDef title;
    title.text = "Wobi";
    title.x = s.centerX;
    title.y = 40;
    title.fontSize = 28;
    title.bold = true;
    e.display.newText(view, title);

    hero_ = e.display.newImage(view, "Images/Wobis/1.png", 100, 100);
    hero_->x = 80;
    hero_->y = 160;
    hero_->myName = "hero";

    square_ = e.display.newRect(view, s.centerX, 300, 50, 50);
    square_->setFillColor(0.9f, 0.4f, 0.2f);
    square_->myName = "square";

    // The sheet has 18 frames of 63 x 66. The sequence plays them all in 1500 ms, about 83 ms
    // each, and its last value of 0 makes it repeat without end.
    flower_ = e.display.newSprite(view, {"Images/lily/lilySprite.png", 63, 66, 18},
                                  {{"bloom", 1, 18, 1500, 0}});
    flower_->x = s.centerX;
    flower_->y = 390;
    flower_->myName = "flower";

    click_ = e.audio->loadSound("snd/FX/switch.mp3");

    ButtonDef b;
    b.id = "demoButton";
    b.defaultFile = "Images/sMenuBtn.png";
    b.width = 44;
    b.height = 33;
    b.x = s.viewRight - 70;
    b.y = s.originY + 25;
    b.onRelease = [this](const std::string&) {
        engine->console.print("demo button");
        engine->audio->play(click_);
        // The handle is tested because the tap may come after the square was removed.
        if (square_) square_->rotation = 0;
    };
    newButton(e.display, view, b);
}

void DemoScene::swing(bool right) {
    if (!hero_) return;
    TweenProps to;
    to.x = right ? 240.f : 80.f;
    TweenOpts opts;
    opts.time = 1500;
    opts.easing = Ease::InOutSine;
    // The next swing is started from the end of this one, so one tween at a time moves the hero
    // between x 80 and 240.
    opts.onComplete = [this, right] { swing(!right); };
    engine->tweens.to(hero_.get(), to, opts);
}

void DemoScene::show(Phase p) {
    // Motion waits until the scene has fully arrived. show is called for other phases too, and
    // without this test a second chain of swings would start.
    if (p != Phase::Did) return;
    swing(true);
    TweenProps turn;
    turn.rotation = 360;
    TweenOpts opts;
    opts.time = 4000;
    // With delta set, 360 is added to the present angle and is not a target.
    opts.delta = true;
    spin_ = engine->tweens.to(square_.get(), turn, opts);
    flower_->play();
}

void DemoScene::hide(Phase p) {
    if (p != Phase::Will) return;
    // Cancelling by scene id also reaches the swing, whose tween id is kept nowhere.
    engine->tweens.cancelScene(id);
    if (flower_) flower_->pause();
}

void registerDemo(Engine& e) {
    e.scenes.add("demo", [] { return std::make_unique<DemoScene>(); });
}

}  // namespace game
