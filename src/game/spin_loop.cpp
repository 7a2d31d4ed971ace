/*
 * Turns a set of objects over and over with relative rotation tweens. Both spinLoop forms end in
 * one heap-held Loop, and issueTurn starts a tween per live part from it. One tween's completion
 * calls issueTurn again and shares ownership of the Loop, so the state outlives the call that
 * started it.
 */
#include "game/spin_loop.h"

#include <memory>

#include "game/myvars.h"

namespace game {

namespace {

struct LiveSpin {
    eng::Handle<eng::DisplayObject> object;
    float amount;
};

struct Loop {
    // Not owned: the tween system must outlive the loop, since every turn goes through this
    // pointer.
    eng::Tweens* tweens;
    std::vector<LiveSpin> parts;
    float period;
    std::function<bool()> guard;
    std::string tag;
};

void issueTurn(const std::shared_ptr<Loop>& loop) {
    if (loop->guard && !loop->guard()) return;
    bool carrierGiven = false;
    for (const LiveSpin& p : loop->parts) {
        eng::DisplayObject* obj = p.object.get();
        // Parts already gone are skipped, so the first survivor carries the completion. With none
        // left no completion is set and the loop stops.
        if (!obj) continue;
        eng::TweenOpts opts{.time = loop->period, .delta = true, .tag = loop->tag};
        // The first live part carries the completion; a tween never
        // completes once its object is gone, so the loop ends with it.
        if (!carrierGiven) {
            opts.onComplete = [loop] { issueTurn(loop); };
            carrierGiven = true;
        }
        eng::TweenProps props;
        props.rotation = p.amount;
        loop->tweens->to(obj, props, std::move(opts));
    }
}

}  // namespace

void spinLoop(eng::Tweens& tweens, SpinLoopDef def) {
    auto loop = std::make_shared<Loop>();
    loop->tweens = &tweens;
    for (const SpinPart& p : def.parts) loop->parts.push_back({p.object, p.amount});
    loop->period = def.period;
    loop->guard = std::move(def.guard);
    loop->tag = std::move(def.tag);
    issueTurn(loop);
}

void spinLoop(eng::Tweens& tweens, eng::DisplayObject* object, float amount, float period,
              std::function<bool()> guard, const std::string& tag) {
    spinLoop(tweens, SpinLoopDef{{{object, amount}}, period, std::move(guard), tag});
}

bool whileGameOn() { return myVars().gameOn; }

}  // namespace game
