// The HUD on the top bar: score, moves or seconds, score goal, the progress bar with its stars, pause.
#include <cstdint>
#include <string>

#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "platform/widgets/menu.h"
#include "platform/widgets/menu_item.h"

namespace {

// The bar's star marks at the thresholds 30, 60 and 90 percent.
constexpr int kStarPercents[3] = {30, 60, 90};
constexpr float kBarY = 24;

px::DigitLabel* hudLabel(int value, const char* strip, int glyphWidth, int glyphHeight) {
    px::DigitLabel* label = px::DigitLabel::create(std::to_string(value), strip, glyphWidth, glyphHeight);
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

} // namespace

void GameScene::AddUI() {
    const float w = topBar->getContentSize().width;
    const float h = topBar->getContentSize().height;

    px::Sprite* grass = frameSprite("spdingcao.png");
    grass->setPosition(w / 2, h - grass->getContentSize().height / 2);
    drawWithoutSmoothing(grass);
    topBar->addChild(grass);

    // Only marks where the score goes.
    px::Sprite* scoreMark = frameSprite("spscore.png");
    scoreMark->setPosition(w / 2 + 160, 90);
    scoreMark->setVisible(false);
    topBar->addChild(scoreMark);

    moveIcon = frameSprite("spmove.png");
    moveIcon->setPosition(w / 2 - 135, 63);
    addToTopBar(moveIcon);

    scoreLabel = hudLabel(score, "scorenumber.png", 18, 26);
    scoreLabel->setPosition(scoreMark->getPositionX(), scoreMark->getPositionY() - 30);
    addToTopBar(scoreLabel);

    moveLabel = hudLabel(movesLeft, "movenumber.png", 23, 35);
    moveLabel->setPosition(moveIcon->getPositionX(), moveIcon->getPositionY() - 25);
    addToTopBar(moveLabel);

    targetIcon = frameSprite("sptarget.png");
    targetIcon->setPosition(w / 2, 69);
    drawWithoutSmoothing(targetIcon);
    addToTopBar(targetIcon);

    targetLabel = hudLabel(targetScore, "targetnumber.png", 13, 19);
    targetLabel->setPosition(targetIcon->getPositionX(), targetIcon->getPositionY() - 40);
    targetLabel->setVisible(false);
    addToTopBar(targetLabel);

    px::Sprite* barBack = frameSprite("jindubk.png");
    barBack->setAnchorPoint({0, 0.5f});
    const px::Vec2 barAt{w - barBack->getContentSize().width - 17, kBarY};
    barBack->setPosition(barAt);
    topBar->addChild(barBack);

    px::Sprite* barCover = frameSprite("jindushang.png");
    barCover->setAnchorPoint({0, 0.5f});
    barCover->setPosition(barAt);
    topBar->addChild(barCover, 5);

    progressBar = px::ProgressBar::create(frameSprite("processbk.png"));
    progressBar->setAnchorPoint({0, 0.5f});
    progressBar->setPosition(barAt);
    progressBar->setMidpoint({0, 1});
    progressBar->setBarChangeRate({1, 0});
    progressBar->setPercentage(0);
    topBar->addChild(progressBar, 2);

    const float barWidth = progressBar->getContentSize().width;
    px::Sprite** lit[3] = {&starSprite1, &starSprite2, &starSprite3};
    for (int i = 0; i < 3; ++i) {
        // The first grey mark sits a point nearer its threshold than the other two.
        px::Sprite* grey = frameSprite("prcessstarhui.png");
        grey->setPosition(
            barAt.x + static_cast<float>(kStarPercents[i]) / 100 * barWidth - (i == 0 ? 1.5f : 2.5f), kBarY);
        addToTopBar(grey, 6);
    }
    for (int i = 0; i < 3; ++i) {
        px::Sprite* star = frameSprite("prcessstar.png");
        star->setPosition(barAt.x + static_cast<float>(kStarPercents[i]) / 100 * barWidth - 1.5f, kBarY);
        star->setVisible(false);
        addToTopBar(star, 6);
        *lit[i] = star;
    }

    px::MenuItemImage* pause = px::MenuItemImage::create(
        "btpause1.png", "btpause2.png", [this](px::Ref* sender) { menuPauseCallback(sender); });
    if (pause) {
        pause->setPosition(pause->getContentSize().width / 2 + 10, h - 60);
        pause->setName("btPause"); // for scripted taps
        px::Menu* menu = px::Menu::create({pause});
        menu->setPosition(0, 0);
        addToTopBar(menu);
    }
}

void GameScene::addToTopBar(px::Node* node, int z) {
    // The bar stretches to the visible width; what is written on it keeps its proportions.
    node->setScaleX(node->getScaleX() / topBar->getScaleX());
    topBar->addChild(node, z);
}

void GameScene::ShowScore() {
    scoreLabel->setString(std::to_string(score));
}

void GameScene::ShowMovesLeft() {
    moveLabel->setString(std::to_string(movesLeft));
}

float GameScene::ScorePercent() const {
    // A level without a star scale has nothing to measure against.
    if (starScore <= 0) return 0;
    return static_cast<float>(score) / static_cast<float>(starScore) * 100;
}

void GameScene::ShowScoreProgress() {
    progressBar->setPercentage(ScorePercent());
    if (starScore <= 0) return;
    px::Sprite* lit[3] = {starSprite1, starSprite2, starSprite3};
    for (int i = 0; i < 3; ++i) {
        // Whole numbers, so that exactly 30 percent is not above 30 by a rounding.
        if (int64_t{score} * 100 <= int64_t{starScore} * kStarPercents[i]) continue;
        lit[i]->setVisible(true);
        stars = i + 1;
    }
}
