/*
 * Finds the golden links of a text and keeps them painted. SetText lays the text out, sorts its
 * links into static ones and waves, and paints them at once. From then on a new layout goes
 * through OnTextChanged, which repaints both kinds, while LateUpdate moves the waves on. Links are
 * kept as character positions, which hold only for the text in text_, so a text set on the
 * component from elsewhere makes LateUpdate run SetText again.
 */
#include "ui/text_effects/text_animator.h"

#include <algorithm>
#include <span>
#include <utility>

#include "engine/object/object.h"
#include "engine/particles/particle_system.h"
#include "engine/text/text.h"
#include "platform/text/strings.h"
#include "ui/text_effects/color_wave.h"

namespace kio {
namespace {

const std::string kDynamicTag = "golden_dynamic";
const std::string kStaticTag = "golden_static";

/// As much of the range as the text has.
std::span<TextCharacter> Characters(Text& text, int first, int count) {
    const std::span<TextCharacter> all = text.EditCharacters();
    // Both cuts are clamped, since subspan and first must not go past the end: of 10 characters, a
    // range of 5 from 8 gives the last 2, and one from 12 gives none.
    const std::span<TextCharacter> rest = all.subspan(std::min<std::size_t>(first, all.size()));
    return rest.first(std::min<std::size_t>(count, rest.size()));
}

}  // namespace

void TextAnimator::OnAdded() {
    textComponent = object().Get<Text>();
    // Each tag becomes a style that wraps its text in a link with the tag as its identifier, which
    // is what SetText looks for.
    for (const std::string& tag : {kDynamicTag, kStaticTag}) DefineTextStyle(tag, "<link=" + tag + ">", "</link>");
}

void TextAnimator::Start() { textComponent->onLaidOut.Add(this, &TextAnimator::OnTextChanged); }

void TextAnimator::OnEnable() {
    // LateUpdate may have missed a change of text while this was disabled, so the effects are made
    // again from what the component holds now.
    if (isInitialized_) SetText(textComponent->text());
}

void TextAnimator::SetText(std::string text) {
    // The effects are objects of their own, so they have to be destroyed before clear drops the
    // references to them.
    for (AnimatingGoldenText& golden : animatingGoldenTexts_) golden.DestroyMe();
    animatingGoldenTexts_.clear();
    staticLinks_.clear();

    text_ = std::move(text);
    textComponent->SetText(text_);
    // The links are read from the layout, which must already be that of the new text.
    textComponent->ForceLayout();
    const std::vector<TextLink> links = textComponent->layout().links;
    for (const TextLink& link : links) {
        // An identifier may hold several parts: "golden_static,x" still counts as static, and
        // parts that match neither tag are passed over.
        for (const std::string& tag : Split(link.id, ',')) {
            if (tag == kDynamicTag) animatingGoldenTexts_.emplace_back(*textComponent, link, goldenTextDynamicSO);
            if (tag == kStaticTag) staticLinks_.push_back(link);
        }
    }
    // The layout above was made while both lists were empty, so the first painting has to be asked
    // for here.
    OnTextChanged();
    isInitialized_ = true;
}

void TextAnimator::LateUpdate() {
    if (isInitialized_ && HasOtherText()) return SetText(textComponent->text());
    UpdateGoldenText();
}

bool TextAnimator::HasOtherText() const { return textComponent->text() != text_; }

void TextAnimator::OnTextChanged() {
    // The stored positions belong to the old text and would gild the wrong letters of a new one.
    // LateUpdate makes new links for it.
    if (HasOtherText()) return;
    for (const TextLink& link : staticLinks_) SetStaticGradient(*textComponent, link, goldenTextStaticSO);
    UpdateGoldenText();
}

void TextAnimator::UpdateGoldenText() {
    for (AnimatingGoldenText& golden : animatingGoldenTexts_) golden.Update(*textComponent, goldenTextDynamicSO);
}

void TextAnimator::SetStaticGradient(Text& text, const TextLink& linkInfo, const Gradient& gradient) {
    const Color32 foot = gradient.Evaluate(0);
    const Color32 top = gradient.Evaluate(1);
    for (TextCharacter& character : Characters(text, linkInfo.firstCharacter, linkInfo.characterCount)) {
        // Corners run from bottom left through top left and top right to bottom right, so the
        // first and last share the foot's colour.
        if (character.visible) character.colors = {foot, top, top, foot};
    }
}

void TextAnimator::SetStaticGradient(Text& text, const TextLink& linkInfo, const GoldenTextStaticSO& look) {
    SetStaticGradient(text, linkInfo, look.gradient);
    for (TextCharacter& character : Characters(text, linkInfo.firstCharacter, linkInfo.characterCount)) {
        character.edge = look.edgeColor;
    }
}

TextAnimator::AnimatingGoldenText::AnimatingGoldenText(Text& text, const TextLink& linkInfo,
                                                       const GoldenTextDynamicSO& look)
    : linkDatas_(GenerateLinkData(text, linkInfo)) {
    if (!look.particleFxPrefab) return;
    for (const LinkData& line : linkDatas_) {
        const Ref<Object> effect = look.particleFxPrefab.Instantiate(text.object());
        effect->SetLocalPosition(line.rect.center());
        // The sparkles are spread over the line's own ink, so a link that wraps gets one effect of
        // fitting size for each line.
        effect->Get<ParticleSystem>()->effect.shape.scale = line.rect.size() + look.particleFxScaleOffset;
        instantiatedEffects_.push_back(effect);
    }
}

auto TextAnimator::AnimatingGoldenText::GenerateLinkData(Text& text, const TextLink& linkInfo)
    -> std::vector<LinkData> {
    std::vector<LinkData> lines;
    int index = linkInfo.firstCharacter;
    int line = -1;
    for (const TextCharacter& character : Characters(text, index, linkInfo.characterCount)) {
        // exchange hands back the previous character's line, and the -1 at the start makes the
        // first character open an entry, so back() is valid below. A link of 6 characters from 5
        // that wraps after 4 gives the entries 5 with length 4 and 9 with length 2. The rect
        // starts as the character's ink, because a union with an empty one could pull in the
        // origin.
        if (std::exchange(line, character.line) != character.line) lines.push_back({character.ink, index, 0});
        lines.back().rect = lines.back().rect.Union(character.ink);
        ++lines.back().length;
        ++index;
    }
    return lines;
}

void TextAnimator::AnimatingGoldenText::Update(Text& text, const GoldenTextDynamicSO& look) {
    // One timer serves all lines of the link, so it is moved on once, outside the loop.
    timer_ = AdvanceWave(timer_, look.speed);
    for (const LinkData& line : linkDatas_) {
        for (TextCharacter& character : Characters(text, line.startIndex, line.length)) {
            PaintWave(character, look.gradient, line.rect, timer_);
            character.edge = look.edgeColor;
        }
    }
}

void TextAnimator::AnimatingGoldenText::DestroyMe() {
    for (const Ref<Object>& effect : instantiatedEffects_) Destroy(effect);
}

}  // namespace kio
