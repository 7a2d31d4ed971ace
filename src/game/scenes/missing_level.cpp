// Stands in for a level that has no scene yet: says so, then the menu.
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/ui.h"

namespace game {

namespace {

class MissingLevel : public eng::Scene {
public:
    explicit MissingLevel(int level) : level_(level) {}

    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        eng::Rect* bg = e.display.newRect(view, l.centerX, l.centerY, l.viewWidth, l.viewHeight);
        bg->setFillColor(0.15f, 0.15f, 0.2f);
        eng::TextDef def;
        def.text = "Level " + std::to_string(level_) + " is not built yet.";
        def.x = l.centerX;
        def.y = l.centerY;
        def.width = l.viewWidth - 40;
        def.fontSize = 18;
        eng::Text* t = e.display.newText(view, def);
        t->setFillColor(1, 1, 1);
    }

    void show(eng::Phase phase) override {
        if (phase != eng::Phase::Did) return;
        engine->console.print("no scene for " + id + ", back to the menu");
        back_ = engine->timers.after(1500, [this] {
            myVars().gameOn = false;
            crossFadeTo(*engine, "menu", 500);
        });
    }

    void hide(eng::Phase phase) override {
        if (phase == eng::Phase::Will) engine->timers.cancel(&back_);
        if (phase == eng::Phase::Did) engine->scenes.removeScene(id);
    }

private:
    int level_;
    eng::TimerId back_ = 0;
};

}  // namespace

std::unique_ptr<eng::Scene> makeMissingLevel(int level) { return std::make_unique<MissingLevel>(level); }

}  // namespace game
