// Designing the scripts, run by hand with ROCKS_DESIGN=<level>: steers the
// hero along a route and writes the swipes to /tmp/lvlN.swipes and the
// hero's track to stdout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <map>

#include "rock_routes.h"

namespace {

using rock_routes::routes;

TEST(RocksDesign, Route) {
    const char* which = std::getenv("ROCKS_DESIGN");
    if (!which || !routes().count(which)) GTEST_SKIP();
    const auto& [level, route] = routes().at(which);
    level_test::AutopilotRun run = level_test::autopilot(level, route, 40000);
    std::ofstream f(std::string("/tmp/lvl") + which + ".swipes");
    f << game::formatSwipeScript(run.script);
    std::cout << "RESULT " << game::resultName(run.result.kind) << " at " << run.result.endMs << "\n";
    const auto& tr = run.result.track;
    for (size_t i = 0; i < tr.size(); i += 30) std::cout << tr[i].ms << " " << tr[i].x << "," << tr[i].y << "\n";
    if (!tr.empty()) std::cout << "END " << tr.back().ms << " " << tr.back().x << "," << tr.back().y << "\n";
}

}  // namespace
