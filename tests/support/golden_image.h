// Comparing a rendered picture with a stored reference PNG within an explicit tolerance.
#pragma once

#include <filesystem>
#include <string>

#include <SDL.h>

namespace golden {

// A pixel "differs" when any channel is off by more than kChannelSlack; a picture matches when at most
// kDifferingShare of its pixels differ and the mean channel error stays under kMeanError.
inline constexpr int kChannelSlack = 24;
inline constexpr double kDifferingShare = 0.005;
inline constexpr double kMeanError = 1.5;

// Empty when `actual` matches the stored picture; otherwise what differs, after writing the actual
// picture to <name>.actual.png in the working directory (the build tree). With POMELIX_UPDATE_GOLDEN=1
// in the environment the stored picture is written instead, which is how references are regenerated.
std::string compareWithFile(SDL_Surface* actual, const std::filesystem::path& stored);

// The running scene as a player sees it, against a stored picture.
std::string compareScreenWithFile(const std::filesystem::path& stored);

#ifdef POMELIX_GOLDEN_DIR // each test program's own golden/ folder
// Against tests/<folder>/golden/<name>.png of the calling test program.
inline std::string compare(SDL_Surface* actual, const std::string& name) {
    return compareWithFile(actual, std::filesystem::path(POMELIX_GOLDEN_DIR) / (name + ".png"));
}

inline std::string compareScreen(const std::string& name) {
    return compareScreenWithFile(std::filesystem::path(POMELIX_GOLDEN_DIR) / (name + ".png"));
}
#endif

} // namespace golden
