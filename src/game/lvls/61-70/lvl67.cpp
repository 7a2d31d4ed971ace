// Level 67: eight flowers in two rows, seven of them lethal look-alikes
// with the real one's very shape; the slots are dealt anew at every entry.
#include <array>
#include <string>
#include <vector>

#include "game/lvls/61-70/academic.h"
#include "game/lvls/core/level_scene.h"
#include "game/lvls/families/shuffle_table.h"

namespace game {

namespace {

constexpr std::array<eng::Vec2, 8> kSlots = {
    {{55, 68}, {132, 68}, {209, 68}, {295, 68}, {55, 408}, {132, 408}, {209, 408}, {295, 408}}};

void buildFlowers(LevelScene& level) {
    eng::Engine& e = *level.engine;
    const std::string real = academicArt("real1.png");
    std::vector<eng::DisplayObject*> lilyArray;
    level.requireOutline(real, 2, "flower");
    for (int k = 1; k <= 8; ++k) {
        const bool isReal = k == 8;
        const std::string picture = isReal ? real : academicArt(("fake" + std::to_string(k) + ".png").c_str());
        eng::DisplayObject* f = e.display.newImageNatural(level.group(), picture);
        eng::BodyDef bd;
        bd.type = eng::BodyType::Static;
        bd.shape = eng::shape::Outline{real, 2};  // one shape for all eight
        e.physics.addBody(f, bd);
        f->myName = isReal ? "lily" : "object";
        if (isReal) level.keep("realFlower", f);
        lilyArray.push_back(f);
    }
    shuffleTable(&lilyArray, e);
    for (size_t k = 0; k < lilyArray.size(); ++k) {
        lilyArray[k]->x = kSlots[k].x;
        lilyArray[k]->y = kSlots[k].y;
    }
}

}  // namespace

LevelDef academicLevel67() {
    LevelDef def = academicPuzzleLevel(67, "Level 67: Flummoxing Figures", {177, 230}, {0, 0}, {160, 240}, 0.5f);
    def.flowerPosition.reset();
    def.goalObject = "realFlower";
    def.dispatchForm = DispatchForm::PathFirst;
    def.onBuild.belowGoal += buildFlowers;
    def.leaveCleanup.will.allTweens = true;
    return def;
}

}  // namespace game
