// DrawSelectDJ: the booster preview of the link (starting icons, chained sweeps, rings) and its award
// markers, rebuilt from scratch on every change of the link.
#include "board/board_sprites.h"
#include "board/booster_kinds.h"
#include "board/game_scene.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/interval_actions.h"
#include "rules/board_lists.h"
#include "rules/boosters/award_markers.h"
#include "rules/boosters/booster_sweeps.h"

namespace {

constexpr float kRingTurnSeconds = 2.2f;

bool neverSwept(const FruitMode& piece) {
    return piece.getType() == FruitTypePlaceholder || piece.getType() == FruitTypeMao;
}

// One rebuild. Link and swept membership are kept by cell, as the lists are.
class BoosterPreview {
  public:
    explicit BoosterPreview(GameScene& scene) : s_(scene) {
        for (const auto& p : s_.selFruits)
            inLink_[p->col][p->row] = true;
    }

    // The cells where the link's boosters start, by their rows' BoosterStart: line boosters fire from the
    // last piece, in pairs (the second across the first), then from the second-to-last; area boosters
    // from the last, the second-to-last, ... in turn; a same-colour booster from its own cell.
    void placeStartingIcons() {
        const auto& link = s_.selFruits;
        if (s_.levelOver) {
            for (const auto& p : link)
                addIcon(p->daoJu, p->getType(), p->col, p->row);
            return;
        }
        int lineCount = 0;
        size_t lineOffset = 1;
        size_t areaOffset = 1;
        FruitDaoJu lastLineKind = DaoJuNone;
        for (const auto& p : link) {
            switch (boosterKind(p->daoJu).start) {
            case BoosterStart::LinkEndInPairs: {
                p->SetDJVisible(false);
                const FruitMode& from = *link[link.size() - lineOffset];
                FruitDaoJu kind = p->daoJu;
                if (++lineCount % 2 == 1) {
                    lastLineKind = p->daoJu;
                } else {
                    kind = boosterKind(lastLineKind).across;
                    ++lineOffset;
                }
                addIcon(kind, p->getType(), from.col, from.row);
                break;
            }
            case BoosterStart::LinkEndInTurn: {
                p->SetDJVisible(false);
                markSwept(*p);
                const FruitMode& from = *link[link.size() - areaOffset++];
                addIcon(p->daoJu, p->getType(), from.col, from.row);
                break;
            }
            case BoosterStart::OwnCell:
                addIcon(p->daoJu, p->getType(), p->col, p->row);
                break;
            case BoosterStart::Nowhere:
                break;
            }
        }
    }

    // Every icon sweeps in turn, the ones its sweep adds included: the chain reaction.
    void sweep() {
        for (size_t i = 0; i < s_.djIcons.size(); ++i) {
            const FruitDaoJu kind = s_.djIcons[i]->kind;
            const int col = s_.djIcons[i]->col;
            const int row = s_.djIcons[i]->row;
            const FruitMode* source = s_.pieces[col][row];
            const bool sameKindOnly = boosterKind(kind).sweep == BoosterSweep::SameKind;
            for (const BoardCell cell : sweptCells(kind, col, row)) {
                FruitMode* p = s_.pieces[cell.col][cell.row];
                if (!p) continue;
                if (sameKindOnly && (!source || p->getType() != source->getType())) continue;
                meet(*p, kind);
            }
        }
    }

  private:
    void meet(FruitMode& p, FruitDaoJu sweeping) {
        const bool linked = inLink_[p.col][p.row];
        if (linked && !swept_[p.col][p.row] && !neverSwept(p)) addRing(p.col, p.row);
        // Other same-colour boosters stay out of a same-colour sweep.
        if (p.daoJu == sweeping && boosterKind(sweeping).sweep == BoosterSweep::SameKind) return;
        if (linked || swept_[p.col][p.row] || neverSwept(p)) return;
        addRing(p.col, p.row);
        markSwept(p);
        if (p.daoJu == DaoJuNone) return;
        p.SetDJVisible(false);
        addIcon(chainedKind(sweeping, p.daoJu), p.getType(), p.col, p.row);
    }

    void markSwept(FruitMode& p) {
        swept_[p.col][p.row] = true;
        s_.djSelFruits.emplace_back(&p);
    }

    void addIcon(FruitDaoJu kind, FruitType fruit, int col, int row) {
        DaoJu* icon = DaoJu::create(kind, fruit);
        if (!icon) return;
        icon->col = col;
        icon->row = row;
        icon->setPosition(s_.cellCentre(col, row));
        s_.boardLayer->addChild(icon, kPreviewZ);
        s_.djIcons.emplace_back(icon);
    }

    // One ring per cell, however many sweeps cross it.
    void addRing(int col, int row) {
        if (ringed_[col][row]) return;
        ringed_[col][row] = true;
        px::Sprite* ring = frameSprite("selectquan.png");
        ring->setPosition(s_.cellCentre(col, row));
        ring->runAction(px::RepeatForever::create(px::RotateBy::create(kRingTurnSeconds, 360)));
        s_.boardLayer->addChild(ring, kPreviewZ);
        s_.djMarks.emplace_back(ring);
    }

    GameScene& s_;
    BoardGrid<bool> inLink_{};
    BoardGrid<bool> swept_{};
    BoardGrid<bool> ringed_{};
};

} // namespace

void GameScene::DrawSelectDJ() {
    removeFromBoard(djIcons);
    removeFromBoard(djMarks);
    for (const auto& p : djSelFruits)
        if (p->daoJu != DaoJuNone) p->SetDJVisible(true);
    djSelFruits.clear();

    BoosterPreview preview(*this);
    preview.placeStartingIcons();
    preview.sweep();
    // While a released link clears, its markers wait for their pieces.
    if (clearing != 1) placeAwardMarkers(*this);
}
