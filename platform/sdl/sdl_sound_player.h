// Music and effects on SDL2_mixer; without an audio device the game runs silent.
#pragma once

#include <map>
#include <string>

#include "platform/audio/sound_player.h"
#include "platform/sdl/sdl_handles.h"

namespace px {

class SdlSoundPlayer final : public SoundPlayer {
  public:
    SdlSoundPlayer();
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer&) = delete;
    SdlSoundPlayer& operator=(const SdlSoundPlayer&) = delete;

    bool hasDevice() const { return open_; }

  protected:
    void doPreload(const std::string& path, bool music) override;
    void doPlayMusic(const std::string& path, bool loop) override;
    void doStopMusic() override;
    bool doIsMusicPlaying() const override;
    void doSetMusicVolume(float volume) override;
    unsigned doPlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain) override;
    void doStopAllEffects() override;
    void doSetEffectsVolume(float volume) override;

  private:
    Mix_Music* music(const std::string& path);
    Mix_Chunk* effect(const std::string& path);

    bool open_ = false;
    // Loaded once and kept, a file that cannot be loaded as null: the game plays the same few files over
    // and over.
    std::map<std::string, MixMusicPtr> music_;
    std::map<std::string, MixChunkPtr> effects_;
};

} // namespace px
