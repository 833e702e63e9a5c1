// One row per booster kind: its pictures and idle look, what it sweeps, how it chains, where the preview
// starts it, what its cell plays as it clears, and how it is won. A new kind is a FruitDaoJu value and a
// row here; the code that draws, sweeps and awards boosters reads the row and names no kind.
#pragma once

#include <array>
#include <cstddef>
#include <vector>

#include "board/clear_effects.h"
#include "board/fruit_types.h"

// The cells a booster sweeps from the cell it fires from (rules/boosters/booster_sweeps.cpp).
enum class BoosterSweep { Nothing, Row, Column, Around, SameKind };

// Where the preview puts the icon of a link piece's booster.
enum class BoosterStart {
    Nowhere,
    // From the link's last piece, in pairs (the second across the first), then the second-to-last, ...
    LinkEndInPairs,
    // From the last piece, the second-to-last, ... in turn; its own piece is swept as well.
    LinkEndInTurn,
    OwnCell,
};

// What a booster met by a sweep fires as.
enum class BoosterChain {
    Keeps,       // its own kind
    AcrossBeams, // met by a row or column beam, the beam across that one
};

// The endless animation of its pictures once shown.
enum class BoosterIdle { Still, Pulse, Turn };

// The award markers a lengthy link lays, by the tag their sprite carries (rules/boosters/award_markers.h).
enum BoosterAward : int {
    kNoAward = 0,
    kLineAward = 1, // a row or a column booster
    kAreaAward = 2, // an area or a same-colour booster
};

struct BoosterKind {
    FruitDaoJu kind = DaoJuNone;
    // Pictures: "%d" is the piece's type.
    const char* badge = "";         // over the piece that carries it
    const char* icon = "";          // the preview icon where it fires
    const char* piecePicture = "";  // the piece's own picture while it carries it, "" for its type's
    const char* pieceSelected = ""; // ... and when selected
    bool shown = true;              // false: badge and icon stay hidden, the piece's picture says it all
    bool turned = false;            // badge and icon turned by 90 degrees
    float scaleX = 1;               // badge (after its creation flash) and icon at rest
    float scaleY = 1;
    BoosterIdle idle = BoosterIdle::Still;
    bool creationFlash = true; // the flash when a piece takes it
    // Linking: joins a link of any kind (and takes it), never starts one.
    bool joinsAnyKind = false;
    // Firing.
    BoosterStart start = BoosterStart::Nowhere;
    BoosterSweep sweep = BoosterSweep::Nothing;
    bool beam = false;             // a beam picture and sound run along its sweep (RunHengShuClear)
    FruitDaoJu across = DaoJuNone; // the beam across this one
    BoosterChain chain = BoosterChain::Keeps;
    int clearEffect = kNoClearEffect; // the cell it fires from, when no obstacle there was hit
    const char* startSound = nullptr; // ... and its sound; none for a beam, which plays its own
    // Winning it.
    BoosterAward award = kNoAward;
    bool bonus = false; // paid out by the post-win bonus
};

// By FruitDaoJu value.
inline constexpr std::array<BoosterKind, 6> kBoosterKinds = {{
    {},
    {.kind = DaoJuHeng,
     .badge = "hengxiao%d.png",
     .icon = "hengxiao%d.png",
     .scaleY = 0.8f,
     .idle = BoosterIdle::Pulse,
     .start = BoosterStart::LinkEndInPairs,
     .sweep = BoosterSweep::Row,
     .beam = true,
     .across = DaoJuShu,
     .chain = BoosterChain::AcrossBeams,
     .clearEffect = kLineBoosterStart,
     .award = kLineAward,
     .bonus = true},
    {.kind = DaoJuShu,
     .badge = "hengxiao%d.png",
     .icon = "hengxiao%d.png",
     .turned = true,
     .scaleX = 0.8f,
     .idle = BoosterIdle::Pulse,
     .start = BoosterStart::LinkEndInPairs,
     .sweep = BoosterSweep::Column,
     .beam = true,
     .across = DaoJuHeng,
     .chain = BoosterChain::AcrossBeams,
     .clearEffect = kLineBoosterStart,
     .award = kLineAward,
     .bonus = true},
    // A picture only: nothing awards it and it sweeps nothing.
    {.kind = DaoJuHengShu, .badge = "djhengshu.png", .icon = "djhengshu.png", .creationFlash = false},
    {.kind = DaoJuZhouWei,
     .badge = "djzhouwei%d.png",
     .icon = "djzhouwei4.png",
     .idle = BoosterIdle::Turn,
     .start = BoosterStart::LinkEndInTurn,
     .sweep = BoosterSweep::Around,
     .clearEffect = kAreaBoosterStart,
     .startSound = "sound/bomb.mp3",
     .award = kAreaAward,
     .bonus = true},
    {.kind = DaoJuTongSe,
     .badge = "color.png",
     .icon = "djtongse.png",
     .piecePicture = "color.png",
     .pieceSelected = "color2.png",
     .shown = false,
     .joinsAnyKind = true,
     .start = BoosterStart::OwnCell,
     .sweep = BoosterSweep::SameKind,
     .clearEffect = kColourBoosterStart,
     .startSound = "sound/props3music.ogg",
     .award = kAreaAward},
}};

constexpr bool rowsInKindOrder() {
    for (size_t i = 0; i < kBoosterKinds.size(); ++i)
        if (kBoosterKinds[i].kind != static_cast<int>(i)) return false;
    return true;
}
static_assert(rowsInKindOrder(), "kBoosterKinds is indexed by FruitDaoJu");

// The row of a kind; an unknown kind reads as none.
inline constexpr const BoosterKind& boosterKind(int kind) {
    const bool known = kind >= 0 && static_cast<size_t>(kind) < kBoosterKinds.size();
    return kBoosterKinds[known ? static_cast<size_t>(kind) : 0];
}

// Row and column boosters: a beam each, fired in pairs from the link's end.
inline constexpr bool isLineBooster(int kind) {
    return boosterKind(kind).beam;
}

// The kinds whose rows pass `test`, in the rows' order: what an award or the bonus draws from.
template <class Test> std::vector<FruitDaoJu> boosterKindsWhere(Test test) {
    std::vector<FruitDaoJu> kinds;
    for (const BoosterKind& row : kBoosterKinds)
        if (row.kind != DaoJuNone && test(row)) kinds.push_back(row.kind);
    return kinds;
}
