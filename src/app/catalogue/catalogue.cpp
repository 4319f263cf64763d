#include "app/catalogue/catalogue.h"

#include "app/game.h"
#include "engine/task/wait.h"

namespace kio {
namespace {

using Table = std::vector<CatalogueEntry>;

Table Joined(std::initializer_list<Table> tables) {
    Table all;
    for (const Table& table : tables) all.insert(all.end(), table.begin(), table.end());
    return all;
}

}  // namespace

const std::vector<CatalogueEntry>& Catalogue() {
    static const Table entries = Joined({});
    return entries;
}

Task<> OpenFromCatalogue(CatalogueEntry entry) {
    while (IsInputBlocked()) co_await WaitFrames(kNoHost);
    entry.open();
}

}  // namespace kio
