/*
 * Small scene components: one spreads sprites over child objects, one destroys its own object on
 * creation, and one swaps the digits of a sample text before showing it.
 */
#include "ui/dev/scene_aids.h"

#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/rects.h"
#include "engine/canvas/renderers.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/text/utf8.h"
#include "gameplay/board/special_tiles/golden_tiles.h"

namespace kio {

void ss_tile::Set() {
    std::size_t index = 0;
    for (const Ref<Object>& tile : Utils::GetChildren(object(), true)) {
        // The index runs through tileSprites first and then through goldenTileSprites, so both
        // sizes together are the limit. With fewer children, the last faces go unused.
        Check(index < tileSprites.size() + goldenTileSprites.size(), "The tile sheet has more tiles than faces");
        const bool golden = index >= tileSprites.size();
        Object& layers = tile->child(0);
        tile->GetInChildren<BlockVisual_GoldenExtension>(true)->object().SetActive(golden);
        const auto face = layers.child(golden ? 1 : 0).child(0).Get<SpriteRenderer>();
        // With 30 plain faces, the child at index 32 takes golden face 2.
        face->SetSprite(golden ? goldenTileSprites[index - tileSprites.size()] : tileSprites[index]);
        ++index;
    }
}

void TimeTest::OnCreate() { Utils::DestroyMe(object()); }

void TimeTest::Update() {
    if (const auto now = Services::timer->Now()) textField->SetText(now->ToString());
}

void EditorArabFixTest::Fix() {
    const Ref<Text> field = object().Get<Text>();
    field->SetLanguage(farsi ? "fa" : "ar", true);
    field->SetText(GetFixedText(text));
}

std::string EditorArabFixTest::GetFixedText(std::string_view input) const {
    const char32_t zero = preserveNumbers ? U'0' : farsi ? U'۰' : U'٠';
    // Arabic and Persian digits take two bytes in UTF-8, so the swap works on code points.
    std::u32string codes = Utf8::Decode(fixTags ? std::string(input) : EscapeMarkup(input));
    bool inTag = false;
    for (char32_t& code : codes) {
        if (code == U'<' || code == U'>') inTag = code == U'<';
        // Digits inside a tag stay as they are. Elsewhere, with farsi, '3' becomes U'۰' + 3, which
        // is '۳'; with preserveNumbers each digit maps to itself.
        if (!inTag && code >= U'0' && code <= U'9') code = zero + (code - U'0');
    }
    return Utf8::Encode(codes);
}

}  // namespace kio
