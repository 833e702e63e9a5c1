// The surface a backend draws on: a desktop window, an Android surface or an off-screen picture.
#pragma once

#include <string>

#include "platform/core/geometry.h"

namespace px {

class DrawList;
class Director;

class RenderView {
  public:
    virtual ~RenderView() = default;
    // Size in pixels.
    virtual Size frameSize() const = 0;
    // Draws one frame's quads; the director supplies the design-to-pixel mapping.
    virtual void present(const DrawList& list, const Director& director) = 0;
    // Draws the list into a PNG file as a player would see it; false (with a log line) on failure.
    virtual bool screenshot(const DrawList& list, const Director& director, const std::string& pngPath) = 0;
};

} // namespace px
