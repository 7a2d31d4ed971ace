// Boss 70, the Quiz Master: the flower sits in a box shut by a lid. The
// hero's lever opens the lid, but every pull sends the Quiz Master to his
// own lever to shut it again; only when the lid meets him does he fall out
// of the arena, and the lid stays open.
#include "game/lvls/61-70/academic.h"
#include "game/lvls/core/boss_arena.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/tween_loop.h"
#include "game/myvars.h"
#include "game/spin_loop.h"

namespace game {

namespace {

// The lid turns about a point near its right end: at -180 it reaches right across the box, and at
// -90 it hangs down towards the row where the boss walks, y 116.
constexpr float kLidShut = -180, kLidOpen = -90, kLeverRest = -50, kLeverThrown = 50;
constexpr float kBossLeverX = 142;

// Each pull sets pulled and bossRecloses clears it; hit is never cleared here, so any pull after
// the lid has met the boss ends in fallOut.
struct LidTrap {
    bool pulled = false;  // the hero's lever, until the boss shuts the lid
    bool hit = false;     // the lid has met the boss
};

// A null obj gives 0 and done never runs, so whatever was to follow the tween does not happen
// either.
eng::TweenId tweenTo(LevelScene& level, eng::DisplayObject* obj, eng::TweenProps p, float ms,
                     std::function<void()> done = {}, const std::string& tag = "") {
    if (!obj) return 0;
    eng::TweenOpts o{.time = ms, .tag = tag};
    if (done) o.onComplete = level.guarded(std::move(done));
    return level.engine->tweens.to(obj, p, o);
}

eng::TweenProps rotationTo(float angle) {
    eng::TweenProps p;
    p.rotation = angle;
    return p;
}

// The fixed y of 116 brings him back to his row wherever a cancelled tween left him. After a
// reclose he already stands at x 142, so the first leg holds him there for 2000 ms. The leg to x
// 10 takes him under the lid's turning point at x 19.
void bossPatrol(LevelScene& level) {
    constexpr std::pair<float, float> kLegs[] = {{142, 2000}, {265, 2000}, {142, 2000},
                                                 {265, 2000}, {142, 2000}, {10, 1500}};
    TweenLoopDef loop{bossFigure(level), {}, "wobiTransition", 0};
    for (auto [x, ms] : kLegs) {
        TweenLeg leg;
        leg.to.x = x;
        leg.to.y = 116.0f;
        leg.time = ms;
        loop.legs.push_back(leg);
    }
    tweenLoop(*level.engine, loop);
}

void bossSpin(LevelScene& level) { spinLoop(level.engine->tweens, bossFigure(level), -359, 4000); }

// Every tween of the level stops; the spins and the hat start over.
void restartMotion(LevelScene& level) {
    // The cancel has to come first, or it would kill the motions started below it; without it a
    // second hat chain would run beside the first. It also ends the patrol, which is not restarted
    // here, so the callers must move the boss themselves.
    level.engine->tweens.cancelScene(level.id);
    level.heroSpin();
    bossSpin(level);
    hatChain(level, {-25, 10});
}

void fallOut(LevelScene& level) {
    eng::TweenProps p;
    p.y = 600;
    tweenTo(level, bossFigure(level), p, 1500);
}

// Runs when the boss reaches his lever. The lid shuts within 100 ms, long before either lever has
// finished its 1000 ms swing, and pulled is cleared at once, so the hero may pull again while the
// levers still move.
void bossRecloses(LevelScene& level) {
    tweenTo(level, level.object("bossLever"), rotationTo(kLeverThrown), 1000, [&level] {
        bossPatrol(level);
        tweenTo(level, level.object("bossLever"), rotationTo(kLeverRest), 1000);
    });
    tweenTo(level, level.object("box2"), rotationTo(kLidShut), 100);
    tweenTo(level, level.object("heroLever"), rotationTo(kLeverRest), 1000);
    level.local<LidTrap>().pulled = false;
}

void resolvePull(LevelScene& level) {
    restartMotion(level);
    // Reached when the lid met the boss after pulled had been cleared, as when it strikes him
    // while shutting.
    if (level.local<LidTrap>().hit) {
        fallOut(level);
        return;
    }
    tweenTo(level, level.object("heroLever"), rotationTo(kLeverThrown), 1000);
    tweenTo(level, level.object("box2"), rotationTo(kLidOpen), 50);
    eng::TweenProps p;
    p.x = kBossLeverX;
    // The walk's end is what shuts the lid: it is open from 50 ms after the pull until 700 ms, and
    // shut again at 800 ms.
    tweenTo(level, bossFigure(level), p, 700, [&level] { bossRecloses(level); });
}

void pullLever(LevelScene& level) {
    level.local<LidTrap>().pulled = true;
    playSwitchSound(level);
    resolvePull(level);
}

void bossDefeated(LevelScene& level) {
    restartMotion(level);
    tweenTo(level, level.object("heroLever"), rotationTo(kLeverThrown), 1000);
    tweenTo(level, level.object("box2"), rotationTo(kLidOpen), 50);
    fallOut(level);
    if (level.engine->audio) level.engine->audio->play(myVars().deathSound);
}

// Both ends of the lid's contact with the boss knock it down.
void onLidCollision(LevelScene& level, const eng::CollisionEvent& ev) {
    // The contact's phase is not checked, so this can run at both its start and its end; the
    // second run restarts the 1500 ms fall from where the boss then is.
    if (!ev.other || ev.other != bossFigure(level)) return;
    level.local<LidTrap>().hit = true;
    bossDefeated(level);
}

eng::DisplayObject* leverPicture(LevelScene& level, const char* picture, eng::Vec2 at, Size2 size) {
    eng::DisplayObject* obj = level.engine->display.newImage(level.group(), picture, size.width, size.height);
    obj->x = at.x;
    obj->y = at.y;
    return obj;
}

eng::DisplayObject* lever(LevelScene& level, eng::Vec2 foot, const char* name) {
    eng::DisplayObject* l = leverPicture(level, kLeverPicture, foot, {11, 46});
    // Anchored at the middle of its bottom edge, the lever swings about its foot.
    l->anchorX = 0.5f;
    l->anchorY = 1;
    l->rotation = kLeverRest;
    level.keep(name, l);
    return l;
}

void buildTrap(LevelScene& level) {
    eng::Engine& e = *level.engine;
    StaticHazardDef box{.picture = academicArt("bossBox.png"), .position = {57, 39}};
    box.keepAs = "box";
    staticHazard(level, box);

    eng::DisplayObject* lid = e.display.newImageNatural(level.group(), academicArt("bossLid.png"));
    lid->anchorX = 0.95f;
    lid->anchorY = 0.5f;
    lid->x = 19;
    lid->y = 60;
    lid->rotation = kLidShut;
    level.requireOutline(academicArt("bossLid.png"), 2, "lid");
    eng::BodyDef bd{.type = eng::BodyType::Static, .shape = eng::shape::Outline{academicArt("bossLid.png"), 2}};
    e.physics.addBody(lid, bd);
    lid->myName = "lid";
    // The collision listener finds the lid under this kept name, "box2", not under its myName,
    // "lid".
    level.keep("box2", lid);

    level.keep("switchBase", leverPicture(level, kLeverBasePicture, {164, 133}, {38, 25}));
    lever(level, {164, 133}, "bossLever");
    level.keep("switchBase2", leverPicture(level, kLeverBasePicture, {281, 422}, {38, 25}));
    eng::DisplayObject* heroLever = lever(level, {281, 422}, "heroLever");
    eng::BodyDef lb;
    lb.type = eng::BodyType::Static;
    e.physics.addBody(heroLever, lb);
    if (heroLever->body) heroLever->body->setSensor(true);
    heroLever->myName = "switchB";

    // Gravity scale 0 keeps the dynamic body from sinking, so even his final fall is a tween.
    BossFigureDef boss{
        .body = BossBody::DynamicCircle,
        .radius = 30,
        .gravityScale = 0,
        .tag = "evilWobi",
        .start = {265, 116},
        .hatPicture = academicArt("hat.png"),
        .hatSize = {60, 35},
        .hatOffset = {-25, 0},
    };
    evilTwinBoss(level, boss);
}

}  // namespace

LevelDef academicLevel70() {
    LevelDef def = bossArena(70, BossLineage::A, 8);
    def.titleString = "Boss 70: The Quiz Master";
    def.titleImageIndex = 7;
    def.backgroundIndex = 7;
    def.heroStart = {160, 430};
    def.flowerPosition = eng::Vec2{55, 20};
    def.onBuild.betweenGoalAndHero += buildTrap;
    ContactBranch pull{.tag = "switchB", .place = BranchPlace::AfterObjectKills};
    // Contacts are ignored from a pull until the boss recloses the lid, so touching the lever
    // again cannot restart his walk.
    pull.when = [](LevelScene& level) { return !level.local<LidTrap>().pulled; };
    pull.action = [](LevelScene& level, const eng::CollisionEvent&) { pullLever(level); };
    def.contactBranches = {pull};
    def.extraCollisionListeners = {{"box2", onLidCollision}};
    def.onStart += [](LevelScene& level) {
        bossSpin(level);
        bossPatrol(level);
        hatChain(level, {-25, 10});
    };
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
