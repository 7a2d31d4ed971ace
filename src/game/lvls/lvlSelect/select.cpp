#include "game/lvls/lvlSelect/select.h"

#include "game/music.h"
#include "game/myvars.h"
#include "game/scenes/ui.h"

namespace game {

namespace {

struct PadPlace {
    float x, y;
};
// Three rows of three, and the boss level's pad alone under them.
constexpr PadPlace kPads[10] = {
    {61, 76}, {160, 76}, {259, 76}, {61, 189}, {160, 189}, {259, 189}, {61, 301}, {160, 301}, {259, 301}, {160, 404},
};

class LevelGrid : public eng::Scene {
public:
    explicit LevelGrid(int world) : world_(world) {}

    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        const MyVars& v = myVars();
        // The Rocks grid sits on the menu picture rather than its dark cave.
        fullScreenImage(e, view, world_ == 5 ? "Images/mainScreen2.png" : v.bgImageArray[world_], l);
        placedImage(e, view, "Images/titles/lvlSelect/levnum/" + std::to_string(world_) + ".png", 264, 394,
                    l.centerX, l.centerY);
        for (int i = 1; i <= 10; ++i) {
            eng::Image* pad = placedImage(e, view, "Images/titles/lvlSelect/levnum/btnUL.png", 64, 64,
                                          kPads[i - 1].x, kPads[i - 1].y);
            if (levelOf(i) <= v.highestLvl) {
                pad->alpha = 0;
                pad->isHitTestable = true;
                pad->id = std::to_string(i);
                pad->num = i;
                pad->onTap = [this, i](const eng::TapEvent&) {
                    onPad(i);
                    return true;
                };
            } else {
                pad->alpha = 0.5f;  // veils the locked number
            }
        }
        smallMenuButton(e, view, l, [this](const std::string&) {
            myVars().gameOn = false;
            // The grid's menu button leads to the main menu, not the picker.
            crossFadeTo(*engine, "menu", 500);
        });
    }

    void show(eng::Phase phase) override {
        if (phase == eng::Phase::Did) pauseMusicIfOff();
    }

    void hide(eng::Phase phase) override {
        // Built afresh at every entry, so newly reached levels show open.
        if (phase == eng::Phase::Did) engine->scenes.removeScene(id);
    }

private:
    int levelOf(int pad) const { return pad + 10 * (world_ - 1); }

    void onPad(int pad) {
        MyVars& v = myVars();
        v.gameOn = false;
        v.currentLvl = levelOf(pad);
        switchWorldMusic(world_);
        crossFadeTo(*engine, levelSceneId(v.currentLvl), 500);
    }

    int world_;
};

}  // namespace

std::string levelGridSceneId(int world) { return "lvls.lvlSelect.select" + std::to_string(world); }

std::unique_ptr<eng::Scene> makeLevelGrid(int world) { return std::make_unique<LevelGrid>(world); }

}  // namespace game
