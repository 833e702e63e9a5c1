// LoadLevel: the level table entry into the limits, the fruit kinds, the goals and the score scale.
#include <algorithm>
#include <string>

#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/level_record.h"
#include "content/levels/level_overrides.h"
#include "launch/progress/settings_keys.h"
#include "platform/widgets/digit_label.h"

namespace {

// Reads the level's table entry and spreads it over the scene's fields: fruit kinds, goals, move
// or time limit and star scale. A score goal goes straight to the label and the intro panel, while
// the other goals wait in goalCounts for addGoalCounters. The panel, the label and the move icon
// must therefore exist already.
constexpr int kKindChoices = 6;

} // namespace

void GameScene::LoadLevel() {
    const std::optional<px::LevelRecord> record =
        px::readLevelRecord(level, px::levelEntry(px::LevelTable::Data, level));
    if (record) fruitKindCount = std::min(record->kindCount, kKindChoices);
    // Redraws duplicates until enough distinct kinds are found: draws 3, 3, 5 give {3, 5}. Only
    // six values exist, so a count above 6 would never let the loop end.
    while (static_cast<int>(fruitKinds.size()) < fruitKindCount) {
        const int kind = rng.next() % kKindChoices + 1;
        if (std::find(fruitKinds.begin(), fruitKinds.end(), kind) == fruitKinds.end())
            fruitKinds.push_back(kind);
    }
    if (!record) {
        levelPlayable = false;
        return;
    }

    for (const px::LevelGoal& goal : record->goals) {
        if (goal.type != kGoalTypeScore) {
            // Should a type appear twice, the later count replaces the earlier one.
            goalCounts[goal.type] = goal.count;
            continue;
        }
        targetScore = goal.count;
        targetLabel->setVisible(true);
        targetLabel->setString(std::to_string(goal.count));
        const float panelHeight = targetPanel->getContentSize().height;
        px::Sprite* header = frameSprite("spinfoscore.png");
        header->setPosition(150, panelHeight - 98);
        targetPanel->addChild(header);
        if (px::DigitLabel* count =
                px::DigitLabel::create(std::to_string(goal.count), "targescorenumber.png", 26, 43)) {
            count->setAnchorPoint({0.5f, 0.5f});
            count->setPosition(150, panelHeight / 2 - 40);
            targetPanel->addChild(count);
        }
    }

    movesLeft = record->limit;
    if (record->timed) {
        moveMode = false;
        moveIcon->setSpriteFrame("sptime.png");
    }
    // The extra is added in the limit's own unit, so on a timed level it adds seconds.
    // ShowMovesLeft comes after it to show the full amount.
    movesLeft += saved::extraMovesForFailures(level);
    ShowMovesLeft();
    starScore = record->starScale;
}
