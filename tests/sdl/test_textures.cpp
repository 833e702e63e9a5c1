// Pictures for the renderer tests.
#include "test_textures.h"

#include <vector>

namespace sdltest {

// Builds textures in memory by asking a function for the colour of each pixel, row by row from the
// top, and storing it as red, green, blue and alpha bytes. The finished buffer is moved into the
// texture.
px::Texture* makeTexture(const std::string& key, int width, int height,
                         const std::function<px::Color4B(int x, int y)>& pixel) {
    std::vector<uint8_t> pixels(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const px::Color4B c = pixel(x, y);
            uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    return px::Texture::create(key, width, height, std::move(pixels));
}

px::Texture* checker() {
    return makeTexture("checker", 64, 64, [](int x, int y) {
        if (x < 16 && y < 16) return px::Color4B{40, 80, 255, 255};
        // Odd sums of column and row are red: pixel (16, 0) gives 1 + 0, while (16, 16) gives 2
        // and is yellow.
        return ((x / 16 + y / 16) % 2) ? px::Color4B{230, 40, 40, 255} : px::Color4B{250, 220, 40, 255};
    });
}

} // namespace sdltest
