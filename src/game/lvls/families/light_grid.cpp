/*
 * Lays out lamps and compares them with a pattern each time the hero flips one. A lamp's
 * visibility is its whole state: lightGrid hides the lamps, lampToggle flips the one touched, and
 * lightPatternHolds reads them through handles in the level's local Lamps. Their build order gives
 * the numbers the pattern uses, so reordering the definition's lamps changes the solution.
 */
#include "game/lvls/families/light_grid.h"

#include <algorithm>

#include "game/lvls/families/cover_box.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr float kLampSize = 11;

struct Lamps {
    std::vector<eng::Handle<eng::DisplayObject>> lights;  // in build order
};

}  // namespace

void lightGrid(LevelScene& level, const LightGridDef& def) {
    eng::Engine& e = *level.engine;
    // The unlit pictures are made in a pass of their own before the lamps, so each lies below its
    // lamp and shows whenever that lamp is hidden.
    if (def.unlitPictures) {
        for (const eng::Vec2& at : def.lamps) {
            eng::DisplayObject* off = e.display.newImage(level.group(), kLampOffPicture, kLampSize, kLampSize);
            off->x = at.x;
            off->y = at.y;
        }
    }
    Lamps& lamps = level.local<Lamps>();
    for (const eng::Vec2& at : def.lamps) {
        eng::DisplayObject* lamp = e.display.newImage(level.group(), kLampOnPicture, kLampSize, kLampSize);
        lamp->x = at.x;
        lamp->y = at.y;
        eng::BodyDef bd;
        bd.type = eng::BodyType::Static;
        e.physics.addBody(lamp, bd);
        if (lamp->body) lamp->body->setSensor(true);
        lamp->myName = "light";
        lamp->isVisible = false;  // unlit; its body still meets the hero
        lamps.lights.emplace_back(lamp);
    }
}

bool lightPatternHolds(LevelScene& level, const std::vector<int>& pattern) {
    const Lamps& lamps = level.local<Lamps>();
    for (size_t i = 0; i < lamps.lights.size(); ++i) {
        const eng::DisplayObject* lamp = lamps.lights[i].get();
        // Pattern numbers start at 1, so index i stands for lamp i + 1. With three lamps and the
        // pattern {1, 3}, lamp 2 must be dark: an extra lit lamp fails just as a missing one does.
        const bool wanted = std::find(pattern.begin(), pattern.end(), static_cast<int>(i) + 1) != pattern.end();
        // A lamp that no longer exists fails the test even if the pattern wants it dark.
        if (!lamp || lamp->isVisible != wanted) return false;
    }
    return true;
}

ContactBranch lampToggle(const LightGridDef& def) {
    ContactBranch b{.tag = "light", .phase = BranchPhase::BeganOnly, .place = BranchPlace::BeforeObjectKills};
    b.action = [pattern = def.pattern](LevelScene& level, const eng::CollisionEvent& ev) {
        if (!ev.other) return;
        ev.other->isVisible = !ev.other->isVisible;
        // The test follows the flip so that it sees the lamp's new state.
        if (lightPatternHolds(level, pattern)) dropBox(level);
    };
    return b;
}

}  // namespace game
