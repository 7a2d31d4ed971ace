// A lever on its base. The hero touching the lever runs the level's action
// (through a contact branch the level lists); the family builds the pair,
// the branch, and the throw: the lever turned to an angle with the switch
// sound. Events the branch claims are neither lethal nor path contacts.
#pragma once

#include <functional>
#include <string>

#include "game/lvls/core/level_def.h"

namespace game {

constexpr const char* kLeverPicture = "Images/lvlImages/bar/switch.png";
constexpr const char* kLeverBasePicture = "Images/lvlImages/bar/switchBase.png";

struct LeverSwitchDef {
    eng::Vec2 foot{};            // the lever turns about the middle of its foot
    float restAngle = 0;         // set before the body, so the body takes it
    eng::Vec2 scale{1, 1};
    bool sensor = false;         // true: the hero passes through the lever
    std::string tag = "switch";  // "" = matched by identity only
    std::string keepAs = "switch";

    eng::Vec2 baseOffset{};      // from the foot
    float baseRotation = 0;
    bool baseBody = false;       // solid untagged box: touching it counts as path
    std::string baseKeepAs = "switchBase";
};

struct LeverSwitch {
    eng::DisplayObject* lever = nullptr;
    eng::DisplayObject* base = nullptr;
};

// Build base then lever (the base is drawn below it) on top of `parent`.
LeverSwitch leverSwitch(LevelScene& level, const LeverSwitchDef& def, eng::Group* parent = nullptr);

// The lever's branch of the hero's dispatch, before objectKills. Matched by
// the lever's tag, or (tag "") by the object kept under def.keepAs.
ContactBranch leverBranch(const LeverSwitchDef& def, LevelCollisionHook action,
                          BranchPhase phase = BranchPhase::Both);

// The switch sound of the game, on any free channel.
void playSwitchSound(LevelScene& level);

// Turn a lever, or what it moves, to `angle` (absolute, linear) over `ms`
// after `delay`.
eng::TweenId turnTo(LevelScene& level, eng::DisplayObject* obj, float angle, float ms, float delay = 0,
                   std::function<void()> onComplete = {});

}  // namespace game
