#include "ui/kit/warm_up.h"

#include <set>

#include "core/localization/strings.h"
#include "engine/assets/assets.h"
#include "engine/base/immortal.h"
#include "engine/text/utf8.h"
#include "ui/kit/kit.h"

namespace kio::kit {
namespace {

/// A script with thousands of letters would hold up the start, and gets the rest as they are needed.
constexpr std::size_t kMostLetters = 300;

/// A sprite that is held keeps its atlas loaded.
struct KeptSprites {
    std::vector<Sprite> sprites;
};

std::string LettersOfTheLanguage() {
    std::set<char32_t> letters;
    for (char32_t letter = '!'; letter <= '~'; ++letter) letters.insert(letter);
    for (const auto& [key, text] : Strings::cur()) {
        if (letters.size() >= kMostLetters) break;
        for (const char32_t letter : Utf8::Decode(text)) letters.insert(letter);
    }
    return Utf8::Encode(std::u32string(letters.begin(), letters.end()));
}

}  // namespace

void WarmUp() {
    std::vector<Sprite>& kept = Immortal<KeptSprites>().sprites;
    if (!kept.empty()) return;
    // The atlases that nearly every screen shows. The larger ones of a single scene or screen come and go with it.
    for (const char* name :
         {"ui/panel", "rewards/coin", "kio/idle", "inline/coin", "fx/sparkle", "avatars/normal_0", "flow/badge"}) {
        kept.push_back(LoadSprite(name));
        if (kept.back()) kept.back()->texture->resident = true;
    }

    Object& scratch = SceneRoot().AddChild("WarmUp");
    const auto letters = scratch.Add<Text>("", TextFormat{.richText = false});
    Strings::SetText(letters, LettersOfTheLanguage());
    letters->ForceLayout();
    scratch.DestroyNow();
}

}  // namespace kio::kit
