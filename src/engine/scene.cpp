#include "scene.h"

namespace eng {

struct SceneManager::Entry {};
struct SceneManager::Impl {};

SceneManager::SceneManager(Engine& e) : eng_(e) {}
SceneManager::~SceneManager() = default;
void SceneManager::add(const std::string&, SceneFactory, std::function<void()>) {}
bool SceneManager::has(const std::string& id) const { return entries_.count(id) > 0; }
bool SceneManager::gotoScene(const std::string&, Transition) { return false; }
void SceneManager::removeScene(const std::string&) {}
Scene* SceneManager::currentScene() const { return nullptr; }
Scene* SceneManager::find(const std::string&) const { return nullptr; }
void SceneManager::step(float) {}
void SceneManager::clear() {}
const std::string& SceneManager::context() const { return context_; }
void SceneManager::withContext(const std::string&, const std::function<void()>& fn) { fn(); }

}  // namespace eng
