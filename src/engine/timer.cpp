/*
 * Runs two kinds of callbacks from the frame step: timers picked by due time, and keyed listeners
 * in the order they were added. Each entry carries an owner scene, which is passed to runAs when
 * it runs and lets all entries of one scene be dropped together. Removal only marks an entry dead;
 * timers are erased at the end of a step and listeners once no step is running, so callbacks can
 * cancel entries while the loops are still going through them.
 */
#include "timer.h"

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace eng {

namespace {

using RunAs = std::function<void(const std::string&, const std::function<void()>&)>;

// Without the hook the callback still runs, just with no owner context set.
void runOwned(const RunAs& runAs, const std::string& owner, const std::function<void()>& fn) {
    if (runAs) runAs(owner, fn);
    else fn();
}

}  // namespace

// --- Timers -----------------------------------------------------------------

struct Timers::Impl {
    struct Timer {
        double due = 0;
        double period = 0;
        int left = 0;  // runs still to come; 0 = for ever
        bool repeating = false;
        bool dead = false;
        std::string owner;
        std::function<void()> fn;
    };
    std::map<TimerId, Timer> timers;  // id order = creation order
    TimerId nextId = 1;
    double now = 0;       // time of the last step
    bool inCallback = false;
    std::string callbackOwner;

    TimerId add(double base, float ms, std::function<void()> fn, bool repeating, int count,
                std::string owner);
    std::string ownerFor(const std::function<std::string()>& context) const;
    void purge() {
        std::erase_if(timers, [](const auto& kv) { return kv.second.dead; });
    }
};

Timers::Timers() : impl_(new Impl) {}
Timers::~Timers() { delete impl_; }

// A negative delay counts as 0. For repeating timers a negative count also becomes 0, which means
// no limit.
TimerId Timers::Impl::add(double base, float ms, std::function<void()> fn, bool repeating,
                          int count, std::string owner) {
    Timer t;
    t.period = std::max(0.0f, ms);
    t.due = base + t.period;
    t.repeating = repeating;
    t.left = repeating ? std::max(0, count) : 1;
    t.owner = std::move(owner);
    t.fn = std::move(fn);
    TimerId id = nextId++;
    timers.emplace(id, std::move(t));
    return id;
}

// The owner comes from the running timer, not from the context hook, so cancelScene also catches
// timers started by that scene's timers.
std::string Timers::Impl::ownerFor(const std::function<std::string()>& context) const {
    if (inCallback) return callbackOwner;  // a timer made by a timer has its owner
    return context ? context() : std::string();
}

// The delay counts from the clock hook's time, or from the last step if there is none.
TimerId Timers::after(float ms, std::function<void()> fn) {
    return impl_->add(clock ? clock() : impl_->now, ms, std::move(fn), false, 1,
                      impl_->ownerFor(ownerContext));
}

TimerId Timers::every(float ms, std::function<void()> fn, int count) {
    return impl_->add(clock ? clock() : impl_->now, ms, std::move(fn), true, count,
                      impl_->ownerFor(ownerContext));
}

// The entry stays in the map until the next purge, but pending reports false at once and step
// skips it.
void Timers::cancel(TimerId id) {
    auto it = impl_->timers.find(id);
    if (it != impl_->timers.end()) it->second.dead = true;
}

void Timers::cancelScene(const std::string& scene) {
    for (auto& [id, t] : impl_->timers)
        if (t.owner == scene) t.dead = true;
}

void Timers::cancelAll() {
    for (auto& [id, t] : impl_->timers) t.dead = true;
}

bool Timers::pending(TimerId id) const {
    auto it = impl_->timers.find(id);
    return it != impl_->timers.end() && !it->second.dead;
}

void Timers::step(double nowMs) {
    Impl& im = *impl_;
    im.now = nowMs;
    // Only timers that exist now take part: one made by a callback waits
    // for a later frame. Each timer runs at most once per frame.
    std::vector<std::pair<double, TimerId>> due;
    // The slack lets a 100 ms timer run on its sixth frame even when rounding puts that frame just
    // below 100.
    for (auto& [id, t] : im.timers)
        if (!t.dead && t.due <= nowMs + kClockSlackMs) due.emplace_back(t.due, id);
    // Pairs compare by due time first, then by id, so equal times run in creation order.
    std::sort(due.begin(), due.end());

    for (auto& [when, id] : due) {
        auto it = im.timers.find(id);
        if (it == im.timers.end() || it->second.dead) continue;  // cancelled meanwhile
        Impl::Timer& t = it->second;
        if (t.repeating) {
            // Counts from the old due time, not from now: a 100 ms timer run at 116.7 is next due
            // at 200.
            t.due += t.period;
            // With a count of 3, left goes 2, 1, 0 and the third run marks the timer dead before
            // its callback, so pending is already false inside it. A left of 0 skips the
            // countdown.
            if (t.left > 0 && --t.left == 0) t.dead = true;
        } else {
            t.dead = true;
        }
        std::function<void()> fn = t.fn;  // the callback may cancel its own timer
        bool outer = im.inCallback;
        std::string outerOwner = im.callbackOwner;
        im.inCallback = true;
        im.callbackOwner = t.owner;
        runOwned(runAs, im.callbackOwner, fn);
        // Restored so that timers made after this callback take their owner from the context hook
        // again.
        im.inCallback = outer;
        im.callbackOwner = outerOwner;
    }
    im.purge();
}

// --- Frame listeners --------------------------------------------------------

struct FrameListeners::Impl {
    struct Entry {
        std::string key;
        std::string owner;
        std::function<void()> fn;
        bool dead = false;
    };
    std::vector<std::unique_ptr<Entry>> entries;  // in the order they were added
    int depth = 0;                                // > 0 while step() runs

    Entry* find(const std::string& key) const {
        for (auto& e : entries)
            if (!e->dead && e->key == key) return e.get();
        return nullptr;
    }
    // Erasing during a step would shift the entries under the index loop, so a removal made by a
    // listener waits until the outermost step ends.
    void purge() {
        if (depth == 0) std::erase_if(entries, [](const auto& e) { return e->dead; });
    }
};

FrameListeners::FrameListeners() : impl_(new Impl) {}
FrameListeners::~FrameListeners() { delete impl_; }

void FrameListeners::add(const std::string& key, std::function<void()> fn) {
    std::string owner = ownerContext ? ownerContext() : std::string();
    // A live key keeps its place in the order and takes the new function and owner. One removed
    // earlier in the same step is not found, so adding it again appends a new entry.
    if (Impl::Entry* e = impl_->find(key)) {
        e->fn = std::move(fn);
        e->owner = std::move(owner);
        return;
    }
    auto e = std::make_unique<Impl::Entry>();
    e->key = key;
    e->owner = std::move(owner);
    e->fn = std::move(fn);
    impl_->entries.push_back(std::move(e));
}

void FrameListeners::remove(const std::string& key) {
    if (Impl::Entry* e = impl_->find(key)) e->dead = true;
    impl_->purge();
}

bool FrameListeners::has(const std::string& key) const { return impl_->find(key) != nullptr; }

// Entries marked here by a running listener are also skipped for the rest of that step.
void FrameListeners::removeScene(const std::string& scene) {
    for (auto& e : impl_->entries)
        if (e->owner == scene) e->dead = true;
    impl_->purge();
}

void FrameListeners::clear() {
    for (auto& e : impl_->entries) e->dead = true;
    impl_->purge();
}

void FrameListeners::step() {
    Impl& im = *impl_;
    ++im.depth;
    // Listeners added while this runs start next frame.
    size_t n = im.entries.size();
    // Uses an index because a listener may add entries and make the vector reallocate, which would
    // invalidate iterators.
    for (size_t i = 0; i < n; ++i) {
        Impl::Entry* e = im.entries[i].get();
        if (e->dead) continue;
        std::function<void()> fn = e->fn;  // it may replace or remove itself
        std::string owner = e->owner;
        runOwned(runAs, owner, fn);
    }
    --im.depth;
    im.purge();
}

}  // namespace eng
