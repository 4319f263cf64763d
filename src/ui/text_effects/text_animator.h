#pragma once

#include <string>
#include <vector>

#include "core/designer/text_assets.h"
#include "engine/object/component.h"
#include "engine/text/markup.h"

namespace kio {

class Text;

/// Gilds the links of a text whose identifiers hold the tag "golden_dynamic" (a running, sparkling wave) or
/// "golden_static". `kit::PlayerName` builds one:
///
///     nameField->SetText(Utils::ToPremiumText(player.name, player.premiumType));
class TextAnimator : public Component {
public:
    GoldenTextStaticSO goldenTextStaticSO;
    GoldenTextDynamicSO goldenTextDynamicSO;
    /// The text of its own object, unless another is set.
    Ref<Text> textComponent;

    /// Sets the text and makes all its effects afresh.
    void SetText(std::string text);
    /// Moves every wave on by one frame.
    void UpdateGoldenText();

    /// From the gradient's start at the foot of each letter to its end at the top.
    static void SetStaticGradient(Text& text, const TextLink& linkInfo, const Gradient& gradient);
    /// With the edge that keeps gold clear where the text has no outline.
    static void SetStaticGradient(Text& text, const TextLink& linkInfo, const GoldenTextStaticSO& look);

    void OnAdded() override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// The wave over one link. Each of its lines has a wave of its own width, and all run in step.
    class AnimatingGoldenText {
    public:
        AnimatingGoldenText(Text& text, const TextLink& linkInfo, const GoldenTextDynamicSO& look);
        void Update(Text& text, const GoldenTextDynamicSO& look);
        void DestroyMe();

    private:
        struct LinkData {
            Rect rect;
            int startIndex;
            int length;
        };

        static std::vector<LinkData> GenerateLinkData(Text& text, const TextLink& linkInfo);

        std::vector<LinkData> linkDatas_;
        std::vector<Ref<Object>> instantiatedEffects_;
        float timer_ = 0;
    };

    bool HasOtherText() const;
    void OnTextChanged();

    std::vector<AnimatingGoldenText> animatingGoldenTexts_;
    std::vector<TextLink> staticLinks_;
    /// What the effects were made for.
    std::string text_;
    bool isInitialized_ = false;
};

}  // namespace kio
