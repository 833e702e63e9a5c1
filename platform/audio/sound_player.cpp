// The recording and path resolution shared by every sound backend.
#include "platform/audio/sound_player.h"

#include <algorithm>
#include <utility>

#include "platform/app/engine.h"
#include "platform/core/bounded_record.h"
#include "platform/resources/content_files.h"

namespace px {
namespace {

// A full path under the content folder; nullopt (logged by the resolver) for refused names.
std::optional<std::string> contentPath(const std::string& file) {
    auto path = engine().content().resolve(file);
    if (!path) return std::nullopt;
    return path->string();
}

} // namespace

void SoundPlayer::preloadBackgroundMusic(const std::string& file) {
    // The flag tells the backend whether the file is music (true) or an effect (false).
    if (auto path = contentPath(file)) doPreload(*path, true);
}

void SoundPlayer::playBackgroundMusic(const std::string& file, bool loop) {
    auto path = contentPath(file);
    if (!path) return;
    appendToRecord(started_, file);
    music_ = file;
    musicLoops_ = loop && engine().content().exists(file);
    doPlayMusic(*path, loop);
}

void SoundPlayer::stopBackgroundMusic() {
    music_.clear();
    doStopMusic();
}

bool SoundPlayer::isBackgroundMusicPlaying() const {
    // Looped music that is there plays until it is stopped, whether or not a device is there to play it:
    // the game sees the same answer with or without a sound card, and a recording replays the same anywhere.
    return !music_.empty() && (musicLoops_ || doIsMusicPlaying());
}

void SoundPlayer::setBackgroundMusicVolume(float volume) {
    // The clamped value is both stored and passed on: 1.5 becomes 1, -0.2 becomes 0.
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    doSetMusicVolume(musicVolume_);
}

void SoundPlayer::preloadEffect(const std::string& file) {
    if (auto path = contentPath(file)) doPreload(*path, false);
}

unsigned SoundPlayer::playEffect(const std::string& file, bool loop, float pitch, float pan, float gain) {
    auto path = contentPath(file);
    if (!path) return 0;
    appendToRecord(started_, file);
    return doPlayEffect(*path, loop, pitch, pan, gain);
}

void SoundPlayer::stopAllEffects() {
    // Counts each request, whether or not an effect was playing.
    ++effectStops_;
    doStopAllEffects();
}

void SoundPlayer::setEffectsVolume(float volume) {
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
    doSetEffectsVolume(effectsVolume_);
}

std::vector<std::string> SoundPlayer::takeStarted() {
    // Hands over the list and leaves it empty, so each start is reported once.
    return std::exchange(started_, {});
}

} // namespace px
