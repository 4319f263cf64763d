#include "levels/simulation.h"

#include <algorithm>

#include "bot/bot.h"

namespace kio::levels {
namespace {

/// As the game deals: triples go round the faces, then all tiles are shuffled. Which pictures the faces wear
/// makes no difference to play.
std::vector<int> DealFaces(const Stage& stage, Dice& dice) {
    if (!stage.customFaces.empty()) return stage.customFaces;
    std::vector<int> faces(stage.layout.tileCount());
    for (int tile = 0; tile < std::ssize(faces); ++tile) faces[tile] = (tile / 3 + 1) % stage.faceCount;
    dice.Shuffle(faces);
    return faces;
}

bool Clears(bot::Field& field) {
    bot::Tray tray;
    while (const auto tile = bot::ChooseTile(field, tray)) {
        const int face = field.Take(*tile);
        tray.faces.push_back(face);
        if (std::ranges::count(tray.faces, face) == tray.matchSize) std::erase(tray.faces, face);
        if (std::ssize(tray.faces) >= tray.capacity) return false;
    }
    return tray.faces.empty();
}

}  // namespace

double MeasureWinRate(const Level& level, int games, Dice& dice) {
    int survivors = games;
    for (const Stage& stage : level.stages) {
        bot::Field field(stage.layout.Tiles());
        for (int entrants = std::exchange(survivors, 0); entrants > 0; --entrants) {
            field.Deal(DealFaces(stage, dice));
            if (Clears(field)) ++survivors;
        }
    }
    return 100.0 * survivors / games;
}

}  // namespace kio::levels
