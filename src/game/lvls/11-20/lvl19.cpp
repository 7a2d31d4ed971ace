// Level 19: gunmen just off three edges fire at where the hero is, a shot
// every three seconds, while the road winds from the street to the flower.
#include "game/lvls/11-20/west.h"
#include "game/lvls/families/aimed_shot.h"
#include "game/lvls/core/layout.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

namespace {

// The three gun positions of this attempt, drawn at build.
struct Guns {
    std::vector<eng::Vec2> origins;
};

void fireAtHero(LevelScene& level) {
    AimedShotDef shot{
        .origins = level.local<Guns>().origins,
        .offsetX = {20, 80},
        .offsetY = {20, 80},
        .speed = 150,
        .tweenTag = "killThis",
        .sounds = {"snd/FX/gunA.mp3", "snd/FX/gun.ogg", "snd/FX/gunC.mp3"},
    };
    fireAimedShot(level, shot);
}

}  // namespace

LevelDef westLevel19() {
    const eng::ScreenMetrics& s = levelLayout();
    LevelDef def = westPathLevel(19, "Level 19: Get Outta Dodge", "b", {236, 337}, {40, 34});
    def.overlayAlpha = 0.3f;
    def.ownSounds = {"snd/FX/gunA.mp3", "snd/FX/gun.ogg", "snd/FX/gunC.mp3"};
    def.pathPieces.front().position = eng::Vec2{s.centerX, s.centerY - 15};
    def.hudExitKind = HudExitKind::LeaveOnly;
    def.onBuild.belowGoal += [](LevelScene& level) {
        eng::Random& r = level.engine->random;
        const float top = float(r.range(10, 300));
        const float left = float(r.range(10, 400));
        const float right = float(r.range(10, 400));
        level.local<Guns>().origins = {{top, -40}, {-30, left}, {360, right}};
    };
    TimedSpawnerDef spawner{.spawn = fireAtHero, .periodMs = 3000};
    spawner.handle = "spawnTimer";
    addTimedSpawner(def, spawner);
    def.leaveCleanup.did.tweenTags = {"killThis"};
    return def;
}

}  // namespace game
