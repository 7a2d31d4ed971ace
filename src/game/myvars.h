// The one table of state every scene shares, alive for the whole run.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/engine.h"

namespace game {

constexpr int kLevelCount = 80;
constexpr int kWorldCount = 8;
constexpr int kSkinCount = 21;
constexpr int kBossTrack = 11;
constexpr int kClosingTrack = 12;

// Scene id of level n: "lvls.<a>-<b>.lvl<n>", a = 10 * ((n - 1) / 10) + 1.
std::string levelSceneId(int n);
// World (1..8) of level n.
inline int worldOf(int n) { return (n - 1) / 10 + 1; }

struct MyVars {
    // Progress and play.
    int currentLvl = 1;
    int highestLvl = 1;
    bool gameOn = false;
    float gravity = 0.3f;

    // Music and sound.
    int musicArrayNum = 1;
    bool bgAudioOn = true;
    // Channel of the music playing on channel 1 (0 = unset).
    int backgroundMusicChannel = 0;
    std::map<int, eng::SoundId> MusicArray;       // track number -> stream
    std::map<int, std::string> musicFiles;        // track number -> file
    eng::SoundId deathSound = 0, winSound = 0, switchSound = 0;
    // The streams MusicArray refers to, one per file.
    eng::SoundId bgMusic = 0, westernMusic = 0, factory = 0, airMusic = 0, caveMusic = 0,
                 medievalMusic = 0, academicMusic = 0, fireMusic = 0, bossMusic = 0,
                 endMusic = 0;

    // Hero skins, indexed 1..21 (entry 0 unused).
    int wobiArrayNum = 1;
    std::array<std::string, kSkinCount + 1> wobiArray;

    // Level and world assets, indexed from 1 (entry 0 unused).
    std::array<std::string, kLevelCount + 1> lvlImage;
    std::array<std::string, kLevelCount + 1> lvlUnder;
    std::array<std::string, kWorldCount + 1> bgImageArray;
    std::string lilyImg = "Images/lily/lilySprite.png";
    std::string lilyUL = "Images/lily/lilyUL.png";
    std::vector<std::string> rndImg;  // indexed from 1 by the caller: rndImg[i - 1]

    // Shell content.
    std::array<std::string, kLevelCount + 1> levels;
    std::vector<std::string> winningQuotes, losingQuotes;
    // Scene id of the level the shell last sent the player to.
    std::string levelGoto;

    // The engine the game runs on (set at start-up).
    eng::Engine* engine = nullptr;
};

// The shared table; created with its initial values on first use.
MyVars& myVars();
// The same table under its short name.
inline MyVars& m = myVars();

// Put every field back to its initial value (the start of a run).
void resetMyVars();
// Load the music streams and the three short sounds (start-up, once).
void loadMyVarsMedia(eng::Engine& e);

// Whether a track number names a stream of MusicArray.
bool isMusicTrack(int track);

// Our own quotes for the win and lose screens (never empty).
std::vector<std::string> winningQuoteList();
std::vector<std::string> losingQuoteList();

}  // namespace game
