// Random numbers, console lines, the wall clock and the URL opener.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {

// Our own generator (PCG32) so that runs repeat on every standard library.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) { seed_(seed); }
    void seed(std::uint64_t s) { seed_(s); }
    std::uint32_t next();
    // Uniform integer in the closed range [lo, hi].
    int range(int lo, int hi);
    // Uniform in [0, 1).
    double unit();

private:
    void seed_(std::uint64_t s);
    std::uint64_t state_ = 0, inc_ = 0;
};

class Console {
public:
    void print(const std::string& line);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& line) const;
    void clear() { lines_.clear(); }
    bool echo = true;  // also write to stdout

private:
    std::vector<std::string> lines_;
};

class System {
public:
    // Seconds since the epoch (seeds the generator).
    static std::int64_t wallSeconds();
    // Open an http(s) address with the platform's opener (never a shell).
    // Refuses anything else. Returns whether the opener accepted it.
    bool openURL(const std::string& url);
    // Tests replace the opener to record addresses.
    std::function<bool(const std::string&)> opener;
    std::vector<std::string> opened;
};

}  // namespace eng
