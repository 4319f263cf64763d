#pragma once

#include <optional>
#include <string>

#include "engine/object/prefab.h"
#include "engine/task/promise.h"
#include "ui/kit/kit.h"

namespace kio {

class ButtonWithLoadingIcon;
class Popup;
class TeamEmblemRenderer;
class Teams_ChooseEmblemPopup;
class TextField;

/// The type and required-level controls that the create form and the edit popup share.
class TeamRulesControls : public Component {
public:
    static constexpr int kLevelStep = 50;

    Ref<JuicyButton> teamTypeLeftButton;
    Ref<Text> teamTypeText;
    Ref<JuicyButton> teamTypeRightButton;
    Ref<JuicyButton> requiredLevelLeftButton;
    Ref<Text> requiredLevelText;
    Ref<JuicyButton> requiredLevelRightButton;
    bool isClosed = false;
    /// A multiple of the step, from 0.
    int requiredLevel = 0;

    void Set(bool closed, int level);
    void OnTeamTypeClick();
    void OnRequiredLevelLeftClick();
    /// Never above the level of the player who sets it.
    void OnRequiredLevelRightClick();

    void Start() override;
};

/// Founds a team, for coins.
class Teams_CreatePanel : public Component {
public:
    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<JuicyButton> chooseEmblemButton;
    Ref<TextField> teamNameInputField;
    Ref<TextField> teamDescriptionInputField;
    Ref<TeamRulesControls> rules;
    Ref<ButtonWithLoadingIcon> createButton;
    Prefab<Teams_ChooseEmblemPopup> chooseEmblemPopupPrefab;

    void ResetData();
    Task<> OnChooseEmblemClick();
    Task<> OnCreateClick();

    void Start() override;
};

/// Lets the leader change the description, the type and the required level; the name and the emblem stay.
class Teams_EditTeamPopup : public Component {
public:
    struct EditData {
        std::string description;
        bool isClosed = false;
        int requiredLevel = 0;
    };

    Ref<TeamEmblemRenderer> emblemRenderer;
    Ref<Text> teamNameText;
    Ref<TextField> teamDescriptionInputField;
    Ref<TeamRulesControls> rules;
    Ref<ButtonWithLoadingIcon> saveButton;
    Ref<Popup> popup;

    /// None when it was closed without saving. Only the first answer counts.
    Task<std::optional<EditData>> Open(int emblem, std::string teamName, std::string teamDescription, bool isClosed,
                                       int requiredLevel);
    Task<> OnSaveClick();
    void OnCancel();

    void Start() override;

private:
    Promise<std::optional<EditData>> promise_;
};

Ref<Teams_CreatePanel> BuildCreatePanel(Object& parent);
Ref<Teams_EditTeamPopup> BuildEditTeamPopup(Object& parent);

}  // namespace kio
