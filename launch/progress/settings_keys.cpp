// The settings keys' formats, defaults and shared rules.
#include "launch/progress/settings_keys.h"

#include <algorithm>
#include <cstdio>

#include "content/levels/level_tables.h"
#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/storage/settings_store.h"

namespace saved {

namespace {

constexpr int kLastProgressLevel = px::kSelectableLevelCount - 1;
constexpr int kFailuresBeforeHelp = 10;
// The help grows from 20 moves at 10 failures to this at 20 failures and stays there: every extra move is
// paid out as a booster after a win, five per settled board, so 40 keeps that bonus under half a minute.
constexpr int kMostExtraMoves = 40;
// Counters stop here instead of wrapping negative; no player fails a level this often.
constexpr int kMostCounted = 1'000'000;

std::string levelKey(const char* format, int level) {
    char key[48];
    std::snprintf(key, sizeof key, format, level);
    return key;
}

int read(const std::string& key, int defaultValue) {
    return px::settings().getInteger(key, defaultValue);
}
void write(const std::string& key, int value) {
    px::settings().setInteger(key, value);
}

// A counter as stored, kept to 0..kMostCounted whatever someone else wrote there.
int readCount(const std::string& key, int defaultValue) {
    return std::clamp(read(key, defaultValue), 0, kMostCounted);
}
void countUp(const std::string& key) {
    write(key, std::min(readCount(key, 0) + 1, kMostCounted));
}

// Best stars with absent (and any negative value) as -1.
int storedBestStars(int level) {
    const int stars = read(bestStarsKey(level), kLockedStars);
    return stars < 0 ? kLockedStars : std::min(stars, 3);
}

} // namespace

std::string bestStarsKey(int level) {
    return levelKey("PomelixXing%03dOld", level);
}
std::string lastStarsKey(int level) {
    return levelKey("PomelixXing%03dCurrent", level);
}
std::string lastScoreKey(int level) {
    return levelKey("PomelixScore%03d", level);
}
std::string bestScoreKey(int level) {
    return levelKey("PomelixBestScore%03d", level);
}
std::string overCountKey(int level) {
    return levelKey("PomelixOverCount%d", level);
}

int currentLevel() {
    const int stored = read(kCurrentLevel, 1);
    const int level = std::clamp(stored, 1, px::kLevelCount);
    if (level != stored) {
        // Mended in the store at once, so that the board and its dialogs all play and report one level.
        px::log("PomelixCurrentLevel %d is not a level; playing level %d", stored, level);
        write(kCurrentLevel, level);
    }
    return level;
}
void setCurrentLevel(int level) {
    write(kCurrentLevel, level);
}

int levelStars(int level) {
    const int stars = storedBestStars(level);
    return level == 1 && stars == kLockedStars ? 0 : stars;
}

bool isLevelOpen(int level) {
    return levelStars(level) != kLockedStars;
}

int levelSelectStartPage() {
    for (int level = 2; level <= kLastProgressLevel; ++level)
        if (storedBestStars(level) == kLockedStars) return (level - 2) / kLevelsPerPage;
    return 0;
}

void saveAttempt(int level, int stars, int score) {
    write(lastStarsKey(level), stars);
    write(lastScoreKey(level), score);
}

void saveWin(int level, int stars) {
    if (stars > std::max(storedBestStars(level), 0)) write(bestStarsKey(level), stars);
    if (storedBestStars(level + 1) == kLockedStars) write(bestStarsKey(level + 1), 0);
}

int lastStars(int level) {
    return std::clamp(read(lastStarsKey(level), 0), 0, 3);
}
int lastScore(int level) {
    return std::max(read(lastScoreKey(level), 0), 0);
}

int updateBestScore(int level) {
    const int score = lastScore(level);
    const int best = std::max(read(bestScoreKey(level), 0), 0);
    if (best >= score) return best;
    write(bestScoreKey(level), score);
    return score;
}

int failedAttempts(int level) {
    return readCount(overCountKey(level), 0);
}
void countFailedAttempt(int level) {
    countUp(overCountKey(level));
}

int extraMovesForFailures(int level) {
    const int failures = failedAttempts(level);
    if (level < 2 || failures < kFailuresBeforeHelp) return 0;
    return std::min(failures, kMostExtraMoves / 2) * 2;
}

int videoOfferFailures() {
    return readCount(kOverCountVideo, 1);
}
void countVideoOfferFailure() {
    countUp(kOverCountVideo);
}

void setTimedLevel(bool timed) {
    write(kMoveTime, timed ? 1 : 0);
}
bool isTimedLevel() {
    return read(kMoveTime, 0) == 1;
}

bool backgroundMusicOn() {
    return read(kSound, 1) == 1;
}
void setBackgroundMusicOn(bool on) {
    write(kSound, on ? 1 : 0);
}
float backgroundMusicVolume() {
    return backgroundMusicOn() ? kMusicOnVolume : 0;
}
bool soundEffectsOn() {
    return read(kMusic, 1) == 1;
}
void setSoundEffectsOn(bool on) {
    write(kMusic, on ? 1 : 0);
}
float soundEffectsVolume() {
    return soundEffectsOn() ? kEffectsOnVolume : 0;
}

void markJinDuTiao() {
    write(kJinDuTiao, 1);
}
void recordScreenScale(float visibleWidth, float visibleHeight) {
    write(kScreenScale, visibleWidth == 240 && visibleHeight == 320 ? 1 : 0);
}
bool smallScreen() {
    return read(kScreenScale, 0) == 1;
}

bool moreGamesBadgeDue(int now) {
    return read(kMoreAdTime, 0) < now;
}
void recordMoreGamesPress(int now) {
    write(kMoreAdTime, now);
}

bool takeBackToMenuFlag() {
    if (read(kBackMainScreen, 0) != 1) return false;
    write(kBackMainScreen, 0);
    return true;
}

} // namespace saved
