// Every node file holds the children its screen or dialog looks up by name, of the kind it uses them as.
#include <optional>

#include <gtest/gtest.h>

#include "content_index.h"
#include "platform/formats/node_file_description.h"

namespace {

using px::NodeType;

// A table maps each node file to the children expected in it, and one test parses every file and
// looks those children up by path. A child that is missing ends the test, while a wrong type or
// visibility is reported and the check goes on. Type and visibility are optional: an empty one is
// not compared, so such an entry demands only that the child exists. The child lists shared by the
// plain and the "Ad" files are defined once and copied into the table.
struct Child {
    std::string path; // "parent/child" for a child of a child
    std::optional<NodeType> type;
    std::optional<bool> visible; // only where the game relies on the state it starts in
};

// The lists are defined above kExpected because objects in one source file are initialised in
// order of definition, and the table copies them while it is being built.
const std::vector<Child> kPauseChildren{
    {"pauselevel_2", NodeType::Sprite, {}}, {"lbLev", NodeType::DigitLabel, {}},
    {"btResume", NodeType::Button, {}},     {"btRestart", NodeType::Button, {}},
    {"btMenu", NodeType::Button, {}},       {"btSoundOn", NodeType::Button, {}},
    {"btSoundOff", NodeType::Button, {}},   {"btMusicOn", NodeType::Button, {}},
    {"btMusicOff", NodeType::Button, {}},
};
const std::vector<Child> kWinChildren{
    {"star1", NodeType::Sprite, {}},       {"star2", NodeType::Sprite, {}},  {"star3", NodeType::Sprite, {}},
    {"lbScore", NodeType::DigitLabel, {}}, {"btNext", NodeType::Button, {}}, {"btMenu", NodeType::Button, {}},
};
const std::vector<Child> kGameOverChildren{{"lbScore", NodeType::DigitLabel, {}},
                                           {"btRetry", NodeType::Button, {}},
                                           {"btClose", NodeType::Button, {}}};
// The type is left open, so a node of any kind with this name will do.
const Child kAdFrame{"adkuang", std::nullopt, {}};

// The list is taken by value, so adding the ad frame leaves the shared list as it was for the file
// without an ad.
std::vector<Child> withAd(std::vector<Child> children) {
    children.push_back(kAdFrame);
    return children;
}

const std::map<std::string, std::vector<Child>> kExpected{
    {"menuLayer.csb",
     {{"title", std::nullopt, {}},
      {"btPlay", NodeType::Button, {}},
      {"btRate", NodeType::Button, {}},
      {"btMore", NodeType::Button, {}},
      {"btMore/number", NodeType::Sprite, {}},
      {"btIcon", NodeType::Button, {}},
      {"spGirl", NodeType::Sprite, {}},
      {"btMusicOn", NodeType::Button, {}},
      {"btMusicOff", NodeType::Button, {}},
      {"btSoundOn", NodeType::Button, {}},
      {"btSoundOff", NodeType::Button, {}}}},
    {"pauseNode.csb", kPauseChildren},
    {"pauseNodeAd.csb", withAd(kPauseChildren)},
    {"winNode.csb", kWinChildren},
    {"winNodeAd.csb", withAd(kWinChildren)},
    {"gameOverNode.csb", kGameOverChildren},
    {"gameOverNodeAd.csb", withAd(kGameOverChildren)},
    // The offer shows one reward pair and never hides the other, so both start hidden.
    {"videoNode.csb",
     {{"progress", NodeType::LoadingBar, {}},
      {"spmovesicon", NodeType::Sprite, false},
      {"spmoves", NodeType::Sprite, false},
      {"sptimeicon", NodeType::Sprite, false},
      {"sptimes", NodeType::Sprite, false},
      {"btPlayVideo", NodeType::Button, {}},
      {"btClose", NodeType::Button, {}}}},
};

// Walks one path segment per call. For "btMore/number" the slash is at 6, so the head is "btMore"
// and the call recurses into that child with "number". Without a slash the head is the whole path
// and the match itself is returned. The pointer leads into the parsed tree and is valid only as
// long as the description lives.
const px::NodeDescription* find(const px::NodeDescription& parent, const std::string& path) {
    auto slash = path.find('/');
    const std::string head = path.substr(0, slash);
    const px::NodeDescription* match = nullptr;
    for (const auto& child : parent.children) {
        if (child.name != head) continue;
        // The search goes on after a match so that a second child of the same name is reported;
        // the lookup then continues with the later one.
        EXPECT_EQ(match, nullptr) << "two children named " << head;
        match = &child;
    }
    if (!match || slash == std::string::npos) return match;
    return find(*match, path.substr(slash + 1));
}

TEST(NodeFiles, HoldEveryChildTheGameLooksUp) {
    auto listed = pxtest::namesOfKind(pxtest::readManifest(), "node");
    for (const auto& [file, children] : kExpected) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(listed.count(file)) << "not in the manifest";
        auto description = px::readNodeFile(pxtest::contentDir() / file);
        ASSERT_TRUE(description);
        for (const auto& expected : children) {
            const auto* node = find(description->root, expected.path);
            // The node is dereferenced below, so a missing child must end the test.
            ASSERT_NE(node, nullptr) << "no child " << expected.path;
            if (expected.type) {
                EXPECT_EQ(node->type, *expected.type) << expected.path;
            }
            // This asks whether a state is expected, not what it is: an entry with false passes
            // the condition and requires the node to be hidden.
            if (expected.visible) {
                EXPECT_EQ(node->visible, *expected.visible) << expected.path;
            }
        }
    }
}

} // namespace
