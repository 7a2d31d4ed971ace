#include "storage.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>
#include <nlohmann/json.hpp>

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
    int fd;
    do fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // A signal arriving mid-read is no reason to call a good file broken.
    char buf[4096];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = std::string("read error: ") + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        out.append(buf, size_t(n));
    }
    ::close(fd);
    return true;
}

// Temporary files are "<box file>.tmp.<pid>.<random>": each process saves
// through its own, and one left by a run that was killed can be told apart.
std::string tempPrefix(const std::string& path) { return path + ".tmp."; }

// Remove temporaries of `path` whose process is gone (and the single ".tmp"
// of older builds once it is plainly abandoned).
void removeStaleTemps(const std::string& path) {
    const fs::path file(path);
    const std::string prefix = file.filename().string() + ".tmp";
    std::error_code ec;
    for (fs::directory_iterator it(file.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.rfind(prefix, 0) != 0) continue;
        const std::string rest = name.substr(prefix.size());
        bool stale = false;
        if (rest.empty()) {
            std::error_code tec;
            auto age = fs::file_time_type::clock::now() - fs::last_write_time(it->path(), tec);
            stale = !tec && age > std::chrono::minutes(1);
        } else if (rest[0] == '.') {
            const long pid = std::strtol(rest.c_str() + 1, nullptr, 10);
            stale = pid > 0 && pid != long(::getpid()) && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
        }
        std::error_code rec;
        if (stale && it->is_regular_file(rec)) fs::remove(it->path(), rec);
    }
}

// Write all of `text` to a new temporary beside `path` and make sure it is
// on the disk; `tmp` names it (empty if none was made).
bool writeTemp(const std::string& path, const std::string& text, std::string& tmp, std::string& why) {
    std::string pattern = tempPrefix(path) + std::to_string(::getpid()) + ".XXXXXX";
    int fd = ::mkostemp(pattern.data(), O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    tmp = pattern;
    ::fchmod(fd, 0644);
    const char* p = text.data();
    size_t left = text.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            why = n < 0 ? std::strerror(errno) : "nothing written";
            ::close(fd);
            return false;
        }
        p += n;
        left -= size_t(n);
    }
    if (::fsync(fd) != 0) {
        why = std::strerror(errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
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

// A JSON number as a box field: a whole number in any form (25, 25.0,
// 2.5e1) is an integer while it fits one exactly; other numbers are reals.
static BoxValue numberOf(const json& v) {
    if (v.is_number_unsigned()) {
        const auto u = v.get<unsigned long long>();
        if (u <= static_cast<unsigned long long>(std::numeric_limits<long long>::max()))
            return static_cast<long long>(u);
        return static_cast<double>(u);
    }
    if (v.is_number_integer()) return v.get<long long>();
    const double d = v.get<double>();
    constexpr double kExact = 9007199254740992.0;  // 2^53: every integer below is exact
    if (std::isfinite(d) && std::trunc(d) == d && std::fabs(d) <= kExact) return static_cast<long long>(d);
    return d;
}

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
        } catch (const json::exception& e) {
            // Numbers beyond a double and the like: the file is as unusable.
            why = std::string("unusable JSON: ") + e.what();
        }
    }
    if (!why.empty()) {
        // Keep the broken file for inspection before a later save replaces it.
        keepAside(why, true);
        return false;
    }

    for (const auto& [key, v] : doc.items()) {
        if (v.is_boolean()) values_[key] = v.get<bool>();
        else if (v.is_number()) values_[key] = numberOf(v);
        else if (v.is_string()) values_[key] = v.get<std::string>();
        // Other kinds are no box field; the key keeps its default.
    }
    return true;
}

bool Box::keepAside(const std::string& why, bool unreadable) {
    const std::string path = store_.pathOf(name_);
    const std::string aside = asideName(path);
    std::error_code ec;
    if (unreadable) fs::rename(path, aside, ec);
    else fs::copy_file(path, aside, ec);
    const std::string kept = ec ? "could not keep it aside (" + ec.message() + ")" : "kept as " + aside;
    if (unreadable)
        report(store_, "storage: box \"" + name_ + "\" could not be read (" + why + "); " + kept +
                           ", using defaults");
    else
        report(store_, "storage: box \"" + name_ + "\" has " + why + "; a copy is " + kept);
    return !ec;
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
    if (!ec) removeStaleTemps(path);
    std::string tmp;
    bool ok = !ec && writeTemp(path, text, tmp, why);
    if (ec) why = ec.message();
    if (ok && std::rename(tmp.c_str(), path.c_str()) != 0) {
        why = std::strerror(errno);
        ok = false;
    }
    if (!ok) {
        if (!tmp.empty()) fs::remove(tmp, ec);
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
