// The stand-ins for the two sign-ins and the share sheet.
#include <utility>

#include "platform/outside/share_sheet.h"
#include "platform/outside/sign_in_services.h"
#include "platform/standins/stand_in.h"
#include "platform/storage/files.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

// A scripted "userId" wins. Without one the id comes from Identifier, which mixes in the service
// name, so the two sign-ins make up different users on the same device.
std::string UserId(const StandIn& standIn) { return standIn.Scripted("userId").AsString(standIn.Identifier("user")); }

class LocalSocialSignIn final : public SocialSignIn {
public:
    void Start(Action onStarted, std::function<void(bool)> onGameShown) override {
        standIn_.Record("Start");
        onGameShown_ = std::move(onGameShown);
        // The flag and the callback wait for the scripted delay, so IsInitialized stays false
        // after Start returns. The lambda holds a plain `this`: the service must outlive its
        // pending answers.
        standIn_.Answer([=, this] {
            initialized_ = standIn_.Scripted("starts").AsBool(true);
            onStarted();
        });
    }

    bool IsInitialized() const override { return initialized_; }
    void ActivateApp() override { standIn_.Record("ActivateApp"); }

    void LogIn(const std::vector<std::string>& readPermissions,
               std::function<void(std::optional<std::string>)> onAnswer) override {
        standIn_.Record("LogIn", {{"readPermissions", Join(readPermissions, ",")}});
        // Tells the game that it is covered, as a real sign-in dialog would, and the answer
        // uncovers it before onAnswer runs. The callback is empty until Start has been called,
        // hence the test.
        if (onGameShown_) onGameShown_(false);
        standIn_.Answer([=, this] {
            if (onGameShown_) onGameShown_(true);
            // Both conditions are read when the answer comes, not when LogIn is called, so a start
            // that completes in the meantime still counts.
            const bool succeeds = initialized_ && !standIn_.Scripted("cancelled").AsBool();
            onAnswer(succeeds ? std::optional(UserId(standIn_)) : std::nullopt);
        });
    }

private:
    StandIn standIn_{"socialSignIn"};
    std::function<void(bool)> onGameShown_;
    bool initialized_ = false;
};

class LocalDeviceSignIn final : public DeviceSignIn {
public:
    bool IsSupported() const override { return standIn_.Scripted("supported").AsBool(true); }

    void SetCredentialsRevokedCallback(Action onRevoked) override {
        standIn_.Record("SetCredentialsRevokedCallback");
        if (standIn_.Scripted("revoked").AsBool()) Queue(std::move(onRevoked));
    }

    void LogIn(std::function<void(std::optional<std::string>)> onSuccess, std::function<void(Error)> onError) override {
        standIn_.Record("LogIn");
        // A scripted error takes the place of the success. Text that names no member of Error
        // arrives as Unknown.
        if (const auto error = standIn_.Error("error")) {
            return Queue(std::bind(onError, ParseEnum<Error>(*error).value_or(Error::Unknown)));
        }
        Queue(std::bind(onSuccess, UserId(standIn_)));
    }

    void Pump() override {
        // The list is emptied before the first answer runs, so an answer may call Pump or LogIn
        // again without disturbing this loop or being delivered twice.
        for (const Action& answer : std::exchange(answers_, {})) answer();
    }

private:
    // An answer passes two gates: the scripted delay, which puts it on the list, and then the next
    // Pump, which delivers it. Without calls to Pump nothing arrives.
    void Queue(Action answer) {
        standIn_.Answer([=, this] { answers_.push_back(answer); });
    }

    StandIn standIn_{"deviceSignIn"};
    std::vector<Action> answers_;
};

class LocalShareSheet final : public ShareSheet {
public:
    void Share(const Content& content, std::function<void(Result, std::string)> onAnswer) override {
        standIn_.Record("Share", {{"subject", content.subject},
                                  {"message", content.message},
                                  {"link", content.link},
                                  {"file", content.fileName}});
        auto result = ParseEnum<Result>(standIn_.Scripted("result").AsString()).value_or(Result::Shared);
        // The file is written at once and only the answer is delayed. A scripted result other than
        // Shared writes nothing, and a failed write turns Shared into NotShared.
        if (result == Result::Shared &&
            !Files::Write(UserFolder::File("shared/" + content.fileName), content.fileBytes)) {
            result = Result::NotShared;
        }
        standIn_.Answer(std::bind(onAnswer, result, result == Result::Shared ? "user folder" : ""));
    }

private:
    StandIn standIn_{"share"};
};

}  // namespace

std::unique_ptr<SocialSignIn> SocialSignIn::MakeStandIn() { return std::make_unique<LocalSocialSignIn>(); }
std::unique_ptr<DeviceSignIn> DeviceSignIn::MakeStandIn() { return std::make_unique<LocalDeviceSignIn>(); }
std::unique_ptr<ShareSheet> ShareSheet::MakeStandIn() { return std::make_unique<LocalShareSheet>(); }

}  // namespace kio
