// The main menu and the credits.
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/ui.h"

namespace game {

namespace {

constexpr float kMenuFadeMs = 500;

// Every button id except "play" is itself a scene id, so another screen needs a row in the table
// and a scene registered under the same id.
class Menu : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        fullScreenImage(e, view, "Images/mainScreen2.png", l);
        placedImage(e, view, "Images/titleTxt.png", 274, 181, l.centerX, 50);
        // Rows are placed by y, not by table order: from the top, chooselevel at 140, play at 200,
        // about at 260 and options at 320, a step of 60 for buttons 51.5 high.
        const struct {
            const char* id;
            const char* file;
            float y;
        } buttons[] = {
            {"play", "Images/startBtn.png", 200},
            {"about", "Images/aboutBtn.png", 260},
            {"chooselevel", "Images/levelsBtn.png", 140},
            {"options", "Images/optionsBtn.png", 320},
        };
        for (const auto& b : buttons) {
            eng::ButtonDef def{
                .id = b.id,
                .defaultFile = b.file,
                .width = 147.75f,
                .height = 51.5f,
                .x = l.centerX + 47,
                .y = b.y,
            };
            def.onRelease = [this](const std::string& id) { onButton(id); };
            eng::newButton(e.display, view, def);
        }
    }

private:
    void onButton(const std::string& id) {
        eng::Engine& e = *engine;
        MyVars& v = myVars();
        v.gameOn = false;
        if (id == "play") {
            // The level is looked up at the press, not when the menu is built, so it follows
            // currentLvl even if that changed in between. levelGoto is set first because both the
            // fade and the console line read it.
            v.levelGoto = currentLevelScene();
            crossFadeTo(e, v.levelGoto, kMenuFadeMs);
            e.console.print(v.levelGoto);
        } else {
            crossFadeTo(e, id, kMenuFadeMs);
        }
    }
};

// The credits are one picture inside a vertical scroll view; the menu button is added to the
// scene's own view instead, so it does not scroll away with the text.
class About : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        const Layout l = Layout::of(e);
        fullScreenImage(e, view, "Images/creditPage.png", l);
        smallMenuButton(e, view, l, [this](const std::string& id) {
            m.gameOn = false;
            crossFadeTo(*engine, id, kMenuFadeMs);
        });
        eng::ScrollDef def{
            .x = l.centerX,
            .y = l.centerY + 100,
            .width = l.viewWidth,
            .height = l.viewHeight,
            .horizontal = false,
            .vertical = true,
            .hideBackground = true,
        };
        eng::ScrollView* scroll = eng::newScrollView(e.display, view, def);
        eng::Image* text = e.display.newImage(nullptr, "Images/creditText.png", l.viewWidth, l.viewHeight);
        text->x = l.centerX;
        text->y = l.centerY + 30;
        scroll->insertContent(text);
        // The scroll height is a fixed 800, whatever viewHeight is.
        scroll->setScrollSize(l.viewWidth, 800);
    }
};

}  // namespace

std::unique_ptr<eng::Scene> makeMenu() { return std::make_unique<Menu>(); }
std::unique_ptr<eng::Scene> makeAbout() { return std::make_unique<About>(); }

}  // namespace game
