// Level 43's route: where a script alone lacks slack, a late-eyed player
// steering it live is the level's proof under a person's hand. (Every
// Rocks route, this one too, is in data/routes.txt for the script designer.)
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "support/autopilot.h"

namespace rock_routes {

using level_test::Waypoint;

// By name, as the proof looks it up.
inline const std::map<std::string, std::pair<int, std::vector<Waypoint>>>& routes() {
    static const std::map<std::string, std::pair<int, std::vector<Waypoint>>> r = {
        {"43", {43, {{100, 340}, {150, 282}, {240, 270}, {290, 235}, {292, 150}, {295, 95}, {262, 48}, {232, 58, 0, 10},
                     {270, 30}, {312, 52}, {316, 110}, {292, 150}, {290, 235}, {285, 330}, {280, 401}}}},
    };
    return r;
}

}  // namespace rock_routes
