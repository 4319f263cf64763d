#include "bot/bot.h"

#include <algorithm>
#include <tuple>

namespace kio::bot {
namespace {

/// Players dig for a tile only when few others lie on it.
constexpr int kMaxBlockers = 3;

/// A tile whose face shows, and which is tappable or lies under tappable tiles only.
struct Target {
    int face;
    int blockers;
    int gain;
    int tile;
};

int Held(const Tray& tray, int face) { return static_cast<int>(std::ranges::count(tray.faces, face)); }

/// How much taking the tile opens up, judged by the tiles that peek out from under it.
int Gain(const Field& field, int tile) {
    int gain = 0;
    for (int lower : field.Below(tile)) {
        if (field.IsInSight(lower)) gain += field.CoverCount(lower) == 1 ? 2 : 1;
    }
    return gain;
}

bool IsWithinReach(const Field& field, int tile) {
    if (field.CoverCount(tile) == 0) return field.IsTappable(tile);
    return field.CoverCount(tile) <= kMaxBlockers && std::ranges::all_of(field.Above(tile), [&](int upper) {
               return !field.IsPresent(upper) || field.IsTappable(upper);
           });
}

/// Grouped by face, the most convenient tile of each face first.
std::vector<Target> FindTargets(const Field& field) {
    std::vector<Target> targets;
    targets.reserve(field.size());
    for (int tile = 0; tile < field.size(); ++tile) {
        const int face = field.SeenFace(tile);
        if (face == kUnknownFace || !IsWithinReach(field, tile)) continue;
        targets.push_back({face, field.CoverCount(tile), Gain(field, tile), tile});
    }
    std::ranges::sort(targets, {}, [](const Target& t) { return std::tuple(t.face, t.blockers, -t.gain, -t.tile); });
    return targets;
}

/// Fills `taps` with what it takes to collect `wanted`, each tile after those that lie on it.
void ListTaps(const Field& field, std::span<const Target> wanted, std::vector<int>& taps) {
    const auto add = [&](int tile) {
        if (field.IsPresent(tile) && std::ranges::find(taps, tile) == taps.end()) taps.push_back(tile);
    };
    taps.clear();
    for (const Target& target : wanted) {
        for (int upper : field.Above(target.tile)) add(upper);
        add(target.tile);
    }
}

/// The first tap of the match that fits in the tray and leaves the least clutter in it.
std::optional<int> StartCheapestMatch(const Field& field, const Tray& tray, std::span<const Target> targets) {
    std::optional<int> best;
    int bestCost = 0;
    std::vector<int> taps;
    for (size_t first = 0; first < targets.size(); ++first) {
        const int face = targets[first].face;
        if (first > 0 && targets[first - 1].face == face) continue;
        const size_t missing = std::max(1, tray.matchSize - Held(tray, face));
        if (first + missing > targets.size() || targets[first + missing - 1].face != face) continue;

        ListTaps(field, targets.subspan(first, missing), taps);
        if (std::ssize(tray.faces) + std::ssize(taps) > tray.capacity) continue;

        int cost = 10 * static_cast<int>(missing) - targets[first].gain;
        for (int tile : taps) {
            const int tapped = field.SeenFace(tile);
            if (tapped != face) cost += Held(tray, tapped) > 0 ? 30 : 60;
        }
        if (!best || cost < bestCost) {
            best = taps.front();
            bestCost = cost;
        }
    }
    return best;
}

/// The tappable tile with the highest score; of equals, the topmost.
std::optional<int> BestTappable(const Field& field, const auto& score) {
    std::optional<int> best;
    int bestScore = 0;
    for (int tile = 0; tile < field.size(); ++tile) {
        if (!field.IsTappable(tile)) continue;
        const int value = score(tile);
        if (!best || value >= bestScore) {
            best = tile;
            bestScore = value;
        }
    }
    return best;
}

/// Left for last, question marks block the field and come all at once: they are taken while the tray has room.
std::optional<int> TryQuestionMark(const Field& field, const Tray& tray) {
    if (std::ssize(tray.faces) + tray.matchSize + 1 > tray.capacity) return std::nullopt;
    for (int tile = field.size() - 1; tile >= 0; --tile) {
        if (field.IsTappable(tile) && field.SeenFace(tile) == kUnknownFace) return tile;
    }
    return std::nullopt;
}

}  // namespace

std::optional<int> ChooseTile(const Field& field, const Tray& tray) {
    if (tray.matchesDifferentFaces) {
        return BestTappable(field,
                            [&](int tile) { return Gain(field, tile) - 100 * Held(tray, field.SeenFace(tile)); });
    }
    if (const auto tile = TryQuestionMark(field, tray)) return tile;
    const std::vector<Target> targets = FindTargets(field);
    if (const auto tile = StartCheapestMatch(field, tray, targets)) return tile;

    // No match in sight: take what is nearest to becoming one, and uncovers the most.
    return BestTappable(field, [&](int tile) {
        const int face = field.SeenFace(tile);
        const int inReach = static_cast<int>(std::ranges::count(targets, face, &Target::face));
        return 6 * Held(tray, face) + 3 * std::min(inReach, tray.matchSize) + Gain(field, tile);
    });
}

}  // namespace kio::bot
