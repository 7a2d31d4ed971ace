// An in-place shuffle that deals every order alike (Durstenfeld's form of
// Fisher-Yates), drawing from the game's generator.
#pragma once

#include <utility>
#include <vector>

#include "engine/engine.h"

namespace game {

// Without a list it says so on the console and does nothing.
template <class T>
void shuffleTable(std::vector<T>* list, eng::Engine& engine) {
    if (!list) {
        engine.console.print("shuffleTable() expected a table, got nil");
        return;
    }
    for (int i = static_cast<int>(list->size()); i >= 2; --i) {
        const int j = engine.random.range(1, i);
        std::swap((*list)[i - 1], (*list)[j - 1]);
    }
}

}  // namespace game
