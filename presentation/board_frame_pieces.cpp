// The frame rules: edges and outer corners around playing cells, inner corners and diagonal joints from
// the cells outside.
#include "presentation/board_frame_pieces.h"

namespace {

// Each board cell is judged by its eight neighbours: a playing cell gives the straight edges and
// outer corners, any other cell the inner corners and joints. Cells beyond the board need no
// visit, since none of them has playing cells on two adjoining sides. The z values stack edges (2)
// under inner corners (3), outer corners (5) and joints (6).
constexpr const char* kEdge = "b2.png";
constexpr const char* kOuterCorner = "b1.png";
constexpr const char* kInnerCorner = "b3.png";
constexpr const char* kJoint = "b2x.png";

// Anything beyond the 9 x 9 board is outside the shape.
bool isIn(const BoardGrid<bool>& playing, int c, int r) {
    // The range test must come first, as neighbours of border cells have indexes such as -1.
    return onBoard(c, r) && playing[c][r];
}

// around() fills these by position, so the order here must match its list; up is row + 1.
struct Neighbours {
    bool l, r, u, d, ul, ur, dl, dr;
};

Neighbours around(const BoardGrid<bool>& playing, int c, int r) {
    return {isIn(playing, c - 1, r),     isIn(playing, c + 1, r),     isIn(playing, c, r + 1),
            isIn(playing, c, r - 1),     isIn(playing, c - 1, r + 1), isIn(playing, c + 1, r + 1),
            isIn(playing, c - 1, r - 1), isIn(playing, c + 1, r - 1)};
}

void framePlayingCell(std::vector<FramePiece>& out, const Neighbours& n, float x, float y, float w, float h) {
    // Edges sit half a point outside the cell: a cell 60 high at y 100 gets its lower edge at 100
    // - 30 - 0.5 = 69.5.
    if (!n.d) out.push_back({kEdge, {x, y - h / 2 - 0.5f}, 0, 2});
    if (!n.u) out.push_back({kEdge, {x, y + h / 2 + 0.5f}, 180, 2});
    if (!n.l) out.push_back({kEdge, {x - w / 2 - 0.5f, y}, 90, 2});
    if (!n.r) out.push_back({kEdge, {x + w / 2 + 0.5f, y}, -90, 2});
    // The diagonal must be empty too; when it is playing, two cells touch at this corner and a
    // joint goes there instead.
    if (!n.ul && !n.l && !n.u) out.push_back({kOuterCorner, {x - w / 2 + 0.5f, y + h / 2 - 0.5f}, 180, 5});
    if (!n.ur && !n.u && !n.r) out.push_back({kOuterCorner, {x + w / 2 - 0.5f, y + h / 2 - 0.5f}, -90, 5});
    if (!n.dr && !n.r && !n.d) out.push_back({kOuterCorner, {x + w / 2 - 0.5f, y - h / 2 + 0.5f}, 0, 5});
    if (!n.d && !n.l && !n.dl) out.push_back({kOuterCorner, {x - w / 2 + 0.5f, y - h / 2 + 0.5f}, 90, 5});
}

// The inner corners are offset vertically by the cell width, as the pictures were laid out.
void frameOutsideCell(std::vector<FramePiece>& out, const Neighbours& n, float x, float y, float w, float h) {
    if (n.l && n.ul && n.u) out.push_back({kInnerCorner, {x - w / 2 + 0.5f, y + w / 2 + 1.5f}, 180, 3});
    if (n.u && n.ur && n.r) out.push_back({kInnerCorner, {x + w / 2 - 0.5f, y + w / 2 + 1.5f}, -90, 3});
    if (n.r && n.dr && n.d) out.push_back({kInnerCorner, {x + w / 2 - 0.5f, y - w / 2 - 1.5f}, 0, 3});
    if (n.d && n.l && n.dl) out.push_back({kInnerCorner, {x - w / 2 + 0.5f, y - w / 2 - 1.5f}, 90, 3});
    // Two outside cells border such a diagonal touch, but only the lower one has a playing cell
    // above it, so testing the upper corners alone adds each joint once.
    if (!n.ul && n.l && n.u) out.push_back({kJoint, {x - w / 2, y + h / 2}, 0, 6});
    if (!n.ur && n.u && n.r) out.push_back({kJoint, {x + w / 2, y + h / 2}, 90, 6});
}

} // namespace

std::vector<FramePiece> boardFramePieces(const BoardGrid<bool>& playing, const BoardGeometry& geometry) {
    std::vector<FramePiece> pieces;
    const float w = geometry.cellWidth;
    const float h = geometry.cellHeight;
    for (int c = 0; c < kBoardSize; ++c) {
        for (int r = 0; r < kBoardSize; ++r) {
            // Cell centres are cut to whole points before the half-point offsets are added: 211.5
            // becomes 211.
            const auto x = static_cast<float>(static_cast<int>(c * w + geometry.originX));
            const auto y = static_cast<float>(static_cast<int>(r * h + geometry.originY));
            const Neighbours n = around(playing, c, r);
            if (playing[c][r])
                framePlayingCell(pieces, n, x, y, w, h);
            else
                frameOutsideCell(pieces, n, x, y, w, h);
        }
    }
    return pieces;
}
