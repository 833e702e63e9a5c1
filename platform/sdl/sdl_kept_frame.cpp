// Redrawing the changed areas of a kept picture, and putting it on the screen.
#include "platform/sdl/sdl_kept_frame.h"

#include "platform/core/log.h"
#include "platform/render/draw_damage.h"

namespace px {

// Each update compares the new draw list with the one last drawn and repaints a target texture
// whole or in parts; show then copies that texture to the window. The list, mapping and size of
// the last update decide how much is repainted. An event watch flags lost contents, and the
// registered pointer to this object is why the destructor must remove it. Once a target cannot be
// made or bound, update keeps returning false.
SdlKeptFrame::SdlKeptFrame(SDL_Renderer* renderer, SdlQuadRenderer& quads)
    : renderer_(renderer), quads_(quads) {
    SDL_AddEventWatch(&SdlKeptFrame::watchEvents, this);
}

SdlKeptFrame::~SdlKeptFrame() {
    SDL_DelEventWatch(&SdlKeptFrame::watchEvents, this);
}

// SDL may call this on whichever thread posts the event, so it only sets the atomic flag; the next
// update does the redrawing.
int SdlKeptFrame::watchEvents(void* self, SDL_Event* event) {
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET)
        static_cast<SdlKeptFrame*>(self)->lost_ = true;
    return 0;
}

bool SdlKeptFrame::makeTarget(int width, int height) {
    target_.reset();
    // The window's own format, so that showing the picture is a plain copy.
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    Uint32 format = window ? SDL_GetWindowPixelFormat(window) : Uint32(SDL_PIXELFORMAT_UNKNOWN);
    if (format == SDL_PIXELFORMAT_UNKNOWN) format = SDL_PIXELFORMAT_ARGB8888;
    target_.reset(SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target_)
        target_.reset(
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target_) {
        log("No %d x %d picture to keep between frames, every frame is drawn whole: %s", width, height,
            SDL_GetError());
        unsupported_ = true;
        return false;
    }
    // Showing must overwrite the window's pixels, whatever alpha the drawing left in the texture.
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    width_ = width;
    height_ = height;
    return true;
}

bool SdlKeptFrame::update(const DrawList& list, const PixelMapping& mapping) {
    drawnPixels_ = 0;
    if (unsupported_ || !SDL_RenderTargetSupported(renderer_)) return false;
    int width = 0, height = 0;
    // With a texture bound, SDL would report that texture's size instead of the window's.
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    // The exchange stands first so that short-circuiting cannot skip clearing the flag.
    bool whole = lost_.exchange(false) || !target_ || width != width_ || height != height_ ||
                 !(mapping == lastMapping_);
    if ((!target_ || width != width_ || height != height_) && !makeTarget(width, height)) return false;
    if (SDL_SetRenderTarget(renderer_, target_.get()) != 0) {
        log("Cannot draw into the kept picture, every frame is drawn whole: %s", SDL_GetError());
        unsupported_ = true;
        return false;
    }
    std::vector<SDL_Rect> areas;
    if (!whole) {
        const SDL_Rect frame{0, 0, width, height};
        long changed = 0;
        for (const Rect& area : changedAreas(last_, list)) {
            areas.push_back(mapping.coveringPixels(area));
            SDL_Rect shown{};
            if (SDL_IntersectRect(&areas.back(), &frame, &shown)) changed += long(shown.w) * shown.h;
        }
        // A new screen changes most of the frame: drawn whole, once, rather than area by area.
        whole = 2 * changed >= long(width) * height;
    }
    if (whole) {
        quads_.draw(list, mapping);
        drawnPixels_ = long(width) * height;
    } else if (!areas.empty()) {
        drawnPixels_ = quads_.drawAreas(list, mapping, areas);
    }
    SDL_SetRenderTarget(renderer_, nullptr);
    // The baseline for the next comparison, so it must match what the texture now holds.
    last_ = list;
    lastMapping_ = mapping;
    return true;
}

// Needs a preceding update that returned true, which leaves the window as the render target.
void SdlKeptFrame::show() {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderCopy(renderer_, target_.get(), nullptr, nullptr);
}

} // namespace px
