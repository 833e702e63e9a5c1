// DrawLine: the pulsing link pieces and the animated strokes between them, then the booster preview.
#include "board/board_sprites.h"
#include "board/game_scene.h"
#include "board/numbered_frames.h"
#include "platform/actions/composite_actions.h"
#include "rules/board_lists.h"

namespace {

constexpr float kLineFrameSeconds = 0.2f;

// The stroke picture is vertical: turn it towards the next piece and put it half-way there.
void placeSegment(px::Sprite& segment, const FruitMode& from, const FruitMode& to, float cellHeight) {
    const int dc = from.col - to.col;
    const int dr = from.row - to.row;
    const float halfW = 0.5f * from.getContentSize().width;
    const float halfH = 0.5f * from.getContentSize().height;
    float rotation = 0;
    px::Vec2 shift;
    if (dc == 0) {
        shift = {0, dr > 0 ? -0.5f * cellHeight : 0.5f * cellHeight};
    } else if (dr == 0) {
        rotation = 90;
        shift = {dc > 0 ? -halfW : halfW, 0};
    } else {
        // Diagonals: up-left -45, up-right 45, down-right 135, down-left -135.
        const bool up = dr < 0;
        const bool right = dc < 0;
        rotation = up ? (right ? 45.0f : -45.0f) : (right ? 135.0f : -135.0f);
        shift = {right ? halfW : -halfW, up ? halfH : -halfH};
    }
    const px::Vec2 at = from.getPosition();
    segment.setRotation(rotation);
    segment.setPosition(at.x + shift.x, at.y + shift.y);
}

} // namespace

void GameScene::DrawLine() {
    for (const auto& piece : selFruits)
        piece->SelectRunDongHua();
    removeFromBoard(lineSprites);
    for (size_t i = 1; i < selFruits.size(); ++i) {
        px::Sprite* segment = frameSprite("lianxian001.png");
        lineSprites.emplace_back(segment);
        boardLayer->addChild(segment, kLineZ);
        placeSegment(*segment, *selFruits[i - 1], *selFruits[i], cellHeight);
        segment->runAction(
            px::RepeatForever::create(numberedFrames("lianxian%03d.png", 1, 8, kLineFrameSeconds)));
    }
    DrawSelectDJ();
}
