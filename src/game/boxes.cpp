#include "game/boxes.h"

#include <functional>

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

void reject(eng::Engine& e, const eng::Box& box, const std::string& key, const std::string& shown) {
    e.console.print("saved " + box.name() + "." + key + " is not valid, using " + shown);
}

// An integer key checked by `valid`; anything else gives the default.
int readInt(eng::Engine& e, const eng::Box& box, const std::string& key, int fallback,
            const std::function<bool(long long)>& valid) {
    const auto v = box.getInt(key);
    if (v && valid(*v)) return static_cast<int>(*v);
    reject(e, box, key, std::to_string(fallback));
    return fallback;
}

bool readBool(eng::Engine& e, const eng::Box& box, const std::string& key, bool fallback) {
    if (const auto v = box.getBool(key)) return *v;
    reject(e, box, key, fallback ? "true" : "false");
    return fallback;
}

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
    data.load();
    v.currentLvl = readInt(e, data, "currentLvl", Defaults::currentLvl, level);
    v.highestLvl = readInt(e, data, "highestLvl", Defaults::highestLvl, level);
    v.musicArrayNum = readInt(e, data, "musicArrayNum", Defaults::musicArrayNum, [](long long n) {
        return inRange(n, 1, kClosingTrack) && isMusicTrack(static_cast<int>(n));
    });

    pref.load();
    v.wobiArrayNum = readInt(e, pref, "wobiArrayNum", Defaults::wobiArrayNum,
                             [](long long n) { return inRange(n, 1, kSkinCount); });
    v.bgAudioOn = readBool(e, pref, "bgAudioOn", Defaults::bgAudioOn);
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
