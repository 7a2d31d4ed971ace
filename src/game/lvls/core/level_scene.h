// The level scene every level runs on: built from its LevelDef, with the
// title card, HUD, swipe control, hero, collision dispatch, path rule, win
// and death. Its scene is discarded on every exit, so each entry starts
// from the initial state.
#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/engine.h"
#include "game/lvls/core/level_def.h"
#include "game/lvls/core/swipe.h"

namespace game {

// How the current attempt stands (harness and tools read it). `unplayable`:
// a body the rules need could not be made, the stand-in screen is shown.
enum class Outcome { Building, Ready, Playing, Won, Died, Left, Unplayable };

class LevelScene : public eng::Scene {
public:
    explicit LevelScene(LevelDef def);
    ~LevelScene() override;

    void create() override;
    void show(eng::Phase phase) override;
    void hide(eng::Phase phase) override;
    void destroy() override {}

    // --- What levels and families use --------------------------------------
    const LevelDef& def() const { return def_; }
    int levelNumber() const { return def_.levelNumber; }
    eng::Group* group() const { return view; }
    const eng::ScreenMetrics& layout() const { return engine->screen; }

    eng::DisplayObject* hero() const { return hero_.get(); }
    eng::Sprite* flower() const { return flower_.get(); }
    eng::DisplayObject* goal() const;
    eng::DisplayObject* titleCard() const { return titleCard_.get(); }
    eng::Text* titleText() const { return titleText_.get(); }
    eng::DisplayObject* dimCopy() const { return dimCopy_.get(); }
    const std::vector<eng::Handle<eng::DisplayObject>>& pathPieces() const { return pieces_; }

    // Objects the level keeps by name (contact branches and listeners match
    // them by identity; clean-up removes them by name). A name never kept in
    // this entry is a slip that would quietly switch a mechanism off: it
    // gets a console line. A kept object that has been removed is null.
    void keep(const std::string& name, eng::DisplayObject* obj);
    eng::DisplayObject* object(const std::string& name) const;
    // As object(), for a kind the caller relies on: null, with a console
    // line, when the object is of another kind.
    template <class T>
    T* objectAs(const std::string& name) const {
        eng::DisplayObject* o = object(name);
        if (!o) return nullptr;
        if (T* t = dynamic_cast<T*>(o)) return t;
        complain("\"" + name + "\" is not of the kind this level expects");
        return nullptr;
    }

    // The level's own flags and counters, fresh at every entry.
    template <class T>
    T& local() {
        auto& slot = locals_[std::type_index(typeid(T))];
        if (!slot.has_value()) slot = std::make_shared<T>();
        return *std::any_cast<std::shared_ptr<T>&>(slot);
    }

    // A short sound of ownSounds (0 if not loaded).
    eng::SoundId sound(const std::string& path) const;

    // Wrap a callback so it does nothing once this entry of the level is gone.
    std::function<void()> guarded(std::function<void()> fn) const;

    // --- Play ------------------------------------------------------------------
    void startLevel();
    void removeTitleText();
    void onHudButton(const std::string& id);

    void swipe(const eng::TouchEvent& event);
    void heroSpin();
    SwipeState& swipeState() { return swipe_; }

    void onHeroCollision(const eng::CollisionEvent& event);
    void pathContact(const eng::CollisionEvent& event);
    void pathContactEnded(bool removedBody, const eng::DisplayObject* other);
    void markOnPath() { onPath_ = true; }
    void scheduleOffPathCheck();
    void checkStillOnPath();
    bool onPath() const { return onPath_; }
    size_t pathContactCount() const { return pathBodies_.size(); }

    void heroDies();
    void gotoTryAgain();
    void levelComplete();
    void gotoWinning();
    void gotoEndGame();
    // Let the flower bloom (the win; the last level's own ending too).
    void bloom();
    // A tween of the ending animation (win, death or a level's own ending):
    // leaving the level cancels it, so its completion changes no scene.
    eng::TweenId endingTween(eng::DisplayObject* obj, const eng::TweenProps& props,
                             eng::TweenOpts opts);

    Outcome outcome() const { return outcome_; }
    double outcomeMs() const { return outcomeMs_; }

    // --- Bodies the rules need -----------------------------------------------
    // A level is never played with other rules than its own: when a body its
    // rules need cannot be made (a path, flower or hazard outline that traces
    // to nothing), the entry becomes the stand-in screen naming what is
    // missing, said on the console and on standard error. Found while
    // building, it shows once the build is done; found during play (a body
    // made later), play stops at once.
    void cannotPlay(const std::string& what);
    // Trace `source` for such a body; false (after cannotPlay) when it gives
    // no outline. `what` names the body ("path", "flower", "hazard"...).
    bool requireOutline(const std::string& source, int coarseness, const std::string& what);
    // What is missing ("" while the level can be played), and the line said.
    const std::string& missing() const { return missing_; }
    std::string unplayableLine() const;

private:
    void complain(const std::string& what) const;
    // The core's own lookups: branches, listeners and clean-up name objects
    // that a level may not have made (yet), which is no slip.
    eng::DisplayObject* keptOrNull(const std::string& name) const;
    // Build steps.
    void buildBackground();
    void buildOverlay();
    void buildPathPieces();
    void buildPathPiece(const PathPiece& piece, bool first);
    void buildFlower();
    void buildHero();
    void buildDimCopy();
    void buildTitleCard(eng::Group* parent);
    void buildTitleText(eng::Group* parent);
    void buildHud(eng::Group* parent);
    void runHook(const HookList& hook);

    void startPhysicsPaused();
    void setCollisionListeners(bool on);
    void runCleanup(const CleanupStep& step);
    void setOutcome(Outcome o);
    void becomeStandIn();
    bool branchMatches(const ContactBranch& b, const eng::CollisionEvent& ev);
    bool runBranches(BranchPlace place, const eng::CollisionEvent& ev, bool firstOnly);
    bool objectKills(const eng::CollisionEvent& ev);
    void inContext(const std::function<void()>& fn);
    const std::string& ownId() const;

    LevelDef def_;
    std::string ownId_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    eng::Handle<eng::DisplayObject> hero_;
    eng::Handle<eng::Sprite> flower_;
    eng::Handle<eng::DisplayObject> titleCard_, dimCopy_;
    eng::Handle<eng::Text> titleText_;
    eng::Handle<eng::DisplayObject> menuButton_, retryButton_;
    std::vector<eng::Handle<eng::DisplayObject>> pieces_;
    std::map<std::string, eng::Handle<eng::DisplayObject>> kept_;
    mutable std::set<std::string> complained_;  // one console line per slip and entry
    std::map<std::type_index, std::any> locals_;
    std::map<std::string, eng::SoundId> sounds_;

    SwipeState swipe_;
    eng::ListenerId swipeListener_ = 0;

    // Path rule: the path bodies the hero touches now (a removed one drops
    // out when its cut-short contact ends).
    bool onPath_ = true;
    std::map<const eng::DisplayObject*, eng::Handle<eng::DisplayObject>> pathBodies_;

    // The attempt ended (win or death); gameOn alone may stay set.
    bool ended_ = false;
    bool left_ = false;
    Outcome outcome_ = Outcome::Building;
    double outcomeMs_ = 0;
    std::vector<eng::TweenId> endingTweens_;

    std::string missing_;
    eng::TimerId standInBack_ = 0;
    bool shown_ = false;
};

// A scene factory for a level (tests pass a LevelDef directly).
eng::SceneFactory makeLevelScene(LevelDef def);
// What the first load of any level module does: from then on every scene
// is rebuilt each time it is entered.
void levelFirstLoad();
// Register a level under its own scene id; makeDef runs once, at the
// module's first load (when the layout values are known).
void registerLevel(int levelNumber, std::function<LevelDef()> makeDef);

}  // namespace game
