#include "system.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <iostream>

namespace eng {

// PCG32 (XSH RR): small state, good statistics, same stream everywhere.
std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

void Random::seed_(std::uint64_t s) {
    state_ = 0;
    inc_ = (0xda3e39cb94b95bdbULL << 1u) | 1u;
    next();
    state_ += s;
    next();
}

int Random::range(int lo, int hi) {
    if (lo > hi) std::swap(lo, hi);
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(hi) - lo) + 1;
    if (span > 0xffffffffULL) return static_cast<int>(static_cast<std::int64_t>(lo) + next());
    auto s = static_cast<std::uint32_t>(span);
    // Reject the low values that would make some results more likely.
    std::uint32_t threshold = (0u - s) % s;
    for (;;) {
        std::uint32_t r = next();
        if (r >= threshold) return static_cast<int>(static_cast<std::int64_t>(lo) + r % s);
    }
}

double Random::unit() { return next() / 4294967296.0; }

void Console::print(const std::string& line) {
    lines_.push_back(line);
    if (echo) std::cout << line << std::endl;
}

bool Console::contains(const std::string& line) const {
    return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
}

std::int64_t System::wallSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

namespace {

bool startsWith(const std::string& s, const char* prefix) {
    return s.rfind(prefix, 0) == 0;
}

// A plain web address: http(s), something after the scheme, and no bytes
// that a platform opener could read as a separator or command.
bool safeWebAddress(const std::string& url) {
    size_t scheme = startsWith(url, "https://") ? 8 : startsWith(url, "http://") ? 7 : 0;
    if (scheme == 0 || url.size() == scheme) return false;
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return false;
    return true;
}

}  // namespace

bool System::openURL(const std::string& url) {
    if (!safeWebAddress(url)) return false;
    opened.push_back(url);
    if (opener) return opener(url);
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace eng
