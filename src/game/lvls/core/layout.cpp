/*
 * Gives the running engine's screen metrics, or default ones while no engine is set.
 */
#include "game/lvls/core/layout.h"

#include "game/myvars.h"

namespace game {

const eng::ScreenMetrics& levelLayout() {
    static const eng::ScreenMetrics standard{};
    const eng::Engine* e = myVars().engine;
    return e ? e->screen : standard;
}

}  // namespace game
