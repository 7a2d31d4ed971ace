// The record of one level's settings and hooks. Every level differs from the
// others only through its LevelDef; the level scene reads it at build, show,
// play and leave, and never writes it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

class LevelScene;

using LevelHook = std::function<void(LevelScene&)>;
using LevelCollisionHook = std::function<void(LevelScene&, const eng::CollisionEvent&)>;

// A hook slot of a level: the level and every family it uses add their part
// with +=, in order, and none can replace another's (there is no plain
// assignment). A part owns copies of what it uses.
class HookList {
public:
    HookList& operator+=(LevelHook part) {
        if (part) parts_.push_back(std::move(part));
        return *this;
    }
    void operator()(LevelScene& level) const {
        for (const LevelHook& part : parts_) part(level);
    }
    explicit operator bool() const { return !parts_.empty(); }

private:
    std::vector<LevelHook> parts_;
};

struct Size2 {
    float width = 0, height = 0;
};

// The overlay stretched over the background: none, a fixed picture, or a
// random entry of myVars().rndImg drawn anew at each build.
struct OverlayChoice {
    OverlayChoice() = default;
    OverlayChoice(const char* p) : path(p) {}
    OverlayChoice(std::string p) : path(std::move(p)) {}
    static OverlayChoice randomEntry() {
        OverlayChoice c;
        c.random = true;
        return c;
    }
    bool none() const { return path.empty() && !random; }
    std::string path;
    bool random = false;
};

// A full-screen instruction picture shown for the whole level.
struct InstructionHint {
    std::string picture;
    eng::Vec2 position{160, 240};
};

enum class PathBody {
    Traced,  // static body traced from an outline image
    Box,     // static body of the picture's own rectangle
    None,    // picture only
    Frame,   // the lethal boss frame: an open chain, tag "object"
};

// One entry of pathPieces.
struct PathPiece {
    std::string picture;                 // "" = lvlImage[levelNumber], natural size
    std::optional<eng::Vec2> position;   // default (centerX, centerY)
    std::optional<float> alpha;          // default 1 (the frame: 0.3)
    PathBody body = PathBody::Traced;
    std::string traceImage;              // traced: "" = lvlUnder[levelNumber]
    std::optional<bool> sensor;          // default: true for traced and box
    // Name the level keeps the piece under (LevelScene::object). The first
    // piece is also the game-wide levelImage.
    std::string holder;
    // frame: the chain about the picture's centre; empty = the standard frame.
    std::vector<eng::Vec2> frameVertices;
};

// The standard boss frame: lethal walls 50 beyond the sides, 100 beyond top
// and bottom of the content area; the ends are not joined.
std::vector<eng::Vec2> standardFrameVertices();

enum class HudExitKind { LeaveAndRemove, LeaveOnly, BossCleanup };
enum class SwipeGuard { BeganOnly, WholeHandler };

// Where a level's branch sits in the hero's collision dispatch.
enum class BranchPlace { BeforeObjectKills, AfterObjectKills, AfterDispatch };
// Which events of a contact a branch claims.
enum class BranchPhase { Both, BeganOnly };

struct ContactBranch {
    // Match by tag, or by the name under which the level keeps the object.
    std::string tag;
    std::string object;
    BranchPhase phase = BranchPhase::Both;
    BranchPlace place = BranchPlace::BeforeObjectKills;
    // Optional level flag: the branch matches only while it holds.
    std::function<bool(LevelScene&)> when;
    LevelCollisionHook action;
};

// The order of the hero's dispatch after the goal test.
enum class DispatchForm {
    Standard,   // branches, objectKills, branches, pathContact
    PathFirst,  // pathContact first, then the branches and objectKills on the same event
};

// Objects of the level with a collision listener of their own, listening
// from show "did" to hide "will" together with the hero.
struct CollisionListener {
    std::string object;  // name the level keeps it under
    LevelCollisionHook handler;
};

// Content built at its place in the drawing order.
struct BuildHooks {
    HookList belowPath;           // after the overlay and the hint
    HookList belowGoal;           // after the path pieces
    HookList betweenGoalAndHero;  // after the flower
    HookList aboveHero;           // before the dim copy
};

// What one phase of leaving stops or removes, beside the core's own work.
struct CleanupStep {
    std::vector<std::string> timers;      // game-wide timer names, cancelled if set, cleared
    bool allTweens = false;               // every tween of the level's own objects
    std::vector<std::string> tweenTags;   // tweens of these tags
    bool stopEffects = false;             // audio channel 2
    std::vector<std::string> removeObjects;  // kept objects outside the scene group
    HookList extra;                       // anything else (extra listeners ...)
    bool empty() const {
        return timers.empty() && !allTweens && tweenTags.empty() && !stopEffects &&
               removeObjects.empty() && !extra;
    }
};

struct LeaveCleanup {
    CleanupStep will;  // hide "will"
    CleanupStep did;   // hide "did"
};

struct LevelDef {
    // Identity and title.
    int levelNumber = 0;
    std::optional<int> world;  // default (levelNumber - 1) / 10 + 1
    std::string titleString;
    float titleTextY = 350;
    float titleTextSize = 22;
    float titleTextGrey = 0.102f;
    std::optional<int> titleImageIndex;  // default world
    Size2 titleImageSize{350, 520};
    // Extra size of the dim copy; none: the level has no dim copy.
    std::optional<float> dimCopyOversize = 0.0f;

    // Art and sound.
    std::optional<int> backgroundIndex;  // default world
    float backgroundOversize = 0;
    OverlayChoice overlayImage;
    float overlayAlpha = 0.18f;
    bool overlayMirrored = false;
    std::optional<InstructionHint> instructionHint;
    std::vector<std::string> ownSounds;  // "snd/FX/..." loaded first

    // Hero and goal.
    eng::Vec2 heroStart{};
    std::optional<eng::Vec2> flowerPosition;
    bool flowerStartsInactive = false;
    // "" = the flower; else the name of an object the level builds (no bloom).
    std::string goalObject;

    // Path.
    std::vector<PathPiece> pathPieces{PathPiece{}};
    int traceCoarseness = 2;
    bool pathRule = true;
    bool screenWalls = false;

    // Core variants.
    bool objectKillsOn = true;
    bool deathClearsGameOn = true;
    HudExitKind hudExitKind = HudExitKind::LeaveAndRemove;
    SwipeGuard swipeGuard = SwipeGuard::BeganOnly;
    std::string heroSpinTag;  // "" = none
    bool floatingHud = false;
    bool isBoss = false;
    std::optional<int> nextMusicIndex;
    std::string winTarget = "winning";
    std::vector<CollisionListener> extraCollisionListeners;
    DispatchForm dispatchForm = DispatchForm::Standard;

    // Hooks.
    BuildHooks onBuild;
    std::vector<ContactBranch> contactBranches;
    HookList onStart;
    HookList onWin;
    // Runs in place of the core's win steps (the last level's own ending);
    // the core still guards it and ends the attempt first.
    LevelHook winSequence;
    HookList onDeath;
    HookList onShowWill;
    LeaveCleanup leaveCleanup;

    // Values with defaults that follow from others.
    int worldNumber() const { return world.value_or((levelNumber - 1) / 10 + 1); }
    int titleImage() const { return titleImageIndex.value_or(worldNumber()); }
    int background() const { return backgroundIndex.value_or(worldNumber()); }
    bool endsGame() const { return winTarget == "endGame"; }
};

// What every level names: its number, its title, where the hero starts and
// where the flower stands; the worlds' own forms start from it.
LevelDef levelBase(int n, const char* title, eng::Vec2 heroStart, eng::Vec2 flower);

// A world's overlay texture: world "Desert" ..., letter "a" ...
std::string overlayPicture(const std::string& world, const std::string& letter);

}  // namespace game
