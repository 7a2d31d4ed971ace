// The screens around the levels, one factory each.
#pragma once

#include <memory>

#include "engine/engine.h"

namespace game {

std::unique_ptr<eng::Scene> makeMenu();
std::unique_ptr<eng::Scene> makeAbout();
std::unique_ptr<eng::Scene> makeOptions();
std::unique_ptr<eng::Scene> makeChooseLevel();
std::unique_ptr<eng::Scene> makeWinning();
std::unique_ptr<eng::Scene> makeTryAgain();
std::unique_ptr<eng::Scene> makeRetry();
std::unique_ptr<eng::Scene> makeEndGame();
// Stands in for a level whose scene does not exist yet.
std::unique_ptr<eng::Scene> makeMissingLevel(int level);

// What the screens do when their module is first loaded in a run.
void firstLoadTryAgain(eng::Engine& e);
void firstLoadRetry(eng::Engine& e);
void firstLoadEndGame();

}  // namespace game
