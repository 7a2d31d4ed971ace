/*
 * Drives a boss's shooting from repeating timers. Each tick of the fire timer runs
 * bossProjectileStep, which builds, launches and registers the projectiles, and for a gated boss a
 * second timer flips the flag that lets those ticks through. The state lives in the level's
 * BossAttack, apart from the toggle timer, whose handle is in the level globals. stopBossFire ends
 * only the firing, while stopBossAttack also cancels the toggle and the pending removals.
 */
#include "game/lvls/families/boss_projectiles.h"

#include <algorithm>

#include "game/lvls/core/boss_arena.h"

#include "game/lvls/families/effect_loop.h"
#include "game/lvls/core/level_globals.h"
#include "game/lvls/core/level_scene.h"

namespace game {

namespace {

constexpr const char* kToggleHandle = "delayTimer";

// Every point of the body lies outside the box.
bool whollyOutside(const eng::Physics& physics, const eng::DisplayObject& obj, const ContentBox& box) {
    if (!obj.body) return false;
    // The limits start inverted so that the first point replaces them all. If no point is found
    // they stay inverted, and the test below reports the object as not outside.
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const auto& shape : physics.worldShapes(obj.body))
        for (const eng::Vec2& p : shape) {
            minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
            minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        }
    if (minX > maxX) return false;
    // Strict comparisons: a body that just touches an edge still counts as inside. Lying beyond
    // one side is enough.
    return maxX < box.left || minX > box.right || maxY < box.top || minY > box.bottom;
}

void removeOutside(LevelScene& level, const ContentBox& box) {
    std::vector<eng::Handle<eng::DisplayObject>>& thrown = level.local<BossAttack>().thrown;
    std::erase_if(thrown, [&](const eng::Handle<eng::DisplayObject>& h) {
        // Handles of projectiles already removed elsewhere are dropped here too, so the list does
        // not fill with dead entries.
        if (!h) return true;
        if (!whollyOutside(level.engine->physics, *h, box)) return false;
        h->removeSelf();
        return true;
    });
}

}  // namespace

void startBossProjectiles(LevelScene& level, const BossProjectilesDef& def) {
    eng::Timers& timers = level.engine->timers;
    BossAttack& attack = level.local<BossAttack>();
    // A repeated start replaces the running timer instead of doubling the rate of fire.
    timers.cancel(&attack.fireTimer);
    // Made before the toggle, so when both fall due in one frame the step
    // runs first: a burst's shots start one tick after shooting is switched on.
    attack.fireTimer = timers.every(def.periodMs, level.guarded([&level, def] { bossProjectileStep(level, def); }));
    if (def.gated) {
        LevelGlobals& g = levelGlobals();
        g.cancelTimer(timers, kToggleHandle);
        // The callback captures def by copy, as the fire timer does, so the caller's definition
        // need not outlive this call.
        g.timer(kToggleHandle) =
            timers.every(def.togglePeriodMs, level.guarded([&level, def] { attackToggle(level, def); }));
    }
}

void bossProjectileStep(LevelScene& level, const BossProjectilesDef& def) {
    BossAttack& attack = level.local<BossAttack>();
    // The flag starts false, so a gated boss opens with a pause. With periods of 500 and 4000 ms,
    // the tick at 4000 still sees false and the first shot comes at 4500; the tick at 8000 still
    // fires before the flag drops, which makes eight ticks in the burst.
    if (def.gated && !attack.isShooting) return;
    eng::DisplayObject* boss = bossFigure(level);
    eng::DisplayObject* hero = level.hero();
    if (!boss || !def.look) return;
    eng::Engine& e = *level.engine;
    // Clears out earlier shots before new ones are added, so removal happens only on ticks that
    // get this far, not while the boss is paused.
    if (def.keepWithin) removeOutside(level, *def.keepWithin);
    for (int i = 0; i < def.count; ++i) {
        eng::DisplayObject* p = def.look(level, {boss->x + def.offset.x, boss->y + def.offset.y});
        // A look that returns null skips this one projectile, and the rest of the volley goes on.
        if (!p) continue;
        eng::BodyDef bd{.type = eng::BodyType::Dynamic, .shape = def.shape, .density = def.density};
        e.physics.addBody(p, bd);
        if (p->body) {
            p->body->setGravityScale(def.gravityScale);
            if (def.continuousCollision) p->body->setBullet(true);
            // A launch of the level's own takes precedence over aimFactor; with neither, the
            // projectile gets no starting velocity here.
            if (def.launch) {
                def.launch(level, p);
            } else if (hero && def.aimFactor != 0) {
                // Speed grows with distance: with a factor of 0.5 and the hero 200 right and 100
                // below, the velocity is (100, 50).
                p->body->setLinearVelocity(def.aimFactor * (hero->x - p->x), def.aimFactor * (hero->y - p->y));
            }
        }
        p->myName = def.tag;
        if (!def.sound.empty()) playOnce(level, def.sound);
        if (def.keepWithin) attack.thrown.emplace_back(p);
        if (def.removeAfterMs) {
            eng::Handle<eng::DisplayObject> h(p);
            // Forgets timers that have already run, otherwise the list would grow with every
            // projectile of a long fight.
            std::erase_if(attack.removals, [&e](eng::TimerId id) { return !e.timers.pending(id); });
            attack.removals.push_back(e.timers.after(*def.removeAfterMs, level.guarded([&level, h, def] {
                if (h) h->removeSelf();
                // Runs even when the projectile was already gone, so onRemoved must not rely on it
                // still existing.
                if (def.onRemoved) def.onRemoved(level);
            })));
        }
    }
}

void attackToggle(LevelScene& level, const BossProjectilesDef& def) {
    BossAttack& attack = level.local<BossAttack>();
    if (attack.isShooting) {
        attack.isShooting = false;
        if (!def.reloadSound.empty()) playOnce(level, def.reloadSound);
    } else {
        attack.isShooting = true;
    }
}

// The toggle and the removals keep running: the flag still flips, the reload sound can still play,
// and shots in the air are still taken away on time.
void stopBossFire(LevelScene& level) { level.engine->timers.cancel(&level.local<BossAttack>().fireTimer); }

void stopBossAttack(LevelScene& level) {
    eng::Timers& timers = level.engine->timers;
    BossAttack& attack = level.local<BossAttack>();
    timers.cancel(&attack.fireTimer);
    // Cancelled removals leave their projectiles in place and do not call onRemoved.
    for (eng::TimerId& id : attack.removals) timers.cancel(&id);
    attack.removals.clear();
    levelGlobals().cancelTimer(timers, kToggleHandle);
}

}  // namespace game
