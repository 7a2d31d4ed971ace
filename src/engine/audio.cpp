#include "audio.h"

namespace eng {

struct Audio::Impl {
    bool enabled = false;
};

Audio::Audio(bool enabled) : impl_(std::make_unique<Impl>()) { impl_->enabled = enabled; }
Audio::~Audio() = default;
bool Audio::enabled() const { return impl_->enabled; }
SoundId Audio::loadStream(const std::string&) { return 0; }
SoundId Audio::loadSound(const std::string&) { return 0; }
int Audio::play(SoundId, const PlayOpts&) { return 0; }
void Audio::pause(int) {}
void Audio::resume(int) {}
void Audio::stop(int) {}
void Audio::rewind(SoundId) {}
void Audio::setVolume(int, float) {}
void Audio::fade(int, float, float) {}
float Audio::volume(int) const { return 1; }
float Audio::effectiveVolume(int) const { return 1; }
ChannelState Audio::state(int) const { return ChannelState::Idle; }
SoundId Audio::playing(int) const { return 0; }
double Audio::musicPosition() const { return 0; }
double Audio::length(SoundId) const { return 0; }
void Audio::setAssetRoot(const std::string&) {}
void Audio::step(float) {}
void Audio::stopAll() {}

}  // namespace eng
