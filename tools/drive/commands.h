#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"

namespace kio {

/// What follows a command's name on its line. Asking for something that is not there throws the command's usage.
class Arguments {
public:
    Arguments(std::string text, std::string usage);

    /// Everything, with its spaces.
    const std::string& text() const;
    std::size_t size() const { return words_.size(); }
    const std::string& Word(std::size_t index) const;
    bool IsNumber(std::size_t index) const;
    /// A number that is not negative, such as a duration.
    double Amount(std::size_t index) const;
    /// A number of either sign, of a size that the game can take.
    float Signed(std::size_t index) const;
    /// Two numbers.
    Vec2 Point(std::size_t index) const;

private:
    void Require(bool holds) const;

    std::string text_;
    std::string usage_;
    std::vector<std::string> words_;
};

struct Command {
    std::string_view name;
    std::string_view parameters;
    /// Adds its members to the answer, or throws.
    void (*run)(Driver& driver, const Arguments& arguments, Json& answer);
};

std::vector<Command> InputCommands();
std::vector<Command> InspectCommands();
std::vector<Command> GameCommands();
std::vector<Command> LevelCommands();

/// On a steady real clock, for measuring.
double Milliseconds();

void RunCommand(Driver& driver, const std::string& line, Json& answer);

}  // namespace kio
