// The world picker: eight world tiles in a horizontal strip.
#include "game/lvls/lvlSelect/select.h"
#include "game/music.h"
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/ui.h"

namespace game {

namespace {

// The tiles are built in create from highestLvl as it stands then. A tile's id doubles as its
// scene id, so one leaveTo serves both the tiles and the menu button.
class ChooseLevel : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        fullScreenImage(e, view, "Images/mainScreen2.png", l);
        smallMenuButton(e, view, l, [this](const std::string& id) { leaveTo(id); });

        eng::ScrollView* scroll = horizontalStrip(e, view, l.centerX, l.centerY - 90, l.viewWidth, 200, 5000, 300);

        const int highest = myVars().highestLvl;
        for (int k = 1; k <= kWorldCount; ++k) {
            const std::string n = std::to_string(k);
            eng::Image* tile = e.display.newImage(nullptr, "Images/titles/lvlSelect/" + n + ".png", 150, 150);
            tile->anchorX = tile->anchorY = 0.5f;
            // Centres sit 160 apart for tiles 150 wide, which leaves a gap of 10: k = 1 gives 100,
            // k = 2 gives 260, k = 8 gives 1220.
            tile->x = 100.0f + 160.0f * (k - 1);
            tile->y = 100;
            tile->id = levelGridSceneId(k);
            scroll->insertContent(tile);
            // A world opens when its first level has been reached.
            if (highest > 10 * (k - 1)) {
                tile->onTap = [this](const eng::TapEvent& ev) {
                    leaveTo(ev.target->id);
                    return true;
                };
            } else {
                // No onTap is set on this branch, so a closed world is dimmed and cannot be
                // entered. With highest = 20, world 3 (which needs more than 20) stays closed;
                // with 21 it opens.
                tile->alpha = 0.3f;
            }
        }
    }

    void show(eng::Phase phase) override {
        if (phase == eng::Phase::Did) pauseMusicIfOff();
    }

private:
    void leaveTo(const std::string& id) {
        myVars().gameOn = false;
        crossFadeTo(*engine, id, 500);
    }
};

}  // namespace

std::unique_ptr<eng::Scene> makeChooseLevel() { return std::make_unique<ChooseLevel>(); }

}  // namespace game
