// The cost of one frame's action and scheduler updates, and of the draw list, for a busy scene of 500
// sprites.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/actions/action_manager.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/app/frame_loop.h"
#include "platform/app/scheduler.h"
#include "platform/headless/headless_backend.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"

namespace {

// Times the per-frame work of one shared scene in three ways: actions and timers alone, the draw
// list alone, and a whole frame. Each benchmark builds its own BusyScene before its timed loop, so
// engine set-up and the first frame stay out of the result. Counters are read after the loop and
// tell how much work the times stand for.
constexpr int kNodes = 500;
constexpr float kFrame = 1.0f / 60;

px::EngineOptions headless() {
    px::EngineOptions options;
    options.contentRoot = ".";
    options.backend = std::make_unique<px::HeadlessBackend>();
    return options;
}

// A headless engine running a scene of kNodes sprites on four textures, each moving, scaling and fading
// for ever, every fifth one with a 0.2 s timer as well.
struct BusyScene {
    // The engine member is built before this body runs, so it exists when textures, scene and
    // sprites are made.
    BusyScene() : engine(headless()) {
        std::vector<px::RefPtr<px::Texture>> textures;
        for (int i = 0; i < 4; ++i)
            textures.emplace_back(
                px::Texture::create(std::to_string(i), 8, 8, std::vector<uint8_t>(8 * 8 * 4)));
        px::Scene* scene = px::Scene::create();
        for (int i = 0; i < kNodes; ++i) {
            // Texture changes every 25 indices while z cycles through 0, 1 and 2, so each z value
            // gets only eight or nine sprites from a run of one texture.
            px::Sprite* sprite =
                px::Sprite::createWithTexture(textures[size_t(i / 25) % textures.size()].get());
            sprite->setPosition(float(i % 9) * 60, float(i / 9) * 14);
            scene->addChild(sprite, i % 3);
            // One cycle lasts 1.8 s and undoes its own move, scale and fade, so the sprites don't
            // drift however many iterations run.
            sprite->runAction(px::RepeatForever::create(
                px::Sequence::create({px::MoveBy::create(0.4f, {30, 0}), px::ScaleTo::create(0.3f, 1.2f),
                                      px::FadeTo::create(0.2f, 128), px::MoveBy::create(0.4f, {-30, 0}),
                                      px::ScaleTo::create(0.3f, 1), px::FadeTo::create(0.2f, 255)})));
            // 100 of the 500 sprites get a timer; its empty callback leaves only the scheduler's
            // own cost.
            if (i % 5 == 0)
                sprite->schedule(
                    "tick", [](float) {}, 0.2f);
        }
        engine.director().runWithScene(scene);
        engine.loop().runOneFrame();
    }
    px::Engine engine;
};

void ActionsAndSchedulesOneFrame(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state) {
        // Each iteration advances by a fixed 1/60 s, whatever time it really took.
        busy.engine.actions().beginFrame();
        busy.engine.actions().update(kFrame);
        busy.engine.scheduler().update(kFrame);
    }
    state.counters["actions"] = double(busy.engine.actions().size());
}
BENCHMARK(ActionsAndSchedulesOneFrame)->Unit(benchmark::kMicrosecond);

void BuildDrawList(benchmark::State& state) {
    BusyScene busy;
    // Nothing advances the scene here, so every build sees the same sprites; DoNotOptimize keeps
    // the result from being discarded.
    for (auto _ : state)
        benchmark::DoNotOptimize(busy.engine.director().buildDrawList().size());
    state.counters["quads"] = double(busy.engine.director().getDrawList().size());
    state.counters["batches"] = double(busy.engine.director().getDrawList().batchCount());
}
BENCHMARK(BuildDrawList)->Unit(benchmark::kMicrosecond);

void WholeFrame(benchmark::State& state) {
    BusyScene busy;
    for (auto _ : state)
        busy.engine.loop().runOneFrame();
}
BENCHMARK(WholeFrame)->Unit(benchmark::kMicrosecond);

} // namespace
