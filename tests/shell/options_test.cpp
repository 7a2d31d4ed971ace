// The options screen: the switch and the skin preview.
#include "shell_fixture.h"

namespace shelltest {
namespace {

using game::myVars;

class Options : public ShellTest {
protected:
    void open(const char* pref = nullptr) {
        if (pref) writeBox("Pref", pref);
        boot();
        setProgress(1, 30);
        tap(at::menuX, at::optionsY);
        ASSERT_EQ(scene(), "options");
    }
    eng::OnOffSwitch* onOff() const {
        return dynamic_cast<eng::OnOffSwitch*>(findInScene([](eng::DisplayObject* o) { return o->id == "onOffSwitch"; }));
    }
    // The preview is the one picture at (centerX, 387).
    eng::Image* preview() const {
        return static_cast<eng::Image*>(findInScene([](eng::DisplayObject* o) {
            return o->kind() == eng::ObjectKind::Image && o->x == 160 && o->y == 387;
        }));
    }
};

TEST_F(Options, SwitchStartsFromTheSavedPreference) {
    open(R"({"bgAudioOn": false})");
    ASSERT_NE(onOff(), nullptr);
    EXPECT_FALSE(onOff()->isOn());
    EXPECT_FLOAT_EQ(onOff()->xScale, 0.8f);
    tap(150, 145);
    EXPECT_TRUE(onOff()->isOn());
    EXPECT_TRUE(myVars().bgAudioOn);
}

TEST_F(Options, PreviewShowsTheChosenSkinAndTurnsSteadily) {
    open(R"({"wobiArrayNum": 4})");
    eng::Image* p = preview();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->path(), myVars().wobiArray[4]);
    EXPECT_FLOAT_EQ(p->xScale, 0.6f);
    // It has turned since the screen was built, before the cross-fade.
    const float r0 = p->rotation;
    EXPECT_NEAR(r0, 359.0f * 500 / 4000, 3);
    ms(4000);
    EXPECT_NEAR(p->rotation, r0 + 359, 3);
    ms(4000);
    EXPECT_NEAR(p->rotation, r0 + 718, 3);
}

TEST_F(Options, ChoosingASkinRestartsTheOnePreviewOnTop) {
    open();
    ms(1000);
    tap(230, 247.5f);  // skin 2
    EXPECT_EQ(myVars().wobiArrayNum, 2);
    eng::Image* p = preview();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->path(), myVars().wobiArray[2]);
    // The new preview lies above everything else of the screen.
    eng::Group* view = e->scenes.currentScene()->view;
    EXPECT_EQ(view->child(view->numChildren() - 1), p);
    // One turn at a time: 359 after a full period, not twice that.
    const float start = p->rotation;
    EXPECT_LT(start, 10);
    ms(4000);
    EXPECT_NEAR(p->rotation, 359, 3);
    // The same skin again: fresh preview from rotation 0.
    tap(230, 247.5f);
    eng::Image* again = preview();
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, p);
    EXPECT_LT(again->rotation, 10);
}

TEST_F(Options, ShowingWithMusicOffPausesTheChannel) {
    boot();
    if (!haveMusic()) GTEST_SKIP() << "no built music";
    // Music off while something still holds channel 1.
    myVars().bgAudioOn = false;
    tap(at::menuX, at::optionsY);
    EXPECT_EQ(musicState(), eng::ChannelState::Paused);
}

}  // namespace
}  // namespace shelltest
