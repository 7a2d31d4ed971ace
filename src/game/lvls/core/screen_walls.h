// Four invisible walls on the edges of the visible screen, for levels played
// freely inside it; the bottom one is tagged "bottom".
#pragma once

namespace game {

class LevelScene;

// Builds the walls into the level's group (right after the overlay).
void screenWalls(LevelScene& level);

}  // namespace game
