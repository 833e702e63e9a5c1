// Traces a few paths the way a finger follows a group of like pieces and picks among them like a person.
#include "tools/autoplay/casual_link.h"

#include <algorithm>
#include <bitset>

namespace autoplay {
namespace {

constexpr int kTracesPerGroup = 2;
constexpr unsigned kStrayPercent = 25; // steps that leave the edge of the group for any free neighbour

struct Traced {
    std::vector<int> path;
    int value = 0; // what the pieces do for the open goals
};

// From a random piece of the group, each step to the free neighbour with the fewest free neighbours of
// its own (keeping to the edge, as a finger does), or now and then to any free neighbour.
Traced trace(const KindGraph& graph, const std::vector<int>& starts, std::mt19937& random) {
    Traced traced;
    traced.path.push_back(starts[random() % starts.size()]);
    std::bitset<kCells> used;
    used.set(traced.path.front());
    traced.value = graph.value[traced.path.front()];
    for (;;) {
        std::vector<int> open;
        for (int n : graph.next[traced.path.back()])
            if (!used.test(n)) open.push_back(n);
        if (open.empty()) break;
        const auto onward = [&](int cell) {
            return std::count_if(graph.next[cell].begin(), graph.next[cell].end(),
                                 [&](int n) { return !used.test(n); });
        };
        int step = open[random() % open.size()];
        if (random() % 100 >= kStrayPercent)
            for (int n : open)
                if (onward(n) < onward(step)) step = n;
        traced.path.push_back(step);
        used.set(step);
        traced.value += graph.value[step];
    }
    return traced;
}

} // namespace

Link casualLink(const BoardView& view, std::mt19937& random) {
    if (view.tutorialHint) return longestLink(view);
    std::vector<Traced> seen;
    for (int kind : kindsOnBoard(view)) {
        const KindGraph graph = graphOf(view, kind);
        for (const std::vector<int>& group : componentsOf(graph)) {
            if (group.size() < kMinLink) break;
            std::vector<int> starts;
            for (int i : group)
                if (std::find(graph.starts.begin(), graph.starts.end(), i) != graph.starts.end())
                    starts.push_back(i);
            if (starts.empty()) continue;
            Traced best;
            for (int k = 0; k < kTracesPerGroup; ++k)
                if (Traced t = trace(graph, starts, random); t.path.size() > best.path.size()) best = t;
            if (best.path.size() >= kMinLink) seen.push_back(std::move(best));
        }
    }
    if (seen.empty()) return longestLink(view); // every trace fell short, yet the board may have a link
    const bool heedsGoals = std::uniform_real_distribution<double>(0, 1)(random) < kCasualGoalAttention;
    const auto mostForGoals = std::max_element(seen.begin(), seen.end(), [](const auto& a, const auto& b) {
        return a.value != b.value ? a.value < b.value : a.path.size() < b.path.size();
    });
    if (heedsGoals && mostForGoals->value > 0) return linkOf(mostForGoals->path);
    size_t longest = 0;
    for (const Traced& t : seen)
        longest = std::max(longest, t.path.size());
    std::vector<const Traced*> longer;
    for (const Traced& t : seen)
        if (static_cast<double>(t.path.size()) >= kCasualLongShare * static_cast<double>(longest))
            longer.push_back(&t);
    return linkOf(longer[random() % longer.size()]->path);
}

} // namespace autoplay
