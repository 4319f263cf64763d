#pragma once

#include <vector>

#include "cloud/cloudsave/cloud_save.h"
#include "core/localization/strings.h"
#include "engine/graphics/sprite.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"
#include "engine/text/text_format.h"

namespace kio {

class ButtonBase;
class ChangeNamePopup;
class Image;
class JuicyButton;
class Popup;
class Sorter;
class TermsPopup;
class Text;
class UISkin;
class VerticalSorter;

/// The home screen's settings: sound, music and vibration, the language, a letter to support, the terms, one change
/// of the nickname, and linking the progress to an account. Every row and look follows the stored settings, the
/// sign-ins and the profile, each time it opens and after each change.
class SettingsPanel : public Component {
public:
    Ref<Popup> popup;
    Ref<JuicyButton> soundButton;
    Ref<UISkin> soundButtonSkin;
    Ref<JuicyButton> musicButton;
    Ref<UISkin> musicButtonSkin;
    Ref<JuicyButton> vibrationButton;
    Ref<UISkin> vibrationButtonSkin;
    Ref<Text> versionText;
    /// Stacks the rows that show.
    Ref<Sorter> sorter;
    Ref<JuicyButton> contactButton;
    Ref<JuicyButton> languagesButton;
    Ref<Object> facebookSignInPanel;
    Ref<JuicyButton> facebookSignInButton;
    Ref<Object> facebookSignOutPanel;
    Ref<JuicyButton> facebookSignOutButton;
    Ref<Object> appleSignInPanel;
    Ref<JuicyButton> appleSignInButton;
    Ref<Object> appleSignOutPanel;
    Ref<JuicyButton> appleSignOutButton;
    Ref<Object> changeNamePanel;
    Ref<JuicyButton> changeNameButton;
    Ref<JuicyButton> termsButton;
    /// Besides the popup's own.
    std::vector<Ref<ButtonBase>> closeButtons;
    Prefab<ChangeNamePopup> changeNamePopupPrefab;
    Prefab<TermsPopup> termsPopupPrefab;
    Prefab<Popup> languagesPopupPrefab;

    void Open();
    void Close();
    /// Shows the sign-in or sign-out row, and the nickname row while a change is allowed.
    void SetFacebookAndAppleButton();

    void ContactUsClicked();
    void LanguagesClicked();
    void TermsClicked();
    Task<> ChangeNameClicked();
    Task<> FacebookClicked();
    void FacebookSignOutClicked();
    Task<> AppleClicked();
    void AppleSignOutClicked();

    void Start() override;

private:
    /// The end of a linking: another progress restarts the game with it, a new link shows the sign-out row.
    void OnLinked(CloudSave::ConnectFBResult result);
    void ShowToggles();
};

/// One language in the languages popup, written in its own letters.
class LanguageButton : public Component {
public:
    Ref<JuicyButton> button;
    Strings::Language language = Strings::Language::EN;
    Ref<Image> buttonImage;
    Ref<Text> textField;
    Sprite buttonSelected;
    Sprite buttonUnselected;
    TextLook textSelected;
    TextLook textUnselected;
    Color colorSelected;
    Color colorUnselected;

    /// Another language than the current one is stored, and home is built again in it.
    void OnClick();

    void Start() override;
};

Ref<SettingsPanel> BuildSettingsPanel(Object& parent);
Ref<Popup> BuildLanguagesPopup(Object& parent);
/// The gear on the home page, at the top of `column`.
void BuildHomeSettingsButton(VerticalSorter& column);

}  // namespace kio
