// The level select's input: dragging and swiping the pages, taps on open levels, its buttons and the back
// key.
#include <cmath>

#include "board/playable_level.h"
#include "launch/progress/settings_keys.h"
#include "platform/actions/interval_actions.h"
#include "screens/button_sound.h"
#include "screens/level_scene.h"
#include "screens/menu_scene.h"
#include "screens/show_scene.h"
#include "screens/title_wobble.h"

namespace {

constexpr float kTapTolerance = 10;
constexpr float kSwipeShare = 0.25f; // of the visible width
constexpr float kSlideSeconds = 0.18f;

} // namespace

bool LevelScene::onTouchBegan(px::Touch* touch) {
    startTouch = lastTouch = touch->getLocation();
    return true;
}

void LevelScene::onTouchMoved(px::Touch* touch) {
    const px::Vec2 at = touch->getLocation();
    const float d = lastTouch.x - at.x; // positive when the finger moves left
    lastTouch = at;
    const int lastPage = pageCount - 1;
    bool move = true;
    if (curPage == 0 && d < 0) move = pageNode(0)->getPositionX() < 0;
    // The last page may be pulled left by half the width, no further.
    if (d > 0 && curPage == lastPage)
        move = pageNode(lastPage)->getPositionX() > size.width * static_cast<float>(lastPage - curPage);
    if (!move) return;
    for (int page = 0; page < pageCount; ++page)
        pageNode(page)->setPositionX(pageNode(page)->getPositionX() - d);
}

void LevelScene::onTouchEnded(px::Touch* touch) {
    const px::Vec2 end = touch->getLocation();
    const float d = startTouch.x - end.x;
    if (std::fabs(d) < kTapTolerance) {
        ClickSprite(end.x, end.y);
        return;
    }
    if (std::fabs(d) <= size.width * kSwipeShare)
        UpdatePos(kStay);
    else
        UpdatePos(d <= 0 ? kPreviousPage : kNextPage);
}

void LevelScene::UpdatePos(int type) {
    if (type == kPreviousPage && curPage > 0) --curPage;
    if (type == kNextPage && curPage < pageCount - 1) ++curPage;
    for (int page = 0; page < pageCount; ++page) {
        px::Node* node = pageNode(page);
        const px::Vec2 rest{size.width / 2 + size.width * static_cast<float>(page - curPage), size.height};
        if (type == kPlaceAtOnce) {
            node->setPosition(rest);
            continue;
        }
        node->runAction(px::MoveTo::create(kSlideSeconds, rest));
        if (page == curPage) screens::runTitleWobble(titleSprite);
    }
    if (px::Node* dot = getChildByTag(kCurrentDotTag)) {
        const int step = static_cast<int>(dot->getContentSize().width) + 2;
        dot->setPositionX(static_cast<float>(dotStartX + curPage * step));
    }
}

void LevelScene::ClickSprite(float x, float y) {
    px::Node* page = pageNode(curPage);
    const px::Vec2 at = page->convertToNodeSpace({x, y});
    int level = 0;
    for (const auto& child : page->getChildren()) {
        if (child->getName() != "KAI") continue;
        const px::Size cell = child->getContentSize();
        const px::Rect box{{child->getPositionX() - cell.width / 2, child->getPositionY() - cell.height / 2},
                           cell};
        if (box.contains(at)) level = child->getTag();
    }
    if (level <= 0) {
        // A short drag that hit no open level must not leave the pages off their places.
        UpdatePos(kPlaceAtOnce);
        return;
    }
    screens::playButtonSound();
    // A level whose entries leave nothing to play (the reader has logged why) is not opened.
    if (!levelCanBePlayed(level)) {
        UpdatePos(kPlaceAtOnce);
        return;
    }
    saved::setCurrentLevel(level);
    screens::showLevelLoading();
}

void LevelScene::menuQianCallback(px::Ref*) {
    screens::playButtonSound();
    UpdatePos(kPreviousPage);
}

void LevelScene::menuHouCallback(px::Ref*) {
    screens::playButtonSound();
    UpdatePos(kNextPage);
}

void LevelScene::menuCloseCallback(px::Ref*) {
    screens::playButtonSound();
    screens::showScene(MenuScene::createScene());
}

void LevelScene::onKeyReleased(int keyCode) {
    if (keyCode == px::kKeyBack) screens::showScene(MenuScene::createScene());
}
