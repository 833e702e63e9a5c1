// A sound player that plays nothing; the base class records what was started.
#pragma once

#include "platform/audio/sound_player.h"

namespace px {

class HeadlessSoundPlayer : public SoundPlayer {
  protected:
    void doPreload(const std::string&, bool) override {}
    void doPlayMusic(const std::string&, bool) override { musicPlaying_ = true; }
    void doStopMusic() override { musicPlaying_ = false; }
    bool doIsMusicPlaying() const override { return musicPlaying_; }
    void doSetMusicVolume(float) override {}
    unsigned doPlayEffect(const std::string&, bool, float, float, float) override { return ++lastEffect_; }
    void doStopAllEffects() override {}
    void doSetEffectsVolume(float) override {}

  private:
    bool musicPlaying_ = false;
    unsigned lastEffect_ = 0;
};

} // namespace px
