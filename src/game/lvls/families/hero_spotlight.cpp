/*
 * Masks the level's group and moves the mask to the hero on each frame, leaving it where it was
 * while there is no hero.
 */
#include "game/lvls/families/hero_spotlight.h"

#include "game/lvls/core/level_scene.h"

namespace game {

void heroSpotlight(LevelScene& level) {
    eng::Group* g = level.group();
    g->setMask(kSpotlightMask);
    g->maskX = -100;
    g->maskY = -100;
}

void spotlightFollower(LevelScene& level) {
    level.engine->frameListeners.add("spotlightFollower", [&level] {
        eng::DisplayObject* hero = level.hero();
        if (!hero) return;
        // The hero's position is used directly as the mask's offset, which holds as long as the
        // hero is placed in this group's own coordinates.
        level.group()->maskX = hero->x;
        level.group()->maskY = hero->y;
    });
}

}  // namespace game
