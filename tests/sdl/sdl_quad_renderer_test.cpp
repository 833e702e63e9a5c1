// The batching renderer: one draw call per run of texture and blend, uploads that follow their textures'
// lives, and big textured quads on the software renderer drawn right instead of crashing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "platform/app/director.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/sdl/sdl_handles.h"
#include "platform/sdl/sdl_quad_renderer.h"
#include "platform/sdl/sdl_screenshot.h"
#include "platform/sdl/sdl_texture_store.h"
#include "support/headless_game.h"
#include "test_textures.h"

namespace {

// Draws quads through the SDL renderer and texture store onto software surfaces held in memory,
// then checks draw-call counts, upload lifetimes and finished pixels. Tests about counts and
// uploads put hand-built quads in a draw list and draw it into a SoftwareTarget. Pixel tests put
// sprites in the headless game's scene, let the director build the list and read bytes back from
// the surface. The game is created first in each test, because the director, pixel mapping and log
// come from it.
px::DrawQuad quad(const px::Texture* texture, px::BlendMode blend = px::BlendMode::Alpha) {
    px::DrawQuad q;
    q.texture = texture;
    q.blend = blend;
    // The corners start at the bottom left and run counter-clockwise with y growing upwards, so
    // vertex 3 is the top left. The v coordinate runs the other way: y 10 takes v 1 and y 50 takes
    // v 0.
    const px::Vec2 corners[4] = {{10, 10}, {50, 10}, {50, 50}, {10, 50}};
    const px::Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    for (int i = 0; i < 4; ++i)
        q.vertices[i] = {corners[i], uvs[i]};
    return q;
}

struct SoftwareTarget {
    // The surface must stay declared above the renderer: the renderer is built from it and draws
    // into its memory, and members are destroyed in reverse order, so the renderer goes first.
    px::SdlSurfacePtr surface{SDL_CreateRGBSurfaceWithFormat(0, 480, 800, 32, SDL_PIXELFORMAT_RGBA32)};
    px::SdlRendererPtr renderer{SDL_CreateSoftwareRenderer(surface.get())};
};

TEST(SdlQuadRenderer, MakesOneDrawCallPerRunOfTextureAndBlend) {
    px::testing::HeadlessGame game;
    px::Texture* a = sdltest::checker();
    px::Texture* b = sdltest::makeTexture("b", 8, 8, [](int, int) { return px::Color4B{}; });
    px::DrawList list;
    // Eight quads make six runs: a a, b, a additive, a, two untextured, one untextured additive.
    // The fourth run uses a again, but the additive quad before it ends the earlier run, and draw
    // order may not be changed to join them.
    for (const px::DrawQuad& q : {quad(a), quad(a), quad(b), quad(a, px::BlendMode::Additive), quad(a),
                                  quad(nullptr), quad(nullptr), quad(nullptr, px::BlendMode::Additive)})
        list.add(q);
    SoftwareTarget target;
    px::SdlQuadRenderer renderer(target.renderer.get());
    renderer.draw(list, px::PixelMapping::of(game.engine().director()));
    EXPECT_EQ(renderer.lastDrawCalls(), 6u);
    EXPECT_EQ(renderer.lastDrawCalls(), list.batchCount());
    // Texture a is drawn in three separate runs and still counts once; the untextured quads add no
    // upload.
    EXPECT_EQ(renderer.textures().size(), 2u) << "each texture uploaded once";
    // An empty list must bring the count back to zero: it describes the last draw and does not add
    // up over draws.
    renderer.draw({}, px::PixelMapping::of(game.engine().director()));
    EXPECT_EQ(renderer.lastDrawCalls(), 0u);
}

TEST(SdlQuadRenderer, ARefusedDrawCallIsLoggedOnce) {
    px::testing::HeadlessGame game;
    px::DrawQuad outside = quad(sdltest::checker());
    outside.vertices[1].uv = {1.5f, 1}; // past the texture's edge: SDL refuses the whole call
    px::DrawList list;
    list.add(outside);
    SoftwareTarget target;
    px::SdlQuadRenderer renderer(target.renderer.get());
    // Empties the log of anything written during set-up, so the lines counted below come from the
    // two draws alone.
    game.takeLog();
    renderer.draw(list, px::PixelMapping::of(game.engine().director()));
    renderer.draw(list, px::PixelMapping::of(game.engine().director()));
    const auto lines = game.takeLog();
    ASSERT_EQ(lines.size(), 1u);
    // Searching backwards from position 0 can only match at the start, so this is a prefix test
    // and the rest of the line may vary. The 4 vertices are the single quad.
    EXPECT_EQ(lines[0].rfind("SDL_RenderGeometry refused a run of 4 vertices", 0), 0u) << lines[0];
}

TEST(SdlQuadRenderer, UploadsLiveAsLongAsTheirTextureAndTheirRenderer) {
    px::testing::HeadlessGame game;
    SoftwareTarget target;
    // Held by pointer so that the test can destroy the renderer while a texture it has uploaded is
    // still alive.
    auto renderer = std::make_unique<px::SdlQuadRenderer>(target.renderer.get());
    const px::PixelMapping mapping = px::PixelMapping::of(game.engine().director());
    {
        px::RefPtr<px::Texture> shortLived(sdltest::checker());
        px::DrawList list;
        list.add(quad(shortLived.get()));
        renderer->draw(list, mapping);
        EXPECT_EQ(renderer->textures().size(), 1u);
        game.stepFrames(1); // the autorelease pool lets go; only the RefPtr holds it now
    }
    EXPECT_EQ(renderer->textures().size(), 0u) << "a texture that dies takes its upload with it";

    px::RefPtr<px::Texture> longLived(sdltest::checker());
    px::DrawList list;
    list.add(quad(longLived.get()));
    renderer->draw(list, mapping);
    // Changing the filter between two draws must reuse the upload; a second entry would make the
    // size below 2.
    longLived->setNearestFilter(true);
    renderer->draw(list, mapping);
    EXPECT_EQ(renderer->textures().size(), 1u);
    renderer.reset(); // the renderer goes first; the texture must not reach for its upload later
    game.stepFrames(1);
    // The frame step above has emptied the autorelease pool, so this drops the last reference and
    // the texture is destroyed here, after its renderer.
    longLived.reset();
}

TEST(SdlTextureStore, AFilterChangeKeepsTheUploadAndOnlyTheWindowDropsTheDecodedCopy) {
    px::testing::HeadlessGame game;
    SoftwareTarget target;
    for (const auto after :
         {px::SdlTextureStore::AfterUpload::KeepPixels, px::SdlTextureStore::AfterUpload::ReleasePixels}) {
        const bool releases = after == px::SdlTextureStore::AfterUpload::ReleasePixels;
        // Each mode needs a fresh texture, since the releasing store leaves the decoded pixels
        // empty.
        px::RefPtr<px::Texture> texture(sdltest::checker());
        auto store = std::make_shared<px::SdlTextureStore>(target.renderer.get(), after);
        SDL_Texture* first = store->get(*texture);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(texture->pixels().empty(), releases);
        EXPECT_EQ(texture->width(), 64) << "the size stays for layout";

        // In the releasing mode no decoded pixels are left to upload from, so the new filter has
        // to be set on the existing SDL texture. The same pointer coming back shows that this
        // happened.
        texture->setNearestFilter(true);
        EXPECT_EQ(store->get(*texture), first) << "not uploaded again";
        SDL_ScaleMode mode{};
        SDL_GetTextureScaleMode(first, &mode);
        EXPECT_EQ(mode, SDL_ScaleModeNearest);
        texture->setNearestFilter(false);
        EXPECT_EQ(store->get(*texture), first);
        SDL_GetTextureScaleMode(first, &mode);
        EXPECT_EQ(mode, SDL_ScaleModeLinear);
        EXPECT_EQ(store->size(), 1u);
    }
    EXPECT_TRUE(game.takeLog().empty());
}

TEST(SdlQuadRenderer, ScreenFillingPicturesOnTheSoftwareRendererAreDrawnWhole) {
    // Left half red, right half blue: a wrong texel mapping on either triangle shows as the other colour.
    for (const px::Size frame : {px::Size{1080, 1920}, px::Size{1200, 1600}}) {
        px::testing::HeadlessGame game(frame);
        px::Scene* scene = game.runScene();
        px::Texture* halves = sdltest::makeTexture("halves", 480, 800, [](int x, int) {
            return x < 240 ? px::Color4B{255, 0, 0, 255} : px::Color4B{0, 0, 255, 255};
        });
        px::Sprite* background = px::Sprite::createWithTexture(halves);
        background->setPosition(240, 400);
        scene->addChild(background);
        px::Director& director = game.engine().director();
        const px::SdlSurfacePtr picture = px::renderToSurface(director.buildDrawList(), director);
        ASSERT_TRUE(picture);
        const px::Rect viewport = director.getViewportInPixels();
        const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
        // The points are fractions of the viewport, so they fit both frame shapes, 9:16 and 3:4.
        // Columns 0.45 and 0.55 lie close to the colour seam, at texels 216 and 264 of 480, where
        // a small shift in the mapping would show first.
        for (float fy : {0.05f, 0.3f, 0.5f, 0.7f, 0.95f})
            for (float fx : {0.1f, 0.45f, 0.55f, 0.9f}) {
                const int x = int(viewport.minX() + viewport.size.width * fx);
                const int y = int(viewport.minY() + viewport.size.height * fy);
                // Rows are stepped by the surface's pitch, which may be wider than the visible
                // row; a pixel is 4 bytes, with red at byte 0 and blue at byte 2.
                const uint8_t* p = pixels + y * picture->pitch + x * 4;
                const bool left = fx < 0.5f;
                EXPECT_EQ(p[0], left ? 255 : 0)
                    << frame.width << "x" << frame.height << " at " << x << "," << y;
                EXPECT_EQ(p[2], left ? 0 : 255)
                    << frame.width << "x" << frame.height << " at " << x << "," << y;
            }
    }
}

} // namespace

namespace {

// A tall picture is copied in pieces; at 2.25 pixels a point a picture 776 points tall is 1746 pixels, and
// its four pieces would meet between two pixels. No row between them may stay undrawn.
TEST(SdlQuadRenderer, PiecesOfACopiedPictureMeetWithoutAGap) {
    px::testing::HeadlessGame game(px::Size{1080, 1920});
    px::Scene* scene = game.runScene();
    px::Texture* white = sdltest::makeTexture("white", 480, 800, [](int, int) {
        return px::Color4B{255, 255, 255, 255};
    });
    px::Sprite* background = px::Sprite::createWithTexture(white);
    background->setPosition(240, 400);
    // 800 * 0.97 is 776 points, centred on 400, so the picture covers 12 to 788 and leaves 12
    // points free at either end.
    background->setScaleY(0.97f);
    scene->addChild(background);
    px::Director& director = game.engine().director();
    const px::SdlSurfacePtr picture = px::renderToSurface(director.buildDrawList(), director);
    ASSERT_TRUE(picture);
    const px::Rect viewport = director.getViewportInPixels();
    const float scale = viewport.size.height / 800;
    // The 12 free points are 27 pixels at a scale of 2.25. Rounding inwards and skipping one more
    // row at both ends keeps partly covered edge rows out of the check.
    const int top = int(std::ceil(viewport.minY() + 12 * scale)) + 1;
    const int bottom = int(viewport.maxY() - 12 * scale) - 1;
    const int x = int(viewport.minX() + viewport.size.width / 2);
    const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
    // A gap between pieces would run across the picture, so one column in the middle finds it. The
    // assertion stops at the first bad row instead of reporting hundreds.
    for (int y = top; y < bottom; ++y)
        ASSERT_EQ(pixels[y * picture->pitch + x * 4], 255) << "row " << y << " left undrawn";
}

TEST(SdlQuadRenderer, QuarterTurnedSpritesOnTheSoftwareRendererAreDrawnTurned) {
    // A picture red on its left half and blue on its right: turned a quarter clockwise, red must be on top.
    px::testing::HeadlessGame game;
    px::Scene* scene = game.runScene();
    px::Texture* halves = sdltest::makeTexture("halves", 60, 60, [](int x, int) {
        return x < 30 ? px::Color4B{255, 0, 0, 255} : px::Color4B{0, 0, 255, 255};
    });
    // Positive angles turn clockwise. 270 ends in the same position as -90, so both expect blue on
    // top, though they reach the renderer as different angles.
    const struct {
        float degrees;
        bool redOnTop;
    } cases[] = {{90, true}, {-90, false}, {270, false}};
    for (const auto& c : cases) {
        // The scene is shared by all cases; without this the sprites of earlier turns would still
        // be drawn.
        scene->removeAllChildren();
        px::Sprite* sprite = px::Sprite::createWithTexture(halves);
        sprite->setPosition(240, 400);
        sprite->setRotation(c.degrees);
        scene->addChild(sprite);
        px::Director& director = game.engine().director();
        const px::SdlSurfacePtr picture = px::renderToSurface(director.buildDrawList(), director);
        ASSERT_TRUE(picture);
        const auto* pixels = static_cast<const uint8_t*>(picture->pixels);
        const auto red = [&](int x, int y) { return pixels[y * picture->pitch + x * 4] == 255; };
        // Window y grows downwards: y 385 is above the centre, 415 below.
        EXPECT_EQ(red(240, 385), c.redOnTop) << c.degrees << " degrees";
        // The sprite covers y 370 to 430, so 385 and 415 are each in the middle of one half.
        // Checking both catches a picture that is red all over.
        EXPECT_EQ(red(240, 415), !c.redOnTop) << c.degrees << " degrees";
    }
}

} // namespace

TEST(SdlQuadRenderer, UprightSpritesOnTheSoftwareRendererAreCopiedAsSdlRenderCopyDoes) {
    // SDL's rectangle copy samples differently from its triangles: the same pixels as SDL_RenderCopyF
    // show that the engine's quads took that fast path, scaled, at a fraction of a pixel and faded.
    px::testing::HeadlessGame game;
    px::Scene* scene = game.runScene();
    // Colour and alpha change along both axes or across the picture, so a shift, flip or different
    // sampling alters the bytes. Alpha runs from 120 to 215, which brings blending into the
    // comparison as well.
    px::Texture* gradient = sdltest::makeTexture("gradient", 96, 80, [](int x, int y) {
        return px::Color4B{uint8_t(x * 2), uint8_t(y * 3), uint8_t((x * y) % 251), uint8_t(120 + x)};
    });
    px::Sprite* sprite = px::Sprite::createWithTexture(gradient);
    sprite->setPosition(200.3f, 410.6f);
    sprite->setScale(2.37f, 1.61f);
    sprite->setOpacity(200);
    scene->addChild(sprite);
    px::Director& director = game.engine().director();
    const px::DrawList& list = director.buildDrawList();
    ASSERT_EQ(list.size(), 1u);
    const px::PixelMapping mapping = px::PixelMapping::of(director);

    SoftwareTarget engine;
    px::SdlQuadRenderer renderer(engine.renderer.get());
    renderer.draw(list, mapping);

    SoftwareTarget plain;
    // Blending makes the background part of the result, so the plain target has to start from
    // opaque black, as the engine's target does.
    SDL_SetRenderDrawColor(plain.renderer.get(), 0, 0, 0, 255);
    SDL_RenderClear(plain.renderer.get());
    px::SdlTexturePtr texture(
        SDL_CreateTexture(plain.renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 96, 80));
    // This reads the decoded pixels after the engine's draw, so it relies on this renderer keeping
    // them after the upload.
    SDL_UpdateTexture(texture.get(), nullptr, gradient->pixels().data(), 96 * 4);
    SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    // The same 200 as the sprite's opacity, applied on top of the alpha of each texel.
    SDL_SetTextureAlphaMod(texture.get(), 200);
    // Vertex 3 is the top left and vertex 1 the bottom right once mapped to pixels. Taking both
    // from the engine's own quad gives the two draws the same fractional rectangle.
    const px::Vec2 topLeft = mapping.toPixel(list.quads()[0].vertices[3].position);
    const px::Vec2 bottomRight = mapping.toPixel(list.quads()[0].vertices[1].position);
    const SDL_FRect dst{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_RenderCopyF(plain.renderer.get(), texture.get(), nullptr, &dst);
    // SDL queues render commands, so both renderers must be flushed before their surfaces' memory
    // is read directly.
    SDL_RenderFlush(engine.renderer.get());
    SDL_RenderFlush(plain.renderer.get());

    long differing = 0;
    // Each row is compared over its 480 * 4 visible bytes, stepping by each surface's own pitch,
    // so padding cannot count as a difference.
    for (int y = 0; y < 800; ++y)
        differing +=
            std::memcmp(static_cast<const uint8_t*>(engine.surface->pixels) + y * engine.surface->pitch,
                        static_cast<const uint8_t*>(plain.surface->pixels) + y * plain.surface->pitch,
                        480 * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows that differ from SDL_RenderCopyF";
}
