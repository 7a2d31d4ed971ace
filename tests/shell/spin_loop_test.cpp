// spinLoop: steady turns of 359 degrees, guards and cancelling.
#include "game/spin_loop.h"
#include "shell_fixture.h"

namespace shelltest {
namespace {

class Spin : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        boot();
        a = e->display.newRect(nullptr, 0, 0, 10, 10);
        b = e->display.newRect(nullptr, 0, 0, 10, 10);
    }
    eng::Rect* a = nullptr;
    eng::Rect* b = nullptr;
};

// The guard is asked before each turn: ten times true, then once false, hence 11 calls and 10 x
// 359 = 3590 degrees. The 12000 ms leave room beyond the ten seconds of turning.
TEST_F(Spin, TenTurnsAddUpTo3590) {
    int turns = 0;
    game::spinLoop(e->tweens, a, 359, 1000, [&] { return ++turns <= 10; });
    ms(12000);
    EXPECT_EQ(turns, 11);
    EXPECT_FLOAT_EQ(a->rotation, 3590);
}

TEST_F(Spin, GuardFalseAtTheStartIssuesNothing) {
    bool on = false;
    game::spinLoop(e->tweens, a, 359, 1000, [&] { return on; });
    ms(2000);
    EXPECT_EQ(a->rotation, 0);
}

TEST_F(Spin, GuardClearedMidTurnFinishesThatTurn) {
    bool on = true;
    game::spinLoop(e->tweens, a, -359, 1000, [&] { return on; });
    ms(500);
    on = false;
    ms(2000);
    EXPECT_NEAR(a->rotation, -359, 0.5);
}

TEST_F(Spin, CancellingItsTagStopsItWhereItIs) {
    game::spinLoop(e->tweens, a, 359, 1000, {}, "rotate");
    ms(1500);
    e->tweens.cancelTag("other");
    ms(100);
    // After 1600 ms one turn is done and 0.6 of the next, about 359 + 215 degrees, so cancelling a
    // different tag has not stopped it.
    EXPECT_GT(a->rotation, 359 + 200);
    e->tweens.cancelTag("rotate");
    const float at = a->rotation;
    ms(2000);
    EXPECT_EQ(a->rotation, at);
}

TEST_F(Spin, SeveralObjectsStayInStep) {
    game::spinLoop(e->tweens, game::SpinLoopDef{{{a, 359}, {b, -359}}, 700, {}, ""});
    for (int i = 0; i < 5; ++i) {
        // 1234 is no multiple of the 700 ms turn, so the samples fall at varying points within a
        // turn.
        ms(1234);
        EXPECT_NEAR(a->rotation, -b->rotation, 0.01);
    }
}

TEST_F(Spin, EndsWithItsObject) {
    game::spinLoop(e->tweens, a, 359, 500);
    ms(600);
    // Removed 100 ms into the second turn; the count must drop to zero with no explicit cancel.
    a->removeSelf();
    ms(2000);
    EXPECT_EQ(e->tweens.count(), 0u);
}

}  // namespace
}  // namespace shelltest
