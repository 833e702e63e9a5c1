// Draws a draw list with SDL's software renderer into a picture, and writes it as PNG.
#pragma once

#include <string>

#include "platform/core/geometry.h"
#include "platform/sdl/sdl_handles.h"

namespace px {

class Director;
class DrawList;

// The frame as a player would see it, at the director's frame size; null (with a log line) on failure.
SdlSurfacePtr renderToSurface(const DrawList& list, const Director& director);
// False, with one log line naming the file, when writing fails.
bool savePng(SDL_Surface* surface, const std::string& pngPath);
// False, with one log line naming the file, when drawing or writing fails.
bool writeScreenshotPng(const DrawList& list, const Director& director, const std::string& pngPath);

} // namespace px
