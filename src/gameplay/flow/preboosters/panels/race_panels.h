#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/rewards/reward.h"
#include "engine/task/task.h"
#include "events/common/event_entry.h"
#include "gameplay/flow/preboosters/panels/event_panel.h"

namespace kio {

class ButtonWithLoadingIcon;
class HorizontalSorter2;
class Image;
class Text;

/// The strip of an event that the player may join now.
class EventJoinPanel : public EventBottomPanel {
public:
    const EventEntry* entry = nullptr;
    Ref<ButtonWithLoadingIcon> button;
    Ref<Text> titleField;
    Ref<Text> subtitleField;
    Ref<Text> infoTextField;
    Ref<Image> artworkRenderer;
    Prefab<EventBottomPanel> runningPanelPrefab;

    void Open(Ref<Popup> popup) override;
    void Start() override;
    Task<> OnClick();

private:
    Ref<Popup> popup_;
};

/// The player's place among up to five players around them.
class EventRunningPanel : public EventBottomPanel {
public:
    const EventEntry* entry = nullptr;
    Ref<Text> titleField;
    Ref<Text> subtitleField;
    Ref<HorizontalSorter2> playerVisualsSorter;
    Ref<Object> finishLine;

    void Open(Ref<Popup> popup) override;

protected:
    void Close() override { SlideOut(true); }
};

/// The result of an event that is over for the player, and the button that collects it.
class EventClaimPanel : public EventBottomPanel {
public:
    const EventEntry* entry = nullptr;
    Ref<ButtonWithLoadingIcon> button;
    Ref<Text> titleField;
    Ref<Text> subtitleField;
    Ref<Text> label;
    Ref<Image> artworkRenderer;
    Ref<Object> cupIcon;
    Ref<Image> chestIcon;
    Ref<Object> goldIcon;
    /// By place, from the first.
    std::vector<std::string> chestSprites;
    Prefab<EventBottomPanel> joinPanelPrefab;

    /// The player's place from 0; -1 until `Open`.
    int myIndex = -1;
    /// What the place pays.
    std::vector<Reward> myRewards() const;

    void Open(Ref<Popup> popup) override;
    void Start() override;
    void SetVisuals();
    Task<> OnClick();

private:
    Ref<Popup> popup_;
};

/// The places counted from 1 in words: "1st", "2nd", "3rd", and "{0}th" from there on.
std::string PlaceLabel(int place);

/// The three strips of each event, in the order in which they take turns: the bunny race, the badge run, the
/// tournament and the staged race. Each reads the event's own table, as its home entry does.
std::vector<PreboosterPopup_BottomPanel::Template> RaceStripTemplates();

}  // namespace kio
