// Level 58: a bow on the right edge turns to follow the hero and, every
// twenty seconds, looses an arrow at where the hero is. The trail is a run
// up the wood in full view of it.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/families/aim_angle.h"
#include "game/lvls/families/crossing_hazard.h"
#include "game/lvls/core/distance.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

constexpr const char* kArrowSound = "snd/FX/arrow.ogg";
constexpr eng::Vec2 kBowAt{325, 237};
// Shared by the bow's animation, the nocked arrow's pull and the spawner's period, so that a shot
// falls at the end of a draw. Change it only for all three together.
constexpr float kDrawMs = 20000;
constexpr float kDrawnX = 345;
constexpr float kArrowPointsPerMs = 1;

// The path is put together once, on the first call, and then reused by the nocked arrow and every
// shot.
const std::string& arrowPicture() {
    static const std::string arrow = woodsArt("arrow.png");
    return arrow;
}

void buildBow(LevelScene& level) {
    eng::Display& d = level.engine->display;
    eng::Image* nocked = d.newImageNatural(level.group(), arrowPicture());
    // Anchored at its corner, the arrow turns about the point where it meets the bow.
    nocked->anchorX = 1;
    nocked->anchorY = 1;
    nocked->x = kBowAt.x;
    nocked->y = kBowAt.y;
    // Only a first pose; trackHero overwrites it as soon as it finds an angle.
    nocked->rotation = -100;
    level.keep("img", nocked);

    eng::ImageSheet sheet{woodsArt("bowSprite.png"), 69, 114, 18};
    eng::Sprite* bow = d.newSprite(level.group(), sheet, {eng::Sequence{"fly", 1, 18, kDrawMs, 0}});
    bow->x = kBowAt.x;
    bow->y = kBowAt.y;
    bow->setSequence("fly");
    level.keep("bow", bow);
}

// Every frame: the nocked arrow points at the hero, the bow across it.
void trackHero(LevelScene& level) {
    eng::DisplayObject* hero = level.hero();
    eng::DisplayObject* nocked = level.object("img");
    eng::DisplayObject* bow = level.object("bow");
    if (!hero || !nocked || !bow) return;
    // Without an angle both keep their last pose. Otherwise the bow stands a quarter turn on: an
    // arrow at -100 puts the bow at -10.
    if (std::optional<float> a = aimAngle(hero->x, hero->y, nocked->x, nocked->y)) {
        nocked->rotation = *a;
        bow->rotation = *a + 90;
    }
}

// Pulls the nocked arrow 20 points to the right, from 325 to 345, over the first draw, then hides
// it. It must stay in the level even when hidden, because shootArrow reads its rotation.
void drawBow(LevelScene& level) {
    eng::DisplayObject* nocked = level.object("img");
    if (!nocked) return;
    // A handle instead of the bare pointer, since the object may be gone when the tween ends;
    // get() then gives null and nothing is touched.
    eng::Handle<eng::DisplayObject> h(nocked);
    eng::TweenProps to;
    to.x = kDrawnX;
    level.engine->tweens.to(nocked, to, {.time = kDrawMs, .onComplete = [h] {
                                             if (eng::DisplayObject* o = h.get()) o->alpha = 0;
                                         }});
}

void shootArrow(LevelScene& level) {
    eng::DisplayObject* hero = level.hero();
    eng::DisplayObject* nocked = level.object("img");
    if (!hero || !nocked) return;
    CrossingHazardDef arrow;
    arrow.look.picture = arrowPicture();
    arrow.look.size = Size2{7, 77};
    arrow.look.shape = HazardShape::Box;
    arrow.look.rotation = nocked->rotation;
    arrow.startX = kBowAt.x;
    arrow.startY = kBowAt.y;
    // The target is fixed at the moment of the shot, so a hero who moves on is not followed.
    arrow.endX = hero->x;
    arrow.endY = hero->y;
    // Time grows with distance to keep the speed at one point per ms: a hero still at the start,
    // 263 points across and 174 down from the bow, is reached in about 315 ms.
    arrow.timeMs = distanceBetween(hero->x, hero->y, kBowAt.x, kBowAt.y) / kArrowPointsPerMs;
    launchCrossingHazard(level, arrow);
    if (eng::SoundId s = level.sound(kArrowSound); s && level.engine->audio) level.engine->audio->play(s);
}

}  // namespace

LevelDef woodsLevel58() {
    LevelDef def = woodsPathLevel(58, "Level 58: Rickon's Run", "c", 0.08f, {62, 411}, {40, 50}, {160, 240});
    def.ownSounds = {kArrowSound};
    def.onBuild.belowGoal += buildBow;
    def.onStart += [](LevelScene& level) {
        // The listener holds a reference to the level, so the cleanup below has to remove it under
        // this same name before the level goes.
        level.engine->frameListeners.add("trackHero", [&level] { trackHero(level); });
        drawBow(level);
        if (auto* bow = dynamic_cast<eng::Sprite*>(level.object("bow"))) bow->play();
    };
    TimedSpawnerDef spawner{.spawn = shootArrow, .periodMs = kDrawMs};
    spawner.handle = "spawnTimer";
    addTimedSpawner(def, spawner);
    def.leaveCleanup.will.allTweens = true;
    def.leaveCleanup.will.extra += [](LevelScene& level) { level.engine->frameListeners.remove("trackHero"); };
    return def;
}

}  // namespace game
