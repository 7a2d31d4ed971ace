// Level 56: a spiked drawbridge stands beside the trail; a tripwire by its
// foot drops it to the left, slowly at first and then fast, over the way
// the trail climbs on.
#include "game/lvls/51-60/woods.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/trip_point.h"

namespace game {

namespace {

constexpr float kFallMs = 3000;

TripPointDef bridgeTrigger() {
    TripPointDef trip{.position = {172, 221}, .radius = 10, .tag = "trigger", .keepAs = "bridgeTrigger"};
    return trip;
}

void buildBridge(LevelScene& level) {
    StaticHazardDef bridge{
        .picture = woodsArt("spikeBridge.png"),
        .size = Size2{30, 161},
        .position = {230, 255},
        .anchor = {0.5f, 1},
    };
    bridge.keepAs = "bridge";
    staticHazard(level, bridge);
}

void dropBridge(LevelScene& level, const eng::CollisionEvent&) {
    eng::DisplayObject* bridge = level.object("bridge");
    if (!bridge) return;
    eng::TweenProps to;
    to.rotation = -90;
    level.engine->tweens.to(bridge, to, {.time = kFallMs, .easing = eng::Ease::InExpo});
}

}  // namespace

LevelDef woodsLevel56() {
    LevelDef def = woodsPathLevel(56, "Level 56: The Seige", "b", 0.08f, {10, 377}, {258, 42}, {110, 205});
    def.onBuild.belowGoal += buildBridge;
    addTripPoint(def, bridgeTrigger(), dropBridge);
    return def;
}

}  // namespace game
