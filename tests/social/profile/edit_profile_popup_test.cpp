/*
 * Checks the tournament profile popup, first on its own and then as the step
 * `SocialManager::SetSocialData` waits for when the player has no profile. `OpenAsync` hands back
 * an answer that stays pending while the popup is open: the continue button fills it with the name
 * and avatar index, and closing it fills it with no value. The live test follows both outcomes
 * further, to the stored profile or to a declined join. The player's state sits in static
 * managers, so the order of resets and device changes matters there.
 */
#include "social/profile/edit_profile_popup.h"

#include "cloud/cloud_test.h"
#include "cloud/social/social_manager.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/text/text_field.h"
#include "ui/message_boxes/floating_text.h"
#include "ui/popups/popup.h"

namespace kio {
namespace {

using ProfilePopupTest = UiTest;
using LiveProfile = LiveCloudTest;

std::string LastFloatingText() {
    const auto texts = Services::popupManager->object().GetAllInChildren<FloatingText>();
    return texts.empty() ? "" : texts.back()->textField->text();
}

// The field holds no more than fifteen, so only the lower bound can be typed past.
TEST_F(ProfilePopupTest, ANameOfThreeToFifteenCharactersIsTakenAsTyped) {
    // Length is counted in characters, not bytes: the last name is three characters but nine bytes
    // in UTF-8. Spaces count too, so three of them pass and two do not. "Kio Duro Master" is
    // exactly fifteen.
    for (const auto& [name, valid] : {std::pair{"Ko", false},
                                      {"Kio", true},
                                      {"   ", true},
                                      {"Kio Duro Master", true},
                                      {"  ", false},
                                      {"東京太", true}}) {
        SCOPED_TRACE(name);
        const auto popup = Instantiate(BuildTournamentEditProfilePopup, SceneRoot());
        const auto answer = popup->OpenAsync();
        Settle();
        popup->nameInputField->SetText(name);
        Tap(popup->continueButton);
        Settle();
        if (!valid) {
            EXPECT_EQ(LastFloatingText(), "Your name must have 3 to 15 letters.");
            EXPECT_TRUE(popup->popup->isOpen());
            EXPECT_TRUE(answer.pending());
            // A refused name leaves the popup open and its answer pending, so it is closed here
            // before the next case builds another one.
            popup->popup->Close(true);
            Settle();
            continue;
        }
        ASSERT_FALSE(answer.pending());
        ASSERT_TRUE(answer.result().has_value());
        EXPECT_EQ(answer.result()->name, name);
        EXPECT_EQ(answer.result()->icon, 0);
    }
}

TEST_F(ProfilePopupTest, OnlyOneAvatarIsSelectedAndClosingAnswersNothing) {
    const auto popup = Instantiate(BuildTournamentEditProfilePopup, SceneRoot());
    const auto answer = popup->OpenAsync();
    Settle();
    ASSERT_GE(popup->icons.size(), 6u);
    const auto selected = [&] {
        std::vector<int> cells;
        for (const auto& icon : popup->icons) {
            if (icon->object().Get<Image>()->sprite() == LoadSprite("ui/slot_selected")) cells.push_back(icon->index);
        }
        return cells;
    };
    EXPECT_THAT(selected(), testing::ElementsAre(0));
    Tap(popup->icons[5]->button);
    // The second tap on the same avatar must leave it selected; a cell that toggled would end with
    // nothing chosen.
    Tap(popup->icons[5]->button);
    EXPECT_EQ(popup->selectedIconIndex, 5);
    EXPECT_THAT(selected(), testing::ElementsAre(5));

    popup->nameInputField->SetText("Ana Lotus");
    Back();
    Settle();
    ASSERT_FALSE(answer.pending());
    EXPECT_FALSE(answer.result().has_value());
}

TEST_F(LiveProfile, APlayerWithoutAProfileMakesOneWithTheChosenAvatar) {
    Await(CloudSave::LoadUserData());
    // Not awaited yet: the task cannot finish until the popup it opens has been answered below.
    const Task<bool> made = SocialManager::SetSocialData();
    const auto popup = Shown<TournamentEditProfilePopup>();
    ASSERT_TRUE(popup);
    Tap(popup->icons[3]->button);
    popup->nameInputField->SetText("Ana");
    Tap(popup->continueButton);
    EXPECT_TRUE(Await(made));
    const auto profile = SocialManager::userSocialData();
    ASSERT_TRUE(profile);
    EXPECT_EQ(std::tie(profile->nickname, profile->icon), std::tuple("Ana", 3));

    // Closing the popup gives up the join that asked for it.
    SocialManager::ResetData();
    // With the local profile dropped and another device ID set, the player counts as new, so the
    // popup is asked for again.
    CloudSave::SetDeviceID("someone-else");
    const Task<bool> declined = SocialManager::SetSocialData();
    Shown<TournamentEditProfilePopup>()->popup->Close(true);
    EXPECT_FALSE(Await(declined));
    EXPECT_EQ(SocialManager::status(), SocialManager::Status::NotSet);
}

}  // namespace
}  // namespace kio
