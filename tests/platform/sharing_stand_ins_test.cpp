#include "platform/outside/share_sheet.h"
#include "platform/outside/sign_in_services.h"
#include "support/engine_test.h"
#include "support/stand_ins.h"
#include "support/temp_user_folder.h"

namespace kio {
namespace {

using testing::ElementsAre;
using UserId = std::optional<std::string>;

class SharingStandInsTest : public EngineTest {
protected:
    TempUserFolder userFolder;
    std::vector<UserId> answers;
    const std::function<void(UserId)> note = [this](UserId id) { answers.push_back(std::move(id)); };
};

TEST_F(SharingStandInsTest, TheSocialSignInAnswersLaterAsScripted) {
    SocialSignIn::Get().Start([] {}, {});
    for (const char* script : {R"({"socialSignIn": {"userId": "ann"}})", R"({"socialSignIn": {"cancelled": true}})"}) {
        ScriptStandIns(script);
        const std::size_t before = answers.size();
        SocialSignIn::Get().LogIn({"public_profile"}, note);
        // The answer must not arrive inside LogIn itself, so callers can finish their own work
        // first.
        EXPECT_EQ(answers.size(), before);
        StepFor(0.1);
    }
    EXPECT_THAT(answers, ElementsAre("ann", std::nullopt));
}

TEST_F(SharingStandInsTest, TheDeviceSignInAnswersInsideItsPumpWithAStableId) {
    DeviceSignIn::Get().LogIn(note, {});
    DeviceSignIn::Get().LogIn(note, {});
    StepFor(0.1);
    // Stepping time alone delivers nothing here. Both waiting requests are answered by the one
    // Pump below.
    EXPECT_TRUE(answers.empty());
    DeviceSignIn::Get().Pump();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0].value(), answers[1].value());
}

TEST_F(SharingStandInsTest, ASharedFileLandsInTheUserFolderOrIsNotShared) {
    std::vector<ShareSheet::Result> results;
    for (const bool diskFails : {false, true}) {
        // On the second round the disk write fails, which must be reported as NotShared and logged
        // once, while the file from the first round keeps its content.
        if (diskFails) Files::FailWritesAt(Files::WriteStep::Write);
        ShareSheet::Get().Share({.fileName = "ss.jpg", .fileBytes = "picture"},
                                [&](ShareSheet::Result result, const std::string&) { results.push_back(result); });
        StepFor(0.1);
    }
    EXPECT_THAT(results, ElementsAre(ShareSheet::Result::Shared, ShareSheet::Result::NotShared));
    EXPECT_EQ(Files::Read(UserFolder::File("shared/ss.jpg")), "picture");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

}  // namespace
}  // namespace kio
