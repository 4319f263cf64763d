/*
 * Command line entry that either regenerates the level files, prints a table of win rates or
 * prints one group as SVG. Run returns 0 on success and 2 after printing the usage; main turns an
 * exception into a message on stderr and returns 1.
 */
#include <fmt/core.h>

#include <exception>
#include <string>
#include <vector>

#include "levels/contact_sheet.h"
#include "levels/generator.h"
#include "levels/report.h"

namespace kio::levels {
namespace {

constexpr uint64_t kShippedSeed = 1;
constexpr int kReportGames = 500;

constexpr const char* kUsage = R"(Usage:
  kio-levels --write [SEED]   design and tune every level, replacing those in assets/
  kio-levels --report         measure the bot's win rates on the levels in assets/
  kio-levels --sheet GROUP    print an SVG contact sheet of one of the report's groups
)";

int Run(const std::vector<std::string>& args) {
    const std::string command = args.empty() ? "" : args[0];
    if (command == "--write" && args.size() <= 2) {
        // The content is complete before WriteContent starts, so a seed that std::stoull rejects
        // leaves the files untouched.
        WriteContent(GenerateContent(args.size() == 2 ? std::stoull(args[1]) : kShippedSeed), KIO_LEVEL_ASSETS);
        return 0;
    }
    if (command == "--report" && args.size() == 1) {
        fmt::print("{}", WinRateTable(ReadContent(KIO_LEVEL_ASSETS), kReportGames));
        return 0;
    }
    if (command == "--sheet" && args.size() == 2) {
        // Kept in a variable for the whole loop, because a group refers to its levels by pointer.
        const Content content = ReadContent(KIO_LEVEL_ASSETS);
        for (const Group& group : GroupLevels(content)) {
            if (group.name != args[1]) continue;
            fmt::print("{}\n", DrawContactSheet(group));
            return 0;
        }
    }
    // An unknown group name ends up here too.
    fmt::print(stderr, "{}", kUsage);
    return 2;
}

}  // namespace
}  // namespace kio::levels

int main(int argc, char** argv) {
    try {
        return kio::levels::Run({argv + 1, argv + argc});
    } catch (const std::exception& error) {
        fmt::print(stderr, "kio-levels: {}\n", error.what());
        return 1;
    }
}
