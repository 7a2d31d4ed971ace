/*
 * Keeps a table of level factories keyed by level number and turns it, together with the shell
 * screens, into scene ids on the engine's manager. Level modules fill the table through
 * registerLevelScene; registerAllScenes and registeredLevels both run registerLevelModules first,
 * so the table is filled before they read it. A level number without a usable entry still gets an
 * id, so a jump to a level in range finds a scene.
 */
#include "game/scene_registry.h"

#include <map>

#include "game/lvls/level_modules.h"
#include "game/lvls/lvlSelect/select.h"
#include "game/myvars.h"
#include "game/scenes/shell_scenes.h"

namespace game {

namespace {

struct LevelEntry {
    eng::SceneFactory make;
    std::function<void()> onFirstLoad;
};

// Built on the first call, so registration works however early a module makes it.
std::map<int, LevelEntry>& levelEntries() {
    static std::map<int, LevelEntry> entries;
    return entries;
}

void addOnce(eng::Engine& e, const std::string& id, eng::SceneFactory make, std::function<void()> onFirstLoad = {}) {
    if (!e.scenes.has(id)) e.scenes.add(id, std::move(make), std::move(onFirstLoad));
}

}  // namespace

// An out-of-range number or an empty factory is dropped silently, and a second call for the same n
// replaces the first.
void registerLevelScene(int n, eng::SceneFactory make, std::function<void()> onFirstLoad) {
    if (n < 1 || n > kLevelCount || !make) return;
    levelEntries()[n] = {std::move(make), std::move(onFirstLoad)};
}

void registerAllScenes(eng::Engine& e, const std::set<int>& leftOut) {
    addOnce(e, "menu", makeMenu);
    addOnce(e, "about", makeAbout);
    addOnce(e, "options", makeOptions);
    addOnce(e, "chooselevel", makeChooseLevel);
    addOnce(e, "winning", makeWinning);
    addOnce(e, "tryAgain", makeTryAgain, [&e] { firstLoadTryAgain(e); });
    addOnce(e, "retry", makeRetry, [&e] { firstLoadRetry(e); });
    addOnce(e, "endGame", makeEndGame, firstLoadEndGame);
    for (int k = 1; k <= kWorldCount; ++k) addOnce(e, levelGridSceneId(k), [k] { return makeLevelGrid(k); });

    registerLevelModules();
    for (int n = 1; n <= kLevelCount; ++n) {
        auto it = levelEntries().find(n);
        // The factories are copied out, not moved, so the table stays whole for a later call.
        if (it != levelEntries().end() && !leftOut.count(n))
            addOnce(e, levelSceneId(n), it->second.make, it->second.onFirstLoad);
        else
            addOnce(e, levelSceneId(n), [n] { return makeMissingLevel(n); });
    }
}

std::vector<int> registeredLevels() {
    registerLevelModules();
    std::vector<int> out;
    for (auto& [n, entry] : levelEntries()) out.push_back(n);
    return out;
}

}  // namespace game
