// A headless engine over a scratch content folder, with pictures made on the spot, for the widget tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/render/draw_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite_frame.h"
#include "support/testdata.h"

class WidgetTest : public ::testing::Test {
  protected:
    WidgetTest();
    ~WidgetTest() override;

    // A file under the scratch content folder, which is this engine's content root.
    void writeContent(const std::string& name, const std::string& text) const;
    // A frame in the sprite-frame cache covering a fresh texture of the given size.
    px::SpriteFrame* addFrame(const std::string& name, int width, int height) const;
    // A fresh running scene, one frame in.
    px::Scene* runScene();
    void step(int frames = 1);
    // The running scene's quads as they would be drawn now.
    const px::DrawList& drawList();

    void touchDown(px::Vec2 world) { engine_.events().touchBegan(0, world); }
    void touchMove(px::Vec2 world) { engine_.events().touchMoved(0, world); }
    void touchUp(px::Vec2 world) { engine_.events().touchEnded(0, world); }

    std::filesystem::path content_;
    px::Engine engine_;
};

// The quad's corners as (left, bottom, right, top) in world units and in uv.
struct QuadBox {
    float left, bottom, right, top;
};
QuadBox positionBox(const px::DrawQuad& quad);
QuadBox uvBox(const px::DrawQuad& quad);
