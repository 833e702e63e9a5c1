// Sprite-sheet descriptions: the packer's real files of formats 2 and 3, and the faults of others.
#include <gtest/gtest.h>

#include <algorithm>

#include "format_test_support.h"
#include "platform/formats/sheet_description.h"

namespace px {
namespace {

// Checks sprite-sheet descriptions read from real files and from small texts made by sheetText.
// The central rules are that a rotated frame keeps its upright size while its footprint in the
// texture is turned, and that the place of a trimmed frame follows from its offset and sizes.
// expectedColorRect restates the second rule independently and is held against both parsed
// formats. frameNamed looks a frame up by name and returns a reference into the sheet, so the
// sheet must outlive it.
const SheetFrame& frameNamed(const SheetDescription& sheet, const std::string& name) {
    const auto found = std::find_if(sheet.frames.begin(), sheet.frames.end(),
                                    [&](const SheetFrame& frame) { return frame.name == name; });
    // EXPECT is used because the ASSERT macros return without a value and so do not compile in a
    // function that returns one.
    EXPECT_NE(found, sheet.frames.end()) << name;
    // After a failed lookup the first frame stands in, so the caller goes on with a valid
    // reference while the failure is already recorded. This needs a sheet with at least one frame.
    return found == sheet.frames.end() ? sheet.frames.front() : *found;
}

// Where a trimmed frame sits in its original, from its offset (y up) and sizes.
Rect expectedColorRect(const SheetFrame& frame) {
    const auto size = frame.textureRect.size;
    // Half of the trimmed-away space is the position of a centred frame, and the offset moves it
    // from there. The y offset is subtracted because it points up while the rectangle's y grows
    // downward. With an original of 10 by 10, a frame of 4 by 6 and an offset of (1, 2), x is 3 +
    // 1 = 4 and y is 2 - 2 = 0.
    return {{(frame.sourceSize.width - size.width) / 2 + frame.offset.x,
             (frame.sourceSize.height - size.height) / 2 - frame.offset.y},
            size};
}

// Builds a complete sheet around the given frame entries, so that a fault lies in those entries or
// in the format number. An empty string gives an empty frames dictionary.
std::string sheetText(int format, const std::string& frames) {
    return "<plist><dict><key>frames</key><dict>" + frames +
           "</dict><key>metadata</key><dict><key>format</key><integer>" + std::to_string(format) +
           "</integer><key>textureFileName</key><string>t.png</string></dict></dict></plist>";
}

TEST(SheetDescription, Format2RotatedFramesKeepTheirUprightSize) {
    SKIP_WITHOUT_TESTDATA();
    const auto sheet = readSheetDescription(testdataPath("sheets/format2-rotated.plist"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->metadata.format, 2);
    EXPECT_EQ(sheet->metadata.textureFileName, "Sprites.pvr.ccz");
    EXPECT_EQ(sheet->metadata.textureSize, (Size{64, 128}));
    ASSERT_EQ(sheet->frames.size(), 6u);
    EXPECT_EQ(std::count_if(sheet->frames.begin(), sheet->frames.end(), [](auto& f) { return f.rotated; }),
              3);

    const auto& bomb = frameNamed(*sheet, "bombButton1.png");
    EXPECT_TRUE(bomb.rotated);
    EXPECT_EQ(bomb.textureRect, (Rect{{2, 41}, {37, 38}}));
    // The origin stays at (2, 41) and just the sides swap: 37 by 38 upright takes up 38 by 37 in
    // the texture.
    EXPECT_EQ(bomb.textureFootprint(), (Rect{{2, 41}, {38, 37}}));
    const auto& pause = frameNamed(*sheet, "pauseButtonDown.png");
    EXPECT_FALSE(pause.rotated);
    EXPECT_EQ(pause.textureFootprint(), pause.textureRect);
    EXPECT_EQ(pause.offset, (Vec2{-1, 0}));
    EXPECT_EQ(pause.sourceSize, (Size{20, 15}));
    // The original is 20 wide and the frame 16, so centring leaves 2 on the left, and the offset
    // of -1 makes that 1.
    EXPECT_EQ(pause.sourceColorRect, (Rect{{1, 0}, {16, 15}}));
    for (const auto& frame : sheet->frames) {
        // The bounds are tested on the footprint, since for a rotated frame the upright rectangle
        // covers the wrong area. For bombButton1.png the edges are 2 + 38 = 40 and 41 + 37 = 78,
        // inside 64 by 128.
        const auto footprint = frame.textureFootprint();
        EXPECT_LE(footprint.maxX(), 64) << frame.name;
        EXPECT_LE(footprint.maxY(), 128) << frame.name;
    }
}

TEST(SheetDescription, Format3DerivesTheColorRectThePackerWritesInFormat2) {
    SKIP_WITHOUT_TESTDATA();
    const auto two = readSheetDescription(testdataPath("sheets/format2-trimmed.plist"));
    const auto three = readSheetDescription(testdataPath("sheets/format3-trimmed.plist"));
    ASSERT_TRUE(two && three);
    // The loop below indexes both lists up to 7, so both counts are asserted first.
    ASSERT_EQ(two->frames.size(), 8u);
    ASSERT_EQ(three->frames.size(), 8u);
    EXPECT_EQ(three->metadata.format, 3);
    EXPECT_EQ(three->metadata.textureSize, (Size{798, 1024}));
    const auto& character = frameNamed(*two, "character/01.png");
    // A literal taken from the format 2 file anchors the comparison, so the loop does not rest on
    // the helper's formula alone.
    EXPECT_EQ(character.sourceColorRect, (Rect{{218, 84}, {248, 512}}));
    for (size_t i = 0; i < 8; ++i) {
        const auto& written = two->frames[i];
        const auto& derived = three->frames[i];
        // Frames are paired by index, which is valid just as long as both files list them in the
        // same order. The name check guards that.
        EXPECT_EQ(written.name, derived.name);
        EXPECT_EQ(written.offset, derived.offset) << written.name;
        EXPECT_EQ(written.sourceSize, derived.sourceSize) << written.name;
        // The rule used for format 3 reproduces what the packer wrote itself.
        EXPECT_EQ(written.sourceColorRect, expectedColorRect(written)) << written.name;
        EXPECT_EQ(derived.sourceColorRect, expectedColorRect(derived)) << derived.name;
        EXPECT_TRUE(derived.aliases.empty());
    }
}

TEST(SheetDescription, Format3PolygonMeshes) {
    SKIP_WITHOUT_TESTDATA();
    const auto sheet = readSheetDescription(testdataPath("sheets/format3-polygon.plist"));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->metadata.textureFileName, "cityscene.png");
    EXPECT_EQ(sheet->frames.size(), 9u);
    const auto& walk = frameNamed(*sheet, "capguy/walk/0001.png");
    ASSERT_TRUE(walk.polygon);
    // Fifteen indices make five triangles, and the highest index, 6, needs the seven vertices
    // asserted next.
    EXPECT_EQ(walk.polygon->triangles, (std::vector<uint16_t>{0, 5, 6, 1, 2, 3, 1, 3, 4, 1, 4, 5, 0, 1, 5}));
    ASSERT_EQ(walk.polygon->vertices.size(), 7u);
    EXPECT_EQ(walk.polygon->vertices[1], (Vec2{26, 42}));
    // The UV coordinates are kept in texture pixels, not scaled to the range 0 to 1: this vertex
    // has x 26 in the frame and 536 in the texture.
    EXPECT_EQ(walk.polygon->verticesUV[1], (Vec2{536, 42}));
    // Offsets can be fractional, so reading them as integers would lose the half pixel.
    EXPECT_EQ(frameNamed(*sheet, "capguy/walk/0002.png").offset, (Vec2{-1.5f, 1}));
    for (const auto& frame : sheet->frames)
        ASSERT_TRUE(frame.polygon) << frame.name;
}

TEST(SheetDescription, AnotherExportersLayoutIsRejectedNotMisread) {
    SKIP_WITHOUT_TESTDATA();
    takeLogLines();
    EXPECT_FALSE(readSheetDescription(testdataPath("sheets/not-a-frame-sheet.plist")));
    const auto line = onlyLogLine();
    EXPECT_NE(line.find("not-a-frame-sheet.plist: not a sprite-sheet description"), std::string::npos)
        << line;
    // The report also quotes 'meta', a hint at how the refused layout differs.
    EXPECT_NE(line.find("'meta'"), std::string::npos) << line;
}

TEST(SheetDescription, AliasesAndTheOlderFormats) {
    const auto three = parseSheetDescription(sheetText(3, R"(<key>a.png</key><dict>
        <key>aliases</key><array><string>b.png</string><string>c.png</string></array>
        <key>spriteOffset</key><string>{0,0}</string><key>spriteSourceSize</key><string>{4,4}</string>
        <key>textureRect</key><string>{{1,1},{4,4}}</string><key>textureRotated</key><true/></dict>)"),
                                             "aliases.plist");
    ASSERT_TRUE(three);
    EXPECT_EQ(three->frames[0].aliases, (std::vector<std::string>{"b.png", "c.png"}));
    // The frame is rotated, but swapping the sides of a 4 by 4 square changes nothing, so the
    // footprint equals the rectangle.
    EXPECT_EQ(three->frames[0].textureFootprint(), (Rect{{1, 1}, {4, 4}}));

    // The format 1 frame carries neither an offset nor an original size, so both have to be filled
    // in: no offset, and the original as large as the frame.
    const auto one = parseSheetDescription(
        sheetText(1, "<key>a</key><dict><key>frame</key><string>{{0,0},{8,6}}</string></dict>"), "one.plist");
    ASSERT_TRUE(one);
    EXPECT_EQ(one->frames[0].sourceSize, (Size{8, 6})) << "an untrimmed frame's original is its own size";
    EXPECT_EQ(one->frames[0].sourceColorRect, (Rect{{0, 0}, {8, 6}}));

    // Format 0 spells the geometry out as separate numbers instead of brace strings, and reals and
    // integers may be mixed.
    const auto zero = parseSheetDescription(sheetText(0, R"(<key>a</key><dict><key>x</key><real>2</real>
        <key>y</key><integer>3</integer><key>width</key><real>4</real><key>height</key><real>5</real>
        <key>offsetX</key><real>1</real><key>offsetY</key><real>0</real><key>originalWidth</key><real>8</real>
        <key>originalHeight</key><real>5</real></dict>)"),
                                            "zero.plist");
    ASSERT_TRUE(zero);
    EXPECT_EQ(zero->frames[0].textureRect, (Rect{{2, 3}, {4, 5}}));
    // The original is 8 wide and the frame 4, so x is (8 - 4) / 2 + 1 = 3. The heights are equal,
    // so y is 0.
    EXPECT_EQ(zero->frames[0].sourceColorRect, (Rect{{3, 0}, {4, 5}}));
}

TEST(SheetDescription, FaultsNameTheFileAndTheFrame) {
    // The rows go from the root inward: dictionaries, format, then single frames. In the mesh rows
    // "0 0 1 0" gives two vertices, so index 2 has no vertex, and two indices do not fill a
    // triangle. The last row has two faults, three vertex numbers and two indices, and expects the
    // odd count to be the one reported.
    expectRefused(
        {
            {"<plist><array/></plist>", "the plist is not a dictionary"},
            {"<plist><dict><key>metadata</key><dict/></dict></plist>", "no frames dictionary"},
            {"<plist><dict><key>frames</key><dict/></dict></plist>", "no metadata dictionary"},
            {"<plist><dict><key>frames</key><dict/><key>metadata</key><dict/></dict></plist>", "no format"},
            {sheetText(7, ""), "unsupported sheet format 7"},
            {sheetText(2, "<key>a</key><string>x</string>"), "frame \"a\" is not a dictionary"},
            {sheetText(2, "<key>a</key><dict/>"), "frame \"a\": missing frame"},
            {sheetText(2, "<key>a</key><dict><key>frame</key><string>{{0,0},{1}}</string></dict>"),
             "frame \"a\": malformed frame"},
            {sheetText(2, "<key>a</key><dict><key>frame</key><string>{{0,0},{-1,2}}</string></dict>"),
             "negative size"},
            {sheetText(2, "<key>a</key><dict><key>frame</key><string>{{0,0},{1,1}}</string><key>rotated</key>"
                          "<string>yes</string></dict>"),
             "rotated is not a boolean"},
            {sheetText(
                 3,
                 "<key>a</key><dict><key>textureRect</key><string>{{0,0},{1,1}}</string><key>triangles</key>"
                 "<string>0 1 2</string><key>vertices</key><string>0 0 1 0</string><key>verticesUV</key>"
                 "<string>0 0 1 0</string></dict>"),
             "triangle index 2 is not a vertex"},
            {sheetText(
                 3,
                 "<key>a</key><dict><key>textureRect</key><string>{{0,0},{1,1}}</string><key>triangles</key>"
                 "<string>0 1</string><key>vertices</key><string>0 0 1 0</string><key>verticesUV</key>"
                 "<string>0 0 1 0</string></dict>"),
             "not a whole number of triangles"},
            {sheetText(
                 3,
                 "<key>a</key><dict><key>textureRect</key><string>{{0,0},{1,1}}</string><key>triangles</key>"
                 "<string>0 1</string><key>vertices</key><string>0 0 1</string><key>verticesUV</key>"
                 "<string>0 0 1 0</string></dict>"),
             "odd count"},
        },
        "bad.plist", parseSheetDescription);
}

} // namespace
} // namespace px
