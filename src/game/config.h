// Fixed settings of the game: the content area and the store link.
#pragma once

#include <cstdlib>
#include <string>

namespace game::config {

// Logical content area, portrait. The engine letterboxes it: the largest
// uniform scale at which all of it fits the window, centred, with the
// margins drawn as content beyond 0..320 / 0..480.
constexpr float kContentWidth = 320;
constexpr float kContentHeight = 480;
constexpr const char* kScaleMode = "letterbox";

// Default window: the content area at twice its size.
constexpr int kDefaultWindowScale = 2;

// The store page opened by the rating prompt of the win screen: this
// default, or the setting WOBI_STORE_URL of the environment the game runs
// in. The opener takes only http(s) addresses.
constexpr const char* kStoreUrl = "https://wobi.example/store";
inline std::string storeUrl() {
    const char* set = std::getenv("WOBI_STORE_URL");
    return set && *set ? set : kStoreUrl;
}

}  // namespace game::config
