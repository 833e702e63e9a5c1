// What bringing back a sheet that left the texture memory costs: decoding its file again and uploading it
// to SDL's software renderer, for the largest sheet (the dialogs') of the base and the twice-as-large set.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/core/log.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"
#include "platform/sdl/sdl_texture_store.h"
#include "support/headless_game.h"

namespace {

void reloadSheet(benchmark::State& state, const std::string& folder) {
    px::testing::HeadlessGame game;
    px::setLogEcho(false);
    px::ContentFiles content(POMELIX_CONTENT_DIR);
    px::TextureCache cache(content, true);
    if (!folder.empty()) cache.usePictureSet(*px::PictureSet::read(content, folder));
    px::Texture* sheet = cache.addImage("dlg.png");
    px::SdlSurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGBA32));
    px::SdlRendererPtr renderer(SDL_CreateSoftwareRenderer(target.get()));
    auto store = std::make_shared<px::SdlTextureStore>(renderer.get(),
                                                       px::SdlTextureStore::AfterUpload::ReleasePixels);
    if (!sheet || !store->get(*sheet)) {
        state.SkipWithError("no sheet to reload");
        return;
    }
    for (auto _ : state) {
        store->evict(*sheet);
        benchmark::DoNotOptimize(store->get(*sheet));
    }
    state.counters["texels"] = double(sheet->width()) * sheet->height();
}

void minimum(benchmark::internal::Benchmark* bench) {
    bench->Unit(benchmark::kMillisecond)
        ->Repetitions(5)
        ->ComputeStatistics(
            "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK_CAPTURE(reloadSheet, dlg_1x, std::string())->Apply(minimum);
BENCHMARK_CAPTURE(reloadSheet, dlg_2x, std::string("2x"))->Apply(minimum);

} // namespace
