/*
 * Holds the one push connection and the listeners by event name. `Connect` hooks up the dispatch
 * and the teardown, then `Replace` retires the old socket, waits for its end and opens the new
 * one. Messages that the dispatch delivers run through `HandleMessage` to the listeners of their
 * event. Those listeners are kept apart from the socket, so they outlive a reconnect.
 */
#include "cloud/transport/web_socket_server.h"

#include <map>
#include <memory>
#include <utility>

#include "cloud/config/cloud_config.h"
#include "core/log/jvx_debug.h"
#include "core/services/services.h"
#include "core/time/timer_manager.h"
#include "core/utils/listeners.h"
#include "engine/base/log.h"
#include "platform/json/json_fields.h"
#include "platform/net/web_socket.h"
#include "platform/text/strings.h"

namespace kio::inline Pellucor::inline Cloud {

namespace WebSocketServer {
namespace {

struct WebSocketPacket {
    std::string event;
    Json data;

    // Only `event` is required; a push without `data` still reaches its listeners.
    void Fields(JsonFields& f) {
        f.Required("event", event);
        f("data", data);
    }
};

std::shared_ptr<WebSocket> webSocket;
std::map<std::string, Event<Json>> eventListeners;
/// Counts the calls that make a `Connect` pointless while it still waits for the previous connection to end.
unsigned changes = 0;

void HandleOpen() {
    Log::Info("Connection open!");
    OnOpen();
}

void HandleError(const std::string& error) {
    Log::Info("Error! " + error);
    OnError(error);
}

void HandleClose(int code) {
    Log::Info("Connection closed!");
    OnClose(code);
}

/// Takes the connection out of use: it raises nothing more.
std::shared_ptr<WebSocket> Retire() {
    // Counted even with no socket at hand, because a `Replace` may be waiting while `webSocket` is
    // already empty.
    ++changes;
    if (webSocket) {
        webSocket->onOpen.Clear();
        webSocket->onError.Clear();
        webSocket->onClose.Clear();
        webSocket->onMessage.Clear();
    }
    return std::exchange(webSocket, nullptr);
}

// Takes the pointer by value, so the socket lives until its close has finished, whatever
// `webSocket` holds by then.
Task<> Close(std::shared_ptr<WebSocket> socket) {
    if (socket) co_await socket->Close();
}

Task<> Replace(std::string address) {
    auto previous = Retire();
    // Read after `Retire`, which raises the counter itself. With a connection open and the counter
    // at 0, a first call reads 1 and waits; a second makes it 2, so the first finds 1 != 2 on
    // resuming and opens nothing.
    const unsigned change = changes;
    co_await Close(std::move(previous));
    if (change != changes) co_return;

    webSocket = std::make_shared<WebSocket>(std::move(address));
    // The handlers go on before `Connect`, so that no early event is missed.
    webSocket->onOpen.Add(kForever, HandleOpen);
    webSocket->onError.Add(kForever, HandleError);
    webSocket->onClose.Add(kForever, HandleClose);
    webSocket->onMessage.Add(kForever, HandleMessage);
    webSocket->Connect();
}

}  // namespace

bool isConnected() { return webSocket && webSocket->state() == WebSocket::State::Open; }

void Connect(std::string deviceID) {
    Utils::AddListenerSingle(TimerManager::OneTickStatic, kForever, DispatchMessages);
    if (Services::timer) Utils::AddListenerSingle(Services::timer->Destroyed, kForever, OnDestroy);
    Replace(WebSocketServerConfig::Instance().serverURI() + "?deviceID=" + PercentEncode(deviceID));
}

Task<> Disconnect() {
    // Makes a `Replace` that is still waiting give up instead of connecting after the disconnect.
    // The handlers stay on, unlike in `Retire`, so `OnClose` can still be raised.
    ++changes;
    return Close(webSocket);
}

void On(const std::string& eventName, Listener listener) {
    Utils::AddListenerSingle(eventListeners[eventName], kForever, listener);
}

void Off(const std::string& eventName, Listener listener) {
    // Looked up with `find`, since `[]` would add an empty entry for an unknown name.
    const auto listeners = eventListeners.find(eventName);
    if (listeners != eventListeners.end()) listeners->second.Remove(kForever, listener);
}

void HandleMessage(const std::string& text) {
    Log::Info("OnMessage!");
    const auto packet = TryFromJsonText<WebSocketPacket>(text, JsonMode::Strict);
    if (!packet) return Log::Warning("Dropped a push that names no event");
    JVXDebug::LogFormat("Event:{0},Data:{1}", packet->event, packet->data);
    const auto listeners = eventListeners.find(packet->event);
    if (listeners != eventListeners.end()) listeners->second(packet->data);
}

void DispatchMessages() {
    if (webSocket) webSocket->DispatchMessages();
}

// Ignoring the returned pointer releases the socket, unless a pending `Close` still shares it.
void OnDestroy() { Retire(); }

}  // namespace WebSocketServer

}  // namespace kio::inline Pellucor::inline Cloud
