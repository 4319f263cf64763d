/*
 * Turns a command line into a call: RunCommand splits off the first word, looks it up in the
 * command tables and hands the remainder over as Arguments. Bad input is reported by throwing,
 * which Driver::Run turns into an error answer.
 */
#include "drive/commands.h"

#include <fmt/core.h>
#include <chrono>
#include <cmath>
#include <optional>

#include "engine/base/log.h"
#include "platform/text/strings.h"

namespace kio {

// The words are split from the member text_, which is declared before words_ and so is already
// filled; the parameter has been moved from by then.
Arguments::Arguments(std::string text, std::string usage)
    : text_(std::move(text)), usage_(std::move(usage)), words_(Split(text_, ' ')) {
    // Doubled spaces leave empty words, which would shift the indexes.
    std::erase(words_, "");
}

void Arguments::Require(bool holds) const { Check(holds, "usage: " + usage_); }

const std::string& Arguments::text() const {
    Require(!text_.empty());
    return text_;
}

const std::string& Arguments::Word(std::size_t index) const {
    Require(index < words_.size());
    return words_[index];
}

// False past the end too, so that commands can probe for optional words.
bool Arguments::IsNumber(std::size_t index) const { return index < words_.size() && ParseFloat(words_[index]); }

double Arguments::Amount(std::size_t index) const {
    // Text that is no number becomes -1 and fails the range check below, as NaN does.
    const double amount = ParseDouble(Word(index)).value_or(-1);
    Require(amount >= 0 && amount < 1e9);
    return amount;
}

float Arguments::Signed(std::size_t index) const {
    const std::optional<float> number = IsNumber(index) ? ParseFloat(words_[index]) : std::nullopt;
    Require(number && std::abs(*number) < 1e6f);
    return *number;
}

Vec2 Arguments::Point(std::size_t index) const {
    Require(IsNumber(index) && IsNumber(index + 1));
    return {*ParseFloat(words_[index]), *ParseFloat(words_[index + 1])};
}

double Milliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void RunCommand(Driver& driver, const std::string& line, Json& answer) {
    Check(!driver.quit(), "the game has quit");
    const std::string trimmed = Trim(line);
    const auto space = trimmed.find(' ');
    // Without a space, find gives npos and the whole line is the name.
    const std::string name = trimmed.substr(0, space);
    const std::string rest = space == std::string::npos ? "" : trimmed.substr(space + 1);

    for (const auto& table : {InputCommands(), InspectCommands(), GameCommands(), LevelCommands()}) {
        for (const Command& command : table) {
            if (command.name != name) continue;
            return command.run(driver, Arguments(rest, fmt::format("{} {}", name, command.parameters)), answer);
        }
    }
    Fail(fmt::format("unknown command '{}'", name));
}

}  // namespace kio
