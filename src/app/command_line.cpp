/*
 * Keeps a program's options in one table, from which Parse reads the arguments and PrintHelp
 * writes the usage text. The other ways to declare an option all go through the general Option,
 * each with a callback that stores the value and answers whether it is acceptable. Those callbacks
 * hold references to the caller's variables, which must therefore live until the last call of
 * Parse.
 */
#include "app/command_line.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>

#include "platform/device/version.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

constexpr int kSmallestSide = 64;
constexpr int kLargestSide = 8192;

}  // namespace

CommandLine::CommandLine(std::string program, std::string summary)
    : program_(std::move(program)), summary_(std::move(summary)) {}

void CommandLine::Option(std::string name, std::string valueName, std::string help,
                         std::function<bool(const std::string&)> take) {
    entries_.push_back({std::move(name), std::move(valueName), std::move(help), std::move(take)});
}

void CommandLine::Option(std::string name, std::string valueName, std::string help, std::string& value) {
    Option(std::move(name), std::move(valueName), std::move(help),
           [&value](const std::string& text) { return !(value = text).empty(); });
}

void CommandLine::Flag(std::string name, std::string help, bool& value) {
    // The empty value name marks an option without a value. The assignment also yields true, so a
    // flag is never refused.
    Option(std::move(name), "", std::move(help), [&value](const std::string&) { return value = true; });
}

void CommandLine::SizeOption(int& width, int& height) {
    Option("--size", "WxH", "the window's size, such as 540x960", [&width, &height](const std::string& text) {
        const auto sides = Split(text, 'x');
        if (sides.size() != 2) return false;
        width = ParseInt(sides[0]).value_or(0);
        height = ParseInt(sides[1]).value_or(0);
        // A side that is no number became 0 and fails the lower limit. "540xabc" is refused, but
        // has by then set the width to 540 and the height to 0.
        return std::min(width, height) >= kSmallestSide && std::max(width, height) <= kLargestSide;
    });
}

std::optional<int> CommandLine::Parse(int argc, const char* const* argv) const {
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        // Options before this one have already taken effect; those after it are not looked at.
        if (name == "--help" || name == "--version") {
            name == "--help" ? PrintHelp() : fmt::print("{} {}\n", program_, GameVersion());
            return EXIT_SUCCESS;
        }

        const auto entry =
            std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.name == name; });
        if (entry == entries_.end()) return Refuse(fmt::format("unknown option '{}' (try --help)", name));
        const bool takesValue = !entry->valueName.empty();
        // Steps on to the value only if there is one to take. With `--size` as the last argument,
        // `i` reaches `argc` and the option is refused.
        if (takesValue && ++i == argc) return Refuse(fmt::format("{} needs {}", name, entry->valueName));
        if (!entry->take(takesValue ? argv[i] : "")) {
            return Refuse(fmt::format("{} needs {}, not '{}'", name, entry->valueName, argv[i]));
        }
    }
    return std::nullopt;
}

int CommandLine::Refuse(const std::string& why) const {
    fmt::print(stderr, "{}: {}\n", program_, why);
    return EXIT_FAILURE;
}

void CommandLine::PrintHelp() const {
    fmt::print("Usage: {} [OPTION]...\n{}\n\n", program_, summary_);
    for (const Entry& entry : entries_) fmt::print("  {:<18}{}\n", entry.name + " " + entry.valueName, entry.help);
    fmt::print("  {:<18}{}\n  {:<18}{}\n", "--help", "show this text", "--version", "show the version");
}

}  // namespace kio
