/*
 * Builds the shared state table and fills it in two stages. First use computes what needs no
 * engine: paths, scene ids, overlay pictures and quotes. Loading the media later stores the engine
 * pointer and puts real ids in place of the zero sound ids. A reset assigns fresh initial values
 * to the same object, so references stay valid, but the engine pointer and sound ids are cleared
 * until the media is loaded again.
 */
#include "game/myvars.h"

namespace game {

namespace {

// Tracks 9 and 10 repeat the Woods track: only an old saved box selects them.
// A function-local table, since the global alias `m` builds the state during
// static start-up, possibly before a namespace-scope table would exist.
const std::map<int, std::string>& musicFileTable() {
    static const std::map<int, std::string> table = {
    {1, "snd/flute.ogg"},    {2, "snd/western.ogg"},  {3, "snd/Factory.ogg"},
    {4, "snd/air.ogg"},      {5, "snd/cave.ogg"},     {6, "snd/medieval.ogg"},
    {7, "snd/Academic.ogg"}, {8, "snd/fire.ogg"},     {9, "snd/medieval.ogg"},
    {10, "snd/medieval.ogg"}, {11, "snd/boss.ogg"},   {12, "snd/end.ogg"},
    };
    return table;
}

// Levels drawn on the boss frame picture (level 30 has a picture of its own).
bool usesBossFrame(int n) { return n == 1 || (n % 10 == 0 && n != 30); }

MyVars initialVars() {
    MyVars v;
    v.musicFiles = musicFileTable();
    for (int i = 1; i <= kSkinCount; ++i) v.wobiArray[i] = "Images/Wobis/" + std::to_string(i) + ".png";
    for (int n = 1; n <= kLevelCount; ++n) {
        const std::string num = std::to_string(n);
        v.lvlImage[n] = usesBossFrame(n) ? "Images/lvlImages/bosslvl.png"
                                         : "Images/lvlImages/lvl" + num + ".png";
        // Numbered for every level, including those whose main picture is the shared boss frame.
        v.lvlUnder[n] = "Images/lvlImages/lvl" + num + "UL.png";
        v.levels[n] = levelSceneId(n);
    }
    for (int k = 1; k <= kWorldCount; ++k) v.bgImageArray[k] = "Images/bg/" + std::to_string(k) + ".png";
    const std::pair<const char*, const char*> overlays[] = {
        {"Desert", "abcdef"}, {"West", "abcdefg"}, {"Air", "abcde"}, {"Cave", "abcd"}, {"Woods", "bcdefg"},
    };
    // Each letter adds one picture in table order. Counting from 1 as callers do, Desert takes 1
    // to 6 and West starts at 7, so inserting a letter renumbers all that follow.
    for (const auto& [folder, letters] : overlays)
        for (const char* c = letters; *c; ++c)
            v.rndImg.push_back(std::string("Images/lvlRand/") + folder + "/" + *c + ".png");
    v.winningQuotes = winningQuoteList();
    v.losingQuotes = losingQuoteList();
    return v;
}

}  // namespace

std::string levelSceneId(int n) {
    // Integer division finds the block of ten: level 20 gives 10 * (19 / 10) + 1 = 11, hence
    // "lvls.11-20.lvl20", while level 21 starts the next block.
    const int a = 10 * ((n - 1) / 10) + 1;
    return "lvls." + std::to_string(a) + "-" + std::to_string(a + 9) + ".lvl" + std::to_string(n);
}

MyVars& myVars() {
    static MyVars vars = initialVars();
    return vars;
}

void resetMyVars() { myVars() = initialVars(); }

// Asks the file table rather than MusicArray, so the answer is the same before the media is
// loaded.
bool isMusicTrack(int track) { return musicFileTable().count(track) != 0; }

void loadMyVarsMedia(eng::Engine& e) {
    MyVars& v = myVars();
    v.engine = &e;
    eng::Audio& a = *e.audio;
    v.bgMusic = a.loadStream(musicFileTable().at(1));
    v.westernMusic = a.loadStream(musicFileTable().at(2));
    v.factory = a.loadStream(musicFileTable().at(3));
    v.airMusic = a.loadStream(musicFileTable().at(4));
    v.caveMusic = a.loadStream(musicFileTable().at(5));
    v.medievalMusic = a.loadStream(musicFileTable().at(6));
    v.academicMusic = a.loadStream(musicFileTable().at(7));
    v.fireMusic = a.loadStream(musicFileTable().at(8));
    v.bossMusic = a.loadStream(musicFileTable().at(11));
    v.endMusic = a.loadStream(musicFileTable().at(12));
    // The keys must match those of musicFileTable, since isMusicTrack answers from that table.
    // Tracks 9 and 10 reuse the Woods stream's id instead of loading the file again.
    v.MusicArray = {
        {1, v.bgMusic},        {2, v.westernMusic},  {3, v.factory},      {4, v.airMusic},
        {5, v.caveMusic},      {6, v.medievalMusic}, {7, v.academicMusic}, {8, v.fireMusic},
        {9, v.medievalMusic},  {10, v.medievalMusic}, {11, v.bossMusic},  {12, v.endMusic},
    };
    v.deathSound = a.loadSound("snd/deathBell.mp3");
    v.winSound = a.loadSound("snd/win.mp3");
    v.switchSound = a.loadSound("snd/FX/switch.mp3");
}

}  // namespace game
