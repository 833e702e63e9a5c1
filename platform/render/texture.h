// A decoded RGBA image shared by sprites; the renderer uploads it on first use.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/ref.h"

namespace px {

class Texture : public Ref {
  public:
    // Pixels are RGBA, 4 bytes each, rows from the top, straight (not premultiplied) alpha.
    static Texture* create(std::string key, int width, int height, std::vector<uint8_t> pixels);

    const std::string& key() const { return key_; }
    // Texels, as uploaded.
    int width() const { return width_; }
    int height() const { return height_; }
    // Design units the texel grid spans, and the units of the picture itself (less when it was padded).
    Size size() const { return {float(width_) / texelsPerUnit(), float(height_) / texelsPerUnit()}; }
    Size contentSize() const { return contentSize_.width > 0 ? contentSize_ : size(); }
    // Pixels per design unit of the file the texture was made from (2 for the twice-as-large content), and
    // texels per file pixel (below 1 when it was reduced on loading). Sheet rectangles are file pixels.
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    float texelsPerUnit() const { return pixelsPerUnit_ * reduction_; }
    void setScale(float pixelsPerUnit, float reduction, Size contentSize);
    // Empty once released.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    // Frees the decoded copy once a backend holds the only one it needs (the desktop window's upload).
    void releasePixels() { std::vector<uint8_t>().swap(pixels_); }

    // Nearest-neighbour sampling instead of smoothing; backends apply it to their upload.
    void setNearestFilter(bool nearest) { nearest_ = nearest; }
    bool nearestFilter() const { return nearest_; }

    // Opaque per-backend data (an uploaded texture), owned by the texture.
    struct BackendData {
        virtual ~BackendData() = default;
    };
    BackendData* backendData() const { return backendData_.get(); }
    void setBackendData(std::unique_ptr<BackendData> data) { backendData_ = std::move(data); }

    bool init(std::string key, int width, int height, std::vector<uint8_t> pixels);

  private:
    std::string key_;
    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
    float pixelsPerUnit_ = 1;
    float reduction_ = 1;
    Size contentSize_;
    bool nearest_ = false;
    std::unique_ptr<BackendData> backendData_;
};

} // namespace px
