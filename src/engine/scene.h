// Scenes by id, with create/show/hide/destroy and transitions.
//
// Order of one change from A to B:
//   B first loaded (onFirstLoad) -> B.create (unless cached) -> A.hide(Will)
//   -> B.show(Will) -> transition runs -> A.hide(Did) -> A recycled or removed
//   -> B.show(Did).
// Change requests are taken at a fixed point of the frame; while one is
// pending or running, further requests and all input are ignored.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

namespace eng {

class Engine;
class Group;

enum class Phase { Will, Did };

enum class Effect { None, CrossFade, Fade };

struct Transition {
    Effect effect = Effect::None;
    float time = 0;  // ms
};

class Scene {
public:
    virtual ~Scene() = default;
    virtual void create() {}
    virtual void show(Phase) {}
    virtual void hide(Phase) {}
    virtual void destroy() {}

    // Set by the scene manager before create.
    Engine* engine = nullptr;
    Group* view = nullptr;
    std::string id;
};

using SceneFactory = std::function<std::unique_ptr<Scene>()>;

class SceneManager {
public:
    explicit SceneManager(Engine& e);
    ~SceneManager();

    // Register a scene id. onFirstLoad runs once per run, before the first
    // create of that id (module load).
    void add(const std::string& id, SceneFactory make, std::function<void()> onFirstLoad = {});
    bool has(const std::string& id) const;
    // Fallback for ids nobody registered (nullptr = refuse the change).
    void setFallback(std::function<SceneFactory(const std::string& id)> f) { fallback_ = std::move(f); }

    // Ask for a change; taken at the scene step of this frame. Ignored while
    // another change is pending or running. Returns whether it was taken.
    bool gotoScene(const std::string& id, Transition t = {});
    // Discard a scene: the next entry runs create again. If it is on stage
    // the removal waits for its hide(Did). Removing twice does nothing.
    void removeScene(const std::string& id);
    // When set, every scene left is removed, and every entry builds the
    // scene afresh (also one cached before the setting came on).
    bool recycleOnSceneChange = false;

    const std::string& current() const { return current_; }
    const std::string& previous() const { return previous_; }
    Scene* currentScene() const;
    Scene* find(const std::string& id) const;
    bool inTransition() const { return busy_; }
    // A change was asked for and starts at the next scene step.
    bool changePending() const { return hasPending_; }

    // Frame step: start pending changes, advance fades, finish changes.
    void step(float dtMs);
    // Tear down every scene (engine shutdown).
    void clear();

    // Context: the scene whose code is running (owner of new timers,
    // tweens, listeners and objects).
    const std::string& context() const;
    // Run fn with `scene` as the context.
    void withContext(const std::string& scene, const std::function<void()>& fn);

private:
    struct Entry;
    void begin();
    void reenter(const std::string& id);
    void advance(float dtMs);
    void setFades(float progress);
    void finish();
    bool create(const std::string& id);
    void removeNow(const std::string& id);
    void runDeferredRemovals();
    void callShow(const std::string& id, Phase ph);
    void callHide(const std::string& id, Phase ph);

    Engine& eng_;
    std::map<std::string, std::unique_ptr<Entry>> entries_;
    std::function<SceneFactory(const std::string&)> fallback_;
    std::set<std::string> loaded_;
    std::string current_, previous_, pending_, leaving_;
    Transition pendingT_{}, runningT_{};
    bool hasPending_ = false, busy_ = false;
    float elapsed_ = 0;
    std::string context_;
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace eng
