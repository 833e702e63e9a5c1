// A land tile under a piece or an ice overlay over it, with the hits it has left.
#pragma once

#include <string>

#include "board/fruit_types.h"
#include "platform/scene/sprite.h"

class FruitBlock : public px::Sprite {
  public:
    // Nothing for type 0.
    static FruitBlock* create(FruitType type, int count) {
        return type == FruitTypeNone ? nullptr : px::make<FruitBlock>(type, count);
    }
    bool init(FruitType type, int count);

    std::string getImgByCount() const;
    // One hit; the last one posts "FruitBlockRemove" and leaves the removal to the scene.
    void Update();

    FruitType type = FruitTypeNone;
    int col = 0;
    int row = 0;
    int count = 0;
    int startCount = 0;
};
