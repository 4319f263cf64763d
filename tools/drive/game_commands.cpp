// Commands that know the game: its screens and its state.
#include <algorithm>
#include <memory>

#include "app/catalogue/catalogue.h"
#include "data/user/user.h"
#include "drive/commands.h"
#include "drive/monkey.h"
#include "drive/player_view.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "platform/json/json_fields.h"

namespace kio {
namespace {

// In game seconds: Until counts frames of the virtual clock, not real time.
constexpr double kLongestOpening = 60;

void Screens(Driver&, const Arguments&, Json& answer) {
    Json names = Json::Array();
    for (const CatalogueEntry& entry : Catalogue()) names.Add(entry.name);
    answer.Set("screens", std::move(names));
}

void Open(Driver& driver, const Arguments& arguments, Json& answer) {
    const auto& entries = Catalogue();
    const std::string& name = arguments.text();
    const auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.name == name; });
    Check(entry != entries.end(), "no screen '" + name + "' in the catalogue");

    // The opening may begin some frames later, inside a copied callback. Shared ownership keeps
    // the start time valid for that callback even if this function has already thrown.
    const auto start = std::make_shared<double>();
    CatalogueEntry timed = *entry;
    timed.open = [start, open = entry->open] {
        *start = CpuMilliseconds();
        open();
    };
    // The task must stay alive while the frames below run, and its result is asked for only once
    // it is done.
    const Task<> opening = OpenFromCatalogue(timed);
    driver.Until([&] { return !opening.pending(); }, kLongestOpening);
    Check(opening.done(), "the game never got ready to open '" + name + "'");
    opening.result();
    // One more frame builds the draw list, so the figure includes the screen's first layout for
    // drawing but not the wait before it opened.
    driver.Step([] { BuildDrawList(); });
    answer.Set("cpuMs", CpuMilliseconds() - *start).Set("front", FrontScreen());
}

void ShowUser(Driver&, const Arguments&, Json& answer) { answer.Set("user", ToJson(User::cur())); }

void LetMonkeyPlay(Driver& driver, const Arguments& arguments, Json& answer) {
    Monkey monkey(driver, Random::Shared().NextBits());
    // Amount stays below 1e9, which fits an int; a fraction is dropped, so 2.7 means 2 steps.
    monkey.Run(static_cast<int>(arguments.Amount(0)));
    monkey.Report(answer);
}

}  // namespace

std::vector<Command> GameCommands() {
    return {
        {"screens", "", Screens},
        {"open", "NAME", Open},
        {"user", "", ShowUser},
        {"monkey", "STEPS", LetMonkeyPlay},
    };
}

}  // namespace kio
