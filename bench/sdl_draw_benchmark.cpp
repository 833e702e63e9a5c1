// The engine's renderer against what a plain SDL game does for the same screen: SDL_RenderCopyF for every
// upright sprite (tint, fade and blend set per sprite), SDL_RenderGeometry only for a turned one,
// SDL_RenderFillRectF for solid layers. Two scenes: 400 sprites from two atlases (one in four turned), and
// a board at play (a held link, then the booster chain it sets off), recorded frame by frame from the
// real game. Then the menu and a board at rest with a pulsing booster: the kept picture, redrawn only where
// it changed, against drawing each frame whole. On SDL's software renderer and on its OpenGL renderer (a
// hidden window; skipped without a display). Engine and bare loop run in alternating blocks of frames, in
// process CPU time (a GL driver's threads included); each repetition's engine / bare ratio is reported as
// min, median and max. Usage: sdl_draw_bench [REPETITIONS [FRAMES_PER_BLOCK]]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <SDL.h>

#include "board/fruit_mode.h"
#include "board/game_scene.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/scene/sprite_frame.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_kept_frame.h"
#include "platform/sdl/sdl_quad_renderer.h"
#include "tools/sim/script_parser.h"
#include "tools/sim/sim_session.h"

namespace {

constexpr int kSprites = 400;
constexpr int kAtlasSide = 256;
constexpr int kCell = 64;
constexpr double kTarget = 1.2;
// A screen at rest but for a small animation, against drawing it whole each frame.
constexpr double kRestTarget = 0.25;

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

// A scene's frames as the engine lists them, with the director that maps them to pixels.
struct Frames {
    std::string name;
    std::vector<px::DrawList> lists;
    const px::Director* director = nullptr;
};

// 400 sprites scattered at fixed places, scaled and faded; one in four turned. Made on the engine that
// runs (one engine at a time), after the board's frames were recorded.
class SpriteScene {
  public:
    SpriteScene() {
        px::Director& director = px::director();
        px::Scene* scene = px::Scene::create();
        atlases_[0] = makeAtlas("a", 40), atlases_[1] = makeAtlas("b", 220);
        unsigned seed = 12345; // a fixed scatter, the same every run
        const auto next = [&seed](int range) {
            return int((seed = seed * 1103515245u + 12345u) >> 8) % range;
        };
        for (int i = 0; i < kSprites; ++i) {
            const int cell = next(16);
            px::SpriteFrame* frame = px::SpriteFrame::create(
                atlases_[i < kSprites / 2 ? 0 : 1].get(),
                {{float(cell % 4 * kCell), float(cell / 4 * kCell)}, {float(kCell), float(kCell)}});
            px::Sprite* sprite = px::Sprite::createWithSpriteFrame(frame);
            sprite->setPosition(float(next(480)), float(next(800)));
            if (i % 4 == 0) sprite->setRotation(float(1 + next(359)));
            sprite->setScale(0.6f + float(next(80)) / 100);
            sprite->setOpacity(uint8_t(155 + next(100)));
            scene->addChild(sprite);
        }
        director.replaceScene(scene);
        px::engine().loop().runOneFrame();
        frames_ = {"sprites", {director.buildDrawList()}, &director};
    }
    const Frames& frames() const { return frames_; }

  private:
    px::RefPtr<px::Texture> atlases_[2];
    Frames frames_;
};

// Level 7 with boosters placed in a column of one kind: the link held over it, then let go.
class BoardScene {
  public:
    BoardScene() {
        sim::SimOptions options;
        options.contentDir = POMELIX_CONTENT_DIR;
        options.seed = 7;
        session_ = std::make_unique<sim::SimSession>(options, dumps_);
        for (const char* line : {"set PomelixCurrentLevel 7", "start game", "settle", "piece 3,1 1 0",
                                 "piece 3,2 1 1", "piece 3,3 1 2", "piece 3,4 1 3", "piece 4,2 6 1",
                                 "piece 2,3 6 2", "wait 0.5", "down 3,1", "move 3,2", "move 3,3", "move 3,4"})
            run(line);
        const px::Director& director = session_->engine().director();
        held_ = {"held link", record(60), &director};
        run("up");
        chain_ = {"booster chain", record(150), &director};
        // Screens at rest but for a small animation: the menu's breathing Play button, and level 1 at rest
        // with a pulsing line booster.
        for (const char* line : {"start menu", "wait 1"})
            run(line);
        menu_ = {"menu at rest", record(120), &director};
        for (const char* line : {"set PomelixCurrentLevel 1", "start game", "settle"})
            run(line);
        auto* board = dynamic_cast<GameScene*>(director.getRunningScene()->getChildren().front().get());
        if (board && board->pieces[2][2]) board->pieces[2][2]->SetDaoJu(DaoJuHeng, false);
        run("wait 1");
        rest_ = {"board at rest", record(120), &director};
    }
    const Frames& held() const { return held_; }
    const Frames& chain() const { return chain_; }
    const Frames& menu() const { return menu_; }
    const Frames& rest() const { return rest_; }

  private:
    void run(const std::string& line) {
        const sim::ParsedLine parsed = sim::parseLine(line, 1);
        if (!parsed.command || session_->run(*parsed.command))
            std::fprintf(stderr, "board scene: \"%s\" did not run\n", line.c_str());
    }
    std::vector<px::DrawList> record(int frames) {
        std::vector<px::DrawList> lists;
        for (int i = 0; i < frames; ++i) {
            run("wait 0.0167");
            lists.push_back(session_->engine().director().getDrawList());
            // Kept alive after the board scene has gone.
            for (const px::DrawQuad& q : lists.back().quads())
                if (q.texture) textures_.try_emplace(q.texture, const_cast<px::Texture*>(q.texture));
        }
        return lists;
    }

    std::map<const px::Texture*, px::RefPtr<px::Texture>> textures_;
    std::ostringstream dumps_;
    std::unique_ptr<sim::SimSession> session_;
    Frames held_, chain_, menu_, rest_;
};

bool upright(const px::DrawQuad& q) {
    const auto& v = q.vertices;
    return v[0].position.y == v[1].position.y && v[1].position.x == v[2].position.x &&
           v[2].position.y == v[3].position.y && v[3].position.x == v[0].position.x &&
           v[0].uv.y == v[1].uv.y && v[1].uv.x == v[2].uv.x;
}

SDL_BlendMode sdlBlend(px::BlendMode mode) {
    return mode == px::BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

// One SDL renderer with the engine's renderer on it, and the bare loop's own textures.
class Target {
  public:
    Target(std::string name, SDL_Renderer* renderer, bool finishGl)
        : name_(std::move(name)), renderer_(renderer), quads_(renderer) {
        if (finishGl) glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }

    const std::string& name() const { return name_; }

    void engineFrame(const px::DrawList& list, const px::PixelMapping& mapping) {
        quads_.draw(list, mapping);
        finish();
    }

    // What the window does: only the changed areas drawn into the kept picture, then the picture shown.
    void keptFrame(const px::DrawList& list, const px::PixelMapping& mapping) {
        if (kept_.update(list, mapping)) kept_.show();
        finish();
    }

    // What a game on plain SDL draws for the same sprites: a copy per upright sprite, geometry per turned.
    void bareFrame(const px::DrawList& list, const px::PixelMapping& mapping) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        for (const px::DrawQuad& q : list.quads()) {
            const px::Vec2 a = mapping.toPixel(q.vertices[3].position); // top-left
            const px::Vec2 b = mapping.toPixel(q.vertices[1].position); // bottom-right
            if (!q.texture) {
                SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(q.blend));
                SDL_SetRenderDrawColor(renderer_, q.color.r, q.color.g, q.color.b, q.color.a);
                const SDL_FRect rect{a.x, a.y, b.x - a.x, b.y - a.y};
                SDL_RenderFillRectF(renderer_, &rect);
                continue;
            }
            SDL_Texture* texture = textureOf(*q.texture);
            if (!texture) continue;
            SDL_SetTextureBlendMode(texture, sdlBlend(q.blend));
            if (upright(q)) {
                SDL_SetTextureColorMod(texture, q.color.r, q.color.g, q.color.b);
                SDL_SetTextureAlphaMod(texture, q.color.a);
                const float w = float(q.texture->width()), h = float(q.texture->height());
                const float u0 = std::min(q.vertices[3].uv.x, q.vertices[1].uv.x);
                const float v0 = std::min(q.vertices[3].uv.y, q.vertices[1].uv.y);
                const SDL_Rect src{int(std::lround(u0 * w)), int(std::lround(v0 * h)),
                                   int(std::lround(std::abs(q.vertices[1].uv.x - q.vertices[3].uv.x) * w)),
                                   int(std::lround(std::abs(q.vertices[1].uv.y - q.vertices[3].uv.y) * h))};
                const int flip = (q.vertices[3].uv.x > q.vertices[1].uv.x ? SDL_FLIP_HORIZONTAL : 0) |
                                 (q.vertices[3].uv.y > q.vertices[1].uv.y ? SDL_FLIP_VERTICAL : 0);
                const SDL_FRect dst{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                                    std::abs(b.y - a.y)};
                if (flip)
                    SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0, nullptr, SDL_RendererFlip(flip));
                else
                    SDL_RenderCopyF(renderer_, texture, &src, &dst);
                continue;
            }
            SDL_Vertex vertices[4];
            for (int i = 0; i < 4; ++i) {
                const px::Vec2 p = mapping.toPixel(q.vertices[i].position);
                vertices[i] = {{p.x, p.y},
                               {q.color.r, q.color.g, q.color.b, q.color.a},
                               {q.vertices[i].uv.x, q.vertices[i].uv.y}};
            }
            static constexpr int kCorners[6] = {3, 2, 1, 3, 1, 0};
            SDL_RenderGeometry(renderer_, texture, vertices, 4, kCorners, 6);
        }
        finish();
    }

  private:
    SDL_Texture* textureOf(const px::Texture& texture) {
        auto [it, fresh] = bare_.try_emplace(&texture);
        if (fresh && texture.pixels().size() >= size_t(texture.width()) * size_t(texture.height()) * 4) {
            it->second.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                               texture.width(), texture.height()));
            SDL_UpdateTexture(it->second.get(), nullptr, texture.pixels().data(), texture.width() * 4);
            // The engine's filtering, so both loops sample alike.
            SDL_SetTextureScaleMode(it->second.get(),
                                    texture.nearestFilter() ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        }
        return it->second.get();
    }

    // The frame counts as done when the renderer has drawn it, not when its commands are queued.
    void finish() {
        SDL_RenderFlush(renderer_);
        if (glFinish_) glFinish_();
    }

    std::string name_;
    SDL_Renderer* renderer_;
    void (*glFinish_)() = nullptr;
    std::map<const px::Texture*, px::SdlTexturePtr> bare_; // declared before quads_: both die first
    px::SdlQuadRenderer quads_;
    px::SdlKeptFrame kept_{renderer_, quads_};
};

double quantile(std::vector<double> values, double q) {
    std::sort(values.begin(), values.end());
    const double at = q * double(values.size() - 1);
    const size_t low = size_t(at);
    const size_t high = std::min(low + 1, values.size() - 1);
    return values[low] + (values[high] - values[low]) * (at - double(low));
}

// CPU seconds per frame over `count` frames of the scene, from frame `first` on, in a loop.
double perFrame(const Frames& frames, size_t& next, int count,
                const std::function<void(const px::DrawList&)>& draw) {
    const double start = cpuSeconds();
    for (int i = 0; i < count; ++i)
        draw(frames.lists[next++ % frames.lists.size()]);
    return (cpuSeconds() - start) / count;
}

using DrawFn = std::function<void(const px::DrawList&)>;

// Alternating blocks, the order swapped every repetition so that a drift of the machine hits both alike.
bool compare(const std::string& target, const Frames& frames, int repetitions, int count,
             const char* oursName, const DrawFn& ours, const char* theirsName, const DrawFn& theirs,
             double limit) {
    for (const px::DrawList& list : frames.lists) // uploads, caches and the driver's first-use work
        ours(list), theirs(list);
    std::vector<double> ratios, engine, bare;
    size_t oursAt = 0, theirsAt = 0;
    for (int r = 0; r < repetitions; ++r) {
        double e = 0, b = 0;
        if (r % 2 == 0)
            e = perFrame(frames, oursAt, count, ours), b = perFrame(frames, theirsAt, count, theirs);
        else
            b = perFrame(frames, theirsAt, count, theirs), e = perFrame(frames, oursAt, count, ours);
        engine.push_back(e * 1e3), bare.push_back(b * 1e3), ratios.push_back(e / b);
    }
    // The slowest single frame of the scene, each drawn once by itself.
    double slowest = 0;
    for (const px::DrawList& list : frames.lists) {
        const double start = cpuSeconds();
        ours(list);
        slowest = std::max(slowest, cpuSeconds() - start);
    }
    const double median = quantile(ratios, 0.5);
    std::printf("%-9s %-13s %s min %6.2f median %6.2f ms/frame (slowest frame %6.2f), %s min %6.2f "
                "median %6.2f ms/frame\n",
                target.c_str(), frames.name.c_str(), oursName, quantile(engine, 0), quantile(engine, 0.5),
                slowest * 1e3, theirsName, quantile(bare, 0), quantile(bare, 0.5));
    std::printf("%-9s %-13s %s / %s over %d interleaved repetitions of %d frames: min %.3f  median "
                "%.3f  max %.3f  (target: median at most %.2f) %s\n",
                target.c_str(), frames.name.c_str(), oursName, theirsName, repetitions, count,
                quantile(ratios, 0), median, quantile(ratios, 1), limit, median <= limit ? "ok" : "OVER");
    return median <= limit;
}

// The engine against the bare loop on the screens at play; at rest, the kept picture against drawing
// every frame whole.
bool compareAll(Target& target, const BoardScene& board, const SpriteScene& sprites, int repetitions,
                int count) {
    bool within = true;
    for (const Frames* frames : {&sprites.frames(), &board.held(), &board.chain()}) {
        const px::PixelMapping mapping = px::PixelMapping::of(*frames->director);
        within &= compare(
            target.name(), *frames, repetitions, count, "engine",
            [&](const px::DrawList& l) { target.engineFrame(l, mapping); }, "bare",
            [&](const px::DrawList& l) { target.bareFrame(l, mapping); }, kTarget);
    }
    for (const Frames* frames : {&board.menu(), &board.rest()}) {
        const px::PixelMapping mapping = px::PixelMapping::of(*frames->director);
        within &= compare(
            target.name(), *frames, repetitions, count, "kept",
            [&](const px::DrawList& l) { target.keptFrame(l, mapping); }, "whole",
            [&](const px::DrawList& l) { target.engineFrame(l, mapping); }, kRestTarget);
    }
    return within;
}

} // namespace

int main(int argc, char** argv) {
    const int repetitions = argc > 1 ? std::max(1, std::atoi(argv[1])) : 7;
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 40;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) SDL_Init(0); // the software renderer needs no display
    px::setLogEcho(false);
    bool allWithin = true;
    {
        BoardScene board;
        SpriteScene sprites;
        {
            px::SdlSurfacePtr surface(
                SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32));
            px::SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(surface.get()));
            Target software("software", renderer.get(), false);
            allWithin &= compareAll(software, board, sprites, repetitions, count);
        }
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
        px::SdlWindowPtr window(
            SDL_CreateWindow("bench", 0, 0, 480, 800, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL));
        px::SdlRendererPtr gl(window ? SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_ACCELERATED)
                                     : nullptr);
        SDL_RendererInfo info{};
        if (gl && SDL_GetRendererInfo(gl.get(), &info) == 0 && std::string(info.name) == "opengl") {
            Target opengl("opengl", gl.get(), true);
            allWithin &= compareAll(opengl, board, sprites, repetitions, count);
        } else {
            std::printf(
                "opengl    skipped: no OpenGL renderer here (%s); run under a display, e.g. xvfb-run\n",
                SDL_GetError());
        }
    }
    SDL_Quit();
    return allWithin ? 0 : 1;
}
