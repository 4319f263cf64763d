/*
 * Swaps a button's label for a spinner, and back when the returned `Scope` is destroyed or
 * disposed of.
 */
#include "ui/buttons/button_with_loading_icon.h"

#include <utility>

#include "engine/object/object.h"
#include "engine/text/text.h"
#include "ui/widgets/ui_skin.h"

namespace kio {

void ButtonWithLoadingIcon::Scope::Dispose() {
    // The exchange empties `owner_`, so the destructor does nothing after an explicit `Dispose`.
    if (const auto owner = std::exchange(owner_, nullptr)) owner->ToggleLoading(false);
}

void ButtonWithLoadingIcon::ToggleLoading(bool isLoading) {
    textField->object().SetActive(!isLoading);
    loadingIcon->SetActive(isLoading);
    if (changeSkinOnLoading) skin->Init(isLoading ? 1 : 0);
}

// The icon's own active flag is the only record of the loading state.
bool ButtonWithLoadingIcon::IsLoading() const { return loadingIcon->activeSelf(); }

ButtonWithLoadingIcon::Scope ButtonWithLoadingIcon::SetLoading() {
    ToggleLoading(true);
    return Scope(this);
}

ButtonWithLoadingIcon::Scope ButtonWithLoadingIcon::SetLoadingWhen(bool loading) {
    if (!loading) return Scope(nullptr);
    return SetLoading();
}

}  // namespace kio
