/*
 * Checks an address, then passes it to the replacement opener if one is set, or else to xdg-open
 * in a child process. True means that the address was handed over, not that anything opened.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "platform/device/device.h"
#include "platform/text/strings.h"

namespace kio {
namespace {

struct Replacement {
    std::function<void(const std::string&)> opener;
};

/// Anything else could be taken for a file to run, or for an option.
bool IsSafeAddress(std::string_view url) {
    const std::string lower = ToLower(url);
    // As unsigned, the bytes of UTF-8 letters lie above the space instead of being negative and
    // counting as control characters.
    return (lower.starts_with("http://") || lower.starts_with("https://") || lower.starts_with("mailto:") ||
            lower.starts_with("market://")) &&
           std::ranges::none_of(url, [](unsigned char c) { return c < ' '; });
}

bool OpenOnDesktop(std::string url) {
    std::string program = "xdg-open";
    // The argument list needs writable texts and a null at its end.
    char* const arguments[] = {program.data(), url.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
        Log::Warning("Could not open a link: xdg-open is not installed");
        return false;
    }
    // Waiting reaps the child, which would otherwise stay a zombie; the detached thread keeps the
    // caller from blocking.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace

bool Device::OpenUrl(std::string_view url) {
    if (!IsSafeAddress(url)) {
        Log::Warning("Refused to open a link that is not a web, mail or store address");
        return false;
    }
    // A copy, so an opener may call `SetUrlOpener` while it runs.
    const auto opener = Immortal<Replacement>().opener;
    if (!opener) return OpenOnDesktop(std::string(url));
    opener(std::string(url));
    return true;
}

void Device::SetUrlOpener(std::function<void(const std::string&)> opener) {
    Immortal<Replacement>().opener = std::move(opener);
}

}  // namespace kio
