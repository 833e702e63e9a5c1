// Text drawn from a strip picture of equal glyph cells.
#include "platform/widgets/digit_label.h"

#include "platform/core/log.h"
#include "platform/widgets/frame_quad.h"
#include "platform/widgets/picture_frame.h"

namespace px {

// Draws each byte of the text as one cell cut from the strip picture, side by side from the left.
// Setup stores the glyph size before setting the text, because the content size is computed from
// both. Drawing works out the grid from the strip's untrimmed size each time and needs the
// positive glyph size checked here, since it divides by it.
bool DigitLabel::init(const std::string& text, const std::string& strip, int glyphWidth, int glyphHeight,
                      char first) {
    if (glyphWidth <= 0 || glyphHeight <= 0) {
        log("DigitLabel \"%s\": glyph size %d x %d is not positive", strip.c_str(), glyphWidth, glyphHeight);
        return false;
    }
    strip_ = findPictureFrame(strip);
    glyphWidth_ = glyphWidth;
    glyphHeight_ = glyphHeight;
    first_ = first;
    setString(text);
    return true;
}

void DigitLabel::setString(const std::string& text) {
    text_ = text;
    setContentSize({float(glyphWidth_) * float(text_.size()), float(glyphHeight_)});
}

void DigitLabel::draw(DrawList& list, const Transform& toWorld, uint8_t opacity) {
    if (!strip_) return;
    const Size strip = strip_->originalSize();
    const int columns = int(strip.width) / glyphWidth_;
    // Whole cells only: a strip 105 wide with glyphs of 10 has 10 columns. A strip smaller than
    // one glyph has no cells, so the test in the loop skips all characters before the division by
    // columns.
    const int cells = columns * (int(strip.height) / glyphHeight_);
    const Color4B color = drawColor(getColor(), opacity);
    for (size_t i = 0; i < text_.size(); ++i) {
        const int cell = int(static_cast<unsigned char>(text_[i])) - int(static_cast<unsigned char>(first_));
        if (cell < 0 || cell >= cells) continue;
        // With 5 columns and first '0', '7' is cell 7: column 2, row 1.
        const int column = cell % columns, row = cell / columns;
        const Rect source{{float(column * glyphWidth_), float(row * glyphHeight_)},
                          {float(glyphWidth_), float(glyphHeight_)}};
        addFrameQuad(list, *strip_, source, {float(i) * float(glyphWidth_), 0}, toWorld, color);
    }
}

} // namespace px
