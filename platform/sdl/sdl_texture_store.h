// The SDL textures one renderer made from engine textures, uploaded on first use and on every change.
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
    explicit SdlTextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // nullptr when the texture cannot be made (logged once per revision).
    SDL_Texture* get(const Texture& texture);
    size_t size() const { return uploads_.size(); }

  private:
    friend class SdlTextureSlot;
    struct Upload {
        SdlTexturePtr texture;
        uint32_t revision = 0;
    };
    void forget(const SdlTextureSlot* slot) { uploads_.erase(slot); }
    SdlTexturePtr upload(const Texture& texture) const;

    SDL_Renderer* renderer_;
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
