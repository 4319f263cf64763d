/*
 * Keeps one socket logged in and owns the current chat record. `Connect` opens the socket, the
 * push with the socket id starts `LogIn`, and its outcome settles the promise that the waiting
 * callers share. A lost connection keeps the chat and is retried by a timer. Since a login spans
 * several waits, `connection` is compared after them, so that one whose socket is gone changes
 * nothing of the next.
 */
#include "cloud/teams/teams_manager.h"

#include <utility>

#include "cloud/cloudsave/cloud_save.h"
#include "cloud/social/social_manager.h"
#include "cloud/teams/team_session.h"
#include "cloud/transport/web_socket_server.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/listeners.h"
#include "data/user/user.h"
#include "engine/task/promise.h"
#include "engine/task/wait.h"

namespace kio::inline Pellucor::inline Cloud::inline Teams {

namespace TeamsManager {
namespace {

/// How long the socket may take to open and to bring its id.
constexpr float kSocketIdTimeoutSeconds = 15;

std::shared_ptr<MyTeamChatData> currentChat;
Promise<bool> connectPromise;
Routine socketIdTimeout;
bool isInitialized = false;
bool isReady = false;
/// Changes whenever a connection is lost or begun, so that a login can tell that its own is gone.
unsigned connection = 0;

// The record is in place before the event, so listeners that ask for it get the new one.
void SetChat(std::shared_ptr<MyTeamChatData> chat) {
    currentChat = std::move(chat);
    OnTeamChatDataChanged();
}

bool HasProfile() { return SocialManager::status() == SocialManager::Status::Set; }

// The promise is taken out before it is resolved, so a caller that wakes and connects again starts
// a fresh attempt.
void CompleteConnect(bool connected) { std::exchange(connectPromise, {}).Resolve(connected); }

void ForgetConnection() {
    ++connection;
    isReady = false;
    socketIdTimeout.Stop();
}

/// A socket left open without a login would never be retried.
void GiveUp() {
    // Comes first, so that a login still under way finds its number outdated.
    ForgetConnection();
    WebSocketServer::Disconnect();
    CompleteConnect(false);
}

void OnError() { CompleteConnect(false); }

void OnClose() {
    ForgetConnection();
    CompleteConnect(false);
    OnConnectionChanged();
}

// Ticks do not pile up attempts: during one, `Connect` either shares its promise or returns at
// once because the socket is open.
void Reconnect() {
    if (state() == State::NotConnected && !TeamSession::isKicked) Connect();
}

void SetTeamCountryInternal() {
    const auto profile = SocialManager::userSocialData();
    // The role has to be tested first: `myRole()` gives `Leader` only when there is a chat, which
    // is what allows `currentChat` to be dereferenced.
    if (myRole() == TeamMemberRole::Leader && !currentChat->country && profile && profile->country) {
        SetTeamCountry(*profile->country);
    }
}

// `own` is the number of the connection that began the login. If it began as 4 and the socket
// closes during a wait, the number is 5 and the steps end there.
Task<bool> RunLoginSteps(unsigned own) {
    if (!co_await SocialManager::Get() || own != connection) co_return false;
    if (!CloudSave::doesDataExistOnServer()) co_await User::SaveUserCloud();
    if (own != connection || !co_await TeamSession::Login() || own != connection) co_return false;

    const auto profile = SocialManager::userSocialData();
    if (profile && profile->teamData.teamID) {
        if (!co_await GetMyTeamChat(*profile->teamData.teamID)) co_return false;
        SetTeamCountryInternal();
    } else if (currentChat) {
        // A chat kept through a lost connection goes if the profile has no team any more.
        SetChat(nullptr);
    }
    co_return true;
}

Task<> LogIn() {
    const unsigned own = connection;
    const bool loggedIn = co_await RunLoginSteps(own);
    // An outdated login must not settle the promise, which may belong to a newer attempt.
    if (own != connection) co_return;
    if (!loggedIn) co_return GiveUp();

    TeamSession::isKicked = false;
    // Set before the callers and listeners are told, so that `state()` already reports the team to
    // them.
    isReady = true;
    CompleteConnect(true);
    OnConnectionChanged();
}

void OnSocketId(const Json& data) {
    std::string id = data["socketID"].AsString();
    // An empty id leaves the timeout running, so the attempt still ends.
    if (id.empty()) return;
    socketIdTimeout.Stop();
    TeamSession::socketID = std::move(id);
    LogIn();
}

void Init() {
    if (std::exchange(isInitialized, true)) return;
    WebSocketServer::On("provide_socket_id", OnSocketId);
    TeamSession::RegisterPushHandlers();
    Utils::AddListenerSingle(WebSocketServer::OnError, kForever, OnError);
    Utils::AddListenerSingle(WebSocketServer::OnClose, kForever, OnClose);
    Utils::AddListenerSingle(Services::timer->TenSeconds, kForever, Reconnect);
}

}  // namespace

// The order matters: the last line dereferences the profile, which `HasProfile` has vouched for by
// then. The unlock level itself is still locked: if it were 20, teams would open at 21.
State state() {
    const User& user = User::cur();
    if (user.level() <= rules.unlockAfterLevel) return State::Locked;
    if (!user.didShowTeamsTutorial || !HasProfile()) return State::Unlocked;
    if (!WebSocketServer::isConnected() || !isReady) return State::NotConnected;
    return SocialManager::userSocialData()->teamData.teamID ? State::HasTeam : State::NoTeam;
}

// `Member` is also the answer without a chat, without a device id or for a player not in the
// record, so it does not prove membership.
TeamMemberRole myRole() {
    const MyTeamChatMember* me = currentChat && deviceID() ? currentChat->FindMember(*deviceID()) : nullptr;
    return me ? me->role : TeamMemberRole::Member;
}

const std::optional<std::string>& deviceID() { return TeamSession::deviceID; }

std::shared_ptr<MyTeamChatData> CurrentTeamChatData() { return currentChat; }

void ShowOffline(std::shared_ptr<MyTeamChatData> chat, std::string id) {
    TeamSession::deviceID = std::move(id);
    SetChat(std::move(chat));
}

Task<bool> Connect() {
    if (WebSocketServer::isConnected()) return Completed(true);
    if (connectPromise.pending()) return connectPromise.task();

    connectPromise = Promise<bool>(kForever);
    // The handlers are registered before the socket opens, so that the push with the socket id
    // finds its listener.
    Init();
    // Stops the timeout of an earlier attempt before the next line starts a new one.
    ForgetConnection();
    socketIdTimeout = After(kNoHost, kSocketIdTimeoutSeconds, GiveUp);
    TeamSession::deviceID = CloudSave::GetDeviceID();
    WebSocketServer::Connect(*TeamSession::deviceID);
    return connectPromise.task();
}

// Clearing the device id also makes `Post` discard answers still on their way. The team id in the
// profile stays, because `SetChat` is called directly and not through `EnterTeam`.
Task<> Reset() {
    isInitialized = false;
    TeamSession::isKicked = false;
    TeamSession::deviceID.reset();
    TeamSession::socketID.reset();
    ForgetConnection();
    SetChat(nullptr);
    const Task<> closed = WebSocketServer::Disconnect();
    CompleteConnect(false);
    return closed;
}

}  // namespace TeamsManager

// The profile is written first: `chat` is moved from below, and listeners of the change may
// already ask for `state()`.
void TeamSession::EnterTeam(std::shared_ptr<MyTeamChatData> chat) {
    if (const auto profile = SocialManager::userSocialData()) {
        profile->teamData.teamID = chat ? std::optional(chat->teamID) : std::nullopt;
    }
    TeamsManager::SetChat(std::move(chat));
}

}  // namespace kio::inline Pellucor::inline Cloud::inline Teams
