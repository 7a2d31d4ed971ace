#include "system.h"

namespace eng {

std::uint32_t Random::next() { return 0; }
int Random::range(int lo, int) { return lo; }
double Random::unit() { return 0; }
void Random::seed_(std::uint64_t s) { state_ = s; }

void Console::print(const std::string& line) { lines_.push_back(line); }
bool Console::contains(const std::string&) const { return false; }

std::int64_t System::wallSeconds() { return 0; }
bool System::openURL(const std::string&) { return false; }

}  // namespace eng
