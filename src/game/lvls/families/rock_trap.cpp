/*
 * Turns a trap description into a trip point whose handler tweens the listed rocks, looked up by
 * name at the moment of contact.
 */
#include "game/lvls/families/rock_trap.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/trip_point.h"

namespace game {

namespace {

TripPointDef pointOf(const FallingRockTrapDef& def) {
    TripPointDef t{
        .position = def.point,
        .radius = def.radius,
        .tag = def.tag,
        .place = BranchPlace::BeforeObjectKills,
        .once = false,
    };
    return t;
}

void sendRocks(LevelScene& level, const std::vector<RockMove>& moves) {
    for (const RockMove& m : moves) {
        eng::DisplayObject* rock = level.object(m.rock);
        // A rock the level does not have is passed over, so the rest of the list still moves.
        if (!rock) continue;
        eng::TweenProps to{.x = m.x, .y = m.y, .rotation = m.rotation};
        level.engine->tweens.to(rock, to, {.time = m.time, .delay = m.delay});
    }
}

}  // namespace

void addFallingRockTrap(LevelDef& def, const FallingRockTrapDef& trap) {
    // The handler owns a copy of the moves, since it is called after the trap description may be
    // gone.
    addTripPoint(def, pointOf(trap),
                 [moves = trap.moves](LevelScene& level, const eng::CollisionEvent&) { sendRocks(level, moves); });
}

}  // namespace game
