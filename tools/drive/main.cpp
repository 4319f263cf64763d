/*
 * Turns the command line into a DriverOptions, builds one Driver from it and feeds that driver the
 * lines of standard input, printing an answer for each line that isn't blank. The loop ends when
 * the input does or when the driver reports that it has quit. An exception from the sound device,
 * the driver's construction or a command that lets it through ends the program with the status
 * that Refuse returns.
 */
#include <iostream>

#include "app/command_line.h"
#include "drive/driver.h"
#include "engine/audio/audio.h"
#include "platform/text/strings.h"

int main(int argc, char** argv) {
    using namespace kio;

    DriverOptions options;
    CommandLine commandLine(
        "kio-drive",
        "Runs the game off-screen on a virtual clock. Reads one command a line from standard input\n"
        "and answers each with one line of JSON: see docs/driver.md.");
    commandLine.Option("--user-dir", "DIR", "where progress is kept (default: a folder for this run only)",
                       options.game.userDir);
    commandLine.SizeOption(options.width, options.height);
    commandLine.Option("--seed", "N", "seeds the random source (default: 1)", [&](const std::string& text) {
        const auto seed = ParseInt64(text);
        // Text that is no number stores 0 here, and the false returned below reports it. A
        // negative seed wraps: -1 becomes 2^64 - 1.
        options.seed = static_cast<std::uint64_t>(seed.value_or(0));
        return seed.has_value();
    });
    commandLine.Option("--now", "ISO", "the device clock at the start",
                       [&](const std::string& text) { return (options.now = DateTime::ParseIso(text)).has_value(); });
    commandLine.Option("--server", "URL", "the back-end's base address", options.game.server);
    commandLine.Flag("--offline", "run without a network", options.game.offline);
    commandLine.Flag("--debug", "show the debug panel and the guide shapes", options.game.debug);
    commandLine.Option("--assets", "DIR", "searched before the shipped assets", options.assetsDir);
    bool sound = false;
    commandLine.Flag("--sound", "play through the sound device", sound);
    if (const auto status = commandLine.Parse(argc, argv)) return *status;

    try {
        if (sound) Audio::OpenDevice();
        Driver driver(options);
        // Whether to quit is asked before reading, so a quitting command ends the loop without
        // waiting for another line.
        for (std::string line; !driver.quit() && std::getline(std::cin, line);) {
            // The flush of endl lets a program at the other end of a pipe wait for each answer
            // before it sends the next command.
            if (!IsBlank(line)) std::cout << driver.Run(line).Dump() << std::endl;
        }
    } catch (const std::exception& error) {
        return commandLine.Refuse(error.what());
    }
}
