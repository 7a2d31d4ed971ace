// What the benchmarks share: the built asset tree (a benchmark without it
// fails instead of timing pictures that fail fast), the committed level
// scripts, and the process's resident memory.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "testing/swipe_script.h"

namespace bench {

inline std::string assetRoot() { return WOBI_ASSET_ROOT; }

// True if the built asset tree is there; otherwise the benchmark is failed
// with the reason and reports nothing.
inline bool requireAssets(benchmark::State& state) {
    namespace fs = std::filesystem;
    for (const char* file : {"Images/lily/lilySprite.png", "Images/Wobis/1.png", "fonts/DejaVuSans.ttf"})
        if (!fs::exists(fs::path(assetRoot()) / file)) {
            state.SkipWithError(("built assets missing (" + assetRoot() + "/" + file +
                                 "): build the assets target first")
                                    .c_str());
            return false;
        }
    return true;
}

// The committed winning script of level n (tests/<world>/data/lvlN.swipes);
// false if the level has none.
inline bool levelScript(int n, game::SwipeScript& out) {
    namespace fs = std::filesystem;
    const std::string name = "lvl" + std::to_string(n) + ".swipes";
    std::error_code ec;
    for (const auto& dir : fs::directory_iterator(fs::path(WOBI_SOURCE_DIR) / "tests", ec)) {
        fs::path file = dir.path() / "data" / name;
        std::string error;
        if (fs::exists(file) && game::readSwipeScript(file.string(), out, error)) return true;
    }
    return false;
}

// Resident memory now and its peak since the last resetPeakMb(), in MB.
inline double statusMb(const std::string& key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key + ":", 0) == 0) return std::stod(line.substr(key.size() + 1)) / 1024.0;
    return 0;
}
inline double residentMb() { return statusMb("VmRSS"); }
inline double peakMb() { return statusMb("VmHWM"); }
inline void resetPeakMb() { std::ofstream("/proc/self/clear_refs") << "5"; }

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

inline double mean(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0 : s / double(v.size());
}

inline double maxOf(const std::vector<double>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); }

// A 60 fps frame, which frame figures are set against.
constexpr double kFrameBudgetMs = 1000.0 / 60;

}  // namespace bench
