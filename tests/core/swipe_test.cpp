/*
 * Checks swipes at three levels: the classifier on plain state, the table of push impulses, and
 * the scene's touch handler that joins them. The classifier takes the start point from SwipeState
 * and the end point from LevelGlobals, and writes its lengths to both, so each case fills and
 * reads the two together. The last test feeds the handler Began, Moved and Ended by hand while
 * switching gameOn between them, which shows when each guard looks at it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/lvls/core/swipe.h"
#include "test_level.h"

using game::SwipeDirection;

namespace {

// One row of the classifier table. The order of Length has to match the order of the lengths array
// in the test, since the value is used as an index into it.
struct SwipeCase {
    const char* name;
    float x0, y0, x1, y1;
    SwipeDirection expected;
    // Which stored length the swipe writes, and its value.
    enum Length { left, right, up, down } length;
    float value;
};

// The main axis is the longer one, and its length must be more than 25 to count. From (100, 100)
// to (70, 70) both are 30, and the tie goes to the vertical, so the result is Up. A swipe that is
// too short gives None but still stores its length.
TEST(CheckSwipeDirection, ClassifiesByMainAxisAndThreshold) {
    const SwipeCase cases[] = {
        {"26 right counts", 100, 100, 126, 100, SwipeDirection::Right, SwipeCase::right, 26},
        {"25 right is not enough", 100, 100, 125, 100, SwipeDirection::None, SwipeCase::right, 25},
        {"26 left counts", 100, 100, 74, 100, SwipeDirection::Left, SwipeCase::left, 26},
        {"a tie is vertical", 100, 100, 70, 70, SwipeDirection::Up, SwipeCase::up, 30},
        {"no movement is a zero-length down", 100, 100, 100, 100, SwipeDirection::None, SwipeCase::down, 0},
        {"left with a little down", 100, 100, 60, 110, SwipeDirection::Left, SwipeCase::left, 40},
        {"down counts", 100, 100, 110, 160, SwipeDirection::Down, SwipeCase::down, 60},
        {"26 up counts", 100, 100, 100, 74, SwipeDirection::Up, SwipeCase::up, 26},
    };
    for (const SwipeCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::SwipeState s;
        game::LevelGlobals g;
        // Earlier lengths that a swipe in another direction must leave alone.
        s.swipeDistanceLeft = -1;
        // No real length is negative, so -1 marks a field that was not written.
        g.totalSwipeDistanceRight = g.totalSwipeDistanceUp = g.totalSwipeDistanceDown = -1;
        s.isSwiping = true;
        s.swipeStartX = c.x0;
        s.swipeStartY = c.y0;
        g.endX = c.x1;
        g.endY = c.y1;
        auto d = game::checkSwipeDirection(s, g);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(*d, c.expected);
        EXPECT_EQ(s.swipeDX, std::fabs(c.x1 - c.x0));
        EXPECT_EQ(s.swipeDY, std::fabs(c.y1 - c.y0));
        float lengths[] = {s.swipeDistanceLeft, g.totalSwipeDistanceRight, g.totalSwipeDistanceUp,
                           g.totalSwipeDistanceDown};
        // Exactly one of the four may change: for "26 right counts" index 1 must hold 26 and the
        // other three still -1.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(lengths[i], i == c.length ? c.value : -1) << "length " << i;
    }
}

// An end point alone is not enough. isSwiping is false in a fresh state, and the result is then
// empty, which differs from a None direction for a swipe that was too short.
TEST(CheckSwipeDirection, NoResultWithoutASwipeUnderWay) {
    game::SwipeState s;
    game::LevelGlobals g;
    g.endX = 200;
    EXPECT_FALSE(game::checkSwipeDirection(s, g).has_value());
}

// The vertical push is stronger than the sideways one, 19 against 10, and y grows downwards, so Up
// is negative.
TEST(PushForce, OneStepOfTheTableAsAnImpulse) {
    EXPECT_EQ(game::pushForce(SwipeDirection::Left).x, -10);
    EXPECT_EQ(game::pushForce(SwipeDirection::Right).x, 10);
    EXPECT_EQ(game::pushForce(SwipeDirection::Up).y, -19);
    EXPECT_EQ(game::pushForce(SwipeDirection::Down).y, 19);
    EXPECT_EQ(game::pushForce(SwipeDirection::None).x, 0);
    EXPECT_EQ(game::pushForce(SwipeDirection::None).y, 0);
}

using coretest::CoreTest;

// The touch listener under both guards, fed the touches a player makes while
// play starts and stops.
TEST_F(CoreTest, SwipeGuardsDecideWhichTouchesPush) {
    // Says whether play is on at the first and last touch, and what must follow. BeganOnly still
    // pushes if play stops before the end; WholeHandler ignores that end, so the swipe stays under
    // way.
    struct GuardCase {
        const char* name;
        game::SwipeGuard guard;
        bool onAtBegan, onAtEnded;
        bool pushes;
        bool swipingAfter;
    };
    const GuardCase cases[] = {
        {"in play", game::SwipeGuard::BeganOnly, true, true, true, false},
        {"began before play", game::SwipeGuard::BeganOnly, false, true, false, false},
        {"ended after play stopped", game::SwipeGuard::BeganOnly, true, false, true, false},
        {"whole handler in play", game::SwipeGuard::WholeHandler, true, true, true, false},
        {"whole handler, ended after play", game::SwipeGuard::WholeHandler, true, false, false, true},
    };
    for (const GuardCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::LevelDef def = coretest::columnLevel();
        def.swipeGuard = c.guard;
        game::LevelScene& lvl = enter(def);
        eng::Body* body = lvl.hero()->body;
        game::MyVars& mv = game::myVars();
        mv.gameOn = c.onAtBegan;
        lvl.swipe({eng::TouchPhase::Began, 100, 300});
        lvl.swipe({eng::TouchPhase::Moved, 150, 300});
        mv.gameOn = c.onAtEnded;
        lvl.swipe({eng::TouchPhase::Ended, 200, 300});
        // No step runs after the last touch, so the speed can only come from the push itself and
        // not from other forces.
        EXPECT_EQ(body->linearVelocity().x > 0, c.pushes);
        EXPECT_EQ(lvl.swipeState().isSwiping, c.swipingAfter);
        // gameOn is shared global state; it is switched off so that the next case enters its level
        // with play stopped.
        mv.gameOn = false;
    }
}

}  // namespace
