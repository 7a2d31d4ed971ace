// Options: the music switch and the skin picker.
#include <array>

#include "game/boxes.h"
#include "game/music.h"
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"
#include "game/scenes/ui.h"
#include "game/spin_loop.h"

namespace game {

namespace {

constexpr const char* kRotateTag = "rotate";

// Skins open in pairs as worlds are finished; skin 16 only at the last level.
bool skinOpen(int skin, int highestLvl) {
    if (skin == 1 || skin >= 17) return true;
    if (skin == 16) return highestLvl == kLevelCount;
    // A pair needs the first level after its world: skins 2 and 3 need highestLvl 11 or more,
    // while skin 15 gives 13 / 2 + 1 = 7 and needs 71. The early returns keep skin 1 and skins
    // from 16 up out of this formula.
    const int world = (skin - 2) / 2 + 1;  // 2,3 -> 1 ... 14,15 -> 7
    return highestLvl > 10 * world;
}

// create lays down an icon and a lock at the same spot for each skin, then a second pass hides one
// of the two according to highestLvl. A tap on an open icon goes to onSkin, which stores the
// choice and rebuilds the preview.
class Options : public eng::Scene {
public:
    void create() override {
        eng::Engine& e = *engine;
        l_ = Layout::of(e);
        const MyVars& v = myVars();
        fullScreenImage(e, view, "Images/optionsPage.png", l_);
        // Needs l_ to be filled in first, since the preview is centred with it.
        addPreview();

        eng::SwitchDef sw{.id = "onOffSwitch", .left = 110, .top = 130, .initialOn = v.bgAudioOn};
        // The passed state is ignored: onSwitch flips bgAudioOn itself, and the two keep step
        // because initialOn starts from the same flag.
        sw.onPress = [this](bool) { onSwitch(); };
        eng::OnOffSwitch* onOff = eng::newSwitch(e.display, view, sw);
        onOff->xScale = onOff->yScale = 0.8f;

        smallMenuButton(e, view, l_, [this](const std::string& id) {
            myVars().gameOn = false;
            crossFadeTo(*engine, id, 500);
        });

        eng::ScrollView* scroll = horizontalStrip(e, view, 300, 250, l_.viewWidth, 45, 1200, 45);

        for (int i = 1; i <= kSkinCount; ++i) {
            wobiImages_[i] = "Images/Wobis/Icons/" + std::to_string(i) + ".png";
            eng::Image* icon = e.display.newImage(nullptr, wobiImages_[i], 40, 40);
            // i = 1 gives x 40 and i = 2 gives 90, so icons 40 wide have 10 between them.
            icon->x = 50.0f * i - 10;
            icon->y = 20;
            icon->id = std::to_string(i);
            icon->num = i;
            scroll->insertContent(icon);
            wobiTable_[i] = icon;
            eng::Image* lock = e.display.newImage(nullptr, "Images/Wobis/Icons/lockIcon.png", 40, 40);
            lock->x = icon->x;
            lock->y = icon->y;
            scroll->insertContent(lock);
            lockIconTable_[i] = lock;
        }
        for (int i = 1; i <= kSkinCount; ++i) {
            if (skinOpen(i, v.highestLvl)) {
                wobiTable_[i]->onTap = [this, i](const eng::TapEvent&) {
                    onSkin(i);
                    return true;
                };
                lockIconTable_[i]->isVisible = false;
            } else {
                wobiTable_[i]->isVisible = false;
            }
        }
    }

    void show(eng::Phase phase) override {
        if (phase == eng::Phase::Did) pauseMusicIfOff();
    }

private:
    // The chosen skin, turning slowly under the strip.
    void addPreview() {
        eng::Engine& e = *engine;
        eng::Image* p = placedImage(e, view, myVars().wobiArray[myVars().wobiArrayNum], 100, 100, l_.centerX, 387);
        p->xScale = p->yScale = 0.6f;
        preview_ = p;
        spinLoop(e.tweens, p, 359, 4000, {}, kRotateTag);
    }

    void onSwitch() {
        eng::Engine& e = *engine;
        MyVars& v = myVars();
        v.bgAudioOn = !v.bgAudioOn;
        savePref(e);
        if (v.bgAudioOn)
            startMusic();
        else
            stopMusic();
        e.console.print(v.bgAudioOn ? "true" : "false");
    }

    void onSkin(int skin) {
        eng::Engine& e = *engine;
        // Must be set before addPreview, which reads wobiArrayNum to pick the picture.
        myVars().wobiArrayNum = skin;
        savePref(e);
        if (eng::DisplayObject* old = preview_.get()) old->removeSelf();
        // The old spin is cancelled before addPreview starts the next one under the same tag; the
        // other way round, the new spin would be cancelled too.
        e.tweens.cancelTag(kRotateTag);
        addPreview();
    }

    Layout l_{};
    eng::Handle<eng::DisplayObject> preview_;
    // These three arrays are indexed by skin number from 1, so slot 0 stays unused and the size is
    // kSkinCount + 1.
    std::array<std::string, kSkinCount + 1> wobiImages_;
    std::array<eng::Image*, kSkinCount + 1> wobiTable_{};
    std::array<eng::Image*, kSkinCount + 1> lockIconTable_{};
};

}  // namespace

std::unique_ptr<eng::Scene> makeOptions() { return std::make_unique<Options>(); }

}  // namespace game
