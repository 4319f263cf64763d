/*
 * Turns markup into a flat list of characters, each with its own scale, colour or sprite, plus the
 * ranges that links cover. Parser walks the text from tag to tag and keeps open colours, sizes,
 * links and styles on separate stacks, whose tops apply to the next character. Whatever is not a
 * valid tag stays in the text as written. Styles come from one sheet shared by the whole program,
 * so they must be defined before a text that uses them is parsed.
 */
#include "engine/text/markup.h"

#include <charconv>
#include <map>

#include "engine/assets/assets.h"
#include "engine/base/immortal.h"
#include "engine/text/utf8.h"

namespace kio {
namespace {

constexpr unsigned kLargestPercentage = 1000;

// Both parts are markup, read in place of the style's opening and closing tags. The closing part
// has to close what the opening part opened.
struct Style {
    std::string opening;
    std::string closing;
};
using StyleSheet = std::map<std::string, Style, std::less<>>;

std::optional<unsigned> ParseNumber(std::string_view digits, int base) {
    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // The number must take up all the digits: an empty text, a sign, trailing characters or an
    // overflow give nothing.
    const auto result = std::from_chars(digits.data(), end, value, base);
    if (result.ec != std::errc() || result.ptr != end) return std::nullopt;
    return value;
}

std::optional<Color32> ParseColor(std::string_view text) {
    const auto value = text.starts_with('#') ? ParseNumber(text.substr(1), 16) : std::nullopt;
    if (!value) return std::nullopt;
    // The length is taken from the text because the number has lost its leading zeros. In #f80
    // each digit is multiplied by 17, which gives 255, 136 and 0.
    switch (text.size() - 1) {
        case 3: return Color32((*value >> 8) * 17, (*value >> 4 & 15) * 17, (*value & 15) * 17);
        case 6: return Color::Hex(*value);
        case 8: return Color::Hex(*value >> 8, (*value & 255) / 255.f);
        default: return std::nullopt;
    }
}

std::optional<float> ParseScale(std::string_view text) {
    // "150%" gives 1.5. Without the percent sign it is no size, and the tag stays text.
    const auto value = text.ends_with('%') ? ParseNumber(text.substr(0, text.size() - 1), 10) : std::nullopt;
    if (!value || *value == 0 || *value > kLargestPercentage) return std::nullopt;
    return *value / 100.f;
}

std::string_view Unquoted(std::string_view value) {
    // At least two characters, so that a lone quote is not taken for both ends.
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

template <class T>
bool Push(std::vector<T>& stack, std::optional<T> value) {
    if (value) stack.push_back(*value);
    return value.has_value();
}

template <class T>
bool Pop(std::vector<T>& stack) {
    // A closing tag with nothing to close is refused and so remains visible.
    if (stack.empty()) return false;
    stack.pop_back();
    return true;
}

class Parser {
public:
    void Read(std::string_view markup) {
        for (size_t open; (open = markup.find('<')) != markup.npos;) {
            Append(markup.substr(0, open));
            markup.remove_prefix(open + 1);
            const size_t close = markup.find_first_of("<>");
            // Another "<" before the next ">" means that this one was plain text. Only that one
            // character is then added and reading goes on right after it, so a tag further on
            // still works.
            if (close != markup.npos && markup[close] == '>' && Apply(markup.substr(0, close))) {
                markup.remove_prefix(close + 1);
            } else {
                Append("<");
            }
        }
        Append(markup);
    }

    bool Append(std::string_view text) {
        for (const char32_t code : Utf8::Decode(text)) Add(code, nullptr);
        return true;
    }

    StyledText Finish() { return std::move(text_); }

private:
    /// False, with nothing changed, when this is no tag.
    bool Apply(std::string_view tag) {
        if (tag == "br") return Append("\n");
        if (tag == "lt") return Append("<");
        if (tag == "/color") return Pop(colors_);
        if (tag == "/size") return Pop(scales_);
        if (tag == "/link") return Pop(openLinks_);
        if (tag == "/style") return CloseStyle();
        if (tag.starts_with('#')) return Push(colors_, ParseColor(tag));

        // Splits at the first equals sign, so a link's id may contain more of them.
        const size_t equals = tag.find('=');
        if (equals == tag.npos) return false;
        const std::string_view name = tag.substr(0, equals);
        const std::string_view value = Unquoted(tag.substr(equals + 1));
        if (name == "color") return Push(colors_, ParseColor(value));
        if (name == "size") return Push(scales_, ParseScale(value));
        if (name == "link") return OpenLink(value);
        if (name == "style") return OpenStyle(value);
        if (name == "sprite name") return AddSprite(value);
        return false;
    }

    bool OpenLink(std::string_view id) {
        openLinks_.push_back(text_.links.size());
        // The length is counted up in Add for as long as the link is open. An unclosed link runs
        // to the end of the text.
        text_.links.push_back({std::string(id), static_cast<int>(text_.characters.size())});
        return true;
    }

    bool OpenStyle(std::string_view name) {
        const StyleSheet& sheet = Immortal<StyleSheet>();
        const auto found = sheet.find(name);
        // Style tags inside a style's own markup are refused, so a style that names itself cannot
        // expand forever.
        if (expanding_ || found == sheet.end()) return false;
        // The pointer stays valid when other styles are defined, since a map does not move its
        // entries.
        styles_.push_back(&found->second);
        Expand(found->second.opening);
        return true;
    }

    bool CloseStyle() {
        if (expanding_ || styles_.empty()) return false;
        Expand(styles_.back()->closing);
        return Pop(styles_);
    }

    void Expand(std::string_view markup) {
        expanding_ = true;
        Read(markup);
        // Expansions never nest, so there is no earlier value to restore.
        expanding_ = false;
    }

    bool AddSprite(std::string_view name) {
        const std::string path = "inline/" + std::string(name);
        // An unknown name is refused before loading, which leaves the tag visible in the text.
        if (!HasSprite(path)) return false;
        Add(StyledCharacter::kSprite, LoadSprite(path));
        return true;
    }

    void Add(char32_t code, Sprite sprite) {
        // The innermost size replaces the outer ones and is not multiplied by them: 50% inside
        // 200% gives 0.5.
        text_.characters.push_back({.code = code,
                                    .scale = scales_.empty() ? 1 : scales_.back(),
                                    .color = colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                                    .sprite = std::move(sprite)});
        for (const size_t link : openLinks_) ++text_.links[link].characterCount;
    }

    StyledText text_;
    std::vector<Color32> colors_;
    std::vector<float> scales_;
    std::vector<size_t> openLinks_;
    std::vector<const Style*> styles_;
    bool expanding_ = false;
};

}  // namespace

std::string EscapeMarkup(std::string_view text) {
    std::string escaped;
    // Only the opening bracket needs replacing, because a closing one means nothing without it.
    for (const char byte : text) escaped += byte == '<' ? std::string_view("<lt>") : std::string_view(&byte, 1);
    return escaped;
}

void DefineTextStyle(std::string name, std::string opening, std::string closing) {
    // A second definition under the same name replaces the first. Texts parsed earlier keep their
    // look.
    Immortal<StyleSheet>()[std::move(name)] = {std::move(opening), std::move(closing)};
}

StyledText ParseMarkup(std::string_view markup) {
    Parser parser;
    parser.Read(markup);
    return parser.Finish();
}

StyledText ParsePlainText(std::string_view text) {
    Parser parser;
    // Bypasses Read, so brackets stay as they are and no character gets a style.
    parser.Append(text);
    return parser.Finish();
}

}  // namespace kio
