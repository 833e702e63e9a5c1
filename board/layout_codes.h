// The codes of the layout table's cells: what each cell of a level starts with. The level generator
// (tools/levels/generate_levels.py) reads the names and values from this file.
#pragma once

enum LayoutCode : int {
    kLayoutNoCell = 0,      // 0 and below: not part of the board
    kLayoutPlaceholder = 1, // an invisible piece that never moves; no floor
    kLayoutPlain = 2,       // a random fruit
    kLayoutLand1 = 3,       // a random fruit on a land tile of 1 hit
    kLayoutLand2 = 4,       // ... of 2 hits
    kLayoutIce1 = 5,        // a random fruit locked under ice of 1 hit
    kLayoutIce2 = 6,        // ... of 2 hits
    kLayoutLand1Ice1 = 7,   // ice of 1 hit over a land tile of 1 hit
    kLayoutLand2Ice1 = 8,   // ice of 1 hit over a land tile of 2 hits
    kLayoutMud = 9,         // a mud block
    kLayoutCollectible = 10,
    kLayoutLand1Ice2 = 11,  // ice of 2 hits over a land tile of 1 hit
    kLayoutLand2Ice2 = 12,  // ice of 2 hits over a land tile of 2 hits
    kLayoutSecondKind = 13, // the tutorial board's second kind (level 1 only; a random fruit elsewhere)
    kLayoutThirdKind = 14,  // the tutorial board's third kind
};

// Codes whose piece is locked: under ice, or mud.
constexpr bool lockedLayoutCode(int code) {
    return (code >= kLayoutIce1 && code <= kLayoutMud) || code == kLayoutLand1Ice2 ||
           code == kLayoutLand2Ice2;
}
