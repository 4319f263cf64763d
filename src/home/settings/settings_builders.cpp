// The settings panel, the languages popup, the terms popup and the gear that opens the panel.
#include <array>
#include <memory>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "home/buttons/home_buttons.h"
#include "home/settings/settings_panel.h"
#include "home/settings/terms_popup.h"
#include "platform/text/enum_names.h"
#include "services/consent/privacy_settings_button.h"
#include "social/teams/change_name_popup.h"
#include "ui/buttons/juicy_button.h"
#include "ui/kit/kit.h"
#include "ui/popups/popup.h"
#include "ui/sorters/vertical_sorters.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

using Language = Strings::Language;

// Both the holder of an optional row and the button inside it take this size, and Column takes its
// width, so a change here moves them together.
constexpr Vec2 kRowSize{720, 132};
constexpr float kRowSpacing = 16;

/// Puts an icon before the label of a button of a row.
void AddRowIcon(const JuicyButton& button, std::string_view icon) {
    // kit::Button must have made the label already, as the second step places that label anew. Its
    // first inset of 136 keeps a long translation clear of the icon.
    kit::Picture(button.object(), "Icon", icon, AtLeft(78, 8).Sized(78));
    button.textField->object().Place(Fill({136, 12, 40, 34}));
}

// The key goes to kit::Button, which gives the label its text, and the icon is added afterwards
// because it needs that label.
Ref<JuicyButton> RowButton(Object& column, std::string name, ButtonLook look, std::string_view icon,
                           std::string_view key) {
    const auto button = kit::Button(column, std::move(name), look, Centered().Sized(kRowSize), key);
    AddRowIcon(*button, icon);
    return button;
}

/// A row that shows or hides as a whole, holding one button.
Ref<JuicyButton> OptionalRow(Object& column, std::string name, ButtonLook look, std::string_view icon,
                             std::string_view key, Ref<Object>& panel) {
    // The holder, not the button, is the child of the column, so switching it off takes the row
    // out of the stack together with all that it holds.
    Object& holder = column.AddChild(std::move(name), Centered().Sized(kRowSize));
    // `panel` is a field of the view, such as facebookSignInPanel. SetFacebookAndAppleButton later
    // switches the row through it, while the returned button serves for the clicks.
    panel = holder;
    return RowButton(holder, "Button", look, icon, key);
}

// The column starts with no height and hangs from its top edge, so that it grows downwards as the
// sorter fits it to its rows. Two rows take 132 + 16 + 132 = 280.
Ref<VerticalSorter> Column(Object& body, float top) {
    Object& column = body.AddChild("Rows", AtTop(top).Pivoted(Edge::kTop).Sized(kRowSize.x, 0));
    const auto sorter = column.Add<VerticalSorter>();
    sorter->autoSizeRectTransform = true;
    sorter->spacing = kRowSpacing;
    return sorter;
}

// Carries both halves of a switch to the panel's view: the button takes the clicks, and the skin
// is told which look to show.
struct Switch {
    Ref<JuicyButton> button;
    Ref<UISkin> skin;
};

/// Green while on; grey and struck through while off.
Switch AddSwitch(Object& strip, int index, std::string name, std::string_view icon, std::string_view key) {
    Object& cell = strip.AddChild(std::move(name), InRow(index, 3, 250, 0).Sized(240, 230));
    const auto button = kit::IconButton(cell, "Button", ButtonLook::Green, icon, AtTop(72).Sized(150, 156));
    // The stroke is a child of the button and is added after it, so it lies across the icon. The
    // turn of 45 degrees makes a diagonal of the flat bar.
    Object& stroke = kit::Picture(button->object(), "Off", "ui/bar_coral", At(0, 11).Sized(120, 16))->object();
    stroke.SetLocalRotation(45);
    kit::Label(cell, "Label", TextStyle::Small, AtBottom(22).Sized(236, 50), key);

    const auto skin = button->object().Add<UISkin>();
    // The order of the looks is a contract with ShowLook in the settings panel: entry 0 is on,
    // with green and no stroke, and entry 1 is off, with grey and the stroke. No look is chosen
    // here; ShowToggles does that when the panel starts.
    skin->images = {{button->image(), {LoadSprite("ui/button_green"), LoadSprite("ui/button_grey")}}};
    skin->objectEnables = {{stroke, {false, true}}};
    return {button, skin};
}

// The name is a view of a string literal, which lives as long as the program, so the table can be
// constant and entries can be passed by reference.
struct LanguageEntry {
    Language language;
    /// In its own letters, the same in every table.
    std::string_view name;
};

// The order is the order in the grid, read from left to right: English and Deutsch make the first
// row. Keep the number of entries even, because the popup's height counts full pairs.
constexpr std::array kLanguages{
    LanguageEntry{Language::EN, "English"},          LanguageEntry{Language::DE, "Deutsch"},
    LanguageEntry{Language::FR, "Français"},         LanguageEntry{Language::ES, "Español"},
    LanguageEntry{Language::IT, "Italiano"},         LanguageEntry{Language::PT, "Português"},
    LanguageEntry{Language::TR, "Türkçe"},           LanguageEntry{Language::PL, "Polski"},
    LanguageEntry{Language::CZ, "Čeština"},          LanguageEntry{Language::HU, "Magyar"},
    LanguageEntry{Language::RO, "Română"},           LanguageEntry{Language::RU, "Русский"},
    LanguageEntry{Language::IN, "Bahasa Indonesia"}, LanguageEntry{Language::MS, "Bahasa Melayu"},
    LanguageEntry{Language::VN, "Tiếng Việt"},       LanguageEntry{Language::TH, "ไทย"},
    LanguageEntry{Language::JP, "日本語"},           LanguageEntry{Language::KR, "한국어"},
    LanguageEntry{Language::CHT, "繁體中文"},        LanguageEntry{Language::AR, "العربية"},
};

// Makes one cell of the grid and gives its view both looks, so that LanguageButton::Start can
// choose between them without knowing the theme.
void BuildLanguageButton(Object& grid, int index, const LanguageEntry& entry, std::shared_ptr<TextSizeGroup> names) {
    constexpr int kColumns = 2;
    // The columns are 410 apart and the buttons 395 wide, which leaves 15 between them. An even
    // index goes left and an odd one right.
    const float x = (index % kColumns == 0) ? -205.f : 205.f;
    // The division drops the remainder, so both buttons of a pair get the same height. Index 5
    // lies in row 2: -70 - 128 * 2 = -326, on the right.
    const float y = -70.f - 128.f * static_cast<float>(index / kColumns);
    const auto button = kit::Button(grid, "Language_" + std::string(EnumName(entry.language)), ButtonLook::Ivory,
                                    AtTop(0, x).Moved(0, y).Sized(395, 120));
    const auto view = button->object().Add<LanguageButton>();
    view->button = button;
    view->language = entry.language;
    view->buttonImage = button->image();
    view->textField = button->textField;
    view->buttonSelected = LoadSprite(Theme::SpriteOf("button", ButtonLook::Green));
    // Read back from the button, which was built ivory above, so the unselected sprite matches the
    // ivory letters and colour taken below.
    view->buttonUnselected = button->image()->sprite();
    view->textSelected = Theme::LettersOn(ButtonLook::Green);
    view->textUnselected = Theme::LettersOn(ButtonLook::Ivory);
    view->colorSelected = Theme::LetterColorOn(ButtonLook::Green);
    view->colorUnselected = Theme::LetterColorOn(ButtonLook::Ivory);
    // The entry's own language is passed, not the current one, because the name is written in its
    // own letters. LanguageButton::Start passes the same language when it changes the material.
    Strings::SetText(button->textField, std::string(entry.name), entry.language);
    // Moving gives away this call's own share of the group; the caller keeps another for the
    // buttons still to come.
    button->textField->ShrinkWith(std::move(names));
}

}  // namespace

Ref<Popup> BuildLanguagesPopup(Object& parent) {
    // With 20 languages this is 70 + 128 * 10 + 250 = 1600. The 70 and the 128 repeat the first
    // offset and the row step of BuildLanguageButton, so change them together.
    constexpr float kHeight = 70 + 128 * (kLanguages.size() / 2) + 250;
    const auto dialog = kit::Dialog(parent, "LanguagesPopup",
                                    {.titleKey = "settings_language", .height = kHeight, .ribbon = ButtonLook::Blue});
    Object& grid = dialog.body->AddChild("Languages", Fill());
    // The names share one size, so that a long one does not leave the grid in several.
    const auto names = std::make_shared<TextSizeGroup>();
    // Each call gets a copy of the shared pointer, so all the buttons join one group and it
    // outlives this function as long as a holder remains.
    for (int i = 0; i < static_cast<int>(kLanguages.size()); ++i) BuildLanguageButton(grid, i, kLanguages[i], names);
    return dialog.popup;
}

Ref<SettingsPanel> BuildSettingsPanel(Object& parent) {
    const auto dialog =
        kit::Dialog(parent, "SettingsPanel", {.titleKey = "settings_title", .ribbon = ButtonLook::Blue});
    // SettingsPanel::Start uses its buttons, skins and rows without a check, so each of them has
    // to be filled in below.
    const auto view = dialog.root->Add<SettingsPanel>();
    view->popup = dialog.popup;

    Object& strip = kit::Inset(*dialog.body, "Switches", TopBand(250));
    const Switch sound = AddSwitch(strip, 0, "Sound", "ui/icon_sound", "settings_sound");
    const Switch music = AddSwitch(strip, 1, "Music", "ui/icon_music", "settings_music");
    const Switch vibration = AddSwitch(strip, 2, "Vibration", "ui/icon_vibration", "settings_vibration");
    view->soundButton = sound.button;
    view->soundButtonSkin = sound.skin;
    view->musicButton = music.button;
    view->musicButtonSkin = music.skin;
    view->vibrationButton = vibration.button;
    view->vibrationButtonSkin = vibration.skin;

    // The switches take the top 250, and the rows begin 30 below them.
    const auto sorter = Column(*dialog.body, 280);
    Object& column = sorter->object();
    // Kept by the view because the rows have to be stacked again whenever
    // SetFacebookAndAppleButton shows or hides some.
    view->sorter = sorter;
    view->languagesButton =
        RowButton(column, "LanguagesButton", ButtonLook::Blue, "ui/icon_globe", "settings_language");
    // All the account rows are built, whatever the player's state, and SetFacebookAndAppleButton
    // picks those that show. The rows are added in the order in which they stand.
    view->facebookSignInButton = OptionalRow(column, "SignInRow", ButtonLook::Blue, "ui/icon_cloud", "settings_connect",
                                             view->facebookSignInPanel);
    view->facebookSignOutButton = OptionalRow(column, "SignOutRow", ButtonLook::Ivory, "ui/icon_cloud",
                                              "settings_disconnect", view->facebookSignOutPanel);
    view->appleSignInButton = OptionalRow(column, "DeviceSignInRow", ButtonLook::Blue, "ui/icon_person",
                                          "settings_connect", view->appleSignInPanel);
    view->appleSignOutButton = OptionalRow(column, "DeviceSignOutRow", ButtonLook::Ivory, "ui/icon_person",
                                           "settings_disconnect", view->appleSignOutPanel);
    view->changeNameButton = OptionalRow(column, "ChangeNameRow", ButtonLook::Blue, "ui/icon_edit",
                                         "settings_change_name", view->changeNamePanel);
    view->contactButton = RowButton(column, "ContactButton", ButtonLook::Blue, "ui/icon_mail", "settings_contact_us");
    view->termsButton = RowButton(column, "TermsButton", ButtonLook::Blue, "ui/icon_document", "settings_terms");
    view->versionText = kit::Label(*dialog.body, "Version", TextStyle::Small, AtBottom(6).Sized(600, 50));

    // These are the builder functions themselves. They run when a click instantiates the prefab,
    // so the three popups are not built along with the panel.
    view->changeNamePopupPrefab = BuildChangeNamePopup;
    view->termsPopupPrefab = BuildTermsPopup;
    view->languagesPopupPrefab = BuildLanguagesPopup;
    // The dialog follows the column, whose height changes with the rows that show: four rows take
    // 4 * 132 + 3 * 16 = 576. Of the constant, 280 is the column's top and 100 stays below the
    // rows, where the version stands.
    kit::GrowWith(dialog, column, 280 + 30 + 70);
    return view;
}

Ref<TermsPopup> BuildTermsPopup(Object& parent) {
    const auto dialog = kit::Dialog(parent, "TermsPopup", {.titleKey = "settings_terms", .ribbon = ButtonLook::Blue});
    const auto view = dialog.root->Add<TermsPopup>();
    view->popup = dialog.popup;

    // No row here comes and goes, so plain rows do and the view keeps no sorter. The 10 returns in
    // the call to GrowWith at the end.
    const auto sorter = Column(*dialog.body, 10);
    Object& column = sorter->object();
    view->termsButton =
        RowButton(column, "TermsButton", ButtonLook::Blue, "ui/icon_document", "settings_terms_of_service");
    view->privacyPolicyButton =
        RowButton(column, "PrivacyPolicyButton", ButtonLook::Blue, "ui/icon_document", "consent_privacy");
    // This button comes from the consent code without an icon of this panel's kind, so it is given
    // the row size and the icon here to match its neighbours.
    AddRowIcon(*BuildPrivacySettingsButton(column, Centered().Sized(kRowSize))->button, "ui/icon_gear");

    Object& idRow = kit::Row(column, "PlayerIdRow", Centered().Sized(kRowSize));
    // The whole row becomes the button, so a tap on the id copies it as well as one on the icon.
    // The label's inset of 92 leaves room for that icon.
    view->playerIDButton = kit::MakeButton(idRow);
    view->playerIDText = kit::Label(idRow, "PlayerId", TextStyle::Small, Fill({22, 10, 92, 14}));
    kit::Picture(idRow, "CopyIcon", "ui/icon_copy", AtRight(54).Sized(64));

    view->deleteAccountButton =
        RowButton(column, "DeleteAccountButton", ButtonLook::Coral, "ui/icon_trash", "delete_account");
    kit::GrowWith(dialog, column, 10 + 20);
    return view;
}

void BuildHomeSettingsButton(VerticalSorter& column) {
    const auto button = kit::RoundButton(column.object(), "SettingsButton", ButtonLook::Blue, "ui/icon_gear",
                                         Centered().Sized(150, 160));
    Object& root = button->object();
    // The column stacks its children in their order, so the gear has to be the first child before
    // the sort below to stand at the top.
    root.SetAsFirstSibling();
    const auto view = root.Add<Home_SettingsButton>();
    view->button = button;
    view->settingsPanelPrefab = BuildSettingsPanel;
    // Sorted last, once the gear is in its place, so that the buttons already in the column make
    // room for it.
    column.Sort(true);
}

}  // namespace kio
