// Named boxes of key-value fields, stored as JSON files in the user's data
// folder. Defaults are set before load; load replaces the fields that the
// stored box holds; save writes the box atomically (a temporary of its own
// beside the file, synced, then renamed over it), so two copies of the game
// saving at once never leave a half file. A box that cannot be read (any
// JSON the library refuses, numbers beyond a double included) counts as
// never written: its file is kept aside as "<name>.json.bad" and a console
// line says so. A whole number stored as 25.0 loads as the integer 25.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace eng {

using BoxValue = std::variant<long long, double, bool, std::string>;

class Storage {
public:
    // `folder` holds one file per box.
    explicit Storage(std::string folder);
    const std::string& folder() const { return folder_; }
    std::string pathOf(const std::string& box) const;
    // Console sink for diagnostics (set by the engine).
    std::function<void(const std::string&)> log;

private:
    std::string folder_;
};

class Box {
public:
    Box(Storage& s, std::string name);
    const std::string& name() const { return name_; }

    void setDefault(const std::string& key, BoxValue v);
    // Returns false if there was no readable file (defaults stay).
    bool load();
    // Returns false if the file could not be written (old file kept).
    bool save();
    // Keep the stored file aside under a free ".bad" name, with a console
    // line saying `why`: moved when it cannot be read, else copied (the
    // caller rejected some of its values and a later save will replace it).
    bool keepAside(const std::string& why, bool unreadable = false);

    void set(const std::string& key, BoxValue v);
    bool has(const std::string& key) const;
    std::optional<BoxValue> get(const std::string& key) const;
    // Typed reads: empty when missing or of another type.
    std::optional<long long> getInt(const std::string& key) const;
    std::optional<bool> getBool(const std::string& key) const;
    std::optional<std::string> getString(const std::string& key) const;

    // Number of successful saves (tests check when saving happens).
    int saves() const { return saves_; }

private:
    Storage& store_;
    std::string name_;
    std::map<std::string, BoxValue> values_;
    int saves_ = 0;
};

}  // namespace eng
