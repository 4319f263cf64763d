/*
 * Converts scalars, dates, vectors and colours to and from JSON, and holds the checks that the
 * header's templates call for integers, enumerations, lists and maps. `Compiled::Read` sends types
 * with a `Fields` overload through `ReadRecord` and the others to a `ReadScalar` overload. What
 * does not fit ends in a JsonError, which the callers label or swallow according to the mode.
 */
#include "platform/json/json_codecs.h"

#include <charconv>
#include <cmath>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "platform/json/json_fields.h"
#include "platform/text/strings.h"
#include "platform/time/date_time.h"

namespace kio::json_detail {
namespace {

// Unwraps a parse result; `what` ends the message, as in "expected a number".
template <class T>
T Expect(std::optional<T> value, const char* what) {
    if (!value) throw JsonError(std::string("expected ") + what);
    return *value;
}

/// A scalar's text, through which scalars convert to one another.
std::optional<std::string> TextOf(const Json& json) {
    if (json.isString()) return json.AsString();
    if (json.isNumber() || json.isBool()) return json.Dump();
    return std::nullopt;
}

std::optional<Color> ParseHexColor(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    // Parsing must reach the end: "#12G456" stops at the G and is refused. Eight digits just fill
    // the 32 bits.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // "#FF000080" splits into FF0000 and 0x80, an alpha of 128/255, about 0.5.
    return text.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 255) / 255.f);
}

void Fields(Vec2& point, JsonFields& f) {
    f("x", point.x);
    f("y", point.y);
}

void Fields(Vec3& point, JsonFields& f) {
    f("x", point.x);
    f("y", point.y);
    f("z", point.z);
}

void Fields(Color& color, JsonFields& f) {
    f("r", color.r);
    f("g", color.g);
    f("b", color.b);
    f("a", color.a);
}

// The overloads must stand above this concept: the types belong to `kio`, so lookup by argument
// would not find functions declared in this namespace later.
template <class T>
concept Composite = requires(T& value, JsonFields& f) { Fields(value, f); };

template <Composite T>
void DescribeComposite(void* value, JsonFields& f) {
    Fields(*static_cast<T*>(value), f);
}

void ReadScalar(const Json& json, Json& value) { value = json; }

void ReadScalar(const Json& json, std::string& value) { value = Expect(TextOf(json), "a text"); }

void ReadScalar(const Json& json, DateTime& value) { value = Expect(DateTime::ParseIso(json.AsString()), "a date"); }

void ReadScalar(const Json& json, bool& value) {
    // Any number but 0 is true, so 2 is; a boolean takes the way through its text.
    value = json.isNumber() ? json.AsDouble() != 0 : Expect(ParseBool(TextOf(json).value_or("")), "true or false");
}

template <std::floating_point T>
void ReadScalar(const Json& json, T& value) {
    const double number = json.isNumber() ? json.AsDouble() : Expect(ParseDouble(json.AsString()), "a number");
    // Checked before the cast, which is undefined for a value beyond the target's range: 1e39 fits
    // a double but not a float.
    if (std::abs(number) > std::numeric_limits<T>::max()) throw JsonError("number out of range");
    value = static_cast<T>(number);
}

}  // namespace

std::int64_t ReadInteger(const Json& json, std::int64_t min, std::int64_t max) {
    // Only a whole number answers the same whatever the fallback.
    const bool isWhole = json.AsInt64(0) == json.AsInt64(1);
    // 5.0 answers 5 to both calls above and is whole; 5.5 answers 0 and 1 and is not. The text "5"
    // is parsed here.
    const std::int64_t number = isWhole ? json.AsInt64() : Expect(ParseInt64(json.AsString()), "a whole number");
    // This lets callers narrow the result: 300 read into an 8-bit unsigned type throws instead of
    // wrapping to 44.
    if (number < min || number > max) throw JsonError("number out of range");
    return number;
}

std::int64_t ReadEnum(const Json& json, const EnumTable& names, std::int64_t min, std::int64_t max) {
    // Names are tried first. A number only has to fit the underlying type; it need not belong to a
    // named value.
    if (const auto named = names.Find(json.AsString())) return *named;
    return ReadInteger(json, min, max);
}

// The reference points into `json`, which must outlive it.
const std::vector<Json>& ItemsOf(const Json& json) {
    if (!json.isArray()) throw JsonError("expected an array");
    return json.items();
}

const std::vector<JsonMember>& MembersOf(const Json& json) {
    if (!json.isObject()) throw JsonError("expected an object");
    return json.members();
}

template <class T>
Json Compiled<T>::Write(const T& value) {
    if constexpr (Composite<T>) {
        // `Fields` serves both directions and so takes a mutable value; while writing it only
        // reads.
        return WriteRecord(const_cast<T*>(&value), DescribeComposite<T>);
    } else if constexpr (std::same_as<T, DateTime>) {
        return value.ToIso();
    } else {
        return value;
    }
}

template <class T>
void Compiled<T>::Read(const Json& json, T& value, JsonMode mode) {
    if constexpr (std::same_as<T, Color>) {
        // A colour that is not a text goes on to be read as an object below.
        if (json.isString()) {
            value = Expect(ParseHexColor(json.AsString()), "a colour");
            return;
        }
    }
    if constexpr (Composite<T>) {
        ReadRecord(json, &value, DescribeComposite<T>, mode);
    } else {
        ReadScalar(json, value);
    }
}

// Each type whose traits derive from `Compiled` needs its line here, or its users will not link.
template struct Compiled<bool>;
template struct Compiled<float>;
template struct Compiled<double>;
template struct Compiled<std::string>;
template struct Compiled<DateTime>;
template struct Compiled<Vec2>;
template struct Compiled<Vec3>;
template struct Compiled<Color>;
template struct Compiled<Json>;

}  // namespace kio::json_detail
