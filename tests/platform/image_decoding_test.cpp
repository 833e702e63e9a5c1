// Picture decoding through the texture cache: PNG, JPEG and WebP pixels (a WebP under a ".png" name, as
// the web build packs them), sizes refused from a forged header before any pixel memory is asked for, and
// damaged files as one log line.
#include <gtest/gtest.h>

#include <jpeglib.h>
#include <png.h>
#include <webp/encode.h>
#include <zlib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/render/image_decoding.h"
#include "platform/resources/content_files.h"
#include "platform/resources/texture_cache.h"
#include "support/headless_game.h"

namespace px {
namespace {

using Bytes = std::vector<uint8_t>;

// Red rising to the right, alpha falling downwards, as straight RGBA.
Bytes pattern(int width, int height) {
    Bytes pixels(size_t(width) * size_t(height) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* p = &pixels[(size_t(y) * size_t(width) + size_t(x)) * 4];
            // Red and alpha wrap at 256, so column 256 is red 0 again. The fourth pixel of the
            // second row is 3, 40, 200, 254, which the tests below work out by hand.
            p[0] = uint8_t(x), p[1] = 40, p[2] = 200, p[3] = uint8_t(255 - y);
        }
    return pixels;
}

Bytes png(int width, int height) {
    Bytes pixels = pattern(width, height);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only reports the size needed; the second call writes the file, and
    // the resize after it trims the buffer to what was really written.
    png_image_write_to_memory(&image, nullptr, &size, 0, pixels.data(), 0, nullptr);
    Bytes out(size);
    EXPECT_TRUE(png_image_write_to_memory(&image, out.data(), &size, 0, pixels.data(), 0, nullptr));
    out.resize(size);
    return out;
}

// A small PNG whose header claims another size, its checksum mended so only the size is wrong.
Bytes pngClaiming(uint32_t width, uint32_t height) {
    Bytes bytes = png(4, 4);
    const size_t ihdr = 8 + 4; // signature, chunk length; then "IHDR", width, height
    for (int i = 0; i < 4; ++i) {
        // PNG numbers are stored high byte first: 100000 is written as 00 01 86 a0.
        bytes[ihdr + 4 + size_t(i)] = uint8_t(width >> (24 - 8 * i));
        bytes[ihdr + 8 + size_t(i)] = uint8_t(height >> (24 - 8 * i));
    }
    // A chunk's checksum covers its type and its 13 data bytes but not its length. Left unmended,
    // it could get the file refused for the checksum and hide the size check.
    const uLong crc = crc32(0, bytes.data() + ihdr, 4 + 13);
    for (int i = 0; i < 4; ++i)
        bytes[ihdr + 17 + size_t(i)] = uint8_t(crc >> (24 - 8 * i));
    return bytes;
}

Bytes jpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // Starting from a null buffer, libjpeg allocates the memory itself and leaves it to the caller
    // to free. Pointer and size are final only after jpeg_finish_compress, so the copy is made
    // after that.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = JDIMENSION(width);
    info.image_height = JDIMENSION(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    const Bytes row = [&] {
        Bytes r;
        for (int x = 0; x < width; ++x)
            r.insert(r.end(), {200, 60, 20});
        return r;
    }();
    while (info.next_scanline < info.image_height) {
        // The same flat row is written each time, so compression barely shifts the colour and the
        // test can allow just 4 either way. The cast is needed because libjpeg takes a non-const
        // row; each call moves next_scanline on, which ends the loop.
        JSAMPROW line = const_cast<uint8_t*>(row.data());
        jpeg_write_scanlines(&info, &line, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

// A small JPEG whose frame header claims another size (JPEG sides stop at 65535).
Bytes jpegClaiming(uint16_t width, uint16_t height) {
    Bytes bytes = jpeg(16, 16);
    // Starts after the two-byte start marker, and the bound keeps every byte written below inside
    // the file. A width of 8193 goes in as 20 01, high byte first.
    for (size_t i = 2; i + 9 < bytes.size(); ++i)
        if (bytes[i] == 0xff && bytes[i + 1] == 0xc0) { // start of frame: length, precision, height, width
            bytes[i + 5] = uint8_t(height >> 8), bytes[i + 6] = uint8_t(height);
            bytes[i + 7] = uint8_t(width >> 8), bytes[i + 8] = uint8_t(width);
            return bytes;
        }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

// The pattern as lossless WebP.
Bytes webp(int width, int height) {
    Bytes pixels = pattern(width, height);
    uint8_t* encoded = nullptr;
    // The stride is in bytes, four to a pixel. The encoder allocates the output, which must go
    // back through WebPFree.
    const size_t size = WebPEncodeLosslessRGBA(pixels.data(), width, height, width * 4, &encoded);
    Bytes out(encoded, encoded + size);
    WebPFree(encoded);
    return out;
}

// Each test writes its pictures to a folder of its own and loads them by name through a real
// texture cache, so decoding, refusal and logging are seen as a caller of the cache sees them.
class ImageDecoding : public ::testing::Test {
  protected:
    void SetUp() override {
        std::filesystem::create_directories(folder_);
        // Drops whatever was logged during set-up, so the tests can count exact numbers of lines.
        takeLogLines();
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    Texture* load(const std::string& name, const Bytes& bytes) {
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the cache opens the file.
        std::ofstream(folder_ / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        return cache_.addImage(name);
    }

    testing::HeadlessGame game_;
    // Declaration order matters: the content files are built from this path and the cache from the
    // content files. The test's name in the path keeps tests from sharing a folder.
    std::filesystem::path folder_ =
        std::filesystem::path(::testing::TempDir()) /
        ("pomelix-images-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    ContentFiles content_{folder_};
    TextureCache cache_{content_, true};
};

TEST_F(ImageDecoding, PicturesUpToTheCapDecodeToStraightRgba) {
    // Exactly the largest side must still decode; the refusal test below takes one pixel more.
    Texture* wide = load("wide.png", png(kMaxImageSide, 2));
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->width(), kMaxImageSide);
    const uint8_t* p = &wide->pixels()[(size_t(kMaxImageSide) + 3) * 4]; // second row, fourth column
    EXPECT_EQ((std::vector<int>{p[0], p[1], p[2], p[3]}), (std::vector<int>{3, 40, 200, 254}));

    Texture* photo = load("photo.jpg", jpeg(24, 16));
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->width(), 24);
    EXPECT_EQ(photo->height(), 16);
    const uint8_t* q = &photo->pixels()[(size_t(5) * 24 + 7) * 4];
    EXPECT_NEAR(q[0], 200, 4);
    EXPECT_NEAR(q[1], 60, 4);
    EXPECT_NEAR(q[2], 20, 4);
    EXPECT_EQ(q[3], 255);

    Texture* packed = load("sheet.png", webp(40, 30));
    ASSERT_NE(packed, nullptr);
    EXPECT_EQ(packed->width(), 40);
    EXPECT_EQ(packed->height(), 30);
    const uint8_t* r = &packed->pixels()[(size_t(29) * 40 + 39) * 4]; // the last pixel, exact
    // Alpha is 255 - 29 = 226 here. Had the colours been multiplied by alpha, blue would be about
    // 177 instead of 200.
    EXPECT_EQ((std::vector<int>{r[0], r[1], r[2], r[3]}), (std::vector<int>{39, 40, 200, 226}));
    EXPECT_TRUE(takeLogLines().empty());
}

TEST_F(ImageDecoding, RefusesWhatItCannotDecodeWithOneLineNamingFileAndFault) {
    Bytes truncatedPng = png(32, 32);
    truncatedPng.resize(truncatedPng.size() / 2);
    // Opens like a JPEG, but its first segment claims 16 bytes and the data stops after two
    // letters of it, so the header itself cannot be read.
    const Bytes bareJpegStart = {0xff, 0xd8, 0xff, 0xe0, 0x00, 0x10, 'J', 'F'};
    const struct {
        const char* file;
        Bytes bytes;
        const char* fault;
    } cases[] = {
        {"huge.png", pngClaiming(100000, 100000), "100000 x 100000, more than 8192 on a side"},
        {"tall.png", png(1, kMaxImageSide + 1), "1 x 8193, more than 8192 on a side"},
        {"huge.jpg", jpegClaiming(60000, 60000), "60000 x 60000, more than 8192 on a side"},
        {"wide.jpg", jpegClaiming(8193, 16), "8193 x 16, more than 8192 on a side"},
        {"empty.png", pngClaiming(0, 4), ""},
        {"truncated.png", truncatedPng, ""},
        {"header-cut.jpg", bareJpegStart, ""},
        {"cut.webp",
         [] {
             Bytes b = webp(8, 8);
             // Twenty bytes keep the 12-byte RIFF header and the 8-byte chunk header, so the file
             // is still recognised as WebP but has no picture data.
             b.resize(20);
             return b;
         }(),
         "damaged WebP picture"},
        {"text.png", Bytes{'h', 'e', 'l', 'l', 'o'}, "not a PNG, JPEG or WebP picture"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.file, c.bytes), nullptr) << c.file;
        // Taking the lines on every turn leaves each case with only its own, and the size
        // assertion guards the indexing that follows.
        const auto lines = takeLogLines();
        ASSERT_EQ(lines.size(), 1u) << c.file;
        EXPECT_NE(lines[0].find(c.file), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(c.fault), std::string::npos) << lines[0];
    }
}

// The board's background cut short: the part that arrived is drawn, the rest grey, and one line names
// the file (the decoder's warning used to be dropped).
TEST_F(ImageDecoding, ATruncatedJpegIsDrawnAsFarAsItGoesWithOneLineNamingTheFile) {
    std::ifstream in(std::filesystem::path(POMELIX_CONTENT_DIR) / "gamebk.jpg", std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that failed to open would read as zero bytes; this stops the test there instead of
    // blaming the decoder.
    ASSERT_GT(bytes.size(), 1000u);
    bytes.resize(bytes.size() / 2);
    Texture* picture = load("gamebk.jpg", bytes);
    // Unlike the truncated PNG above, which gives no texture, a JPEG cut short must still give
    // one.
    ASSERT_NE(picture, nullptr);
    const auto lines = takeLogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("gamebk.jpg\" is damaged ("), std::string::npos) << lines[0];
    // This is libjpeg's own warning text, expected inside the single logged line.
    EXPECT_NE(lines[0].find("Premature end of JPEG file"), std::string::npos) << lines[0];

    // Loaded after the damaged picture to show that its warning does not carry over to the next
    // one.
    EXPECT_NE(load("whole.jpg", jpeg(24, 16)), nullptr);
    EXPECT_TRUE(takeLogLines().empty()) << "an intact picture says nothing";
}

} // namespace
} // namespace px
