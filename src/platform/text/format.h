#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

#include "platform/text/enum_names.h"

namespace kio {

class DateTime;

/// One argument of `Format`: a text, number, flag ("True", "False"), enumeration (its name) or date.
class FormatArg {
public:
    FormatArg(const char* text) : text_(text) {}
    FormatArg(std::string_view text) : text_(text) {}
    FormatArg(std::string text) : text_(std::move(text)) {}
    FormatArg(char character) : text_(1, character) {}
    FormatArg(bool flag) : text_(flag ? "True" : "False") {}
    template <std::integral T>
    FormatArg(T value) : kind_(Kind::Integer), integer_(static_cast<std::int64_t>(value)) {}
    FormatArg(float value);
    FormatArg(double value) : kind_(Kind::Real), real_(value) {}
    FormatArg(const DateTime& date);
    template <Enumeration E>
    FormatArg(E value) : text_(EnumName(value)) {}

    std::string ToString(std::string_view form = {}) const;

private:
    enum class Kind { Text, Integer, Real, Date };

    Kind kind_ = Kind::Text;
    std::string text_;
    std::int64_t integer_ = 0;
    double real_ = 0;
};

/// One value in a form, the same on every device. Halves round away from zero.
///
///     D2 -> 07     N0 -> 1,234     n1 -> 1,234.5     F2 -> 0.50     P0 -> 50%     x2 -> 0f
///     0000 -> 0007     0.## -> 1.5     #,0 -> 1,234     dates: see DateTime::ToString
inline std::string FormatValue(const FormatArg& value, std::string_view form = {}) { return value.ToString(form); }

std::string FormatList(std::string_view pattern, std::span<const FormatArg> args);
/// Whether every hole is well formed and has its argument.
bool FormatFits(std::string_view pattern, std::span<const FormatArg> args);

/// Fills "{index[,width][:form]}" holes, as the string tables write them; "{{" and "}}" are braces. A hole that is
/// malformed or has no argument stays as it is, so a slip in a translation never ends a flow.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... args) {
    const std::initializer_list<FormatArg> list{FormatArg(args)...};
    return FormatList(pattern, list);
}

}  // namespace kio
