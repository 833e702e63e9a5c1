// A headless engine with the sheets, a recording host and helpers to find, tap and photograph screen nodes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/game_scene.h"
#include "platform/core/geometry.h"
#include "platform/scene/node.h"
#include "platform/scene/scene.h"
#include "support/headless_game.h"
#include "tools/testkit/recording_host.h"

class ScreenTest : public ::testing::Test {
  protected:
    explicit ScreenTest(px::Size frame = {480, 800}, bool withSheets = true);
    ~ScreenTest() override;

    // Runs the scene for one frame and hands back its first child (the screen's layer) as T.
    template <class T> T* show(px::Scene* scene) {
        if (!scene) return nullptr;
        game.runScene(scene);
        return dynamic_cast<T*>(scene->getChildren().front().get());
    }
    // The first node of type T in the running scene, depth first; null when there is none.
    template <class T> T* find() const { return dynamic_cast<T*>(findIn(runningScene(), isA<T>)); }
    // The screen layer of the running scene (its first child).
    px::Node* screen() const;
    px::Scene* runningScene() const;

    // A board scene for the level, past its intro, ready for input.
    GameScene* startBoard(int level = 2);

    static px::Node* child(px::Node* root, const std::string& name);
    static px::Vec2 centreOf(const px::Node* node);
    void tapOn(const px::Node* node);
    // A finger down at `from`, moved in `steps` equal steps to `to`, and lifted there.
    void swipe(px::Vec2 from, px::Vec2 to, int steps = 4);

    std::vector<std::string> takeCalls() { return host->takeCalls(); }
    bool called(const std::string& call) const;
    int stored(const std::string& key, int absent = -99) const;

    // Writes the running scene to <shots folder>/screens_<name>_<w>x<h>.png and checks it has content. With
    // `reference`, a frame of the design size must also match tests/screens/golden/<name>.png.
    void shoot(const std::string& name, bool reference = false);

    px::testing::HeadlessGame game;
    RecordingHost* host = nullptr; // owned by the engine

  private:
    template <class T> static bool isA(const px::Node* node) {
        return dynamic_cast<const T*>(node) != nullptr;
    }
    static px::Node* findIn(px::Node* root, bool (*matches)(const px::Node*));
};
