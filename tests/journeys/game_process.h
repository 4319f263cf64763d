#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "platform/json/json.h"

namespace kio {

/// One run of the game in a `kio-drive` of its own, so that a test knows only what the driver shows, and a restart
/// leaves nothing but files behind.
class GameProcess {
public:
    explicit GameProcess(std::vector<std::string> options);
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;
    ~GameProcess();

    /// Runs one command and answers, whether or not it succeeded.
    Json Try(const std::string& command);
    /// Runs commands, one a line, and answers the last. One that fails throws.
    Json Do(const std::string& commands);
    /// Hands over a command and leaves its answer unread, so that the game can be ended while it runs.
    void Send(const std::string& command);
    /// Answers whether the program ended well, which it does not after a sanitizer's report.
    bool Quit();
    /// Ends it at once, as a phone does to an app in the background: nothing is saved on the way out.
    void Kill();

private:
    int processId_ = 0;
    /// Commands go out, and answers come in, on this socket.
    std::FILE* channel_ = nullptr;
};

}  // namespace kio
