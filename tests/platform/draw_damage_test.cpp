// Changed areas between two draw lists: every changed quad is covered, old place and new, and nothing
// else is when the changes are few.
#include <gtest/gtest.h>

#include <vector>

#include "platform/render/draw_damage.h"

namespace {

// Builds small draw lists by hand and judges the rectangles that px::changedAreas returns for a
// before and after pair. Quads made here go through listOf into lists, and the result is tested
// for its number of areas, its cover of the changed quads and its total size. One test walks a
// table of single small changes; the other changes twenty quads at once and checks the cap and
// that the areas stay apart.
px::DrawQuad square(float x, float y, float side = 10, uint8_t alpha = 255) {
    px::DrawQuad q;
    q.color.a = alpha;
    const px::Vec2 corners[4] = {{x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}};
    for (int i = 0; i < 4; ++i)
        q.vertices[i].position = corners[i];
    return q;
}

px::DrawList listOf(const std::vector<px::DrawQuad>& quads) {
    px::DrawList list;
    for (const px::DrawQuad& q : quads)
        list.add(q);
    return list;
}

// One area must hold the whole quad; a quad split between two areas counts as uncovered. Shared
// edges count as inside.
bool covered(const std::vector<px::Rect>& areas, const px::DrawQuad& quad) {
    const px::Rect b = px::quadBounds(quad);
    for (const px::Rect& a : areas)
        if (a.minX() <= b.minX() && a.minY() <= b.minY() && a.maxX() >= b.maxX() && a.maxY() >= b.maxY())
            return true;
    return false;
}

float totalArea(const std::vector<px::Rect>& areas) {
    float sum = 0;
    for (const px::Rect& a : areas)
        sum += a.size.width * a.size.height;
    return sum;
}

TEST(ChangedAreas, CoverWhatChangedAndLittleElse) {
    const px::DrawQuad background = square(0, 0, 400);
    const px::DrawQuad a = square(20, 20), b = square(300, 300), c = square(150, 20);
    struct Row {
        const char* what;
        std::vector<px::DrawQuad> before, after, mustCover;
        size_t areas;
    };
    // The last number is the exact count of areas. In the row with two small moves, x 20 to 30
    // becomes 22 to 32, so old and new places overlap and share an area: two in all, not four. In
    // the row with an insertion, b shifts one place in the list and must not count as changed.
    const std::vector<Row> rows = {
        {"the same list", {background, a, b}, {background, a, b}, {}, 0},
        {"a quad faded in place", {background, a, b}, {background, square(20, 20, 10, 100), b}, {a}, 1},
        {"a quad moved far: both places",
         {background, a, b},
         {background, square(200, 20), b},
         {a, square(200, 20)},
         2},
        {"two far apart stay apart",
         {background, a, b},
         {background, square(22, 20), square(302, 300)},
         {a, b},
         2},
        {"a quad added in the middle", {background, a, b}, {background, a, c, b}, {c}, 1},
        {"a quad removed at the end", {background, a, b}, {background, a}, {b}, 1},
    };
    for (const Row& row : rows) {
        const auto areas = px::changedAreas(listOf(row.before), listOf(row.after));
        EXPECT_EQ(areas.size(), row.areas) << row.what;
        for (const px::DrawQuad& q : row.mustCover)
            EXPECT_TRUE(covered(areas, q)) << row.what;
        // The background alone measures 400 x 400 = 160000, against 100 for a small quad, so 1000
        // leaves room for loose edges but not for the background.
        EXPECT_LT(totalArea(areas), 1000) << row.what << ": the background did not change";
    }
}

TEST(ChangedAreas, ManyScatteredChangesMergeIntoAFewAreasThatStillCoverThem) {
    std::vector<px::DrawQuad> before, after;
    for (int i = 0; i < 20; ++i) {
        // The remainders scatter the corners below 390, which keeps each 10-wide quad within 400;
        // the second list differs only in alpha.
        before.push_back(square(float(i * 37 % 390), float(i * 71 % 390)));
        after.push_back(square(float(i * 37 % 390), float(i * 71 % 390), 10, 50));
    }
    const auto areas = px::changedAreas(listOf(before), listOf(after));
    EXPECT_LE(areas.size(), px::kMaxChangedAreas);
    for (const px::DrawQuad& q : after)
        EXPECT_TRUE(covered(areas, q));
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j) {
            const px::Rect &p = areas[i], &q = areas[j];
            // The comparisons include equality, so areas that merely touch fail as well.
            EXPECT_FALSE(p.minX() <= q.maxX() && q.minX() <= p.maxX() && p.minY() <= q.maxY() &&
                         q.minY() <= p.maxY())
                << "areas " << i << " and " << j << " overlap";
        }
}

} // namespace
