// Fireballs dropped from above the screen at random places, one per tick of
// the level's repeating timer; each falls straight down, kills on contact
// and is removed below the screen.
#pragma once

#include <optional>
#include <string>

#include "game/lvls/core/level_def.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

struct FireballRainDef {
    std::string handle = "spawnTimer";
    float periodMs = 2500;
    float fallMs = 8000;                  // from y -40 to y 600
    std::optional<PeriodRange> randomFall;  // drawn per fireball
    // Tenths of the natural size, drawn per fireball after its x; the body
    // grows and shrinks with the picture so what is seen is what kills.
    std::optional<PeriodRange> randomScaleTenths;
};

// One fireball on top of the level's group.
void dropFireball(LevelScene& level, const FireballRainDef& def);
// The rain from the tap (the first ball one period later) until the level is left.
void addFireballRain(LevelDef& def, const FireballRainDef& rain);

}  // namespace game
