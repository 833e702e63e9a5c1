// Decoded pictures by file name, loaded at once or on a worker thread with completions on the main thread.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/ref.h"
#include "platform/render/texture.h"
#include "platform/resources/picture_set.h"

namespace px {

class ContentFiles;

class TextureCache {
  public:
    // deterministic: each frame delivers exactly the oldest pending load (waiting for its decode), so
    // virtual time never depends on disk speed; otherwise every finished load, still in request order.
    TextureCache(const ContentFiles& content, bool deterministic);
    ~TextureCache();

    // nullptr (and one log line) when the file is missing or not a picture.
    Texture* addImage(const std::string& file);
    // The call-back runs on the main thread during a later frame, in request order; with nullptr on failure.
    void addImageAsync(const std::string& file, std::function<void(Texture*)> done);
    // The content set pictures are read from, chosen at start-up before anything is loaded; the base set
    // until then.
    void usePictureSet(PictureSet set);
    const PictureSet& pictureSet() const;
    Texture* getTextureForKey(const std::string& file) const;
    // Every cached texture, and how many were ever stored (a view that uploads ahead of drawing looks
    // again when the count moves).
    void forEachTexture(const std::function<void(Texture&)>& visit) const;
    uint64_t storedCount() const;
    void removeAllTextures();
    size_t pendingLoads() const;
    // Called by the director at the start of every frame.
    void deliverCompletedLoads();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace px
