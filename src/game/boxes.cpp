#include "game/boxes.h"

#include <functional>
#include <string>
#include <vector>

#include "game/myvars.h"

namespace game {

namespace {

constexpr const char* kMyData = "myData";
constexpr const char* kPref = "Pref";

struct Defaults {
    static constexpr int currentLvl = 1, highestLvl = 1, musicArrayNum = 1;
    static constexpr int wobiArrayNum = 1;
    static constexpr bool bgAudioOn = true;
};

bool inRange(long long v, int lo, int hi) { return v >= lo && v <= hi; }

// Reads the keys of one stored box, noting each value it cannot take.
struct BoxReader {
    eng::Engine& e;
    eng::Box& box;
    std::vector<std::string> rejected;

    void reject(const std::string& key, const std::string& shown) {
        e.console.print("saved " + box.name() + "." + key + " is not valid, using " + shown);
        rejected.push_back(key);
    }
    // An integer key checked by `valid`; anything else gives the default.
    int integer(const std::string& key, int fallback, const std::function<bool(long long)>& valid) {
        const auto v = box.getInt(key);
        if (v && valid(*v)) return static_cast<int>(*v);
        reject(key, std::to_string(fallback));
        return fallback;
    }
    bool boolean(const std::string& key, bool fallback) {
        if (const auto v = box.getBool(key)) return *v;
        reject(key, fallback ? "true" : "false");
        return fallback;
    }
    // The stored file still holds what was rejected: keep a copy of it
    // before the next save writes the corrected values over it.
    void keepIfRejected() {
        if (rejected.empty()) return;
        std::string keys;
        for (const std::string& k : rejected) keys += (keys.empty() ? "" : ", ") + k;
        box.keepAside("values the game cannot use (" + keys + ")");
    }
};

}  // namespace

void loadBoxes(eng::Engine& e) {
    MyVars& v = myVars();
    eng::Box data(*e.storage, kMyData);
    data.setDefault("currentLvl", static_cast<long long>(Defaults::currentLvl));
    data.setDefault("highestLvl", static_cast<long long>(Defaults::highestLvl));
    data.setDefault("musicArrayNum", static_cast<long long>(Defaults::musicArrayNum));

    eng::Box pref(*e.storage, kPref);
    pref.setDefault("wobiArrayNum", static_cast<long long>(Defaults::wobiArrayNum));
    pref.setDefault("bgAudioOn", Defaults::bgAudioOn);

    const auto level = [](long long n) { return inRange(n, 1, kLevelCount); };
    // A box never written or unreadable holds its defaults, all valid.
    data.load();
    {
        BoxReader r{e, data, {}};
        v.currentLvl = r.integer("currentLvl", Defaults::currentLvl, level);
        v.highestLvl = r.integer("highestLvl", Defaults::highestLvl, level);
        // The closing track only ever plays over the closing scene; no
        // screen saves it as the world's track.
        v.musicArrayNum = r.integer("musicArrayNum", Defaults::musicArrayNum, [](long long n) {
            return inRange(n, 1, kClosingTrack - 1) && isMusicTrack(static_cast<int>(n));
        });
        // No win ever leaves the current level above the highest reached.
        if (v.currentLvl > v.highestLvl) {
            r.reject("currentLvl", "highestLvl " + std::to_string(v.highestLvl));
            v.currentLvl = v.highestLvl;
        }
        r.keepIfRejected();
    }

    pref.load();
    {
        BoxReader r{e, pref, {}};
        v.wobiArrayNum = r.integer("wobiArrayNum", Defaults::wobiArrayNum,
                                   [](long long n) { return inRange(n, 1, kSkinCount); });
        v.bgAudioOn = r.boolean("bgAudioOn", Defaults::bgAudioOn);
        r.keepIfRejected();
    }
}

void saveMyData(eng::Engine& e) {
    const MyVars& v = myVars();
    eng::Box data(*e.storage, kMyData);
    data.set("currentLvl", static_cast<long long>(v.currentLvl));
    data.set("highestLvl", static_cast<long long>(v.highestLvl));
    data.set("musicArrayNum", static_cast<long long>(v.musicArrayNum));
    if (!data.save()) e.console.print("could not save " + data.name());
}

void savePref(eng::Engine& e) {
    const MyVars& v = myVars();
    eng::Box pref(*e.storage, kPref);
    pref.set("bgAudioOn", v.bgAudioOn);
    pref.set("wobiArrayNum", static_cast<long long>(v.wobiArrayNum));
    if (!pref.save()) e.console.print("could not save " + pref.name());
}

}  // namespace game
