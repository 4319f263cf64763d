/*
 * Serialises a `Json` tree into one growing string, either compact or indented by two spaces a
 * level. `Write` picks the form by type, and recurses through `WriteAll` for arrays and objects.
 * `depth_` follows that recursion, so a writer serves one `Dump` at a time.
 */
#include <fmt/core.h>

#include <cmath>

#include "platform/json/json.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

class Writer {
public:
    explicit Writer(bool indented) : indented_(indented) {}

    void Write(const Json& json) {
        switch (json.type()) {
            case Json::Type::Null: text += "null"; break;
            case Json::Type::Bool: text += json.AsBool() ? "true" : "false"; break;
            case Json::Type::Integer: text += std::to_string(json.AsInt64()); break;
            case Json::Type::Real: WriteReal(json.AsDouble()); break;
            case Json::Type::String: WriteString(json.AsString()); break;
            case Json::Type::Array: WriteAll('[', json.items(), ']'); break;
            case Json::Type::Object: WriteAll('{', json.members(), '}'); break;
        }
    }

    std::string text;

private:
    void Write(const JsonMember& member) {
        WriteString(member.name);
        text += indented_ ? ": " : ":";
        Write(member.value);
    }

    template <class Entry>
    void WriteAll(char open, const std::vector<Entry>& entries, char close) {
        text += open;
        ++depth_;
        for (const Entry& entry : entries) {
            // Comparing addresses finds the first entry, the one that takes no comma before it.
            if (&entry != entries.data()) text += ',';
            BreakLine();
            Write(entry);
        }
        // Lowered before the last break, so that the closing bracket lines up with the line that
        // opened it. An empty container skips the break and stays "[]" or "{}".
        --depth_;
        if (!entries.empty()) BreakLine();
        text += close;
    }

    void BreakLine() {
        if (indented_) text.append("\n").append(depth_ * 2, ' ');
    }

    /// A whole value keeps its ".0", so that it reads back as a real.
    void WriteReal(double value) {
        // JSON has no infinity or NaN, so these become null. Then 3 gives "3" and gains ".0",
        // while 0.5, 1e+20 and null each hold a character outside the set and stay as they are.
        const std::string digits = std::isfinite(value) ? fmt::format("{}", value) : "null";
        text += digits;
        if (digits.find_first_not_of("-0123456789") == std::string::npos) text += ".0";
    }

    void WriteString(std::string_view value) {
        // The two strings run in parallel: the character at an index of the first is written as a
        // backslash and the letter at the same index of the second.
        constexpr std::string_view kEscaped = "\"\\\b\f\n\r\t";
        constexpr std::string_view kEscapes = "\"\\bfnrt";
        text += '"';
        for (const char c : ValidUtf8(value)) {
            if (const auto index = kEscaped.find(c); index != std::string_view::npos) {
                text += {'\\', kEscapes[index]};
            } else if (static_cast<unsigned char>(c) < ' ') {
                text += fmt::format("\\u{:04x}", static_cast<int>(c));
            } else {
                text += c;
            }
        }
        text += '"';
    }

    bool indented_;
    std::size_t depth_ = 0;
};

}  // namespace

std::string Json::Dump(bool indented) const {
    Writer writer(indented);
    writer.Write(*this);
    return std::move(writer.text);
}

}  // namespace kio
