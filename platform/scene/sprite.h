// A node that draws one sprite frame (a whole picture file or a frame of a sheet).
#pragma once

#include <string>

#include "platform/render/draw_list.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite_frame.h"

namespace px {

class Sprite : public Node {
  public:
    static Sprite* create() { return make<Sprite>(); }
    // A picture file under the content folder, through the texture cache.
    static Sprite* create(const std::string& file);
    // A frame registered in the sprite-frame cache.
    static Sprite* createWithSpriteFrameName(const std::string& frameName);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithTexture(Texture* texture);

    bool init() override;
    bool initWithFile(const std::string& file);
    bool initWithSpriteFrameName(const std::string& frameName);
    bool initWithSpriteFrame(SpriteFrame* frame);
    bool initWithTexture(Texture* texture);

    // Replace what is drawn; the content size becomes the frame's original size.
    void setSpriteFrame(SpriteFrame* frame);
    // Looks the name up in the sprite-frame cache first, then as a picture file; logs when neither has it.
    void setSpriteFrame(const std::string& name);
    SpriteFrame* getSpriteFrame() const { return frame_.get(); }
    Texture* getTexture() const { return frame_ ? frame_->texture() : nullptr; }
    void setTexture(const std::string& file);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }
    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    void draw(DrawList& list, const Transform& toWorld, uint8_t opacity) override;

  private:
    RefPtr<SpriteFrame> frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
};

} // namespace px
