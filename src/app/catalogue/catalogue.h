#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/task/task.h"

namespace kio {

/// One screen or popup, and how to show it with sample data. The driver opens any of them, and one test opens all.
struct CatalogueEntry {
    /// The scene that must be there first. The catalogue starts the game, and goes home or into a level.
    enum class Needs { Home, Level };

    std::string name;
    /// Returns once it has asked for the screen; animations may still run.
    std::function<void()> open;
    Needs needs = Needs::Home;
    /// Puts the sample data in place before that scene is loaded, for what the scene reads only as it is built (the
    /// player's level, rooms, team, pass, events). `open` then does only what a player's tap would.
    std::function<void()> prepare;
};

/// A text of the sample data that comes from outside in the game: a player's or a team's name, a description, a chat
/// message. It is `sample` itself unless `outsideSampleText` is set, which every such text then shows instead, so that
/// one hostile name can be tried in all the places at once.
inline std::optional<std::string> outsideSampleText;
inline std::string OutsideSample(std::string sample) { return outsideSampleText.value_or(std::move(sample)); }

/// Every entry, from the tables beside this file.
const std::vector<CatalogueEntry>& Catalogue();

/// Waits for start-up, seeds the random source, gives the entry's sample data, loads its scene afresh, so that nothing
/// of an earlier screen is left, and opens it. That scene's automatic popups and tutorials are held back.
Task<> OpenFromCatalogue(CatalogueEntry entry);

}  // namespace kio
