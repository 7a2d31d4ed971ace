/*
 * Replays each level's swipe script six times, once with the default seed and five times with
 * trial seeds, and prints how many runs differ from the first and how many win. It asserts
 * nothing, and its DISABLED_ prefix keeps it out of normal runs.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <iostream>
#include "game/lvls/core/level_harness.h"
#include "support/hand_noise.h"
TEST(Exp, DISABLED_Draws) {
    namespace fs = std::filesystem;
    for (int n = 1; n <= 80; ++n) {
        std::string path;
        for (auto& d : fs::directory_iterator(std::string(WOBI_SOURCE_DIR) + "/tests"))
            if (fs::exists(d.path() / "data" / ("lvl" + std::to_string(n) + ".swipes")))
                path = (d.path() / "data" / ("lvl" + std::to_string(n) + ".swipes")).string();
        if (path.empty()) continue;
        game::SwipeScript s; std::string e;
        game::readSwipeScript(path, s, e);
        std::string sig0; int differ = 0, won = 0;
        // Pass -1 must come first, since it sets the signature the others are compared with.
        for (int i = -1; i < 5; ++i) {
            game::HarnessOptions o; o.audio = false; if (i >= 0) o.seed = level_test::trialGameSeed(i);
            game::LevelHarness h(o);
            auto r = h.playLevel(n, s, 90000);
            won += r.kind == game::PlayResult::Kind::won;
            std::string sig = std::to_string(int(r.kind)) + ":" + std::to_string(r.track.size());
            // The uneven weights tell x from y: (1, 2) adds 5, (2, 1) adds 7.
            double sx = 0; for (auto& p : r.track) sx += p.x * 3 + p.y;
            sig += ":" + std::to_string(sx);
            if (i < 0) sig0 = sig; else if (sig != sig0) ++differ;
        }
        std::cout << "draws " << n << " differ " << differ << " won " << won << " of 6" << std::endl;
    }
}
