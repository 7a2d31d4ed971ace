#include "scene.h"

#include <algorithm>
#include <vector>

#include "engine.h"

namespace eng {

struct SceneManager::Entry {
    SceneFactory make;
    std::function<void()> firstLoad;
    std::unique_ptr<Scene> scene;
    // Removal asked for while the scene was on stage: done at its hide(Did).
    bool removeWanted = false;
};

struct SceneManager::Impl {
    // Views of cached scenes wait here, off the stage, so that nothing in
    // them is drawn or hit (hit-testable invisible pads included).
    std::unique_ptr<Group> offstage;
    // Removals asked for by the scene's own code while off stage; run at the
    // next scene step so the scene is not freed under its own handler.
    std::vector<std::string> deferred;
};

SceneManager::SceneManager(Engine& e) : eng_(e), impl_(std::make_unique<Impl>()) {
    impl_->offstage = std::make_unique<Group>(e.display);
}

SceneManager::~SceneManager() { clear(); }

void SceneManager::add(const std::string& id, SceneFactory make, std::function<void()> onFirstLoad) {
    auto& e = entries_[id];
    if (!e) e = std::make_unique<Entry>();
    e->make = std::move(make);
    e->firstLoad = std::move(onFirstLoad);
}

bool SceneManager::has(const std::string& id) const { return entries_.count(id) > 0; }

bool SceneManager::gotoScene(const std::string& id, Transition t) {
    if (hasPending_ || busy_ || id.empty()) return false;
    if (!has(id)) {
        SceneFactory f = fallback_ ? fallback_(id) : SceneFactory{};
        if (!f) {
            eng_.console.print("no scene named " + id);
            return false;
        }
        add(id, std::move(f));
    }
    pending_ = id;
    pendingT_ = t;
    hasPending_ = true;
    return true;
}

void SceneManager::removeScene(const std::string& id) {
    auto it = entries_.find(id);
    if (it == entries_.end() || !it->second->scene) return;
    bool onStage = id == current_ || (busy_ && id == leaving_);
    if (onStage) {
        it->second->removeWanted = true;
    } else if (id == context_) {
        impl_->deferred.push_back(id);
    } else {
        removeNow(id);
    }
}

Scene* SceneManager::currentScene() const { return find(current_); }

Scene* SceneManager::find(const std::string& id) const {
    auto it = entries_.find(id);
    return it == entries_.end() ? nullptr : it->second->scene.get();
}

const std::string& SceneManager::context() const { return context_; }

void SceneManager::withContext(const std::string& scene, const std::function<void()>& fn) {
    std::string saved = context_;
    context_ = scene;
    eng_.display.setOwnerContext(scene);
    fn();
    context_ = saved;
    eng_.display.setOwnerContext(saved);
}

void SceneManager::step(float dtMs) {
    runDeferredRemovals();
    if (busy_) advance(dtMs);
    if (!busy_ && hasPending_) begin();
}

void SceneManager::clear() {
    for (auto& [id, e] : entries_)
        if (e->scene) removeNow(id);
    impl_->deferred.clear();
    current_.clear();
    leaving_.clear();
    hasPending_ = busy_ = false;
}

// --- the change itself --------------------------------------------------

void SceneManager::runDeferredRemovals() {
    auto ids = std::move(impl_->deferred);
    impl_->deferred.clear();
    for (const auto& id : ids) removeScene(id);
}

void SceneManager::removeNow(const std::string& id) {
    Entry& e = *entries_.at(id);
    e.removeWanted = false;
    std::unique_ptr<Scene> s = std::move(e.scene);
    if (!s) return;
    withContext(id, [&] { s->destroy(); });
    eng_.tweens.cancelScene(id);
    eng_.timers.cancelScene(id);
    eng_.frameListeners.removeScene(id);
    eng_.input.removeScene(id);
    if (s->view) {
        eng_.display.setSceneFade(s->view, 1);
        s->view->removeSelf();
    }
}

bool SceneManager::create(const std::string& id) {
    Entry& e = *entries_.at(id);
    std::unique_ptr<Scene> s = e.make ? e.make() : nullptr;
    if (!s) {
        eng_.console.print("scene " + id + " could not be made");
        return false;
    }
    s->engine = &eng_;
    s->id = id;
    Scene* p = s.get();
    e.scene = std::move(s);
    withContext(id, [&] {
        p->view = eng_.display.newGroup(&eng_.display.sceneLayer());
        p->create();
    });
    return true;
}

void SceneManager::callShow(const std::string& id, Phase ph) {
    if (Scene* s = find(id)) withContext(id, [&] { s->show(ph); });
}

void SceneManager::callHide(const std::string& id, Phase ph) {
    if (Scene* s = find(id)) withContext(id, [&] { s->hide(ph); });
}

void SceneManager::begin() {
    hasPending_ = false;
    const std::string to = pending_;
    const std::string from = current_;
    runningT_ = pendingT_;
    elapsed_ = 0;
    busy_ = true;
    eng_.input.cancelTouches();

    if (!loaded_.count(to)) {
        loaded_.insert(to);
        if (auto load = entries_.at(to)->firstLoad) withContext(to, load);
    }

    if (!from.empty() && from == to) {
        reenter(to);
        return;
    }
    // Once recycling is on, every entry builds afresh: also a scene that
    // was left (and cached) before the setting came on.
    if (recycleOnSceneChange && find(to)) removeNow(to);

    if (!find(to) && !create(to)) {
        busy_ = false;
        return;
    }
    previous_ = from;
    current_ = to;
    leaving_ = find(from) ? from : "";

    callHide(leaving_, Phase::Will);
    Scene* in = find(to);
    if (in && in->view) eng_.display.sceneLayer().insert(in->view);  // on top of the one leaving
    callShow(to, Phase::Will);

    if (runningT_.effect == Effect::None || runningT_.time <= 0)
        finish();
    else
        setFades(0);
}

// Entering the scene that is on stage. A scene that asked to be removed (or
// is recycled) goes away first and a fresh one is built: both share one id,
// so the old one's timers and tweens must be gone before the new one makes
// its own. Its picture cannot cross-fade with itself; the new one fades in.
void SceneManager::reenter(const std::string& id) {
    Entry& e = *entries_.at(id);
    callHide(id, Phase::Will);
    if (!(e.removeWanted || recycleOnSceneChange)) {
        callShow(id, Phase::Will);
        callHide(id, Phase::Did);
        busy_ = false;
        callShow(id, Phase::Did);
        return;
    }
    callHide(id, Phase::Did);
    removeNow(id);
    previous_ = id;
    current_ = id;
    leaving_.clear();
    if (!create(id)) {
        current_.clear();
        busy_ = false;
        return;
    }
    callShow(id, Phase::Will);
    if (runningT_.effect == Effect::None || runningT_.time <= 0)
        finish();
    else
        setFades(0);
}

void SceneManager::advance(float dtMs) {
    elapsed_ += dtMs;
    if (elapsed_ + 1e-3f >= runningT_.time)  // frames sum to the time only roughly
        finish();
    else
        setFades(elapsed_ / runningT_.time);
}

// Fade multipliers at progress f (0..1) of the running transition.
void SceneManager::setFades(float f) {
    float out = 1 - f, in = f;
    if (runningT_.effect == Effect::Fade) {
        out = std::max(0.f, 1 - 2 * f);
        in = std::max(0.f, 2 * f - 1);
    }
    Scene* a = find(leaving_);
    Scene* b = find(current_);
    if (a && a->view) eng_.display.setSceneFade(a->view, out);
    if (b && b->view) eng_.display.setSceneFade(b->view, in);
}

void SceneManager::finish() {
    if (Scene* b = find(current_); b && b->view) eng_.display.setSceneFade(b->view, 1);
    const std::string out = leaving_;
    if (Scene* a = find(out)) {
        if (a->view) {
            eng_.display.setSceneFade(a->view, 1);
            impl_->offstage->insert(a->view);
        }
        callHide(out, Phase::Did);
        Entry& e = *entries_.at(out);
        if (e.scene && (e.removeWanted || recycleOnSceneChange)) removeNow(out);
    }
    leaving_.clear();
    busy_ = false;
    callShow(current_, Phase::Did);
}

}  // namespace eng
