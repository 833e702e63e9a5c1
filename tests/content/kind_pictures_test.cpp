// Every picture and sound that a booster's or an obstacle's row names ships with the game, for every piece
// a booster can sit on and every hit count a layout code lays: a new row with a misspelt frame would
// otherwise show nothing, with one log line at run time.
#include <algorithm>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "board/booster_kinds.h"
#include "board/layout_codes.h"
#include "board/numbered_frames.h"
#include "board/obstacle_kinds.h"
#include "content_index.h"

namespace {

class KindPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto entries = pxtest::readManifest();
        frames_ = pxtest::namesOfKind(entries, "frame");
        sounds_ = pxtest::namesOfKind(entries, "sound");
    }

    void expectFrame(const std::string& name) const { EXPECT_TRUE(frames_.count(name)) << name; }
    void expectSound(const char* name) const {
        if (name) {
            EXPECT_TRUE(sounds_.count(name)) << name;
        }
    }

    std::set<std::string> frames_;
    std::set<std::string> sounds_;
};

TEST_F(KindPictures, BoostersOnEveryPieceKind) {
    for (const BoosterKind& row : kBoosterKinds) {
        if (row.kind == DaoJuNone) continue;
        SCOPED_TRACE(row.kind);
        for (int type = FruitTypeFirstFruit; type <= FruitTypeLastDot; ++type) {
            expectFrame(numberedName(row.badge, type));
            expectFrame(numberedName(row.icon, type));
        }
        if (*row.piecePicture) expectFrame(row.piecePicture);
        if (*row.pieceSelected) expectFrame(row.pieceSelected);
        expectSound(row.startSound);
    }
}

TEST_F(KindPictures, ObstaclesAtEveryHitCountALayoutLays) {
    for (const ObstacleKind& row : kObstacleKinds) {
        SCOPED_TRACE(row.type);
        expectFrame(row.goalPicture);
        expectSound(row.hitSound);
        // A piece obstacle takes one hit; a block as many as the layout codes give it.
        int most = row.layer == ObstacleLayer::Piece ? 1 : 0;
        for (const LayoutContent& laid : kLayoutContents) {
            if (laid.floor == row.type) most = std::max(most, laid.floorHits);
            if (laid.cover == row.type) most = std::max(most, laid.coverHits);
        }
        EXPECT_GT(most, 0) << "no layout code lays it";
        for (int hits = 1; hits <= most; ++hits) {
            SCOPED_TRACE(hits);
            if (row.layer != ObstacleLayer::Piece) expectFrame(numberedName(row.blockPicture, hits));
            const BreakLook& look = breakLook(row, hits);
            ASSERT_NE(look.picture, nullptr) << "a hit with no break animation";
            expectFrame(numberedName(look.picture, 1));
            for (int frame = look.firstFrame; frame <= look.lastFrame; ++frame)
                expectFrame(numberedName(look.picture, frame));
        }
    }
}

} // namespace
