#pragma once

#include "engine/object/component.h"

namespace kio {

class JuicyButton;
class Text;
class UISkin;

/// Beside a button that starts a request: a spinner takes the label's place while the request runs.
///
///     if (join->IsLoading()) co_return;
///     const auto loading = join->SetLoading();
class ButtonWithLoadingIcon : public Component {
public:
    /// Ends the loading state, unless the button has gone.
    class [[nodiscard]] Scope {
    public:
        explicit Scope(Ref<ButtonWithLoadingIcon> owner) : owner_(owner) {}
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
        ~Scope() { Dispose(); }

        void Dispose();

    private:
        Ref<ButtonWithLoadingIcon> owner_;
    };

    Ref<JuicyButton> button;
    Ref<Text> textField;
    Ref<Object> loadingIcon;
    /// The skin shows its look 1 while loading.
    bool changeSkinOnLoading = false;
    Ref<UISkin> skin;

    void ToggleLoading(bool isLoading);
    bool IsLoading() const;
    Scope SetLoading();
    /// The same where `loading` holds, else a scope that does nothing.
    Scope SetLoadingWhen(bool loading);
};

}  // namespace kio
