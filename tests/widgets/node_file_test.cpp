// Node files: the tree with its types, names, z and tags, the layout pass on two screen heights, and faults.
#include "platform/nodefile/node_file.h"

#include "platform/core/log.h"
#include "platform/widgets/button.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/loading_bar.h"
#include "widget_test.h"

namespace {

using px::layoutNodeFile;
using px::loadNodeFile;

// Loads a dialog designed for 480 x 800 and checks the tree built from it, the positions a layout
// pass gives on two screen heights, and the outcome for bad files. The XML mixes nodes tied to
// named edges, one placed by a fraction of the width, a filled panel with a child of its own and a
// label with no layout attributes. NodeFileTest writes it to the content folder along with the
// frames it names, and the layout test reuses that fixture with one ScreenCase per run.
const char* kDialog = R"(<?xml version="1.0" encoding="UTF-8"?>
<nodefile version="1" design-width="480" design-height="800">
  <node type="Node" name="root">
    <node type="Sprite" name="title" image="title.png" x="240" y="700" edge-y="top" z="3"/>
    <node type="Sprite" name="girl" image="title.png" x="240" y="430" edge-y="center"/>
    <node type="Button" name="btMore" normal="bt1.png" pressed="bt2.png" x="400" y="60" edge-x="right"
          edge-y="bottom" tag="7">
      <node type="Sprite" name="number" image="badge.png" x="60" y="30"/>
    </node>
    <node type="DigitLabel" name="lbLev" text="12" strip="digits.png" glyph-width="10" glyph-height="20"
          x="40" y="150"/>
    <node type="LoadingBar" name="progress" image="bar.png" percent="40" direction="right" x="100" y="200"
          percent-x="0.5"/>
    <node type="Node" name="panel" fill="1">
      <node type="Sprite" name="corner" image="badge.png" x="470" y="790" edge-x="right" edge-y="top"/>
    </node>
  </node>
</nodefile>)";

// Registers each picture kDialog names before any load, because the tree test expects an empty
// log.
class NodeFileTest : public WidgetTest {
  protected:
    void SetUp() override {
        for (const char* name : {"title.png", "bt1.png", "bt2.png", "badge.png"})
            addFrame(name, 40, 20);
        // One row of ten 10 x 20 cells, matching the glyph sizes written in kDialog.
        addFrame("digits.png", 100, 20);
        addFrame("bar.png", 200, 20);
        // The loader is given XML text, whatever the .csb ending suggests.
        writeContent("dialog.csb", kDialog);
    }
};

TEST_F(NodeFileTest, BuildsTheTreeWithTypesNamesZAndTags) {
    px::Node* root = loadNodeFile("dialog.csb");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(px::takeLogLines().empty());
    EXPECT_EQ(root->getName(), "root");
    EXPECT_EQ(root->getContentSize(), (px::Size{480, 800})); // no size written: the design size
    // Direct children only: the button's badge and the panel's corner are not among the six.
    EXPECT_EQ(root->getChildrenCount(), 6u);

    auto* title = dynamic_cast<px::Sprite*>(root->getChildByName("title"));
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->getLocalZOrder(), 3);
    EXPECT_EQ(title->getContentSize(), (px::Size{40, 20}));
    EXPECT_EQ(title->getAnchorPoint(), (px::Vec2{0.5f, 0.5f}));

    auto* more = dynamic_cast<px::Button*>(root->getChildByName("btMore"));
    ASSERT_NE(more, nullptr);
    EXPECT_EQ(more->getTag(), 7);
    EXPECT_NE(more->getChildByName("number"), nullptr);

    auto* label = dynamic_cast<px::DigitLabel*>(root->getChildByName("lbLev"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "12");
    EXPECT_EQ(label->getContentSize(), (px::Size{20, 20}));

    auto* bar = dynamic_cast<px::LoadingBar*>(root->getChildByName("progress"));
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->getPercent(), 40);
    EXPECT_EQ(bar->getDirection(), px::LoadingBar::Direction::Right);
    EXPECT_EQ(root->sortedChildren().back().get(), title); // z 3 draws last
}

// A screen height and the y expected after layout; cornerY is measured inside the panel, the
// others inside the root.
struct ScreenCase {
    float height;
    float titleY, girlY, moreY, cornerY;
};

class NodeFileLayoutTest : public NodeFileTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(NodeFileLayoutTest, KeepsDesignDistancesToTheNamedEdges) {
    const ScreenCase& screen = GetParam();
    px::Node* root = loadNodeFile("dialog.csb");
    ASSERT_NE(root, nullptr);
    root->setContentSize({480, screen.height});
    // Layout has to start from the design positions, not the present ones: adding 240 on each pass
    // would leave the title at 1180 after two.
    layoutNodeFile(root);
    layoutNodeFile(root); // a second pass changes nothing

    EXPECT_EQ(root->getChildByName("title")->getPosition(), (px::Vec2{240, screen.titleY}));
    EXPECT_EQ(root->getChildByName("girl")->getPosition(), (px::Vec2{240, screen.girlY}));
    EXPECT_EQ(root->getChildByName("btMore")->getPosition(), (px::Vec2{400, screen.moreY}));
    EXPECT_EQ(root->getChildByName("lbLev")->getPosition(), (px::Vec2{40, 150})); // no layout attributes
    // The fraction 0.5 of 480 replaces the written x of 100; y has no layout attribute and stays
    // at 200.
    EXPECT_EQ(root->getChildByName("progress")->getPosition(), (px::Vec2{240, 200}));
    px::Node* panel = root->getChildByName("panel");
    // The filled panel takes the root's size, and its corner child is then placed against that new
    // size.
    EXPECT_EQ(panel->getContentSize(), (px::Size{480, screen.height}));
    EXPECT_EQ(panel->getChildByName("corner")->getPosition(), (px::Vec2{470, screen.cornerY}));
}

// The second screen is 240 taller than the design. Nodes tied to the top move by all of it (700 to
// 940, 790 to 1030), the centred one by half (430 to 550), and the one tied to the bottom stays at
// 60. The first screen is the design height, so nothing moves.
INSTANTIATE_TEST_SUITE_P(Screens, NodeFileLayoutTest,
                         ::testing::Values(ScreenCase{800, 700, 430, 60, 790},
                                           ScreenCase{1040, 940, 550, 60, 1030}));

TEST_F(NodeFileTest, MissingOrMalformedFilesLogOneLineAndGiveNothing) {
    writeContent("broken.csb", "<nodefile version=\"1\"><node type=\"Node\">");
    writeContent("unknown.csb", R"(<nodefile version="1"><node type="Slider" name="s"/></nodefile>)");
    // Three kinds of fault: no file, XML cut off before its closing tags, and well-formed XML with
    // a node type the loader refuses.
    for (const std::string name : {"absent.csb", "broken.csb", "unknown.csb"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(loadNodeFile(name), nullptr);
        // Taking the lines also clears them, so each file's count starts from zero.
        const auto lines = px::takeLogLines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(name), std::string::npos) << lines[0];
    }
    // Null is accepted, so the result of a failed load can be passed straight on.
    layoutNodeFile(nullptr);
}

} // namespace
