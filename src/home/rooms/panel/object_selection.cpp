/*
 * Keeps a row of cards for the objects that CurrentRoom::Offers() names. A tap stores the card in
 * selectedCard and raises OnCardSelected. After a purchase CompleteSelectedObject must run before
 * AddNewCards, as it frees the place that the latter fills. While either of them animates,
 * LateUpdate sorts the row again so that the other cards follow the changing sizes.
 */
#include "home/rooms/panel/object_selection.h"

#include <algorithm>

#include "core/audio/audio_manager.h"
#include "home/rooms/current_room.h"
#include "home/rooms/panel/decoration_card.h"
#include "ui/kit/kit.h"
#include "ui/sorters/horizontal_sorters.h"

namespace kio {

void DecorationPanelObjectSelection::InitObjectCards() {
    // The old cards are destroyed immediately, so that they are gone before the new row is sorted.
    for (const auto& card : std::exchange(instantiatedCards_, {})) card->object().DestroyNow();
    for (const int objectIndex : CurrentRoom::Offers()) InstantiateCard(objectIndex);
    // The first purchase in a room bypasses this strip, so no card has been tapped. The front one
    // is preselected for CompleteSelectedObject to tick off.
    if (!instantiatedCards_.empty()) selectedCard = instantiatedCards_.front();
    sorter->Sort(false);
}

Ref<Menu_DecorationPanelItem> DecorationPanelObjectSelection::InstantiateCard(int objectIndex) {
    const auto card = cardPrefab.Instantiate(sorter->object());
    card->OnClicked.Add(this, [this, card] {
        if (!isShown()) return;
        selectedCard = card;
        OnCardSelected();
    });
    Fill(*card, objectIndex, 0);
    return instantiatedCards_.emplace_back(card);
}

Task<> DecorationPanelObjectSelection::CompleteSelectedObject() {
    // A copy, so that the card destroyed after the wait is the one that was ticked off.
    const auto card = selectedCard;
    std::erase(instantiatedCards_, card);
    isButtonScaleAnimRunning_ = true;
    co_await card->Complete();
    card->object().SetActive(false);
    card->DestroyObject();
    isButtonScaleAnimRunning_ = false;
}

Task<> DecorationPanelObjectSelection::AddNewCards() {
    isButtonScaleAnimRunning_ = true;
    std::vector<Task<>> scaleUps;
    for (const int objectIndex : CurrentRoom::Offers()) {
        const auto showsIt = [&](const auto& card) { return card->objectIndex() == objectIndex; };
        // With cards for objects 2 and 4 left and offers of 2, 4 and 5, only 5 gets a new card.
        if (instantiatedCards_.size() < CurrentRoom::kMaxOffers && std::ranges::none_of(instantiatedCards_, showsIt)) {
            scaleUps.push_back(InstantiateCard(objectIndex)->ScaleUp());
        }
    }
    if (!scaleUps.empty()) AudioManagerExtension::Play(yeniItemGelmeAudio);
    sorter->Sort(false);
    co_await WhenAll(std::move(scaleUps));
    isButtonScaleAnimRunning_ = false;
    // LateUpdate has stopped sorting, so the row is laid out once more with the cards at full
    // size.
    sorter->Sort(false);
}

void DecorationPanelObjectSelection::LateUpdate() {
    if (isButtonScaleAnimRunning_) sorter->Sort(false);
}

Ref<DecorationPanelObjectSelection> BuildObjectSelection(Object& parent) {
    const auto strip = parent.AddChild("ObjectSelection", Fill()).Add<DecorationPanelObjectSelection>();
    const auto sorter =
        BuildCardStrip(*strip, 380, "decoration_choose_item", "decoration_choose_item_hint").Add<HorizontalSorter2>();
    sorter->sortingPivot = HorizontalSorter2::SortingPivot::Middle;
    sorter->spacing = 16;
    strip->sorter = sorter;
    strip->cardPrefab = BuildDecorationCard;
    strip->yeniItemGelmeAudio = LoadClip("ui/pop");
    return strip;
}

}  // namespace kio
