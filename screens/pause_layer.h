// PauseLayer: the pause dialog with resume, restart and level select; it pauses the engine once open.
#pragma once

#include "screens/dialog_frame.h"

class PauseLayer : public DialogFrame {
  public:
    static PauseLayer* create(int adMode) { return px::make<PauseLayer>(adMode); }
    bool init(int wantedAdMode);

    void jixu(px::Ref* sender);
    void restart(px::Ref* sender);
    void home(px::Ref* sender);

    bool pauseEngine = true;

  protected:
    void notifyOpened(GameScene& board) override;
    void afterPopIn() override;
    void beforeClose() override;

  private:
    void showLevelCaption();
};
