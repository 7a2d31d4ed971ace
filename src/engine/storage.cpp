#include "storage.h"

namespace eng {

Storage::Storage(std::string folder) : folder_(std::move(folder)) {}
std::string Storage::pathOf(const std::string& box) const { return folder_ + "/" + box + ".json"; }

Box::Box(Storage& s, std::string name) : store_(s), name_(std::move(name)) {}
void Box::setDefault(const std::string& key, BoxValue v) { values_[key] = std::move(v); }
bool Box::load() { return false; }
bool Box::save() { return false; }
void Box::set(const std::string& key, BoxValue v) { values_[key] = std::move(v); }
bool Box::has(const std::string& key) const { return values_.count(key) != 0; }
std::optional<BoxValue> Box::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}
std::optional<long long> Box::getInt(const std::string&) const { return std::nullopt; }
std::optional<bool> Box::getBool(const std::string&) const { return std::nullopt; }
std::optional<std::string> Box::getString(const std::string&) const { return std::nullopt; }

}  // namespace eng
