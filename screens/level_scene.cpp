// The level select's set-up: background, title, page dots, hidden buttons, the pages and their cells.
#include "screens/level_scene.h"

#include "board/board_sprites.h"
#include "host/my_class.h"
#include "launch/progress/settings_keys.h"
#include "platform/app/director.h"
#include "platform/app/engine.h"
#include "platform/input/event_dispatcher.h"
#include "platform/widgets/digit_label.h"
#include "platform/widgets/menu.h"
#include "screens/scene_holding.h"

namespace {

constexpr int kRows = 4;
constexpr int kColumns = 4;
constexpr float kColumnSpacing = 105;
constexpr float kRowSpacing = 110;
constexpr float kDotsY = 620;   // below the top edge
constexpr float kArrowGap = 50; // page arrows beside the dots

// A negative count selects the lock picture; 0 to 3 index the star pictures directly, so callers
// must not pass more than 3.
const char* starsPicture(int stars) {
    static const char* const pictures[] = {"xing0.png", "xing1.png", "xing2.png", "xing3.png"};
    return stars < 0 ? "suo.png" : pictures[stars];
}

} // namespace

px::Scene* LevelScene::createScene() {
    return screens::sceneHolding<LevelScene>();
}

// The listener is null when init failed early, and at shutdown the engine may be gone before this
// layer, so both are checked before the dispatcher is used.
LevelScene::~LevelScene() {
    if (listener && px::Engine::exists()) px::events().removeEventListener(listener.get());
}

bool LevelScene::init() {
    if (!Layer::init()) return false;
    size = px::director().getVisibleSize();
    const float w = size.width, h = size.height;

    px::Sprite* background = pictureSprite("levelbk.jpg");
    background->setPosition(w / 2, h / 2);
    MyClass::ScaleSprite(background);
    addChild(background);

    titleSprite = frameSprite("level.png");
    titleSprite->setAnchorPoint({0.5f, 1});
    titleSprite->setPosition(w / 2, h + 15);
    addChild(titleSprite);

    pageCount = kPageCount;
    // This sprite is created just to measure the dot's width and is not added to the layer.
    const float spacing = frameSprite("dothui.png")->getContentSize().width + 2;
    // Centres the row of dots, then shifts it 10 to the right. With w = 640, 11 pages and a
    // spacing of 22, this gives (640 - 242) / 2 + 10 = 209.
    const float dotStart = (w - kPageCount * spacing) / 2 + 10;
    // UpdatePos moves the coloured dot from this whole-number start, so a fraction in dotStart is
    // dropped there, while the grey dots keep it.
    dotStartX = static_cast<int>(dotStart);
    addPageDots(dotStart, spacing);
    addHiddenButtons(dotStart, spacing);

    curPage = saved::levelSelectStartPage();
    for (int page = 0; page < kPageCount; ++page)
        addPage(page);

    listener = px::TouchListener::create();
    // Touches are passed on, so this layer-wide listener does not keep them from others.
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](px::Touch* touch) { return onTouchBegan(touch); };
    listener->onTouchMoved = [this](px::Touch* touch) { onTouchMoved(touch); };
    listener->onTouchEnded = [this](px::Touch* touch) { onTouchEnded(touch); };
    // A cancelled touch ends like a lifted one; otherwise a page dragged halfway would stay off
    // its place.
    listener->onTouchCancelled = [this](px::Touch* touch) { onTouchEnded(touch); };
    px::events().addEventListenerWithSceneGraphPriority(listener.get(), this);

    px::KeyListener* keys = px::KeyListener::create();
    keys->onKeyReleased = [this](int keyCode) { onKeyReleased(keyCode); };
    px::events().addEventListenerWithSceneGraphPriority(keys, this);

    // Must come after the dots and pages exist, since it looks them up by tag. It shifts the
    // pages, laid out from page 0, so that curPage fills the view, and moves the coloured dot to
    // match.
    UpdatePos(kPlaceAtOnce);
    return true;
}

void LevelScene::addPageDots(float dotStart, float spacing) {
    const float y = size.height - kDotsY;
    for (int i = 0; i < kPageCount; ++i) {
        px::Sprite* dot = frameSprite("dothui.png");
        dot->setPosition(dotStart + spacing * static_cast<float>(i), y);
        addChild(dot);
    }
    px::Sprite* current = frameSprite("dotcai.png");
    current->setPosition(dotStart, y);
    // The tag is how UpdatePos finds this dot again to move it when the page changes.
    addChild(current, 0, kCurrentDotTag);
}

// Builds the page arrows and the back button with their handlers, but leaves all three invisible.
// An item that could not be created is null and is left out of the menu.
void LevelScene::addHiddenButtons(float dotStart, float spacing) {
    const float y = size.height - kDotsY;
    prevItem = MyClass::CreateScaledMenuItem(
        "shang.png", "shang.png", [this](px::Ref* sender) { menuQianCallback(sender); }, 0);
    nextItem = MyClass::CreateScaledMenuItem(
        "xia.png", "xia.png", [this](px::Ref* sender) { menuHouCallback(sender); }, 0);
    px::MenuItem* back = MyClass::CreateScaledMenuItem(
        "back.png", "back2.png", [this](px::Ref* sender) { menuCloseCallback(sender); }, 0);
    std::vector<px::MenuItem*> items;
    if (prevItem) prevItem->setPosition(dotStart - kArrowGap, y);
    // Sits 50 beyond the last dot. With dotStart = 209, spacing 22 and 11 pages, that is 209 + 220
    // + 50 = 479.
    if (nextItem) nextItem->setPosition(dotStart + (kPageCount - 1) * spacing + kArrowGap, y);
    if (back) {
        const px::Size item = back->getContentSize();
        back->setPosition(item.width / 2 + 4, size.height - item.height / 2);
    }
    for (px::MenuItem* item : {prevItem, nextItem, back}) {
        if (!item) continue;
        item->setVisible(false);
        items.push_back(item);
    }
    px::Menu* menu = px::Menu::create(items);
    // With the menu at the origin, the item positions above are also positions in this layer.
    menu->setPosition(0, 0);
    addChild(menu, 1);
}

void LevelScene::addPage(int page) {
    const float w = size.width, h = size.height;
    px::Node* node = px::Node::create();
    node->setContentSize(size);
    // Anchored at the middle of its top edge, the same point UpdatePos uses when it places the
    // pages.
    node->setAnchorPoint({0.5f, 1});
    node->setPosition(static_cast<float>(page) * w + w / 2, h);
    addChild(node, 0, kPageTagBase + page);

    // The x of the first column's centre: the four columns of 105 take 420, centred in the width.
    // For w = 640 that is 110 + 50 = 160, and the columns stand at 160, 265, 370 and 475.
    const int x0 = static_cast<int>((w - 420) / 2 + 50);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Levels count from 1, row by row and page by page. With 16 levels a page, page 2, row
            // 1, column 3 is 32 + 4 + 3 + 1 = 40.
            const int level = page * saved::kLevelsPerPage + row * kColumns + column + 1;
            const int stars = saved::levelStars(level);
            px::Sprite* cell = frameSprite(starsPicture(stars));
            cell->setPosition(static_cast<float>(x0) + kColumnSpacing * static_cast<float>(column),
                              h - kRowSpacing * static_cast<float>(row) - 180);
            // The tag carries the level number, which ClickSprite reads back to know what was
            // tapped.
            node->addChild(cell, 1, level);
            if (stars == saved::kLockedStars) {
                // ClickSprite accepts only cells named "KAI", so this name is what keeps a locked
                // level from opening. The cell also gets no number.
                cell->setName("GUAN");
                continue;
            }
            px::DigitLabel* number =
                px::DigitLabel::create(std::to_string(level), "levnumber.png", 26, 39, '0');
            number->setAnchorPoint({0.5f, 0});
            number->setPosition(47, 32);
            cell->addChild(number);
            cell->setName("KAI");
        }
    }
}

// Returns null for a page outside 0 to kPageCount - 1. The callers use the result unchecked, so
// they must keep the page in that range.
px::Node* LevelScene::pageNode(int page) const {
    return getChildByTag(kPageTagBase + page);
}
