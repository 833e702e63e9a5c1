// Depth-first search over the graph of like pieces, eight neighbours each, within a budget of steps.
#include "tools/autoplay/link_search.h"

#include <algorithm>
#include <array>
#include <bitset>

namespace autoplay {
namespace {

// In longestLink these weights only decide between paths of equal length; a longer path wins
// whatever it is worth.
constexpr int kGoalKindValue = 3; // per piece of a kind a goal still counts
constexpr int kObstacleValue = 2; // per land tile under, goal ice or mud beside, collectible above
constexpr int kLockValue = 1;     // per other lock beside: it frees the piece

// Check onBoard first: a row of kBoardSize would give the index of row 0 in the next column.
int indexOf(int col, int row) {
    return col * kBoardSize + row;
}
sim::Cell cellOf(int index) {
    return {index / kBoardSize, index % kBoardSize};
}

// A colour booster joins whatever the kind, so one booster can appear in the graphs of several
// kinds.
bool joins(const CellView& cell, int kind) {
    return cell.linkable && (cell.type == kind || cell.colourBooster);
}

// Adds up what taking this piece does for the open goals. A piece of a goal kind (3) on land that
// a goal still counts (2), with one plain lock beside it (1), is worth 6. A booster is valued as
// the kind being linked.
int cellValue(const BoardView& view, int col, int row, int kind) {
    int value = view.goalOpen(kind) ? kGoalKindValue : 0;
    if (view.at(col, row).land > 0 && view.goalOpen(FruitTypeLand)) value += kObstacleValue;
    constexpr int kSides[4][2] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    for (const auto& side : kSides) {
        const int c = col + side[0], r = row + side[1];
        // The bounds test has to come before view.at. Only the four sides count here, although
        // links may also run diagonally.
        if (!onBoard(c, r) || !view.at(c, r).locked) continue;
        const CellView& lock = view.at(c, r);
        // A lock that serves two open goals still adds 2, not 4.
        const bool goal = (lock.ice > 0 && view.goalOpen(FruitTypeIce)) ||
                          (lock.type == FruitTypeNiKuan && view.goalOpen(FruitTypeNiKuan)) ||
                          (lock.land > 0 && view.goalOpen(FruitTypeLand));
        value += goal ? kObstacleValue : kLockValue;
    }
    // Every collectible higher in the column counts, however far up: two of them add 4.
    if (view.goalOpen(FruitTypeMao))
        for (int r = row + 1; r < kBoardSize; ++r)
            if (view.at(col, r).type == FruitTypeMao) value += kObstacleValue;
    return value;
}

} // namespace

// Cells are visited in index order, so members and starts come out ascending, and the searches
// built on them give the same result for the same board.
KindGraph graphOf(const BoardView& view, int kind) {
    KindGraph graph;
    for (int col = 0; col < kBoardSize; ++col) {
        for (int row = 0; row < kBoardSize; ++row) {
            const CellView& cell = view.at(col, row);
            if (!joins(cell, kind)) continue;
            const int i = indexOf(col, row);
            graph.members.push_back(i);
            if (!cell.colourBooster) graph.starts.push_back(i);
            graph.value[i] = cellValue(view, col, row, kind);
            for (int dc = -1; dc <= 1; ++dc)
                for (int dr = -1; dr <= 1; ++dr)
                    if (areNeighbourCells(col, row, col + dc, row + dr) && onBoard(col + dc, row + dr) &&
                        joins(view.at(col + dc, row + dr), kind))
                        graph.next[i].push_back(indexOf(col + dc, row + dr));
        }
    }
    return graph;
}

namespace {

// The best path so far, shared by the searches of all kinds and groups in one longestLink call. On
// a full tie the earlier path stays.
struct Best {
    std::vector<int> path;
    int value = -1;
    bool better(size_t length, int pathValue) const {
        return length > path.size() || (length == path.size() && pathValue > value);
    }
};

// Backtracking search of one component. path_ and used_ describe the same walk and change
// together; tookAll_ outlives a call of from(), which is how longestLink knows to skip the
// remaining starts.
class PathSearch {
  public:
    PathSearch(const KindGraph& graph, Best& best) : graph_(graph), best_(best) {}

    // Paths from `start` until the budget runs out or a path takes every piece of the component.
    void from(int start, long budget, size_t componentSize) {
        budget_ = budget;
        componentSize_ = componentSize;
        path_.assign(1, start);
        used_.reset();
        used_.set(start);
        extend(start, graph_.value[start]);
    }
    bool tookAll() const { return tookAll_; }

  private:
    bool done() const { return budget_ <= 0 || tookAll_; }

    int freeNeighbours(int cell) const {
        return static_cast<int>(std::count_if(graph_.next[cell].begin(), graph_.next[cell].end(),
                                              [this](int n) { return !used_.test(n); }));
    }

    // Each call costs one step of the budget, records the walk so far if it beats the best, then
    // tries each free neighbour. On return path_ and used_ are as the caller left them.
    void extend(int cell, int value) {
        --budget_;
        if (path_.size() >= kMinLink && best_.better(path_.size(), value)) {
            best_.path = path_;
            best_.value = value;
        }
        // Stopping here loses no value either: all paths through the whole component add up the
        // same pieces.
        tookAll_ = tookAll_ || path_.size() == componentSize_;
        // Fewest onward choices first: the walk that keeps to the edge of a group covers it.
        std::array<std::pair<int, int>, 8> order;
        size_t count = 0;
        for (int n : graph_.next[cell]) {
            if (used_.test(n)) continue;
            // Insertion into a list of at most eight.
            std::pair<int, int> entry{freeNeighbours(n), n};
            // Pairs compare by free neighbours, then by cell index, so ties are settled the same
            // way each time: (3, 9) goes before (3, 12), and both before (5, 2).
            size_t k = count++;
            for (; k > 0 && entry < order[k - 1]; --k)
                order[k] = order[k - 1];
            order[k] = entry;
        }
        for (size_t k = 0; k < count && !done(); ++k) {
            const int n = order[k].second;
            used_.set(n);
            path_.push_back(n);
            extend(n, value + graph_.value[n]);
            // The undo runs even when the budget has just run out, so the outer calls unwind with
            // a consistent walk.
            path_.pop_back();
            used_.reset(n);
        }
    }

    const KindGraph& graph_;
    Best& best_;
    std::vector<int> path_;
    std::bitset<kCells> used_;
    long budget_ = 0;
    size_t componentSize_ = 0;
    bool tookAll_ = false;
};

} // namespace

std::vector<std::vector<int>> componentsOf(const KindGraph& graph) {
    std::vector<std::vector<int>> groups;
    std::bitset<kCells> seen;
    for (int first : graph.members) {
        if (seen.test(first)) continue;
        std::vector<int> group{first};
        seen.set(first);
        // The group is its own queue: it grows while it is read, so the loop goes by index, which
        // stays valid when push_back moves the storage.
        for (size_t k = 0; k < group.size(); ++k)
            for (int n : graph.next[group[k]])
                if (!seen.test(n)) {
                    seen.set(n);
                    group.push_back(n);
                }
        groups.push_back(std::move(group));
    }
    // Groups of equal size keep the order of their lowest cell, which makes the result repeatable.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const auto& a, const auto& b) { return a.size() > b.size(); });
    return groups;
}

// Each kind returned has at least one ordinary linkable piece, so its graph has a start;
// randomLink relies on that.
std::vector<int> kindsOnBoard(const BoardView& view) {
    std::vector<int> kinds;
    for (const auto& column : view.cells)
        for (const CellView& cell : column)
            if (cell.linkable && !cell.colourBooster &&
                std::find(kinds.begin(), kinds.end(), cell.type) == kinds.end())
                kinds.push_back(cell.type);
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

Link linkOf(const std::vector<int>& path) {
    Link link;
    for (int i : path)
        link.push_back(cellOf(i));
    return link;
}

Link longestLink(const BoardView& view, long budget) {
    Best best;
    for (int kind : kindsOnBoard(view)) {
        const KindGraph graph = graphOf(view, kind);
        for (const std::vector<int>& group : componentsOf(graph)) {
            // Groups come largest first, so the rest of this kind can be dropped too. With a best
            // of 9, a group of 9 is still searched, as it may tie on length and be worth more; a
            // group of 8 ends the loop.
            if (group.size() < kMinLink || group.size() < best.path.size()) break;
            std::vector<int> starts;
            for (int i : group)
                if (std::find(graph.starts.begin(), graph.starts.end(), i) != graph.starts.end())
                    starts.push_back(i);
            // A group made only of colour boosters has no piece to start from.
            if (starts.empty()) continue;
            // Once a path takes the whole group, no other start can make it longer.
            const long each = std::max<long>(budget / static_cast<long>(starts.size()), group.size());
            PathSearch search(graph, best);
            for (size_t k = 0; k < starts.size() && !search.tookAll(); ++k)
                search.from(starts[k], each, group.size());
        }
    }
    return linkOf(best.path);
}

Link randomLink(const BoardView& view, std::mt19937& random) {
    if (view.tutorialHint) return longestLink(view);
    constexpr int kTries = 40;
    const std::vector<int> kinds = kindsOnBoard(view);
    // Without this the modulo below would divide by zero.
    if (kinds.empty()) return {};
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int kind = kinds[random() % kinds.size()];
        const KindGraph graph = graphOf(view, kind);
        std::vector<int> path{graph.starts[random() % graph.starts.size()]};
        std::bitset<kCells> used;
        used.set(path.front());
        // Walks on to a random free neighbour until it is hemmed in; there is no backtracking, so
        // a short dead end costs one of the kTries attempts.
        for (;;) {
            std::vector<int> open;
            for (int n : graph.next[path.back()])
                if (!used.test(n)) open.push_back(n);
            if (open.empty()) break;
            path.push_back(open[random() % open.size()]);
            used.set(path.back());
        }
        if (path.size() < kMinLink) continue;
        // Any first part of a link is itself a link. A walk of 7 is cut to between 3 and 7 pieces,
        // one of 3 stays whole; the test above keeps the unsigned subtraction from wrapping.
        path.resize(kMinLink + random() % (path.size() - kMinLink + 1));
        return linkOf(path);
    }
    return longestLink(view); // no random walk found one, yet the board has a link
}

} // namespace autoplay
