// A lethal prop that flies across the screen in one tween and is removed
// when its flight ends. It is a static hazard that moves: its body follows
// the picture along the flight and turns with it.
#pragma once

#include <optional>
#include <string>

#include "game/lvls/families/static_hazard.h"
#include "game/lvls/families/timed_spawner.h"

namespace game {

// A coordinate that is fixed or a random integer of a closed range.
struct Coord {
    Coord(float v) : value(v) {}
    Coord(int lo, int hi) : range(PeriodRange{lo, hi}) {}
    float value = 0;
    std::optional<PeriodRange> range;
    float draw(eng::Random& r) const { return range ? float(r.range(range->lo, range->hi)) : value; }
};

struct CrossingHazardDef {
    // Look and body as a static hazard: the picture at its size, or a sprite
    // (started when made); a traced outline (trace it once at build with
    // traceOnce) or a circle. Position and tag are the flight's.
    StaticHazardDef look;
    Coord startX = 0.f, startY = 0.f;
    Coord endX = 0.f, endY = 0.f;
    float timeMs = 0;
    std::optional<PeriodRange> randomTime;
    std::optional<float> rotation;  // absolute turn over the flight
    std::string tweenTag;           // "" = untagged
};

// Trace a hazard's outline once while the level is built (and load its
// picture from the same decode); every copy made later shares both.
void traceOnce(LevelScene& level, const std::string& picture);

// Makes the hazard on top of the level's group and starts its flight
// (start drawn first, then the end, then the time).
eng::DisplayObject* launchCrossingHazard(LevelScene& level, const CrossingHazardDef& def);

// The end of a spawned hazard's flight: it leaves the display and the
// physics world; one already gone with its scene is left alone.
void removeSpawned(const eng::Handle<eng::DisplayObject>& object);

}  // namespace game
