#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "data/levels/level_kinds.h"
#include "engine/base/callback.h"
#include "engine/object/prefab.h"
#include "engine/task/task.h"

namespace kio {

class Canvas;
class FloatingText;
class FullScreenLoadingIcon;
class InputBlocker;
class LoadingScreen;
class NoInternetPopup;
class Popup;
class PopupOk;
class PopupYesNo;
class SimpleMessageBox;

/// What the manager needs of the popup before a level, which belongs to a later layer.
class IPreboostersPopup {
public:
    virtual void Open(bool showInterstitialOnPlay, bool isTryAgain, Action onCancel, Action onPlay) = 0;

protected:
    ~IPreboostersPopup() = default;
};

/// The stock dialogs, notices and covers, for any code: `Services::popupManager`. Dialogs belong to the scene they
/// were made in; notices go on the manager's own canvas.
class PopupManager : public Component {
public:
    using LevelType_PreboosterPopup_Dict = std::map<LevelType, Prefab<IPreboostersPopup>>;

    /// One for every kind of level; the splash scene's builder fills it.
    LevelType_PreboosterPopup_Dict preboostersPopupPrefabs;
    Prefab<PopupOk> popupOkPrefab;
    Prefab<PopupYesNo> popupYesNoPrefab;
    Prefab<NoInternetPopup> noInternetPopupPrefab;
    Prefab<FloatingText> floatingTextPrefab;
    Prefab<FullScreenLoadingIcon> fullScreenLoadingIconPrefab;
    Prefab<LoadingScreen> loadingScreenPrefab;
    Prefab<SimpleMessageBox> simpleMessageBoxPrefab;
    /// The shop, which belongs to a later layer: for whoever finds the player short of coins.
    Prefab<> shopPanelPrefab;
    Ref<InputBlocker> inputBlocker;
    Ref<Canvas> canvas;

    /// True for yes; false for no, the cross and the back key. A button without a text has the standard one.
    Task<bool> ShowPopupYesNoAsync(std::string title, std::string text, std::optional<std::string> yes = {},
                                   std::optional<std::string> no = {});
    void ShowPopupYesNo(std::string title, std::string text, std::string yesText, std::string noText,
                        Action yesCallback = {}, Action noCallback = {});
    /// Completes when it has closed. Shows above the loading screen, if that is up.
    Task<> ShowPopupOk(std::string title, std::string text, std::string buttonText);
    Task<> ShowPopupOkWithKeys(std::string_view titleKey, std::string_view textKey, std::string_view buttonKey);
    /// Shows above the loading screen, if that is up.
    void ShowNoInternetPopup(Action onTryAgain, Action onCancel, bool canBeClosed,
                             std::optional<std::string> customText = {});
    /// True for "try again".
    Task<bool> ShowNoInternetPopupAsync(bool canBeClosed, std::optional<std::string> customText = {});

    /// The popup before a level. While no prebooster is unlocked the level starts at once, without the callbacks.
    void ShowPreboostersPopup(bool showInterstitialOnPlay, bool isTryAgain, Action onCancel = {}, Action onPlay = {});
    /// Loads the gameplay scene, after asking for a connection if the rules demand one.
    void OpenGameplay();

    /// Replaces the one that is showing.
    void ShowFloatingText(std::string text);
    void ShowFloatingTextConnectionProblem();
    /// A bubble that points at a world position, raised by `yOffset` canvas units, until the next tap.
    void ShowMessageBox(std::string text, Vec3 targetPos, float yOffset = 0);

    /// Counted. Use them through `BlockInput`.
    void ShowInputBlocker();
    void HideInputBlocker();
    bool IsInputBockerOpen() const;

    /// Not counted. Use them through `LoadingIcon`.
    void ShowFullScreenLoadingIcon();
    void HideFullScreenLoadingIcon();
    bool isLoadingIconShown() const { return static_cast<bool>(instantiatedFullScreenLoadingIcon_); }

    /// Completes when the screen is covered.
    Task<> ShowLoadingScreen();
    void ShowLoadingScreenInstant();
    void HideLoadingScreen();

    void OnCreate() override;

private:
    Ref<NoInternetPopup> MakeNoInternetPopup() const;
    void LiftAboveLoadingScreen(Popup& popup) const;

    Ref<FullScreenLoadingIcon> instantiatedFullScreenLoadingIcon_;
    Ref<LoadingScreen> instantiatedLoadingScreen_;
    Ref<FloatingText> lastFloatingText_;
    int inputBlockerCount_ = 0;
};

Ref<PopupManager> BuildPopupManager(Object& parent);

}  // namespace kio
