#include "storage.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace eng {

namespace fs = std::filesystem;
using nlohmann::json;

Storage::Storage(std::string folder) : folder_(std::move(folder)) {}

std::string Storage::pathOf(const std::string& box) const {
    return (folder_.empty() ? std::string(".") : folder_) + "/" + box + ".json";
}

namespace {

void report(const Storage& s, const std::string& line) {
    if (s.log) s.log(line);
    else std::cerr << line << std::endl;
}

// Free name beside `path` for a box file that could not be read: ".bad",
// then ".bad.1", ".bad.2"... so an older one is never overwritten.
std::string asideName(const std::string& path) {
    std::string name = path + ".bad";
    std::error_code ec;
    for (int n = 1; fs::exists(name, ec); ++n) name = path + ".bad." + std::to_string(n);
    return name;
}

bool readWhole(const std::string& path, std::string& out, std::string& why) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        why = std::strerror(errno);
        return false;
    }
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) {
        why = "read error";
        return false;
    }
    out = ss.str();
    return true;
}

// Write all of `text` to `path` and make sure it is on the disk.
bool writeDurably(const std::string& path, const std::string& text, std::string& why) {
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size() && std::fflush(f) == 0 &&
              ::fsync(fileno(f)) == 0;
    if (!ok) why = std::strerror(errno);
    if (std::fclose(f) != 0 && ok) {
        why = std::strerror(errno);
        ok = false;
    }
    return ok;
}

void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

}  // namespace

Box::Box(Storage& s, std::string name) : store_(s), name_(std::move(name)) {}

void Box::setDefault(const std::string& key, BoxValue v) { values_[key] = std::move(v); }

bool Box::load() {
    const std::string path = store_.pathOf(name_);
    std::error_code ec;
    if (!fs::exists(path, ec)) return false;  // never written: defaults stand

    std::string text, why;
    json doc;
    if (readWhole(path, text, why)) {
        try {
            doc = json::parse(text);
            if (!doc.is_object()) why = "not a JSON object";
        } catch (const json::parse_error& e) {
            why = "invalid JSON at byte " + std::to_string(e.byte);
        }
    }
    if (!why.empty()) {
        // Keep the broken file for inspection before a later save replaces it.
        std::string aside = asideName(path);
        fs::rename(path, aside, ec);
        std::string kept = ec ? "could not move it aside (" + ec.message() + ")" : "kept as " + aside;
        report(store_, "storage: box \"" + name_ + "\" could not be read (" + why + "); " + kept +
                           ", using defaults");
        return false;
    }

    for (const auto& [key, v] : doc.items()) {
        if (v.is_boolean()) values_[key] = v.get<bool>();
        else if (v.is_number_integer()) values_[key] = v.get<long long>();
        else if (v.is_number_float()) values_[key] = v.get<double>();
        else if (v.is_string()) values_[key] = v.get<std::string>();
        // Other kinds are no box field; the key keeps its default.
    }
    return true;
}

bool Box::save() {
    const std::string path = store_.pathOf(name_);
    const std::string folder = fs::path(path).parent_path().string();
    json doc = json::object();
    for (const auto& [key, v] : values_)
        std::visit([&](const auto& x) { doc[key] = x; }, v);
    const std::string text = doc.dump(2, ' ', false, json::error_handler_t::replace) + "\n";

    std::error_code ec;
    std::string why;
    fs::create_directories(folder, ec);
    const std::string tmp = path + ".tmp";
    bool ok = !ec && writeDurably(tmp, text, why);
    if (ec) why = ec.message();
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        fs::remove(tmp, ec);
        report(store_, "storage: box \"" + name_ + "\" could not be saved (" + why +
                           "); the last saved file is kept");
        return false;
    }
    syncFolder(folder);
    ++saves_;
    return true;
}

void Box::set(const std::string& key, BoxValue v) { values_[key] = std::move(v); }

bool Box::has(const std::string& key) const { return values_.count(key) != 0; }

std::optional<BoxValue> Box::get(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

template <class T>
static std::optional<T> typed(const std::optional<BoxValue>& v) {
    if (v && std::holds_alternative<T>(*v)) return std::get<T>(*v);
    return std::nullopt;
}

std::optional<long long> Box::getInt(const std::string& key) const { return typed<long long>(get(key)); }
std::optional<bool> Box::getBool(const std::string& key) const { return typed<bool>(get(key)); }
std::optional<std::string> Box::getString(const std::string& key) const {
    return typed<std::string>(get(key));
}

}  // namespace eng
