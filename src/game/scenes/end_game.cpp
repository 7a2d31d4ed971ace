// The closing scene: the hero walks to its three companions, an iris closes
// around the group, three text panels come and go, then the menu.
#include <memory>
#include <optional>
#include <vector>

#include "game/music.h"
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/ui.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr const char* kArt = "Images/lvlImages/bar/End/";

// One tween of a chain; it starts when the previous leg completes.
struct Leg {
    float delay = 0;
    float time = 0;
    std::optional<float> x, y;
};

Leg toX(float x, float time, float delay = 0) { return {delay, time, x, std::nullopt}; }
Leg toY(float y, float time, float delay = 0) { return {delay, time, std::nullopt, y}; }

// A hop: up to y 217 and back to 225, 300 ms each way.
void addHops(std::vector<Leg>& legs, int hops, float delayFirst = 0) {
    for (int i = 0; i < hops; ++i) {
        legs.push_back(toY(217, 300, i == 0 ? delayFirst : 0));
        legs.push_back(toY(225, 300));
    }
}

// Run legs one after another on one object, then `done` (if any).
void runChain(eng::Tweens& tweens, eng::Handle<eng::DisplayObject> obj, std::shared_ptr<std::vector<Leg>> legs,
              size_t index = 0, std::function<void()> done = {}) {
    eng::DisplayObject* o = obj.get();
    if (!o) return;
    if (index >= legs->size()) {
        if (done) done();
        return;
    }
    const Leg& leg = (*legs)[index];
    eng::TweenProps props{.x = leg.x, .y = leg.y};
    eng::TweenOpts opts{.time = leg.time, .delay = leg.delay};
    opts.onComplete = [&tweens, obj, legs, index, done] { runChain(tweens, obj, legs, index + 1, done); };
    tweens.to(o, props, std::move(opts));
}

std::shared_ptr<std::vector<Leg>> smallCompanionLegs() {
    auto legs = std::make_shared<std::vector<Leg>>();
    auto& v = *legs;
    addHops(v, 1);
    addHops(v, 1, 1000);
    addHops(v, 1, 500);
    v.push_back(toY(217, 300));
    v.push_back(toY(225, 300, 300));
    addHops(v, 1);
    v.push_back(toX(262, 1000, 500));
    addHops(v, 1);
    v.push_back(toX(300, 1500, 2000));
    addHops(v, 2);
    v.push_back(toX(262, 700, 300));
    v.push_back(toX(282, 500));
    v.push_back(toX(100, 2000));
    addHops(v, 8);
    return legs;
}

std::shared_ptr<std::vector<Leg>> middleCompanionLegs() {
    auto legs = std::make_shared<std::vector<Leg>>();
    auto& v = *legs;
    v.push_back(toX(272, 500, 500));
    v.push_back(toX(262, 500));
    v.push_back(toX(272, 300));
    v.push_back(toX(262, 300));
    v.push_back(toY(210, 1000));
    v.push_back(toY(225, 1000));
    v.push_back(toX(252, 1200));
    v.push_back(toX(280, 300, 500));
    addHops(v, 1);
    v.push_back(toX(300, 1000));
    v.push_back(toX(262, 300));
    v.push_back(toY(225, 300));  // already there: a pause
    v.push_back(toX(300, 500));
    v.push_back(toX(240, 500));
    v.push_back(toY(225, 300, 1000));  // a pause
    addHops(v, 1);
    v.push_back(toX(262, 700, 300));
    v.push_back(toX(282, 500));
    v.push_back(toX(93, 2000));
    addHops(v, 8);
    return legs;
}

class EndGame : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        l_ = Layout::of(e);
        const std::string art = kArt;
        fullScreenImage(e, view, art + "endBg.png", l_);
        placedImage(e, view, art + "endLvl.png", 320, 480, l_.centerX, l_.centerY);
        // Always the first skin, whichever the player chose.
        eng::Image* hero = placedImage(e, view, myVars().wobiArray[1], 100, 100, -30, 525);
        hero->xScale = hero->yScale = 0.6f;
        eng::Image* large = placedImage(e, view, art + "yselWobi.png", 60, 60, 383, 225);
        eng::Image* middle = placedImage(e, view, art + "lilyWobi.png", 30, 30, 262, 225);
        eng::Image* iris = placedImage(e, view, art + "mask.png", 600, 600, l_.centerX + 30, l_.centerY);
        iris->xScale = iris->yScale = 6;
        // Drawn above the iris: it stays in sight when the iris closes.
        eng::Image* small = placedImage(e, view, art + "ounWobi.png", 25, 25, 297, 225);
        hero_ = hero;
        large_ = large;
        middle_ = middle;
        small_ = small;
        iris_ = iris;

        spinLoop(e.tweens, SpinLoopDef{{{small, 359}, {middle, 359}, {hero, 359}, {large, -359}}, 6000, {}, ""});
        runChain(e.tweens, small_, smallCompanionLegs());
        runChain(e.tweens, middle_, middleCompanionLegs());
        walk();
    }

    // The spin and the hops never end by themselves: drop the scene with
    // its objects once it is left, so they stop and the next entry replays
    // everything from the start.
    void hide(eng::Phase phase) override {
        if (phase == eng::Phase::Did) engine->scenes.removeScene(id);
    }

private:
    eng::Tweens& tweens() { return engine->tweens; }

    // Move one object; `then` runs at its completion.
    void move(const eng::Handle<eng::DisplayObject>& obj, Leg leg, std::function<void()> then = {}) {
        runChain(tweens(), obj, std::make_shared<std::vector<Leg>>(std::vector<Leg>{leg}), 0, std::move(then));
    }

    void walk() {
        auto legs = std::make_shared<std::vector<Leg>>(std::vector<Leg>{
            {4000, 4000, 65, 337},
            {0, 3200, 16, 226},
            toX(60, 1000),
            toX(80, 1500, 800),
        });
        runChain(tweens(), hero_, legs, 0, [this] { meet(); });
    }

    void meet() {
        move(hero_, toX(100, 2000, 3000));
        move(large_, toX(300, 4000, 1500), [this] {
            move(hero_, toX(185, 3000, 1000), [this] { closeIris(); });
            move(large_, toX(215, 3500, 1000), [this] {
                move(middle_, toX(165, 1000));
                move(small_, toX(230, 1300), [this] { hopInTurn(); });
            });
        });
    }

    // The two small figures hop in opposite phase for as long as the scene lasts.
    void hopInTurn() {
        move(middle_, toY(225, 300));
        move(small_, toY(217, 300), [this] {
            move(middle_, toY(217, 300));
            move(small_, toY(225, 300), [this] { hopInTurn(); });
        });
    }

    void closeIris() {
        eng::DisplayObject* iris = iris_.get();
        if (!iris) return;
        eng::TweenProps props{.xScale = 1, .yScale = 1};
        eng::TweenOpts opts;
        opts.time = 10000;
        opts.onComplete = [this] { showPanels(); };
        tweens().to(iris, props, std::move(opts));
    }

    void fade(eng::DisplayObject* obj, float alpha, float delay, float time, std::function<void()> then = {}) {
        eng::TweenProps props;
        props.alpha = alpha;
        eng::TweenOpts opts{.time = time, .delay = delay};
        opts.onComplete = std::move(then);
        tweens().to(obj, props, std::move(opts));
    }

    void showPanels() {
        eng::Engine& e = *engine;
        const std::string art = kArt;
        for (int i = 0; i < 3; ++i) {
            eng::Image* p = placedImage(e, view, art + "text" + std::to_string(i + 1) + ".png", 320, 380,
                                        l_.centerX, l_.centerY);
            p->alpha = 0;
            panels_[i] = p;
        }
        fade(panels_[0].get(), 1, 0, 4000, [this] {
            fade(panels_[1].get(), 1, 5000, 1000);
            fade(panels_[0].get(), 0, 5000, 1000, [this] {
                fade(panels_[2].get(), 1, 5000, 1000, [this] {
                    fade(panels_[2].get(), 0, 10000, 1000, [this] { crossFadeTo(*engine, "menu", 500); });
                });
                fade(panels_[1].get(), 0, 5000, 1000);
            });
        });
    }

    Layout l_{};
    eng::Handle<eng::DisplayObject> hero_, large_, middle_, small_, iris_;
    eng::Handle<eng::DisplayObject> panels_[3];
};

}  // namespace

std::unique_ptr<eng::Scene> makeEndGame() { return std::make_unique<EndGame>(); }

void firstLoadEndGame() { playClosingTrack(); }

}  // namespace game
