// Node files: the documented example, attribute defaults, layout attributes and refused files.
#include <gtest/gtest.h>

#include "format_test_support.h"
#include "platform/formats/node_file_description.h"

namespace px {
namespace {

// The example of docs/node-file-format.md.
constexpr const char* kExample = R"(<?xml version="1.0" encoding="UTF-8"?>
<nodefile version="1" design-width="480" design-height="800">
  <node type="Node" name="root">
    <node type="Sprite" name="dlgkuang" image="dlgkuang.png" x="0" y="0"/>
    <node type="Sprite" name="pauselevel_2" image="pauselevel_2.png" x="-30" y="150"/>
    <node type="DigitLabel" name="lbLev" text="1" strip="pauselevnum.png" glyph-width="23" glyph-height="35" x="40" y="150"/>
    <node type="Button" name="btResume" normal="btresume1.png" pressed="btresume2.png" x="0" y="40"/>
    <node type="Button" name="btMore" normal="btmore1.png" pressed="btmore2.png" x="400" y="120" edge-y="bottom">
      <node type="Sprite" name="number" image="morenumber.png" x="60" y="60"/>
    </node>
    <node type="LoadingBar" name="progress" image="video_jindu1.png" percent="100" x="0" y="-40"/>
  </node>
</nodefile>)";

// Wraps one root node, given by its attributes, in the smallest valid file, so that a case holds
// only what it tests. The type is part of the attributes too, which lets a case leave it out.
std::string oneNode(const std::string& attributes) {
    return "<nodefile version=\"1\"><node " + attributes + "/></nodefile>";
}

TEST(NodeFileDescription, TheDocumentedExample) {
    const auto file = parseNodeFile(kExample, "pauseNode.csb");
    // The result is empty for a refused file, so the test has to stop here before it is
    // dereferenced.
    ASSERT_TRUE(file);
    EXPECT_EQ(file->designSize, (Size{480, 800}));
    const auto& root = file->root;
    EXPECT_EQ(root.type, NodeType::Node);
    // A plain Node is anchored at its lower left corner by default, whereas the sprite below
    // defaults to its middle.
    EXPECT_EQ(root.anchor, (Vec2{0, 0}));
    std::vector<std::string> names;
    for (const auto& child : root.children)
        names.push_back(child.name);
    // Children keep the order of the file. The indices used below count in this order: 1 is the
    // sprite, 2 the label, 4 the second button and 5 the bar.
    EXPECT_EQ(names, (std::vector<std::string>{"dlgkuang", "pauselevel_2", "lbLev", "btResume", "btMore",
                                               "progress"}));

    const auto& sprite = root.children[1];
    EXPECT_EQ(sprite.image, "pauselevel_2.png");
    EXPECT_EQ(sprite.position, (Vec2{-30, 150}));
    // From here to the tag, the sprite's element gives none of these attributes, so the checks pin
    // the defaults. A tag of -1 stands for no tag given.
    EXPECT_EQ(sprite.anchor, (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(sprite.scale, (Vec2{1, 1}));
    EXPECT_TRUE(sprite.visible);
    EXPECT_EQ(sprite.opacity, 255);
    EXPECT_EQ(sprite.tag, -1);

    const auto& label = root.children[2];
    EXPECT_EQ(label.type, NodeType::DigitLabel);
    EXPECT_EQ(label.strip, "pauselevnum.png");
    EXPECT_EQ(label.glyphWidth, 23);
    EXPECT_EQ(label.glyphHeight, 35);
    // The element has no first attribute, so the digits start at '0'.
    EXPECT_EQ(label.first, '0');
    EXPECT_EQ(label.text, "1");

    const auto& more = root.children[4];
    EXPECT_EQ(more.type, NodeType::Button);
    EXPECT_EQ(more.pressed, "btmore2.png");
    EXPECT_EQ(more.layout.edgeY, VerticalEdge::Bottom);
    // Each edge is optional by itself: giving edge-y alone must leave edge-x empty and not fall
    // back to some edge.
    EXPECT_FALSE(more.layout.edgeX);
    ASSERT_EQ(more.children.size(), 1u);
    // A button may hold child nodes just as a plain Node does; this one is nested inside btMore
    // and so is missing from the root's list of names.
    EXPECT_EQ(more.children[0].name, "number");

    EXPECT_EQ(root.children[5].type, NodeType::LoadingBar);
    EXPECT_EQ(root.children[5].percent, 100);
    // The bar gives its percentage but no direction, so Left is the default.
    EXPECT_EQ(root.children[5].direction, BarDirection::Left);
}

TEST(NodeFileDescription, EveryAttributeIsRead) {
    // The values differ from the defaults the documented example shows, such as visible 0, opacity
    // 128 and tag 7, so an attribute that is ignored makes a check fail. The fractions 0.25, 0.5
    // and 37.5 are exact in binary, which allows comparing them without a tolerance.
    const auto file = parseNodeFile(R"(<nodefile version="1" design-width="320" design-height="480">
        <node type="Node" name="r" width="320" height="480" fill="1" anchor-x="0.25" anchor-y="1" scale="2"
              scale-y="3" rotation="-45" visible="0" opacity="128" z="-2" tag="7" edge-x="right" edge-y="center"
              percent-x="0.5" percent-y="1">
          <node type="LoadingBar" name="bar" image="b.png" percent="37.5" direction="right"/>
          <node type="DigitLabel" name="d" strip="s.png" glyph-width="1" glyph-height="2" first="/"/>
        </node></nodefile>)",
                                    "all.csb");
    ASSERT_TRUE(file);
    const auto& r = file->root;
    EXPECT_EQ(file->designSize, (Size{320, 480}));
    EXPECT_EQ(r.size, (Size{320, 480}));
    EXPECT_TRUE(r.layout.fill);
    EXPECT_EQ(r.anchor, (Vec2{0.25f, 1}));
    // The x axis keeps the 2 from scale because no scale-x is given.
    EXPECT_EQ(r.scale, (Vec2{2, 3})) << "scale-y overrides scale on its axis";
    EXPECT_EQ(r.rotation, -45);
    EXPECT_FALSE(r.visible);
    EXPECT_EQ(r.opacity, 128);
    EXPECT_EQ(r.z, -2);
    EXPECT_EQ(r.tag, 7);
    EXPECT_EQ(r.layout.edgeX, HorizontalEdge::Right);
    EXPECT_EQ(r.layout.edgeY, VerticalEdge::Center);
    EXPECT_EQ(r.layout.percentX, 0.5f);
    EXPECT_EQ(r.layout.percentY, 1.0f);
    EXPECT_EQ(r.children[0].percent, 37.5f);
    EXPECT_EQ(r.children[0].direction, BarDirection::Right);
    // '/' comes directly before '0' in ASCII, so a strip can begin with a slash and go on with the
    // digits.
    EXPECT_EQ(r.children[1].first, '/');
}

// Each text carries one fault, since the helper accepts exactly one log line per text. The
// expected words are only searched for within that line, so a row may quote just the part that
// identifies the fault. A new check in the reader that fires earlier on one of these texts changes
// which fault is reported and makes its row fail.
TEST(NodeFileDescription, RefusedFilesNameTheNode) {
    // The near misses matter most here. "1O" ends in the letter O, so a reader that stops at the
    // first bad character would take it for 1, and "nan" is a number to the C library's own
    // conversion. The values 256, 101 and 1.5 lie just past the ranges 0 to 255, 0 to 100 and 0 to
    // 1. A nested node is named by its path, as in "r/c", so a fault can be found in a large file.
    expectRefused(
        {
            {"<nodefile version=\"2\"><node type=\"Node\"/></nodefile>",
             "unsupported node-file version \"2\""},
            {"<nodefile><node type=\"Node\"/></nodefile>", "unsupported node-file version"},
            {"<nodefile version=\"1\"/>", "no root <node>"},
            {"<nodefile version=\"1\"><node type=\"Node\"/><node type=\"Node\"/></nodefile>",
             "more than one root"},
            {"<nodefile version=\"1\" design-width=\"0\"><node type=\"Node\"/></nodefile>", "design size"},
            {oneNode("type=\"Label\" name=\"a\""), "node \"a\": unknown type \"Label\""},
            {oneNode("name=\"a\""), "unknown type \"\""},
            {oneNode("type=\"Node\" name=\"a\" x=\"1O\""), "node \"a\": malformed number in <node x=\"1O\">"},
            {oneNode("type=\"Node\" x=\"nan\""), "malformed number"},
            {oneNode("type=\"Node\" z=\"1.5\""), "malformed number in <node z=\"1.5\">"},
            {oneNode("type=\"Node\" anchor_x=\"1\""), "unknown attribute anchor_x on a Node"},
            {oneNode("type=\"Sprite\" image=\"a.png\" fill=\"1\""), "unknown attribute fill on a Sprite"},
            {oneNode("type=\"Sprite\""), "needs a picture in image"},
            {oneNode("type=\"Button\" normal=\"a.png\""), "needs a picture in pressed"},
            {oneNode("type=\"DigitLabel\" strip=\"s.png\" glyph-width=\"0\" glyph-height=\"3\""),
             "positive glyph-width"},
            {oneNode("type=\"DigitLabel\" strip=\"s.png\" glyph-width=\"2\" glyph-height=\"3\" first=\"ab\""),
             "first \"ab\" is not one character"},
            {oneNode("type=\"LoadingBar\" image=\"b.png\" percent=\"101\""),
             "percent \"101\" is outside 0 to 100"},
            {oneNode("type=\"LoadingBar\" image=\"b.png\" direction=\"up\""),
             "direction \"up\" is not one of"},
            {oneNode("type=\"Node\" opacity=\"256\""), "opacity \"256\" is outside 0 to 255"},
            {oneNode("type=\"Node\" visible=\"true\""), "visible \"true\" is not 1 or 0"},
            {oneNode("type=\"Node\" edge-x=\"top\""), "edge-x \"top\" is not one of"},
            {oneNode("type=\"Node\" percent-y=\"1.5\""), "percent-y \"1.5\" is outside 0 to 1"},
            {oneNode("type=\"Node\" width=\"-1\""), "negative width"},
            {"<nodefile version=\"1\"><node type=\"Node\" name=\"r\"><node type=\"Node\" name=\"c\" "
             "y=\"q\"/></node>"
             "</nodefile>",
             "node \"r/c\": malformed number"},
            {"<nodefile version=\"1\"><node type=\"Node\" name=\"r\"><sprite/></node></nodefile>",
             "node \"r\": unexpected <sprite>"},
        },
        "bad.csb", parseNodeFile);
}

// 5000 levels lie far beyond the limit of 64, deep enough that a reader calling itself for every
// level without a limit could exhaust the stack.
TEST(NodeFileDescription, DeepNestingIsRefusedNotOverflowed) {
    std::string text = "<nodefile version=\"1\">";
    for (int i = 0; i < 5000; ++i)
        text += "<node type=\"Node\">";
    // Every opened node is closed again, so the text is well formed and its depth is the only
    // reason to refuse it.
    for (int i = 0; i < 5000; ++i)
        text += "</node>";
    // Drops earlier log lines, because onlyLogLine fails unless exactly one line was logged since
    // the last take.
    takeLogLines();
    EXPECT_FALSE(parseNodeFile(text + "</nodefile>", "deep.csb"));
    // Also proves that the refusal is reported once and not again for each enclosing level on the
    // way out.
    EXPECT_NE(onlyLogLine().find("nested deeper than 64"), std::string::npos);
}

} // namespace
} // namespace px
