// The SDL textures one renderer made from engine textures: uploaded once, their filtering kept up to date.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/render/texture.h"
#include "platform/sdl/sdl_handles.h"

namespace px {

class SdlTextureSlot;

// Owned by one renderer and destroyed before it; an engine texture that dies first takes its SDL texture
// with it through the slot in its backend data.
class SdlTextureStore : public std::enable_shared_from_this<SdlTextureStore> {
  public:
    // ReleasePixels: the decoded copy is freed after a successful upload, for a renderer that draws every
    // frame there is (the window); screenshot renderers keep it, as they upload again each time.
    enum class AfterUpload { KeepPixels, ReleasePixels };
    SdlTextureStore(SDL_Renderer* renderer, AfterUpload afterUpload)
        : renderer_(renderer), afterUpload_(afterUpload) {}
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // nullptr when the texture cannot be made (logged once).
    SDL_Texture* get(const Texture& texture);
    size_t size() const { return uploads_.size(); }

  private:
    friend class SdlTextureSlot;
    struct Upload {
        SdlTexturePtr texture;
        bool nearest = false;
    };
    void forget(const SdlTextureSlot* slot) { uploads_.erase(slot); }
    SdlTexturePtr upload(const Texture& texture) const;

    SDL_Renderer* renderer_;
    AfterUpload afterUpload_;
    std::unordered_map<const SdlTextureSlot*, Upload> uploads_;
};

// Lives in Texture::backendData: the stores holding an upload of that texture.
class SdlTextureSlot final : public Texture::BackendData {
  public:
    ~SdlTextureSlot() override;
    void addStore(const std::shared_ptr<SdlTextureStore>& store);

  private:
    std::vector<std::weak_ptr<SdlTextureStore>> stores_;
};

} // namespace px
