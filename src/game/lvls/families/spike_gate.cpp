/*
 * Runs a lever-driven gate as a chain of tweens in which the end of one step starts the next.
 * pullSwitch swings the lever, openFrom opens the rows by index, then closeFrom shuts them in the
 * same order. No progress is stored in the level: the row index and a copy of the gate travel in
 * the callbacks, which is why several runs can overlap.
 */
#include "game/lvls/families/spike_gate.h"

#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/lever_switch.h"
#include "game/lvls/families/static_hazard.h"

namespace game {

namespace {

constexpr const char* kSpike = "Images/lvlImages/bar/Fire/spear.png";

// Slide a row's two spikes to their x; the next step follows the right one.
void slideRow(LevelScene& level, const SpikeRow& row, bool open, float ms, float delay,
              std::function<void()> then) {
    eng::Tweens& t = level.engine->tweens;
    eng::TweenProps l, r;
    l.x = open ? row.leftOpen : row.leftClosed;
    r.x = open ? row.rightOpen : row.rightClosed;
    if (eng::DisplayObject* s = level.object(row.left)) t.to(s, l, {.time = ms, .delay = delay});
    // Only the right spike carries the callback, so the next step starts once per row and not
    // twice. The chain therefore needs the right spike of each row to go on.
    if (eng::DisplayObject* s = level.object(row.right))
        t.to(s, r, {.time = ms, .delay = delay, .onComplete = then ? level.guarded(std::move(then)) : nullptr});
}

void closeFrom(LevelScene& level, const SpikeGateDef& gate, size_t i, float delay) {
    if (i >= gate.rows.size()) return;
    // Only the first row waits for the open time; the later ones follow with a delay of 0.
    slideRow(level, gate.rows[i], false, gate.stepMs, delay,
             [&level, gate, i] { closeFrom(level, gate, i + 1, 0); });
}

void openFrom(LevelScene& level, const SpikeGateDef& gate, size_t i) {
    if (i < gate.rows.size()) {
        slideRow(level, gate.rows[i], true, gate.stepMs, 0, [&level, gate, i] { openFrom(level, gate, i + 1); });
        return;
    }
    if (eng::DisplayObject* lever = level.object(gate.lever)) turnTo(level, lever, gate.leverAfter, gate.stepMs);
    // With three rows and the default times, the lever swings until 1000 ms, the rows are open at
    // 4000, the first starts to close at 4000 + 6000 = 10000 and the last is shut at 13000.
    closeFrom(level, gate, 0, gate.openMs);
}

}  // namespace

void buildSpikeGate(LevelScene& level, const SpikeGateDef& gate) {
    for (int side = 0; side < 2; ++side) {
        for (const SpikeRow& row : gate.rows) {
            // The spikes start at their closed x. Turned 90 and -90 degrees, the upright picture
            // lies flat, with the two sides of a row facing each other.
            StaticHazardDef spike{
                .picture = kSpike,
                .size = Size2{9, 100},
                .position = {side == 0 ? row.leftClosed : row.rightClosed, row.y},
                .rotation = side == 0 ? 90.f : -90.f,
                .sensor = true,
                .keepAs = side == 0 ? row.left : row.right,
            };
            staticHazard(level, spike);
        }
    }
}

void pullSwitch(LevelScene& level, const SpikeGateDef& gate) {
    eng::DisplayObject* lever = level.object(gate.lever);
    // Without its lever the gate stays shut and silent, since the lever's turn is what starts the
    // rows.
    if (!lever) return;
    playSwitchSound(level);
    turnTo(level, lever, gate.leverPulled, gate.stepMs, 0, level.guarded([&level, gate] { openFrom(level, gate, 0); }));
}

}  // namespace game
