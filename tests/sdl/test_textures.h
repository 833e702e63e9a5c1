// Small pictures made in code for the renderer tests, so the golden images depend on no content file.
#pragma once

#include <functional>
#include <string>

#include "platform/render/texture.h"

namespace sdltest {

px::Texture* makeTexture(const std::string& key, int width, int height,
                         const std::function<px::Color4B(int x, int y)>& pixel);
// 64 x 64, 16-pixel squares of red and yellow, the top-left square blue so turns and flips show.
px::Texture* checker();

} // namespace sdltest
