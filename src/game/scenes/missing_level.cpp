// Stands in for a level that has no scene yet: says so, then the menu.
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/stand_in.h"

namespace game {

namespace {

// The timer started in show returns to the menu by itself; hide cancels it when the scene is left
// some other way, so no second jump follows.
class MissingLevel : public eng::Scene {
public:
    explicit MissingLevel(int level) : level_(level) {}

    void create() override {
        drawStandIn(*engine, view, "Level " + std::to_string(level_) + " is not built yet.");
    }

    void show(eng::Phase phase) override {
        if (phase != eng::Phase::Did) return;
        engine->console.print("no scene for " + id + ", back to the menu");
        back_ = standInReturn(*engine);
    }

    void hide(eng::Phase phase) override {
        if (phase == eng::Phase::Will) engine->timers.cancel(&back_);
        // Dropped under its own id, so the next visit builds the scene again and starts with a
        // fresh timer.
        if (phase == eng::Phase::Did) engine->scenes.removeScene(id);
    }

private:
    int level_;
    eng::TimerId back_ = 0;
};

}  // namespace

std::unique_ptr<eng::Scene> makeMissingLevel(int level) { return std::make_unique<MissingLevel>(level); }

}  // namespace game
