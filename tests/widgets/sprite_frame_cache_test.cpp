// Sheet descriptions into the sprite-frame cache: real format 2 and 3 sheets, aliases, and refused files.
#include <fstream>
#include <sstream>

#include "platform/core/log.h"
#include "platform/render/texture.h"
#include "platform/resources/content_files.h"
#include "platform/resources/sprite_frame_cache.h"
#include "platform/resources/texture_cache.h"
#include "widget_test.h"

namespace {

using px::Rect;
using px::Size;
using px::Vec2;

// Reads sheet descriptions into a sprite-frame cache and checks each frame's rect, rotation, trim
// offset and original size. The fixture's own cache reads straight from the sample sheets folder,
// while the WidgetTest cases write their plists to the content folder and go through px::frames().
// A sheet's texture is either passed in with the file or, when left out, found from the
// description; blankTexture supplies one where its pixels do not matter.
class SpriteFrameCacheTest : public WidgetTest {
  protected:
    // Keep this order: members are built as declared, and sheetTextures_ needs sheets_, while
    // cache_ needs both.
    px::ContentFiles sheets_{testdataPath("sheets")};
    px::TextureCache sheetTextures_{sheets_, true};
    px::SpriteFrameCache cache_{sheets_, sheetTextures_};
};

// Four zero bytes for each pixel. The product is formed as int before the cast; the largest used
// here, 1024 x 1024 x 4 = 4194304, fits easily.
px::Texture* blankTexture(int width, int height) {
    return px::Texture::create("blank", width, height, std::vector<uint8_t>(size_t(width * height * 4)));
}

TEST_F(SpriteFrameCacheTest, Format2FramesKeepRotationAndTrimOnTheGivenTexture) {
    SKIP_WITHOUT_TESTDATA();
    auto* texture = blankTexture(64, 128);
    ASSERT_TRUE(cache_.addSpriteFramesWithFile("format2-rotated.plist", texture));
    EXPECT_EQ(cache_.size(), 6u);

    const auto* rotated = cache_.getSpriteFrameByName("bombButton1.png");
    ASSERT_NE(rotated, nullptr);
    EXPECT_EQ(rotated->texture(), texture);
    // The rect keeps the picture's upright size: being rotated, this 37 x 38 frame covers 38 x 37
    // pixels of the texture.
    EXPECT_EQ(rotated->rect(), (Rect{{2, 41}, {37, 38}}));
    EXPECT_TRUE(rotated->rotated());

    const auto* trimmed = cache_.getSpriteFrameByName("pauseButtonDown.png");
    ASSERT_NE(trimmed, nullptr);
    EXPECT_FALSE(trimmed->rotated());
    EXPECT_EQ(trimmed->rect(), (Rect{{42, 57}, {16, 15}}));
    // The offset runs from the original picture's centre to the trimmed one's. Of 20 columns 16
    // are kept, so -1 means one was cut on the left and three on the right.
    EXPECT_EQ(trimmed->offset(), (Vec2{-1, 0}));
    EXPECT_EQ(trimmed->originalSize(), (Size{20, 15}));
    EXPECT_TRUE(px::takeLogLines().empty());
}

TEST_F(SpriteFrameCacheTest, Format3SheetLoadsItsOwnTextureFile) {
    SKIP_WITHOUT_TESTDATA();
    // With no texture passed, the cache loads the one the description names through
    // sheetTextures_; the pointer check below shows the frame uses the object held there.
    ASSERT_TRUE(cache_.addSpriteFramesWithFile("format3-polygon.plist"));
    const auto* frame = cache_.getSpriteFrameByName("capguy/walk/0001.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture(), sheetTextures_.getTextureForKey("cityscene.png"));
    EXPECT_EQ(frame->texture()->size(), (Size{581, 388}));
    EXPECT_EQ(frame->rect(), (Rect{{512, 0}, {36, 65}}));
    EXPECT_EQ(frame->offset(), (Vec2{1, 0}));
    EXPECT_EQ(frame->originalSize(), (Size{38, 65}));
}

TEST_F(SpriteFrameCacheTest, Format3TrimmedSheetKeepsTheTrimsOfItsFormat2Twin) {
    SKIP_WITHOUT_TESTDATA();
    auto* texture = blankTexture(1024, 1024);
    // A second cache, because both sheets name character/01.png and one lookup could show only one
    // of the two.
    px::SpriteFrameCache twin(sheets_, sheetTextures_);
    ASSERT_TRUE(cache_.addSpriteFramesWithFile("format3-trimmed.plist", texture));
    ASSERT_TRUE(twin.addSpriteFramesWithFile("format2-trimmed.plist", texture));
    ASSERT_EQ(cache_.size(), twin.size());
    const auto* three = cache_.getSpriteFrameByName("character/01.png");
    const auto* two = twin.getSpriteFrameByName("character/01.png");
    ASSERT_NE(three, nullptr);
    ASSERT_NE(two, nullptr);
    EXPECT_EQ(three->rect(), (Rect{{181, 1}, {250, 514}})); // packed apart from its twin: only trims agree
    EXPECT_EQ(three->offset(), (Vec2{17, -15}));
    EXPECT_EQ(three->offset(), two->offset());
    EXPECT_EQ(three->originalSize(), two->originalSize());
}

// One rotated frame with two aliases and no texture file named. Tests below splice text in by
// searching for the star.png key and the format's integer element, so both must keep their exact
// spelling and appear once.
const char* kAliasedSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>frames</key><dict>
    <key>star.png</key><dict>
      <key>aliases</key><array><string>star-copy.png</string><string>shine.png</string></array>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSourceSize</key><string>{10,20}</string>
      <key>textureRect</key><string>{{4,8},{10,20}}</string>
      <key>textureRotated</key><true/>
    </dict>
  </dict>
  <key>metadata</key><dict><key>format</key><integer>3</integer></dict>
</dict></plist>)";

TEST_F(WidgetTest, Format3AliasesNameTheSameRotatedFrame) {
    writeContent("aliased.plist", kAliasedSheet);
    ASSERT_TRUE(px::frames().addSpriteFramesWithFile("aliased.plist", blankTexture(32, 32)));
    auto* frame = px::frames().getSpriteFrameByName("star.png");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->rotated());
    EXPECT_EQ(frame->rect(), (Rect{{4, 8}, {10, 20}}));
    // Compares pointers: an alias is another name for the same frame object, not a copy.
    EXPECT_EQ(px::frames().getSpriteFrameByName("star-copy.png"), frame);
    EXPECT_EQ(px::frames().getSpriteFrameByName("shine.png"), frame);
}

TEST_F(WidgetTest, AFrameOutsideItsTextureIsLoggedAndDrawsNothingWhileTheOthersDraw) {
    // Rotated, {10,20} lies 20 wide and 10 high in the texture: {{14,0},{10,20}} ends at x 34 of 32.
    std::string sheet = kAliasedSheet;
    const std::string frame = "<key>star.png</key>";
    // Goes in ahead of star.png, so a good frame follows the bad one in the file.
    sheet.insert(sheet.find(frame), R"(<key>wide.png</key><dict>
      <key>spriteOffset</key><string>{0,0}</string>
      <key>spriteSourceSize</key><string>{10,20}</string>
      <key>textureRect</key><string>{{14,0},{10,20}}</string>
      <key>textureRotated</key><true/>
    </dict>)");
    writeContent("wide.plist", sheet);
    // Clears earlier lines, so the exact comparison below sees those of this load alone.
    px::takeLogLines();
    // Still true: one bad frame does not refuse the whole sheet.
    ASSERT_TRUE(px::frames().addSpriteFramesWithFile("wide.plist", blankTexture(32, 32)));
    EXPECT_EQ(px::takeLogLines(),
              std::vector<std::string>{
                  "wide.plist: frame \"wide.png\" lies outside its texture; it draws nothing"});
    const auto* wide = px::frames().getSpriteFrameByName("wide.png");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->rect().size, (Size{0, 0}));
    EXPECT_EQ(wide->originalSize(), (Size{10, 20})) << "sprites keep their size";
    EXPECT_EQ(px::frames().getSpriteFrameByName("star.png")->rect(), (Rect{{4, 8}, {10, 20}}));
}

// Binary mode keeps the bytes as they are. A file that cannot be opened gives an empty string and
// no error, so callers skip first when the samples are absent.
std::string testdataText(const std::string& name) {
    std::ifstream in(testdataPath("sheets/" + name), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(WidgetTest, RefusedSheetsLogOneLineAndRegisterNothing) {
    SKIP_WITHOUT_TESTDATA();
    writeContent("other-exporter.plist", testdataText("not-a-frame-sheet.plist"));
    writeContent("broken.plist", "<plist><dict><key>frames</key>");
    writeContent("no-texture.plist", kAliasedSheet);
    std::string escaping = kAliasedSheet;
    const std::string format = "<integer>3</integer>";
    // Lands in the metadata right after the format, naming a texture one folder above the sheet's
    // own.
    escaping.insert(escaping.find(format) + format.size(),
                    "<key>textureFileName</key><string>../up.png</string>");
    writeContent("escaping.plist", escaping);
    for (const std::string name :
         {"absent.plist", "other-exporter.plist", "broken.plist", "no-texture.plist", "escaping.plist"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(px::frames().addSpriteFramesWithFile(name));
        const auto lines = px::takeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        // The sheet that names no texture is looked up under its own name with a .png ending, and
        // the log line tells of that picture instead of the plist.
        EXPECT_NE(lines[0].find(name == "no-texture.plist" ? "no-texture.png" : name), std::string::npos)
            << lines[0];
    }
    // Two of the refused sheets hold a readable star.png, so zero shows that frames are not kept
    // without their texture.
    EXPECT_EQ(px::frames().size(), 0u);
}

} // namespace
