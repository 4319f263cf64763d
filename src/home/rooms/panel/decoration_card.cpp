/*
 * Builds a card and plays its entrance, its selection mark and its exit. The card makes no
 * decisions: a tap is passed on through OnClicked, and the strip that holds the card answers by
 * calling its other methods. Select raises OnSelected but not OnClicked, so a click handler can
 * select a card without setting itself off again.
 */
#include "home/rooms/panel/decoration_card.h"

#include "core/audio/audio_manager.h"
#include "core/tween/tween_utils.h"
#include "ui/effects/spawn.h"
#include "ui/kit/effects.h"
#include "ui/kit/kit.h"

namespace kio {

void Menu_DecorationPanelItem::Start() {
    button->onClick.Add(this, [this] { OnClicked(); });
}

// `rect` gives the icon both its place and its size on the stage. colorIndex is left alone, as the
// colour strip sets it once in its OnCreate.
void Menu_DecorationPanelItem::Init(int itemIndex, const Sprite& sprite, std::string text, Rect rect) {
    objectIndex_ = itemIndex;
    icon->SetSprite(sprite);
    icon->object().Place(At(rect.x, rect.y).Sized(rect.size()));
    textField->SetText(std::move(text));
}

void Menu_DecorationPanelItem::Select() {
    selectedIndicator->SetActive(true);
    OnSelected();
}

void Menu_DecorationPanelItem::Deselect() { selectedIndicator->SetActive(false); }

Task<> Menu_DecorationPanelItem::ScaleUp() { return TweenUtils::DOScale(object(), scaleUpTD); }

// The tick is fully grown before the card starts to shrink. The card is left at scale 0, and the
// caller has to remove it.
Task<> Menu_DecorationPanelItem::Complete() {
    tick->SetActive(true);
    // On the strip, where it outlives the card and is not laid out with the others.
    SpawnAt(tickFx, *object().parent()->parent(), tick->position());
    AudioManagerExtension::Play(tickAudio);
    co_await TweenUtils::DOScale(tick, tickShowTD);
    co_await TweenUtils::DOScale(object(), scaleDownTD);
}

Ref<Menu_DecorationPanelItem> BuildDecorationCard(Object& parent) {
    Object& root = parent.AddChild("Card", Centered().Sized(kDecorationCardSize));
    const auto card = root.Add<Menu_DecorationPanelItem>();
    // The button and all visuals sit inside the root, which is what ScaleUp and Complete scale, so
    // they grow and shrink as one.
    Object& face = kit::Slot(root, "Face", Fill());
    card->button = kit::MakeButton(face);
    card->selectedIndicator = kit::Slot(face, "Selected", Fill(), "ui/slot_selected");
    card->selectedIndicator->SetActive(false);
    // Tinted, so that snow and paper stand out too.
    const auto stage = kit::Picture(face, "Stage", "ui/rounded", At(0, 32).Sized(248, 196));
    stage->SetColor(Color::Hex(0xB9DCE8));
    card->icon = kit::Picture(stage->object(), "Icon", "");
    card->textField = kit::Label(face, "Price", TextStyle::Heading, AtBottom(50).Sized(220, 60));
    kit::Resized(card->textField, 46);
    card->tick = kit::Picture(face, "Tick", "ui/tick", At(0, 30).Sized(170))->object();
    card->tick->SetActive(false);

    card->tickFx = BuildSparkleBurst;
    card->tickAudio = LoadClip("ui/check");
    card->tickShowTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0);
    card->scaleUpTD = TweenDataFloat(1, 0.35f, Ease::OutBack).StartingAt(0);
    // The tick takes 0.35, then come a pause of 0.1 and a shrink of 0.25, so Complete lasts 0.7 in
    // all.
    card->scaleDownTD = TweenDataFloat(0, 0.25f, Ease::InQuad).Delayed(0.1f);
    return card;
}

}  // namespace kio
