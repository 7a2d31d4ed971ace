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
#include "support/autopilot.h"
#include "support/test_support.h"
#include "support/level_proof.h"

namespace {

using game::LevelHarness;
using game::PlayResult;
using game::SwipeScript;

constexpr int kKing = 80;

std::string dataPath(const std::string& name) { return std::string(WOBI_TEST_DATA) + "/" + name; }

SwipeScript script(const std::string& name) {
    SwipeScript s;
    std::string error;
    EXPECT_TRUE(game::readSwipeScript(dataPath(name), s, error)) << error;
    return s;
}

std::unique_ptr<LevelHarness> harness() {
    game::HarnessOptions o;
    o.audio = false;
    return std::make_unique<LevelHarness>(o);
}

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

TEST(FireBoss, WinsUnderAPersonsHand) { level_test::expectWinsUnderHandNoise(kKing, 70000); }

struct DeathCase {
    const char* name;
    const char* script;  // "" = no swipes: the hero sinks into the frame
};

void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.name; }

class FireBossDeath : public ::testing::TestWithParam<DeathCase> {};

TEST_P(FireBossDeath, Kills) {
    const DeathCase& c = GetParam();
    SwipeScript s;
    if (*c.script) s = script(c.script);
    auto h = harness();
    PlayResult r = h->playLevel(kKing, s, 40000);
    EXPECT_EQ(r.kind, PlayResult::Kind::Died) << c.name << ": " << game::resultName(r.kind);
}

INSTANTIATE_TEST_SUITE_P(Fire, FireBossDeath,
                         ::testing::Values(DeathCase{"Frame", ""}, DeathCase{"Spear", "lvl80_spear.swipes"}),
                         [](const ::testing::TestParamInfo<DeathCase>& i) { return std::string(i.param.name); });

}  // namespace
