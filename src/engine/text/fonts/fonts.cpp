/*
 * Answers which font draws a character by walking one catalogue of the installed upright faces,
 * sorted in order of preference. The first face that suits the language and holds the character
 * wins. Its `Font` is made the first time `For` picks it and is kept in the catalogue, so later
 * lookups reuse it. `MissingCharacters` runs the same search without opening a font.
 */
#include "engine/text/fonts/fonts.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/text/fonts/font.h"
#include "engine/text/unicode.h"
#include "engine/text/utf8.h"

namespace kio::Fonts {
namespace {

/// In the order that fonts are tried.
enum class Role { Display, European, EastAsian, Emoji, OtherScript, Unused };

struct Face {
    Role role = Role::Unused;
    std::string family;
    int weight = 0;
    std::string file;
    int index = 0;
    // A reference of its own, so it outlives the configuration it was read from.
    FcCharSet* characters = nullptr;
    // Null until `For` first picks this face.
    std::unique_ptr<Font> font;
};

// The CJK and Mono families also begin with "Noto Sans ", so they must be tested before the
// general prefix at the end.
Role RoleOf(std::string_view family) {
    if (family == "M PLUS 1") return Role::Display;
    if (family == "Noto Sans") return Role::European;
    if (family == "Noto Color Emoji") return Role::Emoji;
    if (family.starts_with("Noto Sans CJK")) return Role::EastAsian;
    if (family.starts_with("Noto Sans Mono") || family == "Noto Sans Display") return Role::Unused;
    return family.starts_with("Noto Sans ") ? Role::OtherScript : Role::Unused;
}

/// The bold faces are thickened towards the black display face, as far as their counters allow.
Font::Tuning TuningOf(Role role) {
    switch (role) {
        case Role::European: return {.growth = 0.012f};
        case Role::EastAsian: return {.growth = 0.004f};
        case Role::OtherScript: return {.growth = 0.008f, .leading = 0.2f};
        default: return {};
    }
}

std::string TextOf(const FcPattern* pattern, const char* property) {
    FcChar8* text = nullptr;
    return FcPatternGetString(pattern, property, 0, &text) == FcResultMatch ? reinterpret_cast<const char*>(text) : "";
}

// A missing property reads as 0, which for the slant equals `FC_SLANT_ROMAN`: a face that states
// none counts as upright.
int NumberOf(const FcPattern* pattern, const char* property) {
    int number = 0;
    FcPatternGetInteger(pattern, property, 0, &number);
    return number;
}

struct Catalogue {
    Catalogue() {
        FcConfig* config = FcInitLoadConfigAndFonts();
        const FcFontSet* installed = config ? FcConfigGetFonts(config, FcSetSystem) : nullptr;
        for (int i = 0; installed && i < installed->nfont; ++i) Consider(installed->fonts[i]);
        // The patterns die with the configuration, so `Consider` must have copied all it needs by
        // now.
        if (config) FcConfigDestroy(config);
        Check(!faces.empty(), "No fonts are installed: see scripts/packages.txt");

        // Weight is compared the other way round, so within a role the heaviest face comes first:
        // 200 before 80.
        std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
            return std::tie(a.role, b.weight, a.family) < std::tie(b.role, a.weight, b.family);
        });
    }

    void Consider(const FcPattern* pattern) {
        const std::string family = TextOf(pattern, FC_FAMILY);
        const Role role = RoleOf(family);
        FcCharSet* characters = nullptr;
        if (role == Role::Unused || NumberOf(pattern, FC_SLANT) != FC_SLANT_ROMAN) return;
        if (FcPatternGetCharSet(pattern, FC_CHARSET, 0, &characters) != FcResultMatch) return;
        faces.push_back({role, family, NumberOf(pattern, FC_WEIGHT), TextOf(pattern, FC_FILE),
                         NumberOf(pattern, FC_INDEX), FcCharSetCopy(characters)});
    }

    std::vector<Face> faces;
};

// The Traditional tags must be tested before the general "zh". Any other language, even an empty
// one, gets the Japanese shapes.
std::string_view EastAsianRegion(std::string_view language) {
    if (language.starts_with("ko")) return "KR";
    if (language == "zh-Hant" || language == "zh-TW") return "TC";
    return language.starts_with("zh") ? "SC" : "JP";
}

bool Suits(const Face& face, char32_t character, std::string_view language) {
    constexpr char32_t kFirstEastAsian = 0x2E80;
    switch (face.role) {
        // It has only the Japanese shapes, and only of the characters that Japanese uses.
        case Role::Display: return character < kFirstEastAsian || language.starts_with("ja");
        // For "ko", "Noto Sans CJK KR" suits and "Noto Sans CJK JP" does not, though both may hold
        // the character.
        case Role::EastAsian: return face.family.ends_with(EastAsianRegion(language));
        default: return true;
    }
}

// The pointer stays good because the list does not change once the catalogue is built.
Face* Find(char32_t character, std::string_view language) {
    for (Face& face : Immortal<Catalogue>().faces) {
        if (Suits(face, character, language) && FcCharSetHasChar(face.characters, character)) return &face;
    }
    return nullptr;
}

}  // namespace

Font& For(char32_t character, std::string_view language) {
    Face* found = Find(character, language);
    // The front face is the display face if one is installed, else the next best; the catalogue's
    // check for an empty list covers this call.
    Face& face = found ? *found : Immortal<Catalogue>().faces.front();
    if (!face.font) face.font = std::make_unique<Font>(face.file, face.index, TuningOf(face.role));
    return *face.font;
}

std::string MissingCharacters(std::string_view text) {
    std::u32string missing;
    for (const char32_t character : Utf8::Decode(text)) {
        // With no language given, Han characters are looked for in the Japanese faces, not in the
        // display face.
        if (Unicode::IsControl(character) || Unicode::IsFormatting(character) || Find(character, "")) continue;
        if (missing.find(character) == missing.npos) missing += character;
    }
    return Utf8::Encode(missing);
}

}  // namespace kio::Fonts
