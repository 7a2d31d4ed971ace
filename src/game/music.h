// The background-music operations. Channel 1 carries the music; these are
// the only places where the track changes.
#pragma once

namespace game {

void startMusic();
void switchWorldMusic(int track);
void pauseMusic();
void pauseMusicIfOff();
void resumeMusic();
void restartMusic();
void stopMusic();
void playClosingTrack();

}  // namespace game
