// Every sound the game plays is in content/sound/ and decodes, headless, to a usable clip.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 44100;

// "select01.ogg" .. "select14.ogg": one per link length the selection sound can reach.
std::string selectName(int step) {
    char name[16];
    std::snprintf(name, sizeof name, "select%02d.ogg", step);
    return name;
}

std::vector<std::string> effectNames() {
    std::vector<std::string> names = {
        "bingclear.ogg",     "bomb.mp3",       "createdj.mp3",    "dialogin.ogg",    "dialogout.ogg",
        "effect-button.ogg", "flylizi.ogg",    "fruitclear.ogg",  "gameover.mp3",    "keycreate.ogg",
        "keydesory.ogg",     "mubanclear.ogg", "mutongclear.ogg", "props1music.ogg", "props3music.ogg",
        "timejishi.ogg",     "timeover3.mp3",  "win.mp3"};
    for (int step = 1; step <= 14; ++step)
        names.push_back(selectName(step));
    return names;
}

std::string soundPath(const std::string& name) {
    return std::string(POMELIX_CONTENT_DIR) + "/sound/" + name;
}

// One decoded clip in the mixer's format (stereo, 16 bit), kept as the left and right channels.
struct Clip {
    std::vector<float> left, right;

    double seconds() const { return static_cast<double>(left.size()) / kRate; }
    float peak() const {
        float p = 0;
        for (size_t i = 0; i < left.size(); ++i)
            p = std::max({p, std::fabs(left[i]), std::fabs(right[i])});
        return p;
    }
    // RMS of the left channel over [from, to) frames.
    double rms(size_t from, size_t to) const {
        double sum = 0;
        for (size_t i = from; i < to; ++i)
            sum += double(left[i]) * left[i];
        return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
    }
};

using ChunkPtr = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

class SoundDecode : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // No sound device in tests: the dummy driver still runs the decoders.
        SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
        opened = SDL_Init(SDL_INIT_AUDIO) == 0;
        Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
        opened = opened && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, 1024) == 0;
    }
    static void TearDownTestSuite() {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_Quit();
    }
    void SetUp() override { ASSERT_TRUE(opened) << SDL_GetError(); }

    static Clip decode(const std::string& name) {
        ChunkPtr chunk(Mix_LoadWAV(soundPath(name).c_str()), Mix_FreeChunk);
        Clip clip;
        if (!chunk) {
            ADD_FAILURE() << name << ": " << Mix_GetError();
            return clip;
        }
        const auto* samples = reinterpret_cast<const Sint16*>(chunk->abuf);
        const size_t frames = chunk->alen / (2 * sizeof(Sint16));
        for (size_t i = 0; i < frames; ++i) {
            clip.left.push_back(samples[2 * i] / 32768.0f);
            clip.right.push_back(samples[2 * i + 1] / 32768.0f);
        }
        return clip;
    }

    static inline bool opened = false;
};

// Frames where the signal changes sign, a stand-in for pitch on a clip ruled by its fundamental.
int signChanges(const std::vector<float>& x, size_t from, size_t to) {
    int changes = 0;
    for (size_t i = from + 1; i < to; ++i)
        changes += (x[i - 1] < 0) != (x[i] < 0);
    return changes;
}

TEST_F(SoundDecode, EveryEffectIsAShortAudibleClipThatStartsAndEndsQuietly) {
    for (const std::string& name : effectNames()) {
        SCOPED_TRACE(name);
        const Clip clip = decode(name);
        if (clip.left.empty()) continue;
        EXPECT_GE(clip.seconds(), 0.05);
        EXPECT_LE(clip.seconds(), 3.0);
        EXPECT_GT(clip.peak(), 0.25f) << "barely audible";
        EXPECT_LT(clip.peak(), 0.95f) << "no headroom left";
        EXPECT_GT(clip.rms(0, clip.left.size()), 0.03);
        // A clip that starts or stops away from zero clicks.
        EXPECT_LT(std::fabs(clip.left.front()), 0.02f);
        EXPECT_LT(std::fabs(clip.left.back()), 0.02f);
    }
}

TEST_F(SoundDecode, NoTwoEffectsAreTheSameSound) {
    std::vector<std::pair<std::string, Clip>> clips;
    for (const std::string& name : effectNames())
        clips.emplace_back(name, decode(name));
    for (size_t a = 0; a < clips.size(); ++a)
        for (size_t b = a + 1; b < clips.size(); ++b)
            EXPECT_FALSE(clips[a].second.left == clips[b].second.left)
                << clips[a].first << " and " << clips[b].first;
}

TEST_F(SoundDecode, SelectSoundsClimbAsTheLinkGrows) {
    int previous = 0;
    for (int step = 1; step <= 14; ++step) {
        SCOPED_TRACE(selectName(step));
        const Clip clip = decode(selectName(step));
        ASSERT_GT(clip.seconds(), 0.2);
        // Skip the onset, where the pitch still settles.
        const int changes = signChanges(clip.left, kRate / 20, kRate / 5);
        EXPECT_GT(changes, previous);
        previous = changes;
    }
}

TEST_F(SoundDecode, MainMusicIsALongStereoLoopWithoutASeam) {
    const std::string path = soundPath("mainmusic.mp3");
    std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music(Mix_LoadMUS(path.c_str()), Mix_FreeMusic);
    ASSERT_TRUE(music) << Mix_GetError();
    EXPECT_EQ(Mix_GetMusicType(music.get()), MUS_MP3);
    EXPECT_GE(Mix_MusicDuration(music.get()), 30.0);

    const Clip clip = decode("mainmusic.mp3");
    ASSERT_GE(clip.seconds(), 30.0);
    EXPECT_LT(clip.peak(), 0.95f);
    EXPECT_NE(clip.left, clip.right) << "music should be stereo";

    // Silence at either end (an encoder's padding, say) would be heard as a gap on every repeat.
    const size_t n = clip.left.size(), edge = kRate / 50;
    EXPECT_GT(clip.rms(0, edge), 0.01);
    EXPECT_GT(clip.rms(n - edge, n), 0.01);

    // Going from the last frame back to the first must be no larger a step than those inside the loop.
    for (const std::vector<float>* channel : {&clip.left, &clip.right}) {
        std::vector<float> steps;
        for (size_t i = 1; i < n; ++i)
            steps.push_back(std::fabs((*channel)[i] - (*channel)[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 999 / 1000, steps.end());
        const float usual = steps[steps.size() * 999 / 1000];
        EXPECT_LE(std::fabs(channel->front() - channel->back()), usual);
    }
}

} // namespace
