/*
 * Runs the form that founds a team and the popup that edits one, both built around the same pair
 * of steppers for type and required level. The steppers hold their own values, and a form reads
 * them when its button is pressed. Creating takes the gold before the request and gives it back on
 * failure. Saving sends the changes, closes the popup on success and then answers whoever opened
 * it.
 */
#include "social/teams/team_forms.h"

#include <algorithm>

#include "cloud/teams/teams_manager.h"
#include "core/localization/strings.h"
#include "core/services/services.h"
#include "data/user/user.h"
#include "engine/text/markup.h"
#include "engine/text/text.h"
#include "engine/text/text_field.h"
#include "platform/random/random.h"
#include "platform/text/strings.h"
#include "social/teams/team_emblem.h"
#include "ui/buttons/button_with_loading_icon.h"
#include "ui/buttons/juicy_button.h"
#include "ui/popups/popup.h"
#include "ui/popups/popup_manager.h"

namespace kio {
namespace {

constexpr int kMinNameLength = 3;
constexpr int kLongestName = 100;
constexpr int kLongestDescription = 500;
/// The two steppers, one under the other.
constexpr float kRulesHeight = 420;
/// Under a form's steppers: room as between its other rows, then the row of its button (Save or Create).
constexpr float kSaveGap = 70;
constexpr float kSaveRow = 180;

void Toast(std::string text) { Services::popupManager->ShowFloatingText(std::move(text)); }

Ref<TextField> Field(Object& parent, std::string name, Placement placement, std::string_view placeholderKey,
                     int limit) {
    Object& inset = kit::Inset(parent, std::move(name), placement);
    const auto field = inset.AddChild("Input", Fill({28, 12, 28, 12})).Add<TextField>();
    field->characterLimit = limit;
    // A text a little too long shrinks before it scrolls.
    field->label().SetFormat(
        TextFormat{.fontSize = 44, .minFontSize = 34, .alignment = TextAlignment::Left, .wraps = false});
    field->label().SetColor(Theme::kBrown);
    Strings::SetText(field->placeholder(), Strings::Get(placeholderKey));
    field->placeholder().SetFontSize(42);
    field->placeholder().SetColor(Theme::kSoftBrown);
    return field;
}

/// A value between two arrows, under its caption.
Ref<Text> Stepper(Object& parent, std::string name, Placement placement, std::string_view captionKey,
                  std::string_view leftIcon, std::string_view rightIcon, Ref<JuicyButton>& left,
                  Ref<JuicyButton>& right) {
    Object& row = parent.AddChild(std::move(name), placement.Sized(760, 200));
    kit::Label(row, "Caption", TextStyle::Small, AtTop(28).Sized(600, 50), captionKey);
    // The two buttons go back through the reference parameters, since the return value is the text
    // between them.
    left = kit::RoundButton(row, "LeftButton", ButtonLook::Blue, leftIcon, AtBottomLeft(80, 70));
    right = kit::RoundButton(row, "RightButton", ButtonLook::Blue, rightIcon, AtBottomRight(80, 70));
    Object& value = kit::Inset(row, "Value", AtBottom(70).Sized(420, 110));
    return kit::TextLabel(value, "Text", TextStyle::Heading, Fill(8), "");
}

Ref<TeamRulesControls> BuildRulesControls(Object& parent, float top) {
    // AtTop takes the centre, hence the added half height: a top of 300 puts the centre at 510 and
    // the block from 300 to 720.
    Object& root = parent.AddChild("Rules", AtTop(top + kRulesHeight / 2).Sized(760, kRulesHeight));
    const auto view = root.Add<TeamRulesControls>();
    view->teamTypeText = Stepper(root, "TeamType", AtTop(100), "team_type", "ui/icon_play", "ui/icon_play",
                                 view->teamTypeLeftButton, view->teamTypeRightButton);
    // Both arrows turn the type over; the left one points left.
    if (const Ref<Object> icon = view->teamTypeLeftButton->object().Find("Icon")) icon->SetLocalScale({-1, 1});
    // Rows 200 tall centred at 100 and 320 span 0 to 200 and 220 to 420, which fills kRulesHeight.
    // A change to either row has to be matched there.
    view->requiredLevelText = Stepper(root, "RequiredLevel", AtTop(320), "team_required_level", "ui/icon_minus",
                                      "ui/icon_plus", view->requiredLevelLeftButton, view->requiredLevelRightButton);
    return view;
}

}  // namespace

void TeamRulesControls::Start() {
    teamTypeLeftButton->onClick.Add(this, &TeamRulesControls::OnTeamTypeClick);
    teamTypeRightButton->onClick.Add(this, &TeamRulesControls::OnTeamTypeClick);
    requiredLevelLeftButton->onClick.Add(this, &TeamRulesControls::OnRequiredLevelLeftClick);
    requiredLevelRightButton->onClick.Add(this, &TeamRulesControls::OnRequiredLevelRightClick);
}

// Changes the values and their texts together, so the click handlers go through here rather than
// write the fields. The level is taken as given: the limits are kept in those handlers, and a
// level loaded from a team is shown unchanged.
void TeamRulesControls::Set(bool closed, int level) {
    isClosed = closed;
    requiredLevel = level;
    Strings::SetText(teamTypeText, Strings::Get(isClosed ? "team_type_closed" : "team_type_open"));
    requiredLevelText->SetText(std::to_string(requiredLevel));
}

void TeamRulesControls::OnTeamTypeClick() { Set(!isClosed, requiredLevel); }

// From 120 the clicks give 70, 20 and then 0, where further clicks do nothing.
void TeamRulesControls::OnRequiredLevelLeftClick() {
    // A level off the steps, as the server may hold, still ends at 0 rather than below it.
    if (requiredLevel > 0) Set(isClosed, std::max(0, requiredLevel - kLevelStep));
}

void TeamRulesControls::OnRequiredLevelRightClick() {
    // The whole next step has to fit within the player's level. At level 120 the value goes from
    // 50 to 100, but 150 is refused and the value stays at 100.
    if (User::cur().level() < requiredLevel + kLevelStep) {
        Toast(Strings::Get("team_req_lv_high"));
        return;
    }
    Set(isClosed, requiredLevel + kLevelStep);
}

void Teams_CreatePanel::Start() {
    ResetData();
    chooseEmblemButton->onClick.Add(this, &Teams_CreatePanel::OnChooseEmblemClick);
    createButton->button->onClick.Add(this, &Teams_CreatePanel::OnCreateClick);
    // The price is written on the button once, here, while OnCreateClick reads the same rule again
    // when it charges.
    kit::SetPrice(*createButton->textField, TeamsManager::rules.createTeamCost, "team_create");
}

void Teams_CreatePanel::ResetData() {
    const int count = emblemRenderer->emblemCount();
    // An empty table leaves nothing to pick from.
    if (count > 0) {
        // Init turns an index outside the table into 0, so the form ends up with an emblem that
        // exists.
        emblemRenderer->Init(Random::Range(0, count));
    } else {
        emblemRenderer->Init();
    }
    teamNameInputField->SetText("");
    teamDescriptionInputField->SetText("");
    rules->Set(false, 0);
}

Task<> Teams_CreatePanel::OnChooseEmblemClick() {
    // Waits until the picker is answered. Closing it gives none, and the emblem on the form stays.
    const std::optional<int> chosen = co_await chooseEmblemPopupPrefab.Instantiate()->Open();
    if (chosen) emblemRenderer->Init(*chosen);
}

Task<> Teams_CreatePanel::OnCreateClick() {
    // A second tap during the request would take the cost again and send a second request.
    if (createButton->IsLoading()) co_return;
    const std::string name = teamNameInputField->text();
    // The checks come before the gold is touched, so leaving here has nothing to undo. Toast
    // returns void, which lets co_return carry the call.
    if (CharacterCount(name) < kMinNameLength) co_return Toast(Strings::Format("team_name_too_short", kMinNameLength));
    // Read once, so that the refund below equals the charge even if the rules change during the
    // wait.
    const int cost = TeamsManager::rules.createTeamCost;
    if (User::cur().Gold() < cost) co_return Toast(Strings::Format("team_not_enough_gold", cost));

    // The local lives until the coroutine ends, so it spans the request and the refund.
    const auto loading = createButton->SetLoading();
    // The coins are held while the request runs, so that spending them meanwhile cannot take the balance below 0.
    User::cur().SetGold(User::cur().Gold() - cost);
    const bool created =
        co_await TeamsManager::CreateTeam(name, teamDescriptionInputField->text(), emblemRenderer->emblem,
                                          rules->isClosed, rules->requiredLevel, User::cur().level());
    if (!created) {
        // Adds to the current balance instead of restoring the old one, which keeps what was
        // earned meanwhile: 500 less a cost of 100 is 400, 20 earned makes 420, and the refund
        // gives 520.
        User::cur().AddGold(cost);
        Toast(Strings::Get("team_failed_to_create"));
    }
}

void Teams_EditTeamPopup::Start() {
    saveButton->button->onClick.Add(this, &Teams_EditTeamPopup::OnSaveClick);
    popup->OnClosedViaCloseButton.Add(this, &Teams_EditTeamPopup::OnCancel);
}

Task<std::optional<Teams_EditTeamPopup::EditData>> Teams_EditTeamPopup::Open(int emblem, std::string teamName,
                                                                             std::string teamDescription, bool isClosed,
                                                                             int requiredLevel) {
    // Each opening gets its own promise, and the task is taken from it before the popup can be
    // answered.
    promise_ = Promise<std::optional<EditData>>(this);
    const auto answer = promise_.task();
    emblemRenderer->Init(emblem);
    // The name is shown as a label, so its markup is escaped and appears as typed. The description
    // goes into an input field as it is, because that text is edited and sent back.
    teamNameText->SetText(EscapeMarkup(teamName));
    teamDescriptionInputField->SetText(teamDescription);
    rules->Set(isClosed, requiredLevel);
    popup->Open();
    return answer;
}

// An empty optional tells the caller that nothing was saved, so it has nothing to update.
void Teams_EditTeamPopup::OnCancel() { promise_.Resolve(std::optional<EditData>()); }

Task<> Teams_EditTeamPopup::OnSaveClick() {
    if (saveButton->IsLoading()) co_return;
    // A copy made before the request: what the caller receives is what was sent, even if the
    // player goes on typing during the wait.
    EditData edit{teamDescriptionInputField->text(), rules->isClosed, rules->requiredLevel};
    {
        // The inner block ends the loading state before the popup closes. On failure it ends as
        // well, and the popup stays open with the player's text, ready for another try.
        const auto loading = saveButton->SetLoading();
        if (!co_await TeamsManager::EditTeam(edit.description, edit.isClosed, edit.requiredLevel,
                                             User::cur().level())) {
            co_return Toast(Strings::Get("team_edit_fail"));
        }
    }
    // The caller is answered after the closing has finished, so its next step does not run while
    // this popup is still on its way out.
    co_await popup->Close();
    promise_.Resolve(std::optional<EditData>(std::move(edit)));
}

Ref<Teams_CreatePanel> BuildCreatePanel(Object& parent) {
    Object& root = parent.AddChild("CreatePanel", Fill());
    const auto view = root.Add<Teams_CreatePanel>();
    Object& emblemSlot = kit::Slot(root, "EmblemSlot", AtTopLeft(130, 140).Sized(200, 210));
    view->emblemRenderer = BuildTeamEmblem(emblemSlot, "Emblem", Centered().Sized(170));
    // The whole slot is the button, not just the small edit icon in its corner.
    view->chooseEmblemButton = kit::MakeButton(emblemSlot);
    kit::Picture(emblemSlot, "EditIcon", "ui/icon_edit", AtBottomRight(10, 10).Sized(64));
    view->teamNameInputField = Field(root, "NameField", AtTopLeft(250, 80).Sized(740, 110).Pivoted(Edge::kLeft),
                                     "team_name_placeholder", kLongestName);
    view->teamDescriptionInputField =
        Field(root, "DescriptionField", AtTopLeft(250, 200).Sized(740, 110).Pivoted(Edge::kLeft),
              "team_description_placeholder", kLongestDescription);
    // The description field is centred at 200 and 110 tall, so it ends at 255 and leaves 45 above
    // the steppers. The button's centre then falls at 300 + 420 + 70 + 90 = 880.
    constexpr float kRulesTop = 300;
    view->rules = BuildRulesControls(root, kRulesTop);
    // Right under the form, as Save is in the edit popup, rather than at the foot of a sheet as tall as the lists of
    // the other tabs.
    view->createButton = kit::LoadingButton(root, "CreateButton", ButtonLook::Green,
                                            AtTop(kRulesTop + kRulesHeight + kSaveGap + kSaveRow / 2).Sized(600, 170));
    // The prefab is given the build function, so the picker is made when the player asks for it,
    // not along with this form.
    view->chooseEmblemPopupPrefab = BuildChooseEmblemPopup;
    return view;
}

Ref<Teams_EditTeamPopup> BuildEditTeamPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "Teams_EditTeamPopup", {.titleKey = "team_edit_title"});
    const auto view = dialog.root->Add<Teams_EditTeamPopup>();
    view->popup = dialog.popup;
    constexpr float kRulesTop = 250;
    // The form, and Save under it: the popup is as tall as they are.
    Object& form = dialog.body->AddChild("Form", TopBand(kRulesTop + kRulesHeight));
    view->emblemRenderer = BuildTeamEmblem(form, "Emblem", AtTopLeft(110, 110).Sized(170));
    view->teamNameText = kit::TextLabel(form, "TeamName", TextStyle::Heading,
                                        AtTopLeft(220, 70).Sized(580, 90).Pivoted(Edge::kLeft), "");
    // The format is read, changed and set again so that the rest of the heading style is kept. A
    // name too long for the 580 wide label ends in an ellipsis.
    TextFormat nameFormat = view->teamNameText->format();
    nameFormat.ellipsis = true;
    view->teamNameText->SetFormat(nameFormat);
    view->teamDescriptionInputField =
        Field(form, "DescriptionField", AtTopLeft(220, 170).Sized(580, 110).Pivoted(Edge::kLeft),
              "team_description_placeholder", kLongestDescription);
    view->rules = BuildRulesControls(form, kRulesTop);
    view->saveButton = kit::LoadingButton(*dialog.body, "SaveButton", ButtonLook::Green, AtBottom(95), "team_save");
    // The form is 250 + 420 = 670 tall, and the popup adds 70 + 180 = 250 below it. Save, centred
    // 95 above the bottom, stands in that last 180.
    kit::GrowWith(dialog, form, kSaveGap + kSaveRow);
    return view;
}

}  // namespace kio
