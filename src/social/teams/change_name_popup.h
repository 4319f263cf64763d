#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/task/promise.h"
#include "ui/kit/kit.h"

namespace kio {

class Popup;
class TextField;

/// Asks for a new nickname, and checks only its length: whoever opened it sends the name.
class ChangeNamePopup : public Component {
public:
    struct Result {
        std::string name;
    };

    static constexpr int kMinLength = 3;
    static constexpr int kMaxLength = 15;
    /// Counted in characters, as typed: the ends are not trimmed.
    static bool IsValidName(std::string_view name);

    Ref<TextField> nameInputField;
    Ref<JuicyButton> editNameButton;
    Ref<JuicyButton> continueButton;
    Ref<Popup> popup;

    /// None when it was closed without a name. Only the first answer counts.
    Task<std::optional<Result>> OpenAsync();

    void OnEditClicked();
    void OnContinueClick();

    void Start() override;

private:
    Task<> CloseWithName();

    Promise<std::optional<Result>> promise_;
};

Ref<ChangeNamePopup> BuildChangeNamePopup(Object& parent);

}  // namespace kio
