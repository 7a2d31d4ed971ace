// The visible screen's layout values, as the levels place things by them.
#pragma once

#include "engine/screen.h"

namespace game {

// The running engine's metrics (the plain 320 x 480 screen before start-up).
const eng::ScreenMetrics& levelLayout();

}  // namespace game
