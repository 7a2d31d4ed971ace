// Level 31: two spiked flyers sweep through the sky, one round a triangle,
// one up and down under the flower; the cloud path crosses both.
#include "game/lvls/31-40/air.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/spike_flyer.h"

namespace game {

LevelDef airLevel31() {
    LevelDef def = airPathLevel(31, "Level 31: Cumulus", 'a', {225, 109}, {54, 150});
    // Drawn over the hero.
    def.onBuild.aboveHero += [](LevelScene& level) {
        spikeFlyer(level, {185, 162}, "flyer1");
        spikeFlyer(level, {46, 190}, "flyer2");
    };
    def.onStart += [](LevelScene& level) {
        const eng::Ease e = eng::Ease::InOutSine;
        flyerLoop(level, level.object("flyer1"), {{{228, 358}, 4000, e}, {{38, 288}, 5000, e}, {{185, 162}, 5000, e}});
        flyerLoop(level, level.object("flyer2"), {{{165, 372}, 4000, e}, {{46, 190}, 5000, e}});
    };
    return def;
}

}  // namespace game
