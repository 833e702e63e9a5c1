// WinLayer: the level-won dialog with stars, score and best score, next level and level select.
#pragma once

#include "content/levels/level_tables.h"
#include "screens/dialog_frame.h"

class WinLayer : public DialogFrame {
  public:
    // The last level the level select offers: it has no next level.
    static constexpr int kLastLevel = px::kSelectableLevelCount;

    static WinLayer* create(int adMode) { return px::make<WinLayer>(adMode); }
    bool init(int wantedAdMode);

    void next(px::Ref* sender);
    void home(px::Ref* sender);

  protected:
    void notifyOpened(GameScene& board) override;

  private:
    void showStars(int stars);
};
