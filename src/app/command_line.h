#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kio {

/// The options of one program: each is declared once, for parsing and for `--help`.
class CommandLine {
public:
    CommandLine(std::string program, std::string summary);

    /// `take` answers false for a value that makes no sense.
    void Option(std::string name, std::string valueName, std::string help,
                std::function<bool(const std::string&)> take);
    void Option(std::string name, std::string valueName, std::string help, std::string& value);
    void Flag(std::string name, std::string help, bool& value);
    /// `--size WxH`.
    void SizeOption(int& width, int& height);

    /// An exit status when the program should end here: after `--help`, `--version` or a mistake, which it has printed.
    std::optional<int> Parse(int argc, const char* const* argv) const;
    /// Prints one line to standard error, and answers the exit status of a failure.
    int Refuse(const std::string& why) const;

private:
    struct Entry {
        std::string name;
        std::string valueName;
        std::string help;
        std::function<bool(const std::string&)> take;
    };

    void PrintHelp() const;

    std::string program_;
    std::string summary_;
    std::vector<Entry> entries_;
};

}  // namespace kio
