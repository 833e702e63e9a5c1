// Sprites: one textured quad per frame, honouring rotated and trimmed sheet frames and flips.
#include "platform/scene/sprite.h"

#include <memory>
#include <utility>

#include "platform/app/engine.h"
#include "platform/core/log.h"
#include "platform/resources/content_files.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"

namespace px {
namespace {

// The two-phase construction of make<T>, for the named init functions.
template <class Arg> Sprite* build(bool (Sprite::*initWith)(Arg), Arg arg) {
    auto sprite = std::make_unique<Sprite>();
    // When the init function fails, the unique_ptr deletes the sprite and the caller gets null.
    if (!((*sprite).*initWith)(arg)) return nullptr;
    // Ownership leaves the unique_ptr before autorelease; otherwise the sprite would also be
    // deleted at the end of this scope.
    Sprite* raw = sprite.release();
    raw->autorelease();
    return raw;
}

// Dereferences the texture, so both callers check it for null first. With no original size given,
// the frame takes the size of its rectangle, here the whole texture.
SpriteFrame* wholeTexture(Texture* texture) {
    return SpriteFrame::create(texture, {{0, 0}, texture->contentSize()});
}

} // namespace

Sprite* Sprite::create(const std::string& file) {
    return build<const std::string&>(&Sprite::initWithFile, file);
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
    return build<const std::string&>(&Sprite::initWithSpriteFrameName, frameName);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return build(&Sprite::initWithSpriteFrame, frame);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    return build(&Sprite::initWithTexture, texture);
}

bool Sprite::init() {
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = textures().addImage(file);
    // A failed load stops at the &&, so initWithTexture does not log a second message about a null
    // texture.
    return texture && initWithTexture(texture);
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
    SpriteFrame* frame = frames().getSpriteFrameByName(frameName);
    if (!frame) log("Sprite: no sprite frame named \"%s\"", frameName.c_str());
    return frame && initWithSpriteFrame(frame);
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Sprite: the sprite frame is null");
        return false;
    }
    if (!init()) return false;
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) {
        log("Sprite: the texture is null");
        return false;
    }
    return initWithSpriteFrame(wholeTexture(texture));
}

// Null is accepted here, unlike in initWithSpriteFrame: it clears the picture, sets the content
// size to zero and makes draw return early.
void Sprite::setSpriteFrame(SpriteFrame* frame) {
    frame_ = frame;
    setContentSize(frame ? frame->originalSize() : Size{});
}

void Sprite::setSpriteFrame(const std::string& name) {
    // A sheet frame wins over a picture file of the same name. When neither exists, the sprite
    // keeps its current frame and size.
    if (SpriteFrame* frame = frames().getSpriteFrameByName(name)) return setSpriteFrame(frame);
    if (!engine().content().exists(name)) {
        log("Sprite: no sprite frame or picture named \"%s\"", name.c_str());
        return;
    }
    setTexture(name);
}

void Sprite::setTexture(const std::string& file) {
    if (Texture* texture = textures().addImage(file)) setSpriteFrame(wholeTexture(texture));
}

void Sprite::draw(DrawList& list, const Transform& toWorld, uint8_t opacity) {
    if (!frame_) return;
    const Texture& texture = *frame_->texture();
    const Rect rect = frame_->rect();
    // An empty frame (one that lay outside its texture) draws nothing.
    if (rect.size.width <= 0 || rect.size.height <= 0) return;
    const Size original = frame_->originalSize();
    Vec2 offset = frame_->offset();
    // The offset is measured from the centre of the original, so mirroring the picture negates it.
    // Swapping texture coordinates further down mirrors only the pixels inside the trimmed
    // rectangle; both steps are needed for a trimmed frame.
    if (flippedX_) offset.x = -offset.x;
    if (flippedY_) offset.y = -offset.y;

    // The trimmed rectangle sits at the centre of the original, moved by the offset.
    const float x0 = (original.width - rect.size.width) / 2 + offset.x;
    // For an original of 100 x 80, a trimmed size of 60 x 40 and an offset of (5, -10), x0 is 20 +
    // 5 = 25 and y0 is 20 - 10 = 10, so the quad spans 25 to 85 by 10 to 50. Flipped in x, it
    // spans 15 to 75.
    const float y0 = (original.height - rect.size.height) / 2 + offset.y;
    const float x1 = x0 + rect.size.width, y1 = y0 + rect.size.height;

    const float tw = texture.size().width, th = texture.size().height;
    DrawQuad quad;
    quad.texture = &texture;
    quad.blend = blend_;
    const Color3B color = getColor();
    quad.color = {color.r, color.g, color.b, opacity};
    // Corners: bottom-left, bottom-right, top-right, top-left.
    Vec2 uv[4];
    if (frame_->rotated()) {
        // Packed a quarter turn clockwise: the picture's left edge runs along the region's top.
        float left = rect.origin.x / tw, right = (rect.origin.x + rect.size.height) / tw;
        // The rectangle keeps its unrotated size, so width and height trade places in the texture:
        // a 60 x 40 frame at (10, 20) covers 10 to 50 across and 20 to 80 down.
        float top = rect.origin.y / th, bottom = (rect.origin.y + rect.size.width) / th;
        // The picture's x axis runs down the texture here, so a horizontal flip swaps top and
        // bottom, and a vertical flip swaps left and right.
        if (flippedX_) std::swap(top, bottom);
        if (flippedY_) std::swap(left, right);
        uv[0] = {left, top}, uv[1] = {left, bottom}, uv[2] = {right, bottom}, uv[3] = {right, top};
    } else {
        float left = rect.origin.x / tw, right = (rect.origin.x + rect.size.width) / tw;
        float top = rect.origin.y / th, bottom = (rect.origin.y + rect.size.height) / th;
        if (flippedX_) std::swap(left, right);
        if (flippedY_) std::swap(top, bottom);
        // Texture coordinates grow downwards while node coordinates grow upwards, so the lower
        // corners of the quad take the bottom edge of the region.
        uv[0] = {left, bottom}, uv[1] = {right, bottom}, uv[2] = {right, top}, uv[3] = {left, top};
    }
    // Listed in the same order as uv, since the loop pairs the two arrays by index.
    const Vec2 corners[4] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    for (int i = 0; i < 4; ++i)
        quad.vertices[i] = {toWorld.apply(corners[i]), uv[i]};
    list.add(quad);
}

} // namespace px
