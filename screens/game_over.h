// GameOver: the level-failed dialog with the attempt's score, retry and level select.
#pragma once

#include "screens/dialog_frame.h"

class GameOver : public DialogFrame {
  public:
    static GameOver* create(int adMode) { return px::make<GameOver>(adMode); }
    bool init(int wantedAdMode);

    void restart(px::Ref* sender);
    void home(px::Ref* sender);

  protected:
    void notifyOpened(GameScene& board) override;
};
