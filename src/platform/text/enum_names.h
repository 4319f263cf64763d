#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace kio {

template <class T>
concept Enumeration = std::is_enum_v<T>;

/// The members of an `enum class`, as the compiler spells them, so that no list of names can fall out of step.
/// It sees the values from 0 to 126, and -1; any other has only its number.
class EnumTable {
public:
    struct Entry {
        std::int64_t value;
        std::string_view name;
    };

    template <Enumeration E>
    static const EnumTable& Of() {
        constexpr int kFirst = std::is_signed_v<std::underlying_type_t<E>> ? -1 : 0;
        static const EnumTable* const table =
            new EnumTable(SpellRange<E, kFirst>(std::make_integer_sequence<int, 127 - kFirst>()), kFirst);
        return *table;
    }

    const std::vector<Entry>& entries() const { return entries_; }
    std::string NameOf(std::int64_t value) const;
    /// An exact match, or else one in another case.
    std::optional<std::int64_t> Find(std::string_view name) const;

private:
    template <auto... Values>
    static const char* Spell() {
        return __PRETTY_FUNCTION__;
    }

    template <class E, int First, int... Offsets>
    static const char* SpellRange(std::integer_sequence<int, Offsets...>) {
        return Spell<static_cast<E>(First + Offsets)...>();
    }

    EnumTable(std::string_view spelling, int first);

    std::vector<Entry> entries_;
};

/// The member's name, or the number of a value that has none.
template <Enumeration E>
std::string EnumName(E value) {
    return EnumTable::Of<E>().NameOf(static_cast<std::int64_t>(value));
}

/// The member of that name, in any case.
template <Enumeration E>
std::optional<E> ParseEnum(std::string_view name) {
    const auto value = EnumTable::Of<E>().Find(name);
    return value ? std::optional(static_cast<E>(*value)) : std::nullopt;
}

/// Every member, by rising value.
template <Enumeration E>
std::vector<E> EnumValues() {
    std::vector<E> values;
    for (const auto& entry : EnumTable::Of<E>().entries()) values.push_back(static_cast<E>(entry.value));
    return values;
}

}  // namespace kio
