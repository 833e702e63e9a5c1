// The preview icon of a booster, shown on the board while a link is drawn.
#pragma once

#include <string>

#include "board/fruit_types.h"
#include "platform/scene/sprite.h"

class DaoJu : public px::Sprite {
  public:
    // Nothing for kind 0.
    static DaoJu* create(FruitDaoJu kind, FruitType fruit) {
        return kind == DaoJuNone ? nullptr : px::make<DaoJu>(kind, fruit);
    }
    bool init(FruitDaoJu kind, FruitType fruit);

    std::string getImgName() const;

    // The cell it marks, set by the caller.
    int col = 0;
    int row = 0;
    FruitDaoJu kind = DaoJuNone;
    FruitType fruit = FruitTypeNone;
};
