#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/task/task.h"
#include "platform/json/json.h"

namespace kio::inline Pellucor::inline Cloud {

/// The receive-only channel over which the back-end pushes named events. It never reconnects by itself, and a
/// connection that `Connect` has replaced raises nothing more.
namespace WebSocketServer {

/// Takes the `data` of a push.
using Listener = void (*)(const Json& data);

inline Event<> OnOpen;
/// With the close code; also after a failed attempt.
inline Event<int> OnClose;
inline Event<std::string> OnError;

bool isConnected();

/// Closes any earlier connection first. The outcome arrives through the three events.
void Connect(std::string deviceID);
/// Completes when the connection has ended. Messages not yet delivered are dropped.
Task<> Disconnect();

/// A listener is kept once however often it is given.
void On(const std::string& eventName, Listener listener);
void Off(const std::string& eventName, Listener listener);

/// Hands one message to the listeners of the event that it names.
void HandleMessage(const std::string& text);
/// Delivers what has arrived, in order; from the first `Connect` on it runs every frame. A bad message or a failing
/// listener affects that message only.
void DispatchMessages();
/// Drops the connection without waiting.
void OnDestroy();

}  // namespace WebSocketServer

}  // namespace kio::inline Pellucor::inline Cloud
