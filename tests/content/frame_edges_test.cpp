// Every frame of both sets drawn with linear filtering at 2.25 and 0.5 times its size onto a clear
// background: the texels around it in the sheet must add nothing, so no outline shows at its edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "content_index.h"
#include "platform/formats/sheet_description.h"
#include "platform/render/image_decoding.h"
#include "platform/resources/content_files.h"
#include "platform/resources/picture_set.h"

namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

px::DecodedImage decodeFile(const std::string& path) {
    std::ifstream in(pxtest::contentDir() / path, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string fault;
    auto decoded = px::decodeImage(bytes.data(), bytes.size(), fault);
    return decoded ? std::move(*decoded) : px::DecodedImage{};
}

// One frame of a sheet page as a filter reads it: texels of the page, or, for the ideal picture, the
// frame's own edge beyond its rectangle (clear beyond the sides the packer trimmed).
class FrameTexels {
  public:
    FrameTexels(const px::DecodedImage& page, const px::SheetFrame& frame)
        : page_(page), x_(int(frame.textureRect.origin.x)), y_(int(frame.textureRect.origin.y)),
          w_(int(frame.textureRect.size.width)), h_(int(frame.textureRect.size.height)) {
        const px::Rect kept = frame.sourceColorRect;
        trimmed_[0] = kept.origin.x > 0;
        trimmed_[1] = kept.origin.y > 0;
        trimmed_[2] = kept.maxX() < frame.sourceSize.width;
        trimmed_[3] = kept.maxY() < frame.sourceSize.height;
    }
    int width() const { return w_; }
    int height() const { return h_; }

    Rgba texel(int i, int j, bool ideal) const {
        if (!ideal) return at(x_ + std::clamp(i, -8, w_ + 7), y_ + std::clamp(j, -8, h_ + 7));
        const int ci = std::clamp(i, 0, w_ - 1), cj = std::clamp(j, 0, h_ - 1);
        Rgba t = at(x_ + ci, y_ + cj);
        if ((i < 0 && trimmed_[0]) || (j < 0 && trimmed_[1]) || (i >= w_ && trimmed_[2]) ||
            (j >= h_ && trimmed_[3]))
            t.a = 0;
        return t;
    }

    // Bilinear filtering of straight-alpha texels, as the GPU does; u, v in texels from the frame's corner.
    Rgba sample(float u, float v, bool ideal) const {
        const float fu = u - 0.5f, fv = v - 0.5f;
        const int i = int(std::floor(fu)), j = int(std::floor(fv));
        const float s = fu - float(i), t = fv - float(j);
        Rgba out;
        const std::pair<int, float> cols[2] = {{i, 1 - s}, {i + 1, s}}, rows[2] = {{j, 1 - t}, {j + 1, t}};
        for (auto [ci, wi] : cols)
            for (auto [rj, wj] : rows) {
                const Rgba p = texel(ci, rj, ideal);
                const float w = wi * wj;
                out.r += p.r * w, out.g += p.g * w, out.b += p.b * w, out.a += p.a * w;
            }
        return out;
    }

  private:
    Rgba at(int x, int y) const {
        if (x < 0 || y < 0 || x >= page_.width || y >= page_.height) return {};
        const uint8_t* p = &page_.pixels[(size_t(y) * size_t(page_.width) + size_t(x)) * 4];
        return {float(p[0]), float(p[1]), float(p[2]), float(p[3])};
    }

    const px::DecodedImage& page_;
    int x_, y_, w_, h_;
    bool trimmed_[4]; // left, top, right, bottom
};

// The largest difference, premultiplied (what blending over a clear background shows), between the frame
// drawn from the sheet and from its ideal picture, over the output pixels near its edges.
float worstEdgeDifference(const FrameTexels& frame, float scale) {
    const int ow = int(std::ceil(float(frame.width()) * scale)),
              oh = int(std::ceil(float(frame.height()) * scale));
    const auto nearEdge = [](float at, int size) { return at < 1.5f || at > float(size) - 1.5f; };
    float worst = 0;
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const float u = (float(x) + 0.5f) / scale, v = (float(y) + 0.5f) / scale;
            if (!nearEdge(u, frame.width()) && !nearEdge(v, frame.height())) continue;
            const Rgba got = frame.sample(u, v, false), ideal = frame.sample(u, v, true);
            for (auto channel : {&Rgba::r, &Rgba::g, &Rgba::b})
                worst = std::max(worst, std::abs(got.*channel * got.a - ideal.*channel * ideal.a) / 255);
            worst = std::max(worst, std::abs(got.a - ideal.a));
        }
    return worst;
}

} // namespace

TEST(FrameEdges, NoFrameOfEitherSetShowsAnOutlineWhenScaled) {
    // Out of 255: what a clear neighbour of the frame's own colour leaves; a black one leaves far more.
    constexpr float kTolerance = 12;
    const px::ContentFiles content(pxtest::contentDir());
    const auto sheets = pxtest::namesOfKind(pxtest::readManifest(), "sheet");
    for (const std::string folder : {"", "2x"}) {
        const auto set =
            folder.empty() ? px::PictureSet::base(content) : *px::PictureSet::read(content, folder);
        int checked = 0;
        for (const auto& sheet : sheets) {
            std::vector<std::string> pages{sheet + ".plist"};
            for (size_t i = 0; i < pages.size(); ++i) {
                const auto plist = set.locate(content, pages[i]).path;
                const auto described = px::readSheetDescription(pxtest::contentDir() / plist);
                ASSERT_TRUE(described) << plist;
                if (i == 0)
                    pages.insert(pages.end(), described->metadata.pages.begin(),
                                 described->metadata.pages.end());
                const auto page = decodeFile(set.locate(content, described->metadata.textureFileName).path);
                ASSERT_GT(page.width, 0) << plist;
                for (const auto& frame : described->frames) {
                    const FrameTexels texels(page, frame);
                    for (float scale : {2.25f, 0.5f})
                        EXPECT_LE(worstEdgeDifference(texels, scale), kTolerance)
                            << folder << "/" << plist << " " << frame.name << " at " << scale;
                    ++checked;
                }
            }
        }
        EXPECT_GT(checked, 200) << "set \"" << folder << "\"";
    }
}
