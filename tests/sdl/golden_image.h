// Comparing a rendered picture with a stored PNG within an explicit tolerance.
#pragma once

#include <string>

#include <SDL.h>

namespace golden {

// A pixel "differs" when any channel is off by more than kChannelSlack; a picture matches when at most
// kDifferingShare of its pixels differ and the mean channel error stays under kMeanError.
inline constexpr int kChannelSlack = 24;
inline constexpr double kDifferingShare = 0.005;
inline constexpr double kMeanError = 1.5;

// Empty when `actual` matches tests/sdl/golden/<name>.png; otherwise what differs, after writing the
// actual picture to <name>.actual.png in the working directory (the build tree). With
// POMELIX_UPDATE_GOLDEN=1 in the environment the stored picture is rewritten instead.
std::string compare(SDL_Surface* actual, const std::string& name);

} // namespace golden
