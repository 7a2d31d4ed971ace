#include "game/startup.h"

#include "game/boxes.h"
#include "game/music.h"
#include "game/myvars.h"

namespace game {

void startGame(eng::Engine& e) {
    // A fixed seed in the engine's settings wins (tests); otherwise the clock.
    const std::uint64_t seed = e.config().seed != 0
                                   ? e.config().seed
                                   : static_cast<std::uint64_t>(eng::System::wallSeconds());
    e.random.seed(seed);

    resetMyVars();
    loadMyVarsMedia(e);

    loadBoxes(e);

    if (myVars().bgAudioOn) startMusic();

    e.scenes.gotoScene("menu");
}

}  // namespace game
