// SDL2_mixer playback: one music stream and a pool of effect channels.
#include "platform/sdl/sdl_sound_player.h"

#include <algorithm>
#include <cmath>

#include "platform/core/log.h"
#include "platform/sdl/alsa_quiet.h"

namespace px {

namespace {

// Plays music and effects by file path, loading a file on first use and keeping it in a map for
// later calls. open_ is set once the device is ready, and the playback calls check it, so without
// a device they do nothing. Volumes from 0 to 1 pass through mixVolume on their way to the mixer.
constexpr int kEffectChannels = 16;
// The mixer adds its channels and clips the sum: a long clear stacks a dozen effects over the music, so
// every source plays at this share of its level to leave room for them.
constexpr float kMixHeadroom = 0.5f;

int mixVolume(float volume) {
    // MIX_MAX_VOLUME is 128, so full volume becomes 64 and 0.5 becomes 32; values outside 0 to 1
    // are clamped first.
    return int(std::lround(std::clamp(volume, 0.0f, 1.0f) * kMixHeadroom * MIX_MAX_VOLUME));
}

} // namespace

SdlSoundPlayer::SdlSoundPlayer() {
    quietAlsaErrors();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("No audio device (%s): the game runs silent", SDL_GetError());
        return;
    }
    Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log("No audio device (%s): the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_AllocateChannels(kEffectChannels);
    // Set last: the failure paths above have already undone their own setup, so the destructor
    // must skip its teardown after them.
    open_ = true;
}

SdlSoundPlayer::~SdlSoundPlayer() {
    if (!open_) return;
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    // Members would be destroyed only after this body, so the maps are emptied by hand: playback
    // stops first, then the sounds are freed, then the mixer closes.
    music_.clear();
    effects_.clear();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// A file that failed once is not tried again: it is told once, not at every play.
Mix_Music* SdlSoundPlayer::music(const std::string& path) {
    const auto [slot, first] = music_.try_emplace(path);
    if (first) {
        slot->second.reset(Mix_LoadMUS(path.c_str()));
        if (!slot->second) log("%s: cannot load the music: %s", path.c_str(), Mix_GetError());
    }
    return slot->second.get();
}

Mix_Chunk* SdlSoundPlayer::effect(const std::string& path) {
    const auto [slot, first] = effects_.try_emplace(path);
    if (first) {
        slot->second.reset(Mix_LoadWAV(path.c_str()));
        if (!slot->second) log("%s: cannot load the effect: %s", path.c_str(), Mix_GetError());
    }
    return slot->second.get();
}

void SdlSoundPlayer::doPreload(const std::string& path, bool isMusic) {
    if (!open_) return;
    if (isMusic)
        music(path);
    else
        effect(path);
}

void SdlSoundPlayer::doPlayMusic(const std::string& path, bool loop) {
    if (!open_) return;
    if (Mix_Music* m = music(path)) Mix_PlayMusic(m, loop ? -1 : 1);
}

void SdlSoundPlayer::doStopMusic() {
    if (open_) Mix_HaltMusic();
}

bool SdlSoundPlayer::doIsMusicPlaying() const {
    return open_ && Mix_PlayingMusic() != 0;
}

void SdlSoundPlayer::doSetMusicVolume(float volume) {
    if (open_) Mix_VolumeMusic(mixVolume(volume));
}

unsigned SdlSoundPlayer::doPlayEffect(const std::string& path, bool loop, float /*pitch*/, float pan,
                                      float gain) {
    if (!open_) return 0;
    Mix_Chunk* chunk = effect(path);
    if (!chunk) return 0;
    // The count here is of extra repeats, so 0 plays once, while Mix_PlayMusic takes 1 for that;
    // -1 loops forever in both. With all channels busy the effect is dropped.
    const int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (channel < 0) return 0;
    Mix_Volume(channel, mixVolume(getEffectsVolume() * gain));
    // pan -1..1 to the mixer's left/right levels; the centre leaves the channel untouched.
    if (pan != 0) {
        // Pan 0.5 gives right 0.75, so the levels are 64 left and 191 right.
        const float right = std::clamp((pan + 1) / 2, 0.0f, 1.0f);
        Mix_SetPanning(channel, Uint8(std::lround((1 - right) * 254)), Uint8(std::lround(right * 254)));
    } else {
        Mix_SetPanning(channel, 255, 255);
    }
    // Channel 0 becomes id 1, leaving 0 to mean that nothing was played.
    return unsigned(channel) + 1;
}

void SdlSoundPlayer::doStopAllEffects() {
    if (open_) Mix_HaltChannel(-1);
}

void SdlSoundPlayer::doSetEffectsVolume(float volume) {
    if (open_) Mix_Volume(-1, mixVolume(volume));
}

} // namespace px
