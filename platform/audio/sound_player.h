// Background music and one-shot effects. Every backend records the files started, for tests.
#pragma once

#include <string>
#include <vector>

namespace px {

class SoundPlayer {
  public:
    virtual ~SoundPlayer() = default;

    void preloadBackgroundMusic(const std::string& file);
    void playBackgroundMusic(const std::string& file, bool loop);
    void stopBackgroundMusic();
    // Music asked to loop (a file that is there) and not stopped since; a single play as long as the
    // device plays it.
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume_; }

    void preloadEffect(const std::string& file);
    // Returns an id for the playing effect, 0 when it could not start.
    unsigned playEffect(const std::string& file, bool loop = false, float pitch = 1, float pan = 0,
                        float gain = 1);
    void stopAllEffects();
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume_; }

    // The effect and music files started since the last take, in order (the latest kRecordKept at least).
    std::vector<std::string> takeStarted();
    const std::string& currentMusic() const { return music_; }
    // How often every effect was stopped at once.
    unsigned effectStops() const { return effectStops_; }

  protected:
    // What a backend does; files are full paths under the content folder.
    virtual void doPreload(const std::string& path, bool music) = 0;
    virtual void doPlayMusic(const std::string& path, bool loop) = 0;
    virtual void doStopMusic() = 0;
    virtual bool doIsMusicPlaying() const = 0;
    virtual void doSetMusicVolume(float volume) = 0;
    virtual unsigned doPlayEffect(const std::string& path, bool loop, float pitch, float pan, float gain) = 0;
    virtual void doStopAllEffects() = 0;
    virtual void doSetEffectsVolume(float volume) = 0;

  private:
    std::vector<std::string> started_;
    std::string music_;
    bool musicLoops_ = false;
    float musicVolume_ = 1;
    float effectsVolume_ = 1;
    unsigned effectStops_ = 0;
};

} // namespace px
