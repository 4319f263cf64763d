#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/task/promise.h"
#include "ui/kit/kit.h"

namespace kio {

class ButtonBase;
class Image;
class Popup;
class TextField;
class UISkin;

/// One avatar to choose in the profile popup.
class TournamentEditProfileIcon : public Component {
public:
    Ref<Image> iconRenderer;
    /// Look 0 not selected, 1 selected.
    Ref<UISkin> skin;
    Ref<ButtonBase> button;
    std::function<void(int)> OnSelected;
    int index = 0;

    TournamentEditProfileIcon& Init(int cellIndex, const Sprite& sprite, std::function<void(int)> onSelected);
    void EnableSelectedIcon();
    void DisableSelectedIcon();

    void Start() override;
};

/// Where a player without a profile picks an avatar and a nickname. It only checks the name's length: the caller
/// makes the profile.
class TournamentEditProfilePopup : public Component {
public:
    struct Result {
        /// As typed, not trimmed.
        std::string name;
        /// The position of the avatar in `icons`.
        int icon = 0;
    };

    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 15;

    Ref<TextField> nameInputField;
    Ref<JuicyButton> editNameButton;
    Ref<JuicyButton> continueButton;
    std::vector<Ref<TournamentEditProfileIcon>> icons;
    Ref<Popup> popup;
    /// Entry i is shown by `icons[i]`; at least as long as `icons`.
    std::vector<Sprite> iconSprites;
    int selectedIconIndex = 0;

    /// None when the player closed it. Only the first answer counts.
    Task<std::optional<Result>> OpenAsync();

    void OnSelectionChanged(int index);
    void OnContinueClick();

    void Start() override;

private:
    Task<> CloseWithChoice();

    Promise<std::optional<Result>> promise_;
};

Ref<TournamentEditProfilePopup> BuildTournamentEditProfilePopup(Object& parent);

/// Opens a new profile popup over the scene and answers the player's choice.
Task<std::optional<TournamentEditProfilePopup::Result>> AskForProfile();

}  // namespace kio
