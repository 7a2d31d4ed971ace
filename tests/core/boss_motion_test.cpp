// The bosses whose dynamic bodies tweens drive: once their tweens end they
// stay where the tweens left them, rather than sailing on at the speed of
// the last move.

#include <gtest/gtest.h>

#include "testing/level_harness.h"
#include "game/myvars.h"
#include "support/test_support.h"

namespace {

enum class Ending {
    ChaseStops,  // play over: the chase ends at its next tick
    KnockedDown, // the lid meets the boss: a fall to y 600 over 1500 ms
};

struct BossCase {
    const char* name;
    int level;
    Ending ending;
};

void PrintTo(const BossCase& c, std::ostream* os) { *os << c.name; }

class BossMotion : public ::testing::TestWithParam<BossCase> {};

TEST_P(BossMotion, StopsWhereItsTweensEnd) {
    const BossCase& c = GetParam();
    auto h = level_test::harness();
    ASSERT_TRUE(h->enterLevel(c.level));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    eng::DisplayObject* hero = level->hero();
    eng::DisplayObject* boss = level->object("spikeBall");
    ASSERT_TRUE(hero && hero->body && boss && boss->body);
    // Held still out of the boss's way, so play goes on.
    hero->x = 60;
    hero->y = 300;
    hero->body->setGravityScale(0);
    hero->body->setLinearVelocity(0, 0);
    h->kit().ms(1000);

    if (c.ending == Ending::ChaseStops) {
        boss->body->setGravityScale(0);  // what is left is the tween's speed alone
        game::myVars().gameOn = false;
        h->kit().ms(200);
    } else {
        eng::DisplayObject* lid = level->object("box2");
        ASSERT_TRUE(lid && lid->body && lid->body->onCollision);
        eng::CollisionEvent ev;
        ev.self = lid;
        ev.other = boss;
        lid->body->onCollision(ev);
        h->kit().ms(1700);
        // Below the screen where the fall ends; driven through the frame's
        // bottom edge, the boss is shoved a little further at most.
        EXPECT_NEAR(boss->y, 600, 20);
    }
    ASSERT_EQ(h->level(), level);
    const float x = boss->x, y = boss->y;
    h->kit().ms(2000);
    EXPECT_NEAR(boss->x, x, 0.5f);
    EXPECT_NEAR(boss->y, y, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossMotion,
                         ::testing::Values(BossCase{"SandKingChase", 10, Ending::ChaseStops},
                                           BossCase{"RedKnightChase", 60, Ending::ChaseStops},
                                           BossCase{"QuizMasterFall", 70, Ending::KnockedDown}),
                         [](const ::testing::TestParamInfo<BossCase>& i) { return std::string(i.param.name); });

}  // namespace
