// Designing the scripts, run by hand with ROCKS_DESIGN=<level>: steers the
// hero along a route and writes the swipes to /tmp/lvlN.swipes and the
// hero's track to stdout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "../industrial/autopilot.cpp"

namespace {

using industrial_test::Waypoint;

const std::map<std::string, std::pair<int, std::vector<Waypoint>>>& routes() {
    static const std::map<std::string, std::pair<int, std::vector<Waypoint>>> r = {
        {"41", {41, {{58, 150}, {80, 196}, {122, 228}, {132, 290}, {152, 330}, {205, 345}, {249, 394}}}},
        {"43", {43, {{100, 340}, {150, 282}, {240, 270}, {290, 235}, {292, 150}, {295, 95}, {262, 48}, {232, 58, 0, 10},
                     {270, 30}, {312, 52}, {316, 110}, {292, 150}, {290, 235}, {285, 330}, {280, 401}}}},
        {"43_rock", {43, {{100, 340}, {150, 282}, {240, 270}, {290, 235}, {285, 330}, {280, 380, 40000}}}},
        {"43_off", {43, {{114, 490, 30000}}}},
        {"46", {46, {{60, 225}, {110, 205}, {135, 150}, {108, 80}, {85, 45, 0, 8}, {108, 80}, {135, 150}, {200, 140},
                     {225, 200}, {230, 290}, {215, 370}, {196, 430}, {120, 428}, {46, 418}}}},
        {"46_rock", {46, {{60, 225}, {110, 205}, {135, 150}, {200, 140}, {225, 200}, {230, 290}, {210, 398, 40000}}}},
        {"46_off", {46, {{-70, 210, 30000}}}},
        {"48", {48, {{80, 70}, {100, 140}, {98, 165, 0, 8}, {100, 250, 0, 14, 40}, {60, 330, 0, 14, 40},
                     {70, 385, 0, 14, 40}, {150, 440, 0, 14, 40}, {257, 440}}}},
        {"48_barrier", {48, {{80, 70}, {130, 130}, {128, 180}, {100, 250}, {60, 330}, {70, 385}, {118, 420, 40000}}}},
        {"41_off", {41, {{49, 10, 30000}}}},
        {"42_off", {42, {{-30, 120, 30000}}}},
        {"49_off", {49, {{18, -40, 30000}}}},
        {"41_rock", {41, {{58, 150}, {80, 190}, {150, 170, 20000}}}},
        {"42", {42, {{100, 152}, {114, 214}, {92, 252}, {80, 268}, {114, 222}, {150, 244}, {180, 270}, {208, 316},
                     {249, 394}}}},
        {"42_trap", {42, {{100, 152}, {114, 214}, {92, 252}, {80, 268, 20000}}}},
        {"44", {44, {{90, 100}, {170, 112}, {250, 118}, {296, 160}, {300, 220}, {292, 290}, {282, 400}}}},
        {"44_rock", {44, {{90, 100}, {170, 112}, {250, 118}, {231, 189, 20000}}}},
        {"49", {49, {{40, 85}, {110, 112}, {165, 68}, {228, 36}, {288, 80}, {265, 150}, {262, 210}, {262, 290},
                     {215, 335}, {160, 358}, {125, 300}, {95, 262}, {55, 238}, {22, 223}}}},
        {"49_trap", {49, {{40, 85}, {110, 112}, {165, 68}, {228, 36}, {288, 80}, {265, 150}, {262, 210}, {262, 290},
                          {215, 335}, {160, 358}, {112, 322, 40000}}}},
    };
    return r;
}

TEST(RocksDesign, Route) {
    const char* which = std::getenv("ROCKS_DESIGN");
    if (!which || !routes().count(which)) GTEST_SKIP();
    const auto& [level, route] = routes().at(which);
    industrial_test::AutopilotRun run = industrial_test::autopilot(level, route, 40000);
    std::ofstream f(std::string("/tmp/lvl") + which + ".swipes");
    f << game::formatSwipeScript(run.script);
    std::cout << "RESULT " << game::resultName(run.result.kind) << " at " << run.result.endMs << "\n";
    const auto& tr = run.result.track;
    for (size_t i = 0; i < tr.size(); i += 30) std::cout << tr[i].ms << " " << tr[i].x << "," << tr[i].y << "\n";
    if (!tr.empty()) std::cout << "END " << tr.back().ms << " " << tr.back().x << "," << tr.back().y << "\n";
}

}  // namespace
