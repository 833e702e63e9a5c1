// LoadScene: the loading screen, preloading the sheets at launch (mode 0) or standing before a level (mode
// 1).
#pragma once

#include <memory>
#include <string>

#include "platform/core/geometry.h"
#include "platform/render/texture.h"
#include "platform/scene/scene.h"
#include "platform/widgets/progress_bar.h"

class LoadScene : public px::Layer {
  public:
    static constexpr int kLaunchMode = 0;
    static constexpr int kLevelMode = 1;

    // A new scene holding one LoadScene; null when the set-up fails.
    static px::Scene* createScene(int mode);
    static LoadScene* create(int mode) { return px::make<LoadScene>(mode); }

    // Fails, logged, for a mode other than 0 and 1.
    bool init(int mode);
    // Completion of one picture load: "OVER" ends the loading, a longer name registers the sheet
    // name + ".plist" on the texture, anything shorter does nothing.
    void LoadSprite(px::Texture* texture, const std::string& name);
    // The 0.2-second tick: the bar creeps while loading, then fills and hands over.
    void update(float dt);

    int loadMode = kLaunchMode;
    bool loaded = false;
    px::Size screenSize;
    px::ProgressBar* progress = nullptr; // non-owning: a child of this layer

  private:
    void addScreenNodes();
    void requestImages();
    // Places the hidden frame that measures the native ad and asks the host to draw there.
    void showAdFrame();
    void handOver();

    // Completions that arrive after this layer is gone must not reach it.
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
