#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/object/prefab.h"
#include "home/rooms/panel/card_strip.h"

namespace kio {

class Sorter;

/// Offers up to three objects that can be bought next.
class DecorationPanelObjectSelection : public DecorationCardStrip {
public:
    Ref<Sorter> sorter;
    Prefab<Menu_DecorationPanelItem> cardPrefab;
    AudioClip yeniItemGelmeAudio;
    /// `selectedCard` holds the one that was clicked.
    Event<> OnCardSelected;

    /// Replaces the cards with those of the current room.
    void InitObjectCards();
    Tween ShowPanel() { return SlideIn(); }
    /// Ticks off the card of the object that was bought.
    Task<> CompleteSelectedObject();
    /// Tops the strip up with objects that have become placeable.
    Task<> AddNewCards();

    void LateUpdate() override;

protected:
    /// The first purchase brings the strip for the first time.
    int hintedUntilPlaced() const override { return 1; }

private:
    Ref<Menu_DecorationPanelItem> InstantiateCard(int objectIndex);

    std::vector<Ref<Menu_DecorationPanelItem>> instantiatedCards_;
    bool isButtonScaleAnimRunning_ = false;
};

Ref<DecorationPanelObjectSelection> BuildObjectSelection(Object& parent);

}  // namespace kio
