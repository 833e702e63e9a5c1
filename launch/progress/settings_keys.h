// Every key the game keeps in the settings store, the default each reader uses, and the rules that
// several screens share. All reads and writes go through px::settings().
#pragma once

#include <string>

namespace saved {

// Fixed keys. The product word is spelt two ways in the shipped data; both are kept.
inline constexpr const char* kCurrentLevel = "PomelixCurrentLevel";
inline constexpr const char* kOverCountVideo = "PomelixOverCountVideo";
inline constexpr const char* kMoveTime = "PomelixMoveTime";
// The switch names are crossed: "Sound" holds the background-music switch, "Music" the effects switch.
inline constexpr const char* kSound = "PomelixSound";
inline constexpr const char* kMusic = "PomelixMusic";
inline constexpr const char* kScreenScale = "PomelixScreenScale";
inline constexpr const char* kJinDuTiao = "PomelixJinDuTiao";
inline constexpr const char* kMoreAdTime = "PomelaxMoreAdTime";
inline constexpr const char* kBackMainScreen = "PomelaxBackMainScreen";

// Per-level keys (level 1-based): three digits with leading zeros, except the failure counter.
std::string bestStarsKey(int level); // "PomelixXing%03dOld": 0..3, absent = locked
std::string lastStarsKey(int level); // "PomelixXing%03dCurrent": stars of the last finished attempt
std::string lastScoreKey(int level); // "PomelixScore%03d"
std::string bestScoreKey(int level); // "PomelixBestScore%03d"
std::string overCountKey(int level); // "PomelixOverCount%d"

inline constexpr int kLevelsPerPage = 16;
inline constexpr int kLockedStars = -1;
inline constexpr float kMusicOnVolume = 0.6f;
inline constexpr float kEffectsOnVolume = 1.0f;

// The level to play, 1 to 180 (absent reads as 1). A stored value outside is logged, put right in the
// store and read as the nearest level.
int currentLevel();
void setCurrentLevel(int level);

// Best stars as the level select shows them: -1 locked, else 0..3. Level 1 is always open. Values
// written by someone else are read clamped: above 3 as 3, any negative as locked.
int levelStars(int level);
bool isLevelOpen(int level);
// The page (0-based) holding the last level reached: the level before the first locked one among 2..175.
int levelSelectStartPage();

// Any finished attempt, won or lost: its stars and score.
void saveAttempt(int level, int stars, int score);
// A win: the best stars rise (never fall) and the next level opens if it was locked.
void saveWin(int level, int stars);
int lastStars(int level); // 0..3, default 0
int lastScore(int level); // default 0, negative read as 0
// The win dialog's rule: the last score becomes the best when greater. Returns the best after it.
int updateBestScore(int level);

// Failed attempts of one level (default 0), counted by the game-over dialog. Counters read clamped to
// 0..1,000,000 and stop counting there.
int failedAttempts(int level);
void countFailedAttempt(int level);
// The level loader's help: from 10 failures on, levels 2 and up get 2 extra moves per failure, 40 at most.
int extraMovesForFailures(int level);
// Failures of all levels for the continue-by-video offer: read with default 1 by the offer rule,
// counted up from a default of 0.
int videoOfferFailures();
void countVideoOfferFailure();

// Kind of the level being played.
void setTimedLevel(bool timed);
bool isTimedLevel();

// Switches (default on; on means the stored value is 1) and the volumes they stand for.
bool backgroundMusicOn();
void setBackgroundMusicOn(bool on);
float backgroundMusicVolume(); // 0.6 or 0
bool soundEffectsOn();
void setSoundEffectsOn(bool on);
float soundEffectsVolume(); // 1.0 or 0

// Start-up records: the progress-bar mark (always 1, never read) and whether the visible size at start
// is exactly the small 240 x 320 screen, which enlarges the board.
void markJinDuTiao();
void recordScreenScale(float visibleWidth, float visibleHeight);
bool smallScreen();

// The more-games badge: due when the stored press time (YYYYMMDDHH, default 0) is before `now`.
bool moreGamesBadgeDue(int now);
void recordMoreGamesPress(int now);

// The back-to-menu flag: true (and reset to 0) when it reads 1; anything else is left alone.
bool takeBackToMenuFlag();

} // namespace saved
