// The Drunken King played headless: a committed script beats him at human
// pace and the game hands over to the closing scene; the frame and the spears
// kill.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/level_harness.h"
#include "game/lvls/core/level_scene.h"
#include "game/myvars.h"
#include "fire/lvl80_route.h"
#include "support/autopilot.h"
#include "support/test_support.h"
#include "support/level_proof.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

constexpr int kKing = 80;

using level_test::dataPath;
using level_test::DeathCase;
using level_test::harness;
using level_test::LevelDeath;
using level_test::script;

TEST(FireBoss, ScriptBeatsTheKingAndTheGameEnds) {
    SwipeScript s = script("lvl80.swipes");
    std::string pace;
    ASSERT_TRUE(game::checkHumanPace(s, pace)) << pace;
    auto h = harness();
    const int before = (game::myVars().currentLvl = kKing);
    PlayResult r = h->playLevel(kKing, s, 70000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won) << game::resultName(r.kind) << " at " << r.endMs << " ms " << r.error;
    // The long fade, then the closing scene; nothing is counted.
    EXPECT_TRUE(h->kit().waitForScene("endGame", 16000));
    EXPECT_EQ(game::myVars().currentLvl, before);
}

std::vector<eng::DisplayObject*> spears(game::LevelScene& level) {
    std::vector<eng::DisplayObject*> out;
    for (size_t i = 0; i < level.group()->numChildren(); ++i) {
        eng::DisplayObject* o = level.group()->child(i);
        if (o->kind() == eng::ObjectKind::Image && o->myName == "object" &&
            static_cast<eng::Image*>(o)->path() == "Images/lvlImages/bar/Fire/spear.png")
            out.push_back(o);
    }
    return out;
}

using level_test::from;

// Every spear stays, lethal where it rests; one that gets wholly beyond the
// frame is cleared at the next throw.
TEST(FireBoss, SpearsStayUntilBeyondTheFrame) {
    SwipeScript s = script("lvl80.swipes");
    auto h = harness();
    ASSERT_TRUE(h->enterLevel(kKing));
    ASSERT_TRUE(h->tapTitleCard());
    game::LevelScene* level = h->level();
    ASSERT_NE(level, nullptr);
    ASSERT_EQ(h->play(s, 16000).kind, PlayResult::Kind::Playing);
    std::vector<eng::DisplayObject*> thrown = spears(*level);
    ASSERT_EQ(thrown.size(), 3u);  // at 5, 10 and 15 s
    for (eng::DisplayObject* spear : thrown) EXPECT_TRUE(spear->body && spear->body->isActive());

    eng::Handle<eng::DisplayObject> outside(thrown.front());
    outside->x = -200;
    outside->y = 240;
    outside->body->setGravityScale(0);
    outside->body->setLinearVelocity(0, 0);
    ASSERT_EQ(h->play(from(s, 16000), 18000).kind, PlayResult::Kind::Playing);
    EXPECT_TRUE(outside);  // out there, but not yet looked at
    ASSERT_EQ(h->play(from(s, 18000), 20100).kind, PlayResult::Kind::Playing);
    EXPECT_FALSE(outside);
    EXPECT_EQ(spears(*level).size(), 3u);
}

// No fixed script meets every draw of the king's aim and the rain: a player
// waits low for the first spear, then climbs to the flower dodging the balls.
TEST(FireBoss, WinsUnderAPersonsHand) {
    level_test::expectSteeredWinsUnderHandNoise(kKing, [](std::uint64_t) { return fire_routes::drunkenKing80(); }, 30000);
}

// The frame below the arena, and a spear where it rests.
using W = DeathCase::Where;
INSTANTIATE_TEST_SUITE_P(FireBoss, LevelDeath,
                         ::testing::Values(DeathCase{"Frame", kKing, "", W::Anywhere},
                                           DeathCase{"Spear", kKing, "lvl80_spear.swipes", W::Anywhere}),
                         level_test::deathCaseName);

}  // namespace
