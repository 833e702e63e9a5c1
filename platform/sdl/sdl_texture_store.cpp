// Lazy upload of engine textures to SDL textures; a filter change only sets the scale mode.
#include "platform/sdl/sdl_texture_store.h"

#include <algorithm>

#include "platform/core/log.h"

namespace px {
namespace {

// Makes an SDL texture on first request and reuses it afterwards. get finds the texture's slot,
// creating it if needed, and uses its address as the key into uploads_; the slot in turn keeps
// weak references to the stores that hold an upload. When the slot dies it tells the living stores
// to forget it, so no entry outlasts its key.
SDL_ScaleMode scaleMode(bool nearest) {
    return nearest ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
}

} // namespace

SdlTextureStore::~SdlTextureStore() = default;

SDL_Texture* SdlTextureStore::get(const Texture& texture) {
    auto* slot = dynamic_cast<SdlTextureSlot*>(texture.backendData());
    if (!slot) {
        // The draw list hands out const textures; the upload bookkeeping is the backend's own.
        auto fresh = std::make_unique<SdlTextureSlot>();
        slot = fresh.get();
        const_cast<Texture&>(texture).setBackendData(std::move(fresh));
    }
    auto found = uploads_.find(slot);
    if (found == uploads_.end()) {
        slot->addStore(shared_from_this());
        // A failed upload is stored as a null entry, so later frames neither try it nor log it
        // again.
        found = uploads_.emplace(slot, Upload{upload(texture), texture.nearestFilter()}).first;
        if (found->second.texture && afterUpload_ == AfterUpload::ReleasePixels)
            const_cast<Texture&>(texture).releasePixels();
    }
    Upload& made = found->second;
    if (made.texture && made.nearest != texture.nearestFilter()) {
        made.nearest = texture.nearestFilter();
        SDL_SetTextureScaleMode(made.texture.get(), scaleMode(made.nearest));
    }
    return made.texture.get();
}

SdlTexturePtr SdlTextureStore::upload(const Texture& texture) const {
    const int w = texture.width(), h = texture.height();
    // Four bytes per pixel: 64 x 32 needs 8192. Widening to size_t before multiplying avoids int
    // overflow.
    if (w <= 0 || h <= 0 || texture.pixels().size() < size_t(w) * size_t(h) * 4) {
        log("%s: texture has no pixels to upload", texture.key().c_str());
        return nullptr;
    }
    SdlTexturePtr made(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h));
    if (!made || SDL_UpdateTexture(made.get(), nullptr, texture.pixels().data(), w * 4) != 0) {
        log("%s: texture upload failed: %s", texture.key().c_str(), SDL_GetError());
        return nullptr;
    }
    SDL_SetTextureScaleMode(made.get(), scaleMode(texture.nearestFilter()));
    return made;
}

SdlTextureSlot::~SdlTextureSlot() {
    for (const auto& weak : stores_)
        if (auto store = weak.lock()) store->forget(this);
}

void SdlTextureSlot::addStore(const std::shared_ptr<SdlTextureStore>& store) {
    // A store made for a single screenshot is gone by the next one; without this the list would
    // grow with each.
    std::erase_if(stores_, [](const auto& weak) { return weak.expired(); });
    stores_.push_back(store);
}

} // namespace px
