// One goal counter: the goal's icon, the count left and the tick shown when it is done.
#pragma once

#include <string>

#include "board/fruit_types.h"
#include "platform/scene/node.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/digit_label.h"

class FruitMuBiao : public px::Node {
  public:
    // Mode 0: the small counter of the top bar; mode 1: the counter of the goals panel. Nothing for type 0.
    static FruitMuBiao* create(FruitType type, int count, int mode) {
        return type == FruitTypeNone ? nullptr : px::make<FruitMuBiao>(type, count, mode);
    }
    bool init(FruitType type, int count, int mode);

    std::string getImgName() const;
    // One unit of the goal is done.
    void SetAddFen();
    // The bigger pulse when a collectible reaches the counter.
    void RunDongHua();
    bool IsWin() const { return count <= 0; }

    FruitType type = FruitTypeNone;
    int count = 0;
    int startCount = 0;
    bool animating = false;
    // Children of this node.
    px::Sprite* icon = nullptr;
    px::DigitLabel* countLabel = nullptr;
    px::Sprite* tick = nullptr;

  private:
    void pulseIcon(float growth);
};
