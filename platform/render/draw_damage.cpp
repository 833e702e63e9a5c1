// Damage from two draw lists: quads compared place by place, or the middle between a common head and tail.
#include "platform/render/draw_damage.h"

#include <algorithm>
#include <limits>

namespace px {

namespace {

Rect unite(const Rect& a, const Rect& b) {
    const float minX = std::min(a.minX(), b.minX()), minY = std::min(a.minY(), b.minY());
    return {{minX, minY}, {std::max(a.maxX(), b.maxX()) - minX, std::max(a.maxY(), b.maxY()) - minY}};
}

bool touch(const Rect& a, const Rect& b) {
    return a.minX() <= b.maxX() && b.minX() <= a.maxX() && a.minY() <= b.maxY() && b.minY() <= a.maxY();
}

float area(const Rect& r) {
    return r.size.width * r.size.height;
}

// Keeps the areas apart: a rectangle touching one already there grows it (and may then touch another);
// past the limit, the two whose union adds the least are merged.
void addArea(std::vector<Rect>& areas, Rect added) {
    for (auto it = areas.begin(); it != areas.end();) {
        if (touch(*it, added)) {
            added = unite(*it, added);
            areas.erase(it);
            it = areas.begin();
        } else {
            ++it;
        }
    }
    areas.push_back(added);
    while (areas.size() > kMaxChangedAreas) {
        size_t bestA = 0, bestB = 1;
        float bestCost = std::numeric_limits<float>::max();
        for (size_t a = 0; a < areas.size(); ++a)
            for (size_t b = a + 1; b < areas.size(); ++b) {
                const float cost = area(unite(areas[a], areas[b])) - area(areas[a]) - area(areas[b]);
                if (cost < bestCost) bestCost = cost, bestA = a, bestB = b;
            }
        const Rect merged = unite(areas[bestA], areas[bestB]);
        areas.erase(areas.begin() + std::ptrdiff_t(bestB));
        areas.erase(areas.begin() + std::ptrdiff_t(bestA));
        addArea(areas, merged);
    }
}

} // namespace

std::vector<Rect> changedAreas(const DrawList& before, const DrawList& after) {
    const auto& a = before.quads();
    const auto& b = after.quads();
    std::vector<Rect> areas;
    if (a.size() == b.size()) {
        // The same quads in number: a pulse or a move changes a few in place.
        for (size_t i = 0; i < a.size(); ++i)
            if (!(a[i] == b[i])) {
                addArea(areas, quadBounds(a[i]));
                addArea(areas, quadBounds(b[i]));
            }
        return areas;
    }
    // Quads came or went: what lies between the longest common head and tail.
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head &&
           a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    for (size_t i = head; i < a.size() - tail; ++i)
        addArea(areas, quadBounds(a[i]));
    for (size_t i = head; i < b.size() - tail; ++i)
        addArea(areas, quadBounds(b[i]));
    return areas;
}

} // namespace px
