// LevelScene: the level select, 11 swipeable pages of 16 levels showing stars or a lock.
#pragma once

#include "content/levels/level_tables.h"
#include "launch/progress/settings_keys.h"
#include "platform/core/geometry.h"
#include "platform/core/ref.h"
#include "platform/input/event_listener.h"
#include "platform/scene/scene.h"
#include "platform/scene/sprite.h"
#include "platform/widgets/menu_item.h"

class LevelScene : public px::Layer {
  public:
    static constexpr int kPageCount = px::kSelectableLevelCount / saved::kLevelsPerPage;
    static constexpr int kPageTagBase = 10000;
    static constexpr int kCurrentDotTag = 888;
    // The kinds of UpdatePos.
    static constexpr int kNextPage = 0;
    static constexpr int kPreviousPage = 1;
    static constexpr int kStay = 2;
    static constexpr int kPlaceAtOnce = 3;

    // A new scene holding one LevelScene; null when the set-up fails.
    static px::Scene* createScene();
    static LevelScene* create() { return px::make<LevelScene>(); }
    ~LevelScene() override;

    bool init() override;

    void UpdatePos(int type);
    // A tap at a world position: an open level under it is started.
    void ClickSprite(float x, float y);
    bool onTouchBegan(px::Touch* touch);
    void onTouchMoved(px::Touch* touch);
    void onTouchEnded(px::Touch* touch);
    void menuQianCallback(px::Ref* sender);
    void menuHouCallback(px::Ref* sender);
    void menuCloseCallback(px::Ref* sender);
    void onKeyReleased(int keyCode);

    int pageCount = kPageCount;
    int curPage = 0;
    px::Vec2 lastTouch;
    px::Vec2 startTouch;
    px::Size size;
    int dotStartX = 0;
    px::Sprite* titleSprite = nullptr; // non-owning: a child of this layer
    px::MenuItem* prevItem = nullptr;  // non-owning: in the hidden button menu
    px::MenuItem* nextItem = nullptr;
    px::RefPtr<px::TouchListener> listener;

  private:
    void addPageDots(float dotStart, float spacing);
    void addHiddenButtons(float dotStart, float spacing);
    void addPage(int page);
    px::Node* pageNode(int page) const;
};
