// Where the game's built pictures and sounds are found when nobody says.
#pragma once

#include <string>

namespace game {

// The build tree's asset folder, for programs run from the build tree:
// "" when WOBI_ASSET_ROOT is set in the environment (it wins) or the build
// tree's folder is gone (then the engine looks next to the program).
std::string builtAssetRoot();

// Whether `root` holds an asset tree of this game (its pictures folder).
bool isAssetTree(const std::string& root);

}  // namespace game
