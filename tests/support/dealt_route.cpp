/*
 * Enters a level under a chosen seed to read where an object was dealt, and turns such a spot into
 * waypoints.
 */
#include "support/dealt_route.h"

#include <memory>

#include "testing/level_harness.h"

namespace level_test {

eng::Vec2 dealtPlace(int level, const char* name, std::uint64_t seed) {
    game::HarnessOptions o;
    o.audio = false;
    o.seed = seed;
    auto h = std::make_unique<game::LevelHarness>(o);
    if (!h->enterLevel(level)) return {};
    const eng::DisplayObject* f = h->level()->object(name);
    return f ? eng::Vec2{f->x, f->y} : eng::Vec2{};
}

std::vector<Waypoint> toToothSlot(eng::Vec2 slot) {
    const bool top = slot.y < 240;
    const float bar = top ? 150 : 330, tooth = top ? 118 : 362;
    // Slot (55, 100) gives (177, 150), (55, 150), (55, 118), the last leg at speed 20 instead of
    // 30.
    return {{177, bar, 0, 12}, {slot.x, bar, 0, 10}, {slot.x, tooth, 0, 8, 20}};
}

eng::Vec2 otherSlotInRow(eng::Vec2 slot) { return {slot.x < 150 ? 209.f : 55.f, slot.y}; }

}  // namespace level_test
