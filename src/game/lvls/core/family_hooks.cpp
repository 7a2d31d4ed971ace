/*
 * Holds the one shared table of family builders, empty until families install theirs.
 */
#include "game/lvls/core/family_hooks.h"

namespace game {

FamilyBuilders& familyBuilders() {
    static FamilyBuilders b;
    return b;
}

}  // namespace game
