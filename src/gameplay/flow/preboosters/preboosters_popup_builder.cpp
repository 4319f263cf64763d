/*
 * Builds the popup's objects in code and wires them into the fields that the popup classes read.
 * BuildPreboostersPopup makes the dialog in the colours of the level kind, then one of three
 * builders adds the matching variant and its contents. The default and challenge variants lay
 * their rows out as a self-sizing column, while the bonus variant places its pieces at fixed
 * heights.
 */
#include "core/utils/rects.h"
#include "gameplay/flow/badges/ad_gift.h"
#include "gameplay/flow/badges/challenge_tutorial.h"
#include "gameplay/flow/badges/multiplier_badge.h"
#include "gameplay/flow/badges/popup_rows.h"
#include "gameplay/flow/preboosters/panels/event_panels.h"
#include "gameplay/flow/preboosters/prebooster_visual.h"
#include "gameplay/flow/preboosters/preboosters_popup_default.h"
#include "gameplay/flow/shared/flow_pieces.h"
#include "platform/text/enum_names.h"
#include "ui/dialogs/message_dialog.h"
#include "ui/kit/kit.h"
#include "ui/offers/more_lives_popup.h"
#include "ui/sorters/vertical_sorters.h"

namespace kio {
namespace {

// Fills the fields that all variants share. The play button is left to the caller, since its
// parent and place differ.
template <class Variant>
Ref<Variant> AddVariant(const kit::DialogParts& dialog) {
    const auto view = dialog.root->Add<Variant>();
    view->popup = dialog.popup;
    view->levelText = dialog.title;
    view->moreLivesPopupPrefab = BuildMoreLivesPopup;
    return view;
}

void BuildPlayButton(PreboostersPopup& view, Object& parent, Placement placement) {
    const auto play = kit::Pulsing(kit::Button(parent, "StartButton", ButtonLook::Green, placement));
    view.playButton = play;
    view.playButtonText = play->textField;
}

/// Turns the dialog's panel into a column that is as tall as its rows.
void MakeColumn(PreboostersPopupDefault& view, const kit::DialogParts& dialog) {
    Object& panel = *dialog.panel;
    // Near the centre, so that the gift flies at one height whether or not the panel is still scaling in.
    view.adGiftPosYTarget = panel.AddChild("GiftHeight", At(0, 50));
    // Tags what the dialog already put in the panel, and the gift marker, so that the sorter
    // leaves them where they are. Rows added later do not get this tag, so MakeColumn must run
    // before any row is built.
    for (const Ref<Object>& fixed : panel.children()) fixed->tag = kIgnoreLayoutTag;
    const auto sorter = panel.Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->paddingTop = 120;
    sorter->paddingBottom = 95;
    sorter->spacing = 16;
    view.sorter = sorter;
    view.popupRT = panel;
    view.rt = dialog.root;
    view.adGiftPosYOffset = 725;
    view.adGiftPrefab = BuildAdGift;
    view.rewardMultiplierBadgePrefab = BuildRewardMultiplierBadge;
}

void BuildDifficultyRow(Object& column, std::string_view key, int flames) {
    Object& row = column.AddChild("Difficulty", Centered().Sized(800, 100));
    const auto label = kit::Label(row, "Text", TextStyle::Title, Centered().Sized(flames == 1 ? 400 : 470, 90), key);
    kit::Dressed(kit::Resized(label, 60), flames == 1 ? ButtonLook::Coral : ButtonLook::Purple);
    for (const float side : {-1.f, 1.f}) {
        // The label is 400 wide for one flame, which puts it at 200 + 45 = 245 on either side.
        // With two flames it is 470 wide, and they stand at 280 and 342. Counting down adds the
        // larger inner flame last, so it overlaps the outer one.
        for (int i = flames - 1; i >= 0; --i) {
            const float x = label->object().size().x / 2 + 45 + 62 * static_cast<float>(i);
            kit::Picture(row, "Flame", "flow/flame", At(side * x, i == 0 ? 6 : -4).Sized(i == 0 ? 104 : 80));
        }
    }
}

/// The slots and the rows that come and go. Answers the object that holds the slots.
Object& BuildChoiceRows(PreboostersPopupDefault& view, Object& column) {
    Object& choice = kit::Inset(column, "Preboosters", Centered().Sized(812, 350));
    kit::Label(choice, "Caption", TextStyle::Body, AtTop(50).Sized(740, 64), "prebooster_popup_select");
    // The row is laid out for three slots whatever the enum holds, so a new Prebooster value needs
    // this count changed too.
    for (int i = 0; const Prebooster prebooster : EnumValues<Prebooster>()) {
        BuildPreboosterVisual(choice, prebooster, InRow(i++, 3, 250, -32));
    }
    view.infiniteBoostersPanel = BuildInfiniteBoostersPanel(column, view.sorter);
    view.firstAttempBonus = BuildFirstAttemptBonus(column);
    return choice;
}

Ref<PreboostersPopup> BuildDefault(const kit::DialogParts& dialog, LevelType levelType) {
    const auto view = AddVariant<PreboostersPopupDefault>(dialog);
    Object& column = *dialog.panel;
    MakeColumn(*view, dialog);
    if (levelType == LevelType::Hard) BuildDifficultyRow(column, "prebooster_popup_hard", 1);
    if (levelType == LevelType::SuperHard) BuildDifficultyRow(column, "prebooster_popup_super_hard", 2);
    BuildChoiceRows(*view, column);
    BuildPlayButton(*view, column.AddChild("Buttons", Centered().Sized(812, 195)), At(0, -4).Sized(580, 176));
    // The challenge variant gets no such panels, as its Init does not call ShowBottomPanel.
    view->bottomPanelPrefabs = EventPanelTemplates();
    return view;
}

Ref<PreboostersPopup> BuildChallenge(const kit::DialogParts& dialog) {
    const auto view = AddVariant<PreboostersPopupChallenge>(dialog);
    Object& column = *dialog.panel;
    MakeColumn(*view, dialog);
    Object& warning = kit::Row(column, "ChallengeWarning", Centered().Sized(812, 200), "ui/row_blue");
    kit::Picture(warning, "Trophy", "ui/trophy", AtLeft(110, 6).Sized(160));
    kit::Resized(kit::Label(warning, "Text", TextStyle::Body, At(85, 6).Sized(580, 160), "challenge_level_warning"),
                 42);
    view->challengeWarningCanvas = warning.Add<Canvas>();
    view->preboostersCanvas = BuildChoiceRows(*view, column).Add<Canvas>();

    Object& buttons = column.AddChild("Buttons", Centered().Sized(812, 195));
    // Skip spans -405 to -105 and play -75 to 395, so both fit the 812-wide row with a gap of 30.
    view->skipButton =
        kit::Button(buttons, "SkipButton", ButtonLook::Blue, At(-255, -4).Sized(300, 160), "challenge_level_skip");
    BuildPlayButton(*view, buttons, At(160, -4).Sized(470, 176));
    view->tutorialPrefab = BuildChallengeTutorial;
    return view;
}

Ref<PreboostersPopup> BuildBonus(const kit::DialogParts& dialog) {
    const auto view = AddVariant<PreboostersPopupBonus>(dialog);
    // No MakeColumn here: this variant has no sorter or gift fields, and its pieces keep to fixed
    // places in the body.
    Object& body = *dialog.body;
    Object& stage = BuildStage(body, 390);
    kit::Mascot(stage, "cheer", At(-190, -8).Sized(330, 340));
    kit::Picture(stage, "Treasure", "rewards/coins_6", At(150, 0).Sized(340));
    kit::Label(body, "Heading", TextStyle::Heading, AtTop(450), "bonus_level_bonus_level");
    kit::Label(body, "Text", TextStyle::Body, AtTop(560).Sized(760, 130), "prebooster_popup_bonus_info");
    BuildPlayButton(*view, body, kMessageButton.Sized(580, 176));
    view->openAudio = LoadClip("rewards/sparkle");
    return view;
}

}  // namespace

Ref<PreboostersPopup> BuildPreboostersPopup(Object& parent, LevelType levelType) {
    // A tap that misses the drifting gift must not close the popup.
    const LevelLook look = LookOf(levelType);
    // The height of 1030 lasts only for the bonus variant; in the others the column sets the panel
    // to fit its rows.
    const auto dialog =
        kit::Dialog(parent, "PreboostersPopup",
                    {.height = 1030, .ribbon = look.ribbon, .frame = look.frame, .closesOnBackground = false});
    if (levelType == LevelType::Bonus) return BuildBonus(dialog);
    // Normal, Hard and SuperHard share one builder and differ by the difficulty row.
    return levelType == LevelType::Challenge ? BuildChallenge(dialog) : BuildDefault(dialog, levelType);
}

PopupManager::LevelType_PreboosterPopup_Dict PreboostersPopupPrefabs() {
    PopupManager::LevelType_PreboosterPopup_Dict prefabs;
    for (const LevelType type : EnumValues<LevelType>()) {
        // The type is captured by value, because the builder runs after the loop variable is gone.
        prefabs[type] = [type](Object& parent) { return BuildPreboostersPopup(parent, type); };
    }
    return prefabs;
}

}  // namespace kio
