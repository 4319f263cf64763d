#include "app/catalogue/tables.h"
#include "engine/object/prefab.h"
#include "engine/text/text_field.h"
#include "social/profile/edit_profile_popup.h"
#include "social/teams/team_emblem.h"

namespace kio {
namespace {

void OpenEditProfile() {
    const auto popup = Instantiate(BuildTournamentEditProfilePopup, SceneRoot());
    popup->nameInputField->SetText("Lotus Blossom99");
    popup->OpenAsync();
}

}  // namespace

std::vector<CatalogueEntry> TeamEntries() {
    return {
        {"TournamentEditProfilePopup", OpenEditProfile},
        {"Teams_ChooseEmblemPopup", [] { Instantiate(BuildChooseEmblemPopup, SceneRoot())->Open(); }},
    };
}

}  // namespace kio
