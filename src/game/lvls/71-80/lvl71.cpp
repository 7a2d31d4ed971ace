// Level 71: three fire pots up a diagonal stair, blazing one after another
// a second apart; the stair passes the foot of each and climbs the last.
#include "game/lvls/71-80/fire.h"
#include "game/lvls/families/fire_pot.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

const std::vector<FirePotDef>& pots() {
    static const std::vector<FirePotDef> all{
        FirePotDef{{123, 238}, "pot1", "fire2Timer", 4000, 4000, ""},
        FirePotDef{{203, 159}, "pot2", "fire3Timer", 4000, 4000, "pot2StartTimer"},
        FirePotDef{{281, 85}, "pot3", "fire4Timer", 4000, 4000, "pot3StartTimer"},
    };
    return all;
}

// Pot 1 at the tap, pots 2 and 3 a second and two seconds later.
void staggeredStart(LevelScene& level) {
    igniteFirePot(level, pots()[0]);
    eng::Timers& t = level.engine->timers;
    LevelGlobals& g = levelGlobals();
    g.timer("pot2StartTimer") = t.after(1000, level.guarded([&level] { igniteFirePot(level, pots()[1]); }));
    g.timer("pot3StartTimer") = t.after(2000, level.guarded([&level] { igniteFirePot(level, pots()[2]); }));
}

}  // namespace

LevelDef fireLevel71() {
    LevelDef def = firePathLevel(71, "Level 71: Temple Stairs", {39, 393}, {312, 55});
    addFirePots(def, pots(), staggeredStart);
    return def;
}

}  // namespace game
