// The HUD's captions against what they are written on: at least 4.5:1, measured on the drawn pixels of
// the large set (its words have the most pixels to measure).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "content_index.h"
#include "platform/formats/sheet_description.h"
#include "platform/render/image_decoding.h"

namespace {

double linear(double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
}

double luminance(const uint8_t* p) {
    return 0.2126 * linear(p[0] / 255.0) + 0.7152 * linear(p[1] / 255.0) + 0.0722 * linear(p[2] / 255.0);
}

// Splits the opaque pixels of a rectangle into light and dark at the threshold that best separates them
// (Otsu), and gives the contrast of the two groups' medians: the words against their ground.
double wordsContrast(const px::DecodedImage& page, px::Rect area) {
    std::vector<double> values;
    for (int y = int(area.minY()); y < int(area.maxY()); ++y)
        for (int x = int(area.minX()); x < int(area.maxX()); ++x) {
            const uint8_t* p = &page.pixels[(size_t(y) * size_t(page.width) + size_t(x)) * 4];
            if (p[3] == 255) values.push_back(luminance(p));
        }
    std::sort(values.begin(), values.end());
    double best = -1;
    size_t split = values.size() / 2;
    for (size_t i = 1; i + 1 < values.size(); ++i) {
        const double w0 = double(i), w1 = double(values.size() - i);
        double m0 = 0, m1 = 0;
        for (size_t k = 0; k < i; ++k)
            m0 += values[k];
        for (size_t k = i; k < values.size(); ++k)
            m1 += values[k];
        m0 /= w0, m1 /= w1;
        const double between = w0 * w1 * (m0 - m1) * (m0 - m1);
        if (between > best) best = between, split = i;
    }
    const double dark = values[split / 2], light = values[split + (values.size() - split) / 2];
    return (light + 0.05) / (dark + 0.05);
}

} // namespace

TEST(CaptionContrast, EveryHudCaptionReadsAtFourAndAHalfToOne) {
    const auto path = pxtest::contentDir() / "2x" / "ui.plist";
    const auto sheet = px::readSheetDescription(path);
    ASSERT_TRUE(sheet);
    std::ifstream in(pxtest::contentDir() / "2x" / sheet->metadata.textureFileName, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string fault;
    const auto page = px::decodeImage(bytes.data(), bytes.size(), fault);
    ASSERT_TRUE(page) << fault;
    // In design units of each picture (y down): the words and their ground, clear of rims and borders.
    const struct {
        const char* frame;
        px::Rect words;
    } captions[] = {
        {"spmove.png", {{10, 6}, {64, 12}}},
        {"sptime.png", {{10, 6}, {64, 12}}},
        {"sptarget.png", {{10, 6}, {76, 12}}},
        {"spding.png", {{360, 22}, {80, 14}}}, // "SCORE" in its well
    };
    for (const auto& caption : captions) {
        const auto frame = std::find_if(sheet->frames.begin(), sheet->frames.end(),
                                        [&](const auto& f) { return f.name == caption.frame; });
        ASSERT_NE(frame, sheet->frames.end()) << caption.frame;
        // Frame pixels of the large set are two to a unit; the trimmed rectangle starts where the picture's
        // kept pixels do.
        const px::Rect kept = frame->sourceColorRect;
        const px::Rect area{{frame->textureRect.origin.x + caption.words.origin.x * 2 - kept.origin.x,
                             frame->textureRect.origin.y + caption.words.origin.y * 2 - kept.origin.y},
                            {caption.words.size.width * 2, caption.words.size.height * 2}};
        EXPECT_GE(wordsContrast(*page, area), 4.5) << caption.frame;
    }
}
