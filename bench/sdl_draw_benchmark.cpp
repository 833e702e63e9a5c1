// One frame of 400 sprites from two atlases, drawn through the engine (scene graph, draw list, batching
// renderer) and as the same quads handed to SDL_RenderGeometry by a bare loop, on SDL's software renderer
// and on its OpenGL renderer (a hidden window; skipped without a display). Both loops use the same
// texture filtering and blending. The two are timed in alternating blocks of frames, in process CPU time
// (a GL driver's worker threads included), and the engine / bare ratio of each repetition is reported as
// min, median and max. Usage: sdl_draw_bench [REPETITIONS [FRAMES_PER_BLOCK]]
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/headless/headless_backend.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_frame.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_quad_renderer.h"

namespace {

constexpr int kSprites = 400;
constexpr int kAtlasSide = 256;
constexpr int kCell = 64;
constexpr double kTarget = 1.1;

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

// Round pieces with transparent corners in a 4 x 4 grid, tinted per atlas.
px::Texture* makeAtlas(const std::string& key, uint8_t blue) {
    std::vector<uint8_t> pixels(size_t(kAtlasSide) * kAtlasSide * 4);
    for (int y = 0; y < kAtlasSide; ++y)
        for (int x = 0; x < kAtlasSide; ++x) {
            uint8_t* p = &pixels[(size_t(y) * kAtlasSide + size_t(x)) * 4];
            const float dx = float(x % kCell) - 31.5f, dy = float(y % kCell) - 31.5f;
            p[0] = uint8_t(x), p[1] = uint8_t(y), p[2] = blue, p[3] = dx * dx + dy * dy < 900 ? 255 : 0;
        }
    return px::Texture::create(key, kAtlasSide, kAtlasSide, std::move(pixels));
}

// The engine with its scene of sprites; the same for every renderer.
struct SpriteScene {
    std::unique_ptr<px::Engine> engine;

    SpriteScene() {
        px::EngineOptions options;
        options.backend = std::make_unique<px::HeadlessBackend>(px::Size{480, 800});
        engine = std::make_unique<px::Engine>(std::move(options));
        px::Director& director = engine->director();
        director.setView(engine->backend().createView("bench"));
        director.setDesignResolution({480, 800}, px::FitPolicy::ShowAll);
        px::Scene* scene = px::Scene::create();
        px::Texture* atlases[2] = {makeAtlas("a", 40), makeAtlas("b", 220)};
        unsigned seed = 12345; // a fixed scatter, the same every run
        const auto next = [&seed](int range) {
            return int((seed = seed * 1103515245u + 12345u) >> 8) % range;
        };
        for (int i = 0; i < kSprites; ++i) {
            const int cell = next(16);
            px::SpriteFrame* frame = px::SpriteFrame::create(
                atlases[i < kSprites / 2 ? 0 : 1],
                {{float(cell % 4 * kCell), float(cell / 4 * kCell)}, {float(kCell), float(kCell)}});
            px::Sprite* sprite = px::Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(float(next(480)), float(next(800)));
            sprite->setRotation(float(next(360)));
            sprite->setScale(0.6f + float(next(80)) / 100);
            sprite->setOpacity(uint8_t(155 + next(100)));
            scene->addChild(sprite);
        }
        director.runWithScene(scene);
        engine->loop().runOneFrame();
    }
};

// One SDL renderer with the engine's batching renderer on it and the bare loop's own uploads and vertices.
class Target {
  public:
    Target(std::string name, SDL_Renderer* renderer, bool finishGl)
        : name_(std::move(name)), renderer_(renderer) {
        if (finishGl) glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    ~Target() {
        quads_.reset();
        bareTextures_.clear();
    }

    const std::string& name() const { return name_; }

    void prepare(px::Director& director) {
        quads_ = std::make_unique<px::SdlQuadRenderer>(renderer_);
        const px::DrawList& list = director.buildDrawList();
        const px::PixelMapping mapping = px::PixelMapping::of(director);
        std::map<const px::Texture*, size_t> runOf;
        for (const px::DrawQuad& q : list.quads()) {
            auto [it, fresh] = runOf.emplace(q.texture, runOf.size());
            if (fresh) {
                bareTextures_.emplace_back(SDL_CreateTexture(
                    renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kAtlasSide, kAtlasSide));
                SDL_Texture* t = bareTextures_.back().get();
                SDL_UpdateTexture(t, nullptr, q.texture->pixels().data(), kAtlasSide * 4);
                SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
                // The engine's filtering, so both loops sample alike.
                SDL_SetTextureScaleMode(t, q.texture->nearestFilter() ? SDL_ScaleModeNearest
                                                                      : SDL_ScaleModeLinear);
                bareVertices_.emplace_back();
                bareIndices_.emplace_back();
            }
            auto& vertices = bareVertices_[it->second];
            const int base = int(vertices.size());
            for (const px::DrawVertex& v : q.vertices) {
                const px::Vec2 p = mapping.toPixel(v.position);
                vertices.push_back(
                    {{p.x, p.y}, {q.color.r, q.color.g, q.color.b, q.color.a}, {v.uv.x, v.uv.y}});
            }
            for (int corner : {0, 1, 2, 0, 2, 3})
                bareIndices_[it->second].push_back(base + corner);
        }
    }

    void engineFrame(px::Director& director) {
        quads_->draw(director.buildDrawList(), px::PixelMapping::of(director));
        finish();
    }

    void bareFrame() {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (size_t run = 0; run < bareTextures_.size(); ++run)
            SDL_RenderGeometry(renderer_, bareTextures_[run].get(), bareVertices_[run].data(),
                               int(bareVertices_[run].size()), bareIndices_[run].data(),
                               int(bareIndices_[run].size()));
        finish();
    }

    size_t engineDrawCalls() const { return quads_->lastDrawCalls(); }
    size_t bareDrawCalls() const { return bareTextures_.size(); }

  private:
    // The frame counts as done when the renderer has drawn it, not when its commands are queued.
    void finish() {
        SDL_RenderFlush(renderer_);
        if (glFinish_) glFinish_();
    }

    std::string name_;
    SDL_Renderer* renderer_;
    void (*glFinish_)() = nullptr;
    std::unique_ptr<px::SdlQuadRenderer> quads_;
    std::vector<px::SdlTexturePtr> bareTextures_;
    std::vector<std::vector<SDL_Vertex>> bareVertices_;
    std::vector<std::vector<int>> bareIndices_;
};

template <class Frame> double cpuPerFrame(int frames, Frame&& frame) {
    const double start = cpuSeconds();
    for (int i = 0; i < frames; ++i)
        frame();
    return (cpuSeconds() - start) / frames;
}

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t low = size_t(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

// Alternating blocks, the order swapped every repetition so that a drift of the machine hits both alike.
bool compare(Target& target, px::Director& director, int repetitions, int frames) {
    target.prepare(director);
    for (int i = 0; i < 20; ++i) // uploads, caches and the driver's first-use work
        target.engineFrame(director), target.bareFrame();
    std::vector<double> ratios, engine, bare;
    for (int r = 0; r < repetitions; ++r) {
        const auto ours = [&] { return cpuPerFrame(frames, [&] { target.engineFrame(director); }); };
        const auto theirs = [&] { return cpuPerFrame(frames, [&] { target.bareFrame(); }); };
        double e = 0, b = 0;
        if (r % 2 == 0)
            e = ours(), b = theirs();
        else
            b = theirs(), e = ours();
        engine.push_back(e * 1e6), bare.push_back(b * 1e6), ratios.push_back(e / b);
    }
    const double median = quantile(ratios, 0.5);
    std::printf(
        "%-9s engine %8.1f us/frame, bare %8.1f us/frame (medians, CPU time); draw calls %zu vs %zu\n",
        target.name().c_str(), quantile(engine, 0.5), quantile(bare, 0.5), target.engineDrawCalls(),
        target.bareDrawCalls());
    std::printf(
        "%-9s engine / bare over %d interleaved repetitions of %d frames: min %.3f  median %.3f  max %.3f"
        "  (target: median at most %.1f) %s\n",
        target.name().c_str(), repetitions, frames, quantile(ratios, 0), median, quantile(ratios, 1), kTarget,
        median <= kTarget ? "ok" : "OVER");
    return median <= kTarget;
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int frames = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) SDL_Init(0); // the software renderer needs no display
    SpriteScene scene;
    px::Director& director = scene.engine->director();
    bool allWithin = true;
    {
        px::SdlSurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32));
        px::SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
        Target software("software", renderer.get(), false);
        allWithin &= compare(software, director, repetitions, frames);
    }
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    px::SdlWindowPtr window(SDL_CreateWindow("bench", 0, 0, 480, 800, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
    px::SdlRendererPtr gl(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED) : nullptr);
    SDL_RendererInfo info{};
    if (gl && SDL_GetRendererInfo(gl.get(), &info) == 0 && std::string(info.name) == "opengl") {
        Target opengl("opengl", gl.get(), true);
        allWithin &= compare(opengl, director, repetitions, frames);
    } else {
        std::printf("opengl    skipped: no OpenGL renderer here (%s); run under a display, e.g. xvfb-run\n",
                    SDL_GetError());
    }
    gl.reset();
    window.reset();
    scene.engine.reset();
    SDL_Quit();
    return allWithin ? 0 : 1;
}
