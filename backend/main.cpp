/*
 * Runs the back-end as a process: reads the options, finds the settings and the database, then
 * serves until a signal stops it. Bad options print the usage and exit with 2; an exception from
 * Run is printed and exits with 1; a normal stop exits with 0.
 */
#include <fmt/core.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <span>

#include "backend.h"

namespace kio::backend {
namespace {

namespace fs = std::filesystem;

constexpr int kMostRivals = 20'000;
constexpr std::string_view kUsage = R"(usage: kio-backend [--port 3003] [--db FILE] [--now ISO] [--rivals N]
  --port    the port on 127.0.0.1; 0 picks a free one
  --db      the SQLite file; by default kio-duro/backend.db in the user's data folder
  --now     start the clock at this UTC time, such as 2026-03-02T09:00:00Z
  --rivals  how many simulated players a database without any is seeded with; 0 for none
)";

struct Options {
    int port = 3003;
    std::string database;
    std::optional<Millis> now;
    std::optional<int> rivals;
};

// The whole text must be a number from 0 to `most`: "80x" and "-1" are refused.
bool ReadNumber(std::string_view text, int most, int& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && end == text.data() + text.size() && number >= 0 && number <= most;
}

bool ReadOption(std::string_view name, std::string_view value, Options& options) {
    if (name == "--port") return ReadNumber(value, UINT16_MAX, options.port);
    // `emplace` makes the number to read into. It stays set when reading fails, but ReadOptions
    // then discards all options.
    if (name == "--rivals") return ReadNumber(value, kMostRivals, options.rivals.emplace());
    if (name == "--now") return (options.now = ParseIsoDate(value)).has_value();
    // An empty name is refused, so an empty `database` later means that none was given.
    if (name == "--db") return !(options.database = value).empty();
    return false;
}

std::optional<Options> ReadOptions(std::span<char*> arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        // Options come in pairs, so a last name without a value is refused before its value is
        // looked up.
        if (i + 1 == arguments.size() || !ReadOption(arguments[i], arguments[i + 1], options)) return std::nullopt;
    }
    return options;
}

fs::path DefaultDatabase() {
    const char* data = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset; without HOME the folder starts from the working
    // directory.
    const fs::path folder =
        (data && *data ? fs::path(data) : fs::path(home ? home : ".") / ".local/share") / "kio-duro";
    fs::create_directories(folder);
    return folder / "backend.db";
}

void Run(const Options& options) {
    // Two levels up from the program: /usr/bin/kio-backend gives /usr, whatever the working
    // directory.
    const fs::path prefix = fs::read_symlink("/proc/self/exe").parent_path().parent_path();
    Settings settings = Settings::Load(prefix / "share/kio-duro/settings/backend.json");
    if (options.rivals) settings.rivals.count = *options.rivals;

    Backend backend(settings, options.database.empty() ? DefaultDatabase().string() : options.database, options.now);
    Serve(backend, static_cast<uint16_t>(options.port), [](uint16_t port) {
        fmt::print("listening on 127.0.0.1:{}\n", port);
        // Output to a pipe is buffered, so a program waiting there for the port would otherwise
        // not see it yet.
        std::fflush(stdout);
    });
}

}  // namespace
}  // namespace kio::backend

int main(int argc, char** argv) {
    const auto options = kio::backend::ReadOptions({argv + 1, argv + argc});
    if (!options) {
        fmt::print(stderr, "{}", kio::backend::kUsage);
        return 2;
    }
    try {
        kio::backend::Run(*options);
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kio-backend: {}\n", error.what());
        return 1;
    }
}
