// Level 71: three fire pots up a diagonal stair, blazing one after another
// a second apart; the stair passes the foot of each and climbs the last.
#include <array>

#include "game/lvls/71-80/fire.h"
#include "game/lvls/core/fire_pot.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

const std::array<FirePotDef, 3>& pots() {
    static const std::array<FirePotDef, 3> all{
        FirePotDef{{123, 238}, "pot1", "fire2Timer", 4000, 4000, ""},
        FirePotDef{{203, 159}, "pot2", "fire3Timer", 4000, 4000, "pot2StartTimer"},
        FirePotDef{{281, 85}, "pot3", "fire4Timer", 4000, 4000, "pot3StartTimer"},
    };
    return all;
}

}  // namespace

LevelDef fireLevel71() {
    LevelDef def = firePathLevel(71, "Level 71: Temple Stairs", {39, 393}, {312, 55});
    def.ownSounds = {"snd/FX/flame.ogg"};
    def.onBuild.belowGoal = [](LevelScene& level) {
        for (const FirePotDef& pot : pots()) buildFirePot(level, pot);
    };
    def.onStart = [](LevelScene& level) {
        for (const FirePotDef& pot : pots()) listenFirePot(level, pot);
        igniteFirePot(level, pots()[0]);
        eng::Timers& t = level.engine->timers;
        LevelGlobals& g = levelGlobals();
        g.timer("pot2StartTimer") = t.after(1000, level.guarded([&level] { igniteFirePot(level, pots()[1]); }));
        g.timer("pot3StartTimer") = t.after(2000, level.guarded([&level] { igniteFirePot(level, pots()[2]); }));
    };
    def.leaveCleanup.will.timers = {"fire2Timer", "fire3Timer", "fire4Timer", "pot2StartTimer", "pot3StartTimer"};
    return def;
}

}  // namespace game
