// West levels with spawned hazards: bottles, dynamite, the powder keg,
// gunfire and the Gunslinger; and the families behind them, on a bare level.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/lvls/11-20/west.h"
#include "game/lvls/families/blasting_charge.h"
#include "game/lvls/families/boss_projectiles.h"
#include "game/lvls/core/level_globals.h"
#include "testing/level_harness.h"
#include "game/lvls/families/timed_spawner.h"
#include "game/myvars.h"
#include "lvl14_route.h"
#include "lvl15_route.h"
#include "support/test_support.h"
#include "support/level_proof.h"

namespace {

using game::LevelHarness;
using game::LevelScene;
using game::PlayResult;
using game::SwipeScript;

using level_test::DeathCase;
using level_test::harness;
using level_test::LevelDeath;
using level_test::LevelWin;
using level_test::script;

// A level with no path rule: the hero drifts slowly in mid-screen and only
// what a family makes can end the attempt.
constexpr int kBareLevel = 14;

// The flower stands at y -200, far from the hero's start at (160, 240), so a hero that only drifts
// does not win by reaching it. The picture has no path body, so there is no road outline to touch
// either.
game::LevelDef bareLevel() {
    game::LevelDef def;
    def.levelNumber = kBareLevel;
    def.titleString = "bare";
    def.heroStart = {160, 240};
    def.flowerPosition = eng::Vec2{300, -200};
    game::PathPiece piece;
    piece.picture = "Images/lvlImages/bosslvl.png";
    piece.body = game::PathBody::None;
    def.pathPieces = {piece};
    def.pathRule = false;
    def.ownSounds = {game::kWickSound, game::kExplosionSound};
    return def;
}

// The level entered and its title card tapped.
std::unique_ptr<LevelHarness> playing(const game::LevelDef& def) {
    auto h = harness();
    h->addLevel(def);
    // The level must be added before it can be entered by its number. These checks are EXPECT
    // because gtest's ASSERT macros return without a value, which a function returning a harness
    // cannot do.
    EXPECT_TRUE(h->enterLevel(def.levelNumber));
    EXPECT_TRUE(h->tapTitleCard());
    return h;
}

// The bare level with a charge made at the tap, and the charge's clean-up.
game::LevelDef chargeLevel(game::LevelHook atTap) {
    game::LevelDef def = bareLevel();
    // The start hook is added to those already there, but the next line replaces the whole `will`
    // clean-up. A test that adds to `will.extra` has to do so after this.
    def.onStart += std::move(atTap);
    def.leaveCleanup.will = game::chargeCleanup();
    return def;
}

// Held by the level through local<SpawnCount>(), so the spawn callback, which captures nothing,
// and the test body reach the same counter.
struct SpawnCount {
    int made = 0;
};

// Runs once with a spawn at the tap and once without. With a period of 1000 ms, 3500 ms of play
// covers the ticks at 1000, 2000 and 3000, so 3 are made, or 4 with the one at the tap. Stopping
// halfway between two ticks keeps the count clear of timing jitter.
TEST(WestFamilies, SpawnerFirstAtTheTapThenEveryPeriodAndStopsWhenLeft) {
    for (bool first : {true, false}) {
        auto h = harness();
        game::LevelDef def = bareLevel();
        game::TimedSpawnerDef s;
        s.spawn = [](LevelScene& l) { ++l.local<SpawnCount>().made; };
        s.periodMs = 1000;
        s.handle = "spawnTimer1";
        s.firstAtStart = first;
        game::addTimedSpawner(def, s);
        h->addLevel(def);
        ASSERT_TRUE(h->enterLevel(kBareLevel));
        LevelScene* level = h->level();
        EXPECT_EQ(level->local<SpawnCount>().made, 0);  // nothing before the tap
        ASSERT_TRUE(h->tapTitleCard());
        EXPECT_EQ(level->local<SpawnCount>().made, first ? 1 : 0);
        h->play({}, 3500);
        EXPECT_EQ(level->local<SpawnCount>().made, first ? 4 : 3);
        // The timer's handle is nonzero while it runs. Leaving for the menu has to bring it back
        // to 0, which is how the test sees that the timer was cancelled.
        EXPECT_NE(game::levelGlobals().timer("spawnTimer1"), 0u);

        level->onHudButton("menu");
        ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
        EXPECT_EQ(game::levelGlobals().timer("spawnTimer1"), 0u);
    }
}

// The charge lies 40 points from the hero's start at (160, 240), close enough to kill. A death
// before the blast would therefore show that the charge was already harmful while burning.
TEST(WestFamilies, ChargeIsHarmlessUntilItsBlastThenGone) {
    auto h = playing(chargeLevel([](LevelScene& level) {
        eng::Sprite* c = game::makeBlastingCharge(level, {200, 240}, "charge");
        game::startFuseTimer(level, c);
        game::lightFuse(level, c);
    }));
    LevelScene* level = h->level();
    auto* charge = static_cast<eng::Sprite*>(level->object("charge"));
    ASSERT_NE(charge, nullptr);
    EXPECT_TRUE(charge->isPlaying());
    // The sprite is burning by now, but its body must stay inactive until the blast, or the hero
    // would die on contact straight away.
    EXPECT_FALSE(charge->body->isActive());

    // The hero sits inside the circle the whole fuse and dies at the blast.
    PlayResult r = h->play({}, 3100);
    // The limit given to play is a time since the tap, not a further duration: this call stops at
    // 3100 ms and the next one goes on from there to 4000 ms.
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    r = h->play({}, 4000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died);
    EXPECT_NEAR(r.endMs, game::kChargeFuseMs, 50);
}

// Nothing here calls startFuseTimer, unlike the test of the lying charge, yet the blast must still
// come once the stick has landed. The landing point (20, 100) is about 198 points from the hero's
// start (140 across and 140 up), so the blast leaves the hero alive.
TEST(WestFamilies, ThrownChargeBlastsWhereItLandsAndLeavingStopsItsFlight) {
    const game::LevelDef def = chargeLevel([](LevelScene& level) {
        eng::Sprite* c = game::makeBlastingCharge(level, {-44, 160}, "charge");
        game::throwCharge(level, c, {.x = 20, .y = 100, .rotation = 400});
        game::lightFuse(level, c);
    });
    auto h = playing(def);
    LevelScene* level = h->level();
    // The charge is removed during the test, so it is held by a handle, which tests false once its
    // object is gone. A plain pointer would be left dangling.
    eng::Handle<eng::DisplayObject> charge(level->object("charge"));

    // Far from the hero: the blast passes, and 600 ms on the charge is gone.
    PlayResult r = h->play({}, 3200);
    ASSERT_TRUE(charge);
    EXPECT_NEAR(charge->x, 20, 0.5);
    EXPECT_NEAR(charge->rotation, 400, 0.5);
    EXPECT_TRUE(charge->body->isActive());
    r = h->play({}, 3900);
    EXPECT_EQ(r.kind, PlayResult::Kind::Playing);
    EXPECT_FALSE(charge);

    // A second attempt left in mid-flight: the stick stops, no blast.
    auto h2 = playing(def);
    eng::Handle<eng::DisplayObject> c2(h2->level()->object("charge"));
    h2->play({}, 1000);
    // Leaving is not instant: at 1200 ms the stick still exists and its position can be read. By
    // 1400 ms the old level may already be gone, so the last checks run only if the handle still
    // holds.
    h2->level()->onHudButton("retry");
    h2->play({}, 1200);
    ASSERT_TRUE(c2);
    const float x = c2->x;
    h2->play({}, 1400);
    if (c2) {
        // Compared exactly, since a flight still running would have moved the stick in these 200
        // ms.
        EXPECT_EQ(c2->x, x);
        EXPECT_FALSE(c2->body->isActive());
    }
}

// Raised by onRemoved, so removals that ran can be told apart from drops that are merely missing
// from the group.
struct Removed {
    int count = 0;
};

TEST(WestFamilies, BossProjectilesGoAfterTheirTimeAndLeavingCancelsEveryPendingRemoval) {
    game::LevelDef def = bareLevel();
    // A plain rectangle takes the boss's place, under the same key from which the level 20 test
    // reads its boss.
    def.onBuild.belowGoal += [](LevelScene& level) {
        level.keep("spikeBall", level.engine->display.newRect(level.group(), 250, 60, 20, 20));
    };
    def.onStart += [](LevelScene& level) {
        game::BossProjectilesDef drop;
        drop.periodMs = 300;
        // The id set here is what the count of drops below looks for, so a look without it would
        // make that count 0.
        drop.look = [](LevelScene& l, eng::Vec2 at) -> eng::DisplayObject* {
            eng::Circle* c = l.engine->display.newCircle(l.group(), at.x, at.y, 4);
            c->id = "drop";
            return c;
        };
        drop.shape = eng::shape::Circle{4};
        drop.gravityScale = 0;
        drop.removeAfterMs = 1000;
        drop.onRemoved = [](LevelScene& l) { ++l.local<Removed>().count; };
        game::startBossProjectiles(level, drop);
    };
    // Added to the clean-up that runs on leaving. The check of "delayTimer" after the exit depends
    // on it.
    def.leaveCleanup.will.extra += game::stopBossAttack;
    auto h = playing(def);
    LevelScene* level = h->level();
    auto drops = [&] {
        size_t n = 0;
        for (size_t i = 0; i < level->group()->numChildren(); ++i) n += level->group()->child(i)->id == "drop";
        return n;
    };
    h->play({}, 1400);  // made at 300, 600, 900 and 1200; the first gone at 1300
    // Four made less one removed. The next drop is due at 1500 ms and the next removal at 1600 ms,
    // so 1400 ms is clear of both.
    EXPECT_EQ(drops(), 3u);
    EXPECT_EQ(level->local<Removed>().count, 1);
    EXPECT_EQ(level->object("spikeBall")->x, 250);

    // Drops are still in flight here with their removals pending. The 2000 ms run after the exit
    // is twice the 1000 ms removal delay, so any removal left behind would come due within it.
    level->onHudButton("menu");
    ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
    EXPECT_EQ(game::levelGlobals().timer("delayTimer"), 0u);
    h->kit().ms(2000);  // nothing pending runs once the level is gone
}

// --- The levels ----------------------------------------------------------------------

game::LevelDef westLevel(int n) {
    // A number not listed falls to the default and gives level 20, so a new level needs its own
    // case here.
    switch (n) {
        case 14: return game::westLevel14();
        case 15: return game::westLevel15();
        case 16: return game::westLevel16();
        case 19: return game::westLevel19();
        default: return game::westLevel20();
    }
}

std::unique_ptr<LevelHarness> playing(int n) { return playing(westLevel(n)); }

// caseOf hands back the case inside the list, so these lines change it in place. Levels 14 and 15
// also get steered routes, and level 14 is allowed 90 s for its route instead of the general 60 s.
std::vector<level_test::WinCase> westBWins() {
    std::vector<level_test::WinCase> cases = level_test::winCases({14, 15, 16, 19, 20}, 60000);
    level_test::caseOf(cases, 20).nextTrack = 3;
    level_test::caseOf(cases, 14).steered = west_routes::saloonRoute;
    level_test::caseOf(cases, 14).steeredLimitMs = 90000;
    level_test::caseOf(cases, 15).steered = level_test::dynamiteDropRoute;
    return cases;
}

INSTANTIATE_TEST_SUITE_P(West, LevelWin, ::testing::ValuesIn(westBWins()), level_test::winCaseName);

// Only the win hands the music over: the boss track stays.
void bossTrackStays(const DeathCase&, LevelHarness&, const PlayResult&) {
    EXPECT_EQ(game::myVars().musicArrayNum, 11);
}

// What killed the hero was the boss's fire: with it stopped, the same run
// lives on.
void killedByTheFire(const DeathCase& c, LevelHarness& h, const PlayResult& r) {
    // The same swipes are replayed in a fresh level whose fire is stopped right after the tap, and
    // have to stay alive until 500 ms past the first death. If the hero had died of the frame or a
    // barrel, it would die again here.
    bossTrackStays(c, h, r);
    SwipeScript s;
    if (*c.script) s = script(c.script);
    auto calm = playing(c.level);
    game::stopBossFire(*calm->level());
    EXPECT_EQ(calm->play(s, float(r.endMs) + 500).kind, PlayResult::Kind::Playing) << c.name;
}

using W = DeathCase::Where;
// OffPath rows die by leaving the road, while OnPath rows must be killed by a hazard with the hero
// still on it, so a run that slips off first does not pass as a hazard death. Level 20 uses
// Anywhere, and its last column names a further check on the finished run.
INSTANTIATE_TEST_SUITE_P(
    West, LevelDeath,
    ::testing::Values(DeathCase{"Level14LeavesTheRoad", 14, "lvl14_off.swipes", W::OffPath},
                      DeathCase{"Level14Bottle", 14, "lvl14_bottle.swipes", W::OnPath},
                      DeathCase{"Level15FallsOffTheRoad", 15, "", W::OffPath},
                      DeathCase{"Level15Blast", 15, "lvl15_blast.swipes", W::OnPath},
                      DeathCase{"Level15Cactus", 15, "lvl15_cactus.swipes", W::OnPath},
                      DeathCase{"Level15NoStepAcrossToTheWayBack", 15, "lvl15_shortcut.swipes", W::OffPath},
                      DeathCase{"Level16FallsOffTheRoad", 16, "", W::OffPath},
                      DeathCase{"Level16KegBlows", 16, "lvl16_keg.swipes", W::OnPath},
                      DeathCase{"Level19FallsOffTheRoad", 19, "", W::OffPath},
                      DeathCase{"Level19Shot", 19, "lvl19_shot.swipes", W::OnPath},
                      DeathCase{"Level20Frame", 20, "", W::Anywhere, 540, 1000, bossTrackStays},
                      DeathCase{"Level20Barrel", 20, "lvl20_barrel.swipes", W::Anywhere, -1000, 1000, bossTrackStays},
                      DeathCase{"Level20Bullet", 20, "lvl20_bullet.swipes", W::Anywhere, -1000, 1000, killedByTheFire}),
    level_test::deathCaseName);

using level_test::from;

// Objects of one kind the level has made during play.
size_t countOf(LevelScene* level, eng::ObjectKind kind, const std::string& tag, float width) {
    // Only direct children of the level's group are counted. Kind, tag and width must all match,
    // the width exactly, so resizing a hazard's picture or shape means changing the number its
    // test passes in.
    size_t n = 0;
    for (size_t i = 0; i < level->group()->numChildren(); ++i) {
        const eng::DisplayObject* o = level->group()->child(i);
        if (o->kind() == kind && o->myName == tag && o->width() == width) ++n;
    }
    return n;
}

// The samples lie on both sides of each change: one bottle at 5900 ms, none at 6200 once its
// flight has ended, and one again at 7100, just after the seven-second beat.
TEST(WestBLevels, BottlesComeAtTheTapThenEverySevenSecondsOneAtATime) {
    auto h = playing(14);
    LevelScene* level = h->level();
    auto bottles = [&] { return countOf(level, eng::ObjectKind::Image, "object", 16); };
    EXPECT_EQ(bottles(), 1u);
    SwipeScript s = script("lvl14.swipes");
    h->play(s, 5900);
    EXPECT_EQ(bottles(), 1u);
    // from() carries on with the part of the script after the given time, so the hero keeps to its
    // winning run across the separate play calls and stays alive for the later samples.
    h->play(from(s, 5900), 6200);
    EXPECT_EQ(bottles(), 0u);  // removed at the end of its flight
    h->play(from(s, 6200), 7100);
    EXPECT_EQ(bottles(), 1u);
}

TEST(WestBLevels, WickHissesWhileAStickFallsThenTheBlastThenSilenceWhenLeft) {
    auto h = playing(15);
    LevelScene* level = h->level();
    eng::Audio& audio = *h->engine().audio;
    // If both sounds had failed to load and were 0, the comparisons below could not tell the wick
    // from the blast.
    ASSERT_NE(level->sound(game::kWickSound), 0u);
    ASSERT_NE(level->sound(game::kExplosionSound), 0u);
    EXPECT_EQ(audio.playing(eng::Audio::kEffectChannel), level->sound(game::kWickSound));
    SwipeScript s = script("lvl15.swipes");
    // Read 100 ms after the fuse ends, when the blast must have taken over the effect channel from
    // the wick.
    h->play(s, game::kChargeFuseMs + 100);
    EXPECT_EQ(audio.playing(eng::Audio::kEffectChannel), level->sound(game::kExplosionSound));
    h->play(from(s, game::kChargeFuseMs + 100), 7100);  // the second stick is falling
    EXPECT_EQ(audio.playing(eng::Audio::kEffectChannel), level->sound(game::kWickSound));
    level->onHudButton("retry");
    h->kit().ms(100);
    EXPECT_EQ(audio.state(eng::Audio::kEffectChannel), eng::ChannelState::Idle);
    EXPECT_EQ(game::levelGlobals().timer("spawnTimer"), 0u);
}

TEST(WestBLevels, KegCountsFromTheTapFreezesAtTheWinAndKeepsTheMusicLow) {
    auto h = harness();
    h->addLevel(westLevel(16));
    ASSERT_TRUE(h->enterLevel(16));
    eng::Audio& audio = *h->engine().audio;
    // Set to full first, so the 0.3 read after the tap can only come from the level starting.
    audio.setVolume(eng::Audio::kMusicChannel, 1);
    h->kit().ms(3000);  // time on the title card does not count
    ASSERT_TRUE(h->tapTitleCard());
    LevelScene* level = h->level();
    auto* keg = static_cast<eng::Sprite*>(level->object("deadlineSprite"));
    ASSERT_NE(keg, nullptr);
    EXPECT_TRUE(keg->isPlaying());
    EXPECT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0.3f);

    PlayResult r = h->play(script("lvl16.swipes"), 30000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Won);
    // The keg's limit is 25520 ms after the tap. Had the 3000 ms on the title card counted, it
    // would have blown at 22520 ms of play.
    EXPECT_LT(r.endMs, 25520);  // its script wins with time on the keg to spare
    EXPECT_FALSE(keg->isPlaying());
    EXPECT_EQ(game::levelGlobals().timer("anotherTimer"), 0u);
    // The frame is noted after the win and compared 1500 ms later, which catches an animation that
    // is still moving even if the timer is cleared.
    const int frame = keg->frame();
    h->kit().ms(1500);  // the win animation: no blast, the keg still
    EXPECT_EQ(keg->frame(), frame);
    // Leaving the level does not raise it: only the win screen's way out does.
    ASSERT_TRUE(h->kit().waitForScene("winning", 3000));
    EXPECT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0.3f);
}

// A HUD exit keeps the music at 0.3 in the menu, however the volume stood
// when the level was entered (a fade still rising from a lose screen).
TEST(WestBLevels, KegMusicStaysLowAfterAHudExit) {
    // One volume lies above 0.3 and one below it, so the test fails both if the level only lowers
    // the music and if it leaves a quieter one as it was.
    for (const float before : {1.0f, 0.22f}) {
        auto h = harness();
        h->addLevel(westLevel(16));
        ASSERT_TRUE(h->enterLevel(16));
        eng::Audio& audio = *h->engine().audio;
        audio.setVolume(eng::Audio::kMusicChannel, before);
        ASSERT_TRUE(h->tapTitleCard());
        h->kit().ms(500);
        h->level()->onHudButton("menu");
        h->kit().ms(2000);
        EXPECT_EQ(h->level(), nullptr);
        EXPECT_FLOAT_EQ(audio.volume(eng::Audio::kMusicChannel), 0.3f) << "entered at " << before;
    }
}

// The script keeps the hero alive up to the limit, so the time of death measures the keg itself,
// to within 40 ms.
TEST(WestBLevels, KegBlowsAtItsLimitAfterTheTap) {
    auto h = playing(16);
    PlayResult r = h->play(script("lvl16_keg.swipes"), 30000);
    ASSERT_EQ(r.kind, PlayResult::Kind::Died);
    EXPECT_NEAR(r.endMs, 25520, 40);
}

TEST(WestBLevels, ShotsEveryThreeSecondsFromTheThreeGunsAndNoneLeftBehind) {
    auto h = playing(19);
    LevelScene* level = h->level();
    auto shots = [&] { return countOf(level, eng::ObjectKind::Circle, "object", 4); };
    SwipeScript s = script("lvl19.swipes");
    // Sampled 50 ms before the three-second beat and 100 ms after it, so a shot fired at the tap
    // or a beat that is late both fail.
    h->play(s, 2950);
    EXPECT_EQ(shots(), 0u);
    h->play(from(s, 2950), 3100);
    EXPECT_EQ(shots(), 1u);
    level->onHudButton("menu");
    ASSERT_TRUE(h->kit().waitForScene("menu", 3000));
    // The shot was still in flight at the exit, so a count of 0 shows that leaving cancelled its
    // tween as well as the timer for the next one.
    EXPECT_EQ(h->engine().tweens.count(), 0u);
    EXPECT_EQ(game::levelGlobals().timer("spawnTimer"), 0u);
}

TEST(WestBLevels, GunslingerFiresEightBulletsABurstAndStaysInItsCorner) {
    auto h = playing(20);
    LevelScene* level = h->level();
    auto bullets = [&] { return countOf(level, eng::ObjectKind::Circle, "", 6); };
    eng::DisplayObject* boss = level->object("spikeBall");
    ASSERT_NE(boss, nullptr);
    SwipeScript s = script("lvl20.swipes");
    // No bullet may exist just before four seconds. The full burst of 8 must be there by 8100 ms,
    // and the count must read 8 again at 11900.
    h->play(s, 3950);
    EXPECT_EQ(bullets(), 0u);
    h->play(from(s, 3950), 8100);
    EXPECT_EQ(bullets(), 8u);
    h->play(from(s, 8100), 11900);
    EXPECT_EQ(bullets(), 8u);
    // Read after almost 12 s of play, so a boss that drifted or was pushed by its own fire would
    // show up here.
    EXPECT_FLOAT_EQ(boss->x, 270);
    EXPECT_FLOAT_EQ(boss->y, 60);
    EXPECT_GT(boss->rotation, 359);
}

}  // namespace
