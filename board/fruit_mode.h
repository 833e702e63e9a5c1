// One piece in a board cell: its picture, its booster overlay and the touches it reports to the scene.
#pragma once

#include <string>

#include "board/fruit_types.h"
#include "platform/core/ref.h"
#include "platform/input/event_listener.h"
#include "platform/scene/sprite.h"

class FruitMode : public px::Sprite {
  public:
    // Nothing for type 0.
    static FruitMode* create(FruitType type) {
        return type == FruitTypeNone ? nullptr : px::make<FruitMode>(type);
    }
    bool init(FruitType type);
    ~FruitMode() override;

    FruitType getType() const { return type; }
    std::string getImgName() const;
    std::string getSelImgName() const;

    // The pulsing selected look; once per selection.
    void SelectRunDongHua();
    // Back to the resting look.
    void StopAll();
    // Only records the booster; a flight will show it later.
    void SetDaoJu(FruitDaoJu kind) { daoJu = kind; }
    // Records and draws the booster; quick skips the creation effect.
    void SetDaoJu(FruitDaoJu kind, bool quick);
    void SetDJVisible(bool visible);

    bool onTouch(px::Touch* touch);
    void onMove(px::Touch* touch);
    void onEnd(px::Touch* touch);

    // Tag of the booster overlay child.
    static constexpr int kDaoJuTag = 1000;

    bool locked = false;
    FruitType type = FruitTypeNone;
    FruitDaoJu daoJu = DaoJuNone;
    int col = 0;
    int row = 0;
    bool selected = false;
    px::RefPtr<px::TouchListener> listener;

  private:
    bool ignoresTouch() const;
    // Posts "CLICKDOT" when the touch lies on the piece.
    void reportIfInside(const px::Touch& touch);
};
