// One frame of 400 sprites from two atlases on the software renderer: through the engine (scene graph,
// draw list, batching renderer) and as the same quads handed to SDL_RenderGeometry by a bare loop.
// Prints the ratio of the two and the engine's draw calls per frame.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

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
constexpr const char* kEngineName = "engine: scene graph, draw list, batched SDL_RenderGeometry";
constexpr const char* kBareName = "bare: prebuilt vertices, one SDL_RenderGeometry per atlas";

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

struct Bench {
    std::unique_ptr<px::Engine> engine;
    px::SdlSurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32)};
    px::SdlRendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
    std::unique_ptr<px::SdlQuadRenderer> quads;
    // The bare loop's own uploads and vertices, one set per atlas.
    std::vector<px::SdlTexturePtr> bareTextures;
    std::vector<std::vector<SDL_Vertex>> bareVertices;
    std::vector<std::vector<int>> bareIndices;

    Bench() {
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
        px::engine().loop().runOneFrame();
        quads = std::make_unique<px::SdlQuadRenderer>(renderer.get());
        prepareBareLoop(director.buildDrawList(), px::PixelMapping::of(director));
    }

    ~Bench() {
        quads.reset();
        bareTextures.clear();
    }

    void prepareBareLoop(const px::DrawList& list, const px::PixelMapping& mapping) {
        std::map<const px::Texture*, size_t> runOf;
        for (const px::DrawQuad& q : list.quads()) {
            auto [it, fresh] = runOf.emplace(q.texture, runOf.size());
            if (fresh) {
                bareTextures.emplace_back(SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                                            SDL_TEXTUREACCESS_STATIC, kAtlasSide,
                                                            kAtlasSide));
                SDL_UpdateTexture(bareTextures.back().get(), nullptr, q.texture->pixels().data(),
                                  kAtlasSide * 4);
                SDL_SetTextureBlendMode(bareTextures.back().get(), SDL_BLENDMODE_BLEND);
                bareVertices.emplace_back();
                bareIndices.emplace_back();
            }
            auto& vertices = bareVertices[it->second];
            const int base = int(vertices.size());
            for (const px::DrawVertex& v : q.vertices) {
                const px::Vec2 p = mapping.toPixel(v.position);
                vertices.push_back(
                    {{p.x, p.y}, {q.color.r, q.color.g, q.color.b, q.color.a}, {v.uv.x, v.uv.y}});
            }
            for (int corner : {0, 1, 2, 0, 2, 3})
                bareIndices[it->second].push_back(base + corner);
        }
    }
};

void engineFrame(benchmark::State& state, Bench& bench) {
    px::Director& director = bench.engine->director();
    for (auto _ : state) {
        bench.quads->draw(director.buildDrawList(), px::PixelMapping::of(director));
        SDL_RenderFlush(bench.renderer.get());
    }
    state.counters["draw_calls"] = double(bench.quads->lastDrawCalls());
    state.counters["quads"] = double(director.getDrawList().size());
}

void bareFrame(benchmark::State& state, Bench& bench) {
    for (auto _ : state) {
        SDL_SetRenderDrawColor(bench.renderer.get(), 0, 0, 0, 255);
        SDL_RenderClear(bench.renderer.get());
        for (size_t run = 0; run < bench.bareTextures.size(); ++run)
            SDL_RenderGeometry(bench.renderer.get(), bench.bareTextures[run].get(),
                               bench.bareVertices[run].data(), int(bench.bareVertices[run].size()),
                               bench.bareIndices[run].data(), int(bench.bareIndices[run].size()));
        SDL_RenderFlush(bench.renderer.get());
    }
    state.counters["draw_calls"] = double(bench.bareTextures.size());
}

// Keeps each benchmark's time per frame for the closing comparison.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration)
                seconds[run.benchmark_name()] =
                    run.GetAdjustedRealTime() * benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    Bench bench;
    benchmark::RegisterBenchmark(kEngineName, [&bench](benchmark::State& s) {
        engineFrame(s, bench);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(kBareName, [&bench](benchmark::State& s) {
        bareFrame(s, bench);
    })->Unit(benchmark::kMicrosecond);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double ours = reporter.seconds[kEngineName], bare = reporter.seconds[kBareName];
    if (ours > 0 && bare > 0)
        std::printf(
            "engine / bare loop: %.3f (target at most 1.3); engine draw calls per frame: %zu (target 2)\n",
            ours / bare, bench.quads->lastDrawCalls());
    benchmark::Shutdown();
    return 0;
}
