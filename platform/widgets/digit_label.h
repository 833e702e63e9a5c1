// Text drawn from a strip picture of equal glyph cells (digit counters of the HUD, dialogs and level select).
#pragma once

#include <string>

#include "platform/scene/node.h"
#include "platform/scene/sprite_frame.h"

namespace px {

class DigitLabel : public Node {
  public:
    // strip: a frame of a loaded sheet or a picture file. Character c shows cell c - first, counting the
    // cells left to right, then top to bottom; characters outside the strip leave their place empty.
    static DigitLabel* create(const std::string& text, const std::string& strip, int glyphWidth,
                              int glyphHeight, char first = '0') {
        return make<DigitLabel>(text, strip, glyphWidth, glyphHeight, first);
    }
    // Fails (logged) on a glyph size that is not positive; a missing strip is logged and draws nothing.
    bool init(const std::string& text, const std::string& strip, int glyphWidth, int glyphHeight, char first);

    // The content size follows: glyph width times the length by the glyph height.
    void setString(const std::string& text);
    const std::string& getString() const { return text_; }

    void draw(DrawList& list, const Transform& toWorld, uint8_t opacity) override;

  private:
    RefPtr<SpriteFrame> strip_;
    std::string text_;
    int glyphWidth_ = 0;
    int glyphHeight_ = 0;
    char first_ = '0';
};

} // namespace px
