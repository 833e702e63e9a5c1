// A headless engine over a scratch content folder, for the widget tests.
#include "widget_test.h"

#include <algorithm>
#include <fstream>

#include "platform/app/director.h"
#include "platform/app/frame_loop.h"
#include "platform/core/log.h"
#include "platform/headless/headless_backend.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/texture.h"
#include "platform/resources/sprite_frame_cache.h"

namespace {

// Builds a headless engine for each test over a temporary folder named after the suite and test,
// so that tests with different names don't share files. The constructor makes the folder, starts
// the engine on it and clears the log. Tests then write content or add frames, run a scene, step
// the loop and measure the draw list's quads as boxes. The destructor deletes the folder.
std::filesystem::path scratchFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = "pomelix-widgets-" + std::string(test->test_suite_name()) + "-" + test->name();
    std::replace(name.begin(), name.end(), '/', '_'); // parameterised tests have slashes in their names
    const auto folder = std::filesystem::temp_directory_path() / name;
    // A run that was killed never reached the destructor, so its leftovers are cleared first.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}

px::EngineOptions options(const std::filesystem::path& content) {
    px::EngineOptions o;
    o.contentRoot = content;
    o.backend = std::make_unique<px::HeadlessBackend>(px::Size{480, 800});
    return o;
}

} // namespace

// content_ is declared before engine_ in the class, so the path is ready when the engine's options
// are built from it. Swapping the two members would pass an unconstructed path.
WidgetTest::WidgetTest() : content_(scratchFolder()), engine_(options(content_)) {
    engine_.director().setView(engine_.backend().createView("widgets"));
    engine_.director().setDesignResolution({480, 800}, px::FitPolicy::ShowAll);
    // Drops what start-up logged, so a test that counts lines sees just its own.
    px::takeLogLines();
}

WidgetTest::~WidgetTest() {
    std::filesystem::remove_all(content_);
}

void WidgetTest::writeContent(const std::string& name, const std::string& text) const {
    const auto path = content_ / name;
    std::filesystem::create_directories(path.parent_path());
    // Binary mode keeps line ends as given. The temporary stream closes at the end of the
    // statement, so the text is on disk before the engine reads it.
    std::ofstream(path, std::ios::binary) << text;
}

px::SpriteFrame* WidgetTest::addFrame(const std::string& name, int width, int height) const {
    // Four bytes for each pixel, all 255: a 2 by 3 frame takes 24 bytes.
    auto* texture =
        px::Texture::create(name, width, height, std::vector<uint8_t>(size_t(width * height * 4), 255));
    auto* frame = px::SpriteFrame::create(texture, {{0, 0}, {float(width), float(height)}});
    px::frames().addSpriteFrame(frame, name);
    return frame;
}

px::Scene* WidgetTest::runScene() {
    auto* scene = px::Scene::create();
    engine_.director().replaceScene(scene);
    step();
    return scene;
}

void WidgetTest::step(int frames) {
    for (int i = 0; i < frames; ++i)
        engine_.loop().runOneFrame();
}

const px::DrawList& WidgetTest::drawList() {
    return engine_.director().buildDrawList();
}

namespace {

// The member pointer lets one loop serve both positions and uv.
QuadBox box(const px::DrawQuad& quad, px::Vec2 px::DrawVertex::*member) {
    // Starts inside out, so the first vertex sets all four sides.
    QuadBox b{1e9f, 1e9f, -1e9f, -1e9f};
    for (const auto& v : quad.vertices) {
        const px::Vec2 p = v.*member;
        b.left = std::min(b.left, p.x), b.right = std::max(b.right, p.x);
        b.bottom = std::min(b.bottom, p.y), b.top = std::max(b.top, p.y);
    }
    return b;
}

} // namespace

QuadBox positionBox(const px::DrawQuad& quad) {
    return box(quad, &px::DrawVertex::position);
}
// Bottom is the smallest v and top the largest, whichever way up the picture is mapped.
QuadBox uvBox(const px::DrawQuad& quad) {
    return box(quad, &px::DrawVertex::uv);
}
