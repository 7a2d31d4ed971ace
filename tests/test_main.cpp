// Every test binary runs headless: SDL's dummy drivers and the built assets,
// unless the caller chose otherwise.
#include <cstdlib>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("WOBI_ASSET_ROOT", WOBI_TEST_ASSET_ROOT, 0);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
