// A flying cup with a lethal hull and a small cross floor inside it, the
// only path the hero has while the cup flies. As a lift it stands at its
// own centre; in orbit it turns about the screen centre, far outside
// itself, with the floor on the same radius.
#pragma once

#include <string>

#include "engine/engine.h"

namespace game {

class LevelScene;

enum class CupForm { Lift, Orbit };

// The cup (kept as "cup") on top of the level's group. The lift's propeller
// beats from the build; the orbit's waits for the level to start it.
eng::DisplayObject* propellerCup(LevelScene& level, CupForm form);

// A 40 x 40 cross with a box sensor: path, wherever it is moved or turned.
eng::DisplayObject* crossFloor(LevelScene& level, eng::Vec2 at, eng::Vec2 anchor, float rotation,
                               const std::string& keepAs);

// The floor that rides in the cup (kept as "crossFloor").
eng::DisplayObject* cupFloor(LevelScene& level, CupForm form);

// A fixed cross under the hero's start, where it waits for the orbit
// (kept as "startCross").
eng::DisplayObject* startCross(LevelScene& level, eng::Vec2 at);

// The orbit's start (a level's onStart): the cup's spin, the floor's, then
// the propeller. Both lose the same degree a turn, so they stay together.
void startOrbit(LevelScene& level);

}  // namespace game
