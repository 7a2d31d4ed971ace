// What opens with progress: world tiles, level pads and hero skins.
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "shell_fixture.h"
#include "support/unlock_rules.h"
#include "support/level_proof.h"

namespace shelltest {
namespace {

using game::myVars;

using level_test::padOpen;
using level_test::skinOpen;
using level_test::tileOpen;

// The ten level pads of the grid on stage, pad 1 first.
std::vector<eng::DisplayObject*> gridPads(const eng::Engine& e) {
    std::vector<eng::DisplayObject*> pads;
    eng::Group* view = e.scenes.currentScene()->view;
    for (size_t i = 0; i < view->numChildren(); ++i) {
        auto* o = view->child(i);
        if (o->kind() == eng::ObjectKind::Image &&
            static_cast<eng::Image*>(o)->path() == "Images/titles/lvlSelect/levnum/btnUL.png")
            pads.push_back(o);
    }
    return pads;
}

constexpr std::pair<float, float> kPad[10] = {
    {61, 76}, {160, 76}, {259, 76}, {61, 189}, {160, 189}, {259, 189}, {61, 301}, {160, 301}, {259, 301}, {160, 404},
};

class Unlocks : public ShellTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        setProgress(1, GetParam());
    }
};

TEST_P(Unlocks, WorldTiles) {
    const int highest = GetParam();
    tap(at::menuX, at::chooseY);
    ASSERT_EQ(scene(), "chooselevel");
    for (int k = 1; k <= 8; ++k) {
        auto* tile = imageInScene("Images/titles/lvlSelect/" + std::to_string(k) + ".png");
        ASSERT_NE(tile, nullptr) << k;
        EXPECT_EQ(tile->alpha, tileOpen(k, highest) ? 1.0f : 0.3f) << "tile " << k;
        EXPECT_EQ(bool(tile->onTap), tileOpen(k, highest)) << "tile " << k;
    }
    // Tile 2 is on screen without scrolling.
    tap(260, 150);
    EXPECT_EQ(scene(), tileOpen(2, highest) ? "lvls.lvlSelect.select2" : "chooselevel");
}

TEST_P(Unlocks, LevelPads) {
    const int highest = GetParam();
    // The grid holding the highest level and the one after it.
    const int world = game::worldOf(highest);
    for (int k = world; k <= std::min(world + 1, 8); ++k) {
        ASSERT_TRUE(e->scenes.gotoScene("lvls.lvlSelect.select" + std::to_string(k)));
        settle();
        const auto pads = gridPads(*e);
        ASSERT_EQ(pads.size(), 10u);
        for (int i = 1; i <= 10; ++i) {
            const int level = i + 10 * (k - 1);
            const bool open = padOpen(level, highest);
            EXPECT_EQ(pads[i - 1]->alpha, open ? 0.0f : 0.5f) << "level " << level;
            EXPECT_EQ(bool(pads[i - 1]->onTap), open) << "level " << level;
            EXPECT_EQ(pads[i - 1]->isHitTestable, open) << "level " << level;
        }
        // The pad after the highest level does nothing; the highest starts it.
        const int next = highest + 1;
        if (next <= 80 && game::worldOf(next) == k) {
            auto [x, y] = kPad[(next - 1) % 10];
            tap(x, y);
            EXPECT_EQ(scene(), "lvls.lvlSelect.select" + std::to_string(k));
        }
        if (game::worldOf(highest) == k) {
            auto [x, y] = kPad[(highest - 1) % 10];
            tap(x, y);
            EXPECT_EQ(scene(), game::levelSceneId(highest));
            EXPECT_EQ(myVars().currentLvl, highest);
        }
        tap(at::menuBtnX, at::menuBtnY);  // the grid's or the level's
        ASSERT_EQ(scene(), "menu");
    }
}

TEST_P(Unlocks, Skins) {
    const int highest = GetParam();
    tap(at::menuX, at::optionsY);
    ASSERT_EQ(scene(), "options");
    for (int i = 1; i <= 21; ++i) {
        auto* icon = imageInScene("Images/Wobis/Icons/" + std::to_string(i) + ".png");
        ASSERT_NE(icon, nullptr) << i;
        // The lock is drawn right after its icon, at the same place.
        auto* g = icon->parent();
        eng::DisplayObject* lock = nullptr;
        for (size_t c = 0; c + 1 < g->numChildren(); ++c)
            if (g->child(c) == icon) lock = g->child(c + 1);
        ASSERT_NE(lock, nullptr);
        const bool open = skinOpen(i, highest);
        EXPECT_EQ(icon->isVisible, open) << "skin " << i;
        EXPECT_EQ(lock->isVisible, !open) << "skin " << i;
        EXPECT_EQ(bool(icon->onTap), open) << "skin " << i;
    }
    // Icon 2 sits on screen at (230, 247.5).
    tap(230, 247.5f);
    EXPECT_EQ(myVars().wobiArrayNum, skinOpen(2, highest) ? 2 : 1);
}

INSTANTIATE_TEST_SUITE_P(Boundaries, Unlocks, ::testing::Values(1, 10, 11, 20, 21, 70, 71, 79, 80),
                         [](const auto& info) { return "highest" + std::to_string(info.param); });

TEST_F(ShellTest, SkinSixteenOnlyOnceTheLastLevelIsReached) {
    for (int highest : {79, 80}) {
        boot();
        setProgress(1, highest);
        tap(at::menuX, at::optionsY);
        auto* icon = imageInScene("Images/Wobis/Icons/16.png");
        ASSERT_NE(icon, nullptr);
        // Icon 16 lies far right in the strip: drag it into view.
        float x, y;
        ASSERT_TRUE(dragIntoView(icon, 247, 160, 300, x, y));
        tap(x, y);
        EXPECT_EQ(myVars().wobiArrayNum, highest == 80 ? 16 : 1) << "highest " << highest;
    }
}

// A locked pad veils its number and hangs its lock above it: over the
// number only the veil's even darkening differs from the open pad. The
// grid and the win screen's skin notice are kept for review.
TEST_F(ShellTest, ALockedPadLeavesItsNumberClear) {
    std::vector<std::array<std::uint8_t, 4>> number[2];
    const int highest[2] = {10, 5};
    for (int k = 0; k < 2; ++k) {
        boot();
        setProgress(1, highest[k]);
        ASSERT_TRUE(e->scenes.gotoScene("lvls.lvlSelect.select1"));
        settle();
        kit->ms(50);
        if (k == 1) {
            EXPECT_TRUE(kit->screenshot(level_test::shotPath("grid1_locked")));
        }
        // Pad 10 at (160, 404); its number lies within 14 points of x and 8..10 of y.
        for (float y = 396; y <= 414; y += 2)
            for (float x = 146; x <= 174; x += 2) {
                std::array<std::uint8_t, 4> px{};
                ASSERT_TRUE(e->pixelAt(x, y, px.data()));
                number[k].push_back(px);
            }
    }
    const std::uint8_t veil[3] = {0x1c, 0x16, 0x24};
    for (size_t i = 0; i < number[0].size(); ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_NEAR(number[1][i][c], (number[0][i][c] + veil[c]) / 2.0, 8) << "sample " << i;
}

TEST_F(ShellTest, TheSkinNoticeAfterABossIsKeptForReview) {
    boot();
    setProgress(10, 10);
    tap(at::menuX, at::playY);
    level()->win();
    settle();
    kit->ms(1500);
    ASSERT_EQ(scene(), "winning");
    EXPECT_NE(imageInScene("Images/lvlImages/bar/wobiUnlockTxt.png"), nullptr);
    EXPECT_TRUE(kit->screenshot(level_test::shotPath("win_after_10")));
}

TEST_F(ShellTest, AGridShowsALevelWonSinceItsLastVisit) {
    boot();
    setProgress(1, 3);
    tap(at::menuX, at::chooseY);
    tap(100, 150);
    auto padAlpha = [&](int i) { return gridPads(*e).at(i - 1)->alpha; };
    EXPECT_EQ(padAlpha(4), 0.5f);
    tap(61, 76);  // level 1
    ASSERT_EQ(scene(), "lvls.1-10.lvl1");
    myVars().currentLvl = 3;  // as if chosen: play level 3 and win it
    tap(at::menuBtnX, at::menuBtnY);
    tap(at::menuX, at::playY);
    level()->win();
    settle();
    tap(at::menuBtnX, at::menuBtnY);
    tap(at::menuX, at::chooseY);
    tap(100, 150);
    EXPECT_EQ(padAlpha(4), 0.0f);
}

}  // namespace
}  // namespace shelltest
