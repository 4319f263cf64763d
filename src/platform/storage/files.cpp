/*
 * Keeps the player's files under one folder and replaces them whole. Write fills a draft beside
 * the target, syncs it, renames it over the target and then syncs the folder, and that order is
 * what protects the old bytes. Allowed stands before each WriteStep, so that the one chosen with
 * FailWritesAt fails like a disk error. RemoveStaleDrafts recognises leftovers by the process
 * number that Write puts into the draft's name.
 */
#include "platform/storage/files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/assets/files.h"
#include "engine/base/immortal.h"
#include "engine/base/log.h"

namespace kio {
namespace {

namespace fs = std::filesystem;
using Files::WriteStep;

constexpr mode_t kOwnerOnly = 0600;

std::optional<WriteStep> failingStep;

std::string DefaultUserFolder() {
    // A relative XDG_DATA_HOME is passed over, since the XDG rules accept absolute paths only.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/')
        return fmt::format("{}/kio-duro", data);
    const char* home = std::getenv("HOME");
    // Without HOME the user database gives the folder, and without an entry there the current
    // folder serves.
    if (!home || !home[0]) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return fmt::format("{}/.local/share/kio-duro", home);
}

struct UserFolderState {
    std::string path = DefaultUserFolder();
};

/// The process that wrote the draft "NAME.PID.tmp", or none for another name.
std::optional<pid_t> WriterOfDraft(std::string_view name) {
    if (!name.ends_with(".tmp")) return std::nullopt;
    // "prefs.json.4711.tmp" loses its ending, and what follows the last dot gives 4711.
    // "prefs.json.tmp" leaves "json", which is no number, so it is not taken for a draft.
    name.remove_suffix(4);
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) return std::nullopt;
    pid_t pid = 0;
    const std::string_view digits = name.substr(dot + 1);
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The number must use up all the characters. Zero and negative numbers are turned down because
    // `kill` takes them for groups of processes.
    if (error != std::errc() || end != digits.data() + digits.size() || pid <= 0) return std::nullopt;
    return pid;
}

// Signal 0 sends nothing and only asks whether the process exists. EPERM means that it does, but
// belongs to another user.
bool IsRunning(pid_t pid) { return pid == getpid() || kill(pid, 0) == 0 || errno == EPERM; }

std::string FolderOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? "." : parent.string();
}

bool Allowed(WriteStep step) {
    // Sets `errno` as a real failure would, because Write puts it into its log message.
    if (step == failingStep) errno = EIO;
    return step != failingStep;
}

/// An open file. Each step answers false, with `errno` set, when it or the opening failed.
class Descriptor {
public:
    Descriptor(const std::string& path, int flags) : fd_(open(path.c_str(), flags | O_CLOEXEC, kOwnerOnly)) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() { Close(); }

    bool Write(std::string_view bytes) const {
        while (fd_ >= 0 && !bytes.empty()) {
            const ssize_t count = write(fd_, bytes.data(), bytes.size());
            // An interrupted call counts as zero bytes written and is tried again, and a short
            // write goes on with the rest.
            if (count < 0 && errno != EINTR) return false;
            bytes.remove_prefix(std::max<ssize_t>(count, 0));
        }
        return fd_ >= 0;
    }
    /// Some file systems cannot sync a folder, and say so with EINVAL.
    bool Sync() const { return fd_ >= 0 && (fsync(fd_) == 0 || errno == EINVAL); }
    // The descriptor is given up before the result is known, so the destructor never closes it a
    // second time.
    bool Close() { return fd_ >= 0 && close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The file is closed by hand to see the result, since a late write error may show only there.
// After an earlier failure the destructor closes it.
bool WriteSynced(const std::string& path, std::string_view bytes) {
    if (!Allowed(WriteStep::Open)) return false;
    Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    return Allowed(WriteStep::Write) && file.Write(bytes) && Allowed(WriteStep::Sync) && file.Sync() &&
           Allowed(WriteStep::Close) && file.Close();
}

}  // namespace

const std::string& UserFolder::Path() { return Immortal<UserFolderState>().path; }

void UserFolder::SetPath(std::string folder) { Immortal<UserFolderState>().path = std::move(folder); }

std::string UserFolder::File(std::string_view name) {
    Check(Assets::IsContained(name), "the name leads out of the user folder");
    return fmt::format("{}/{}", Path(), name);
}

bool Files::Exists(const std::string& path) { return access(path.c_str(), F_OK) == 0; }

std::optional<std::string> Files::Read(const std::string& path) { return ReadFileBytes(path); }

std::int64_t Files::Size(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    return error ? 0 : static_cast<std::int64_t>(size);
}

std::vector<std::string> Files::List(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code error;
    // An error turns the iterator into the end, so a folder that cannot be read gives an empty
    // list.
    for (fs::directory_iterator entry(folder, error); entry != fs::directory_iterator(); entry.increment(error)) {
        names.push_back(entry->path().filename());
    }
    std::ranges::sort(names);
    return names;
}

bool Files::Write(const std::string& path, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    // Named for the process, so that two copies of the game never write into one draft.
    const std::string draft = fmt::format("{}.{}.tmp", path, getpid());
    // The draft is synced before the rename, or a power cut could leave the new name on incomplete
    // bytes. Syncing the folder makes the rename itself last. If only that step fails, the answer
    // is false although the new bytes are already in place.
    if (MakeFolder(folder) && WriteSynced(draft, bytes) && Allowed(WriteStep::Rename) && Rename(draft, path) &&
        Allowed(WriteStep::SyncFolder) && Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync()) {
        return true;
    }
    // Logged before the `unlink`, which could overwrite `errno`.
    Log::Error(fmt::format("Could not write {}: {}", path, std::strerror(errno)));
    unlink(draft.c_str());
    return false;
}

bool Files::Append(const std::string& path, std::string_view bytes) {
    return MakeFolder(FolderOf(path)) && Descriptor(path, O_WRONLY | O_CREAT | O_APPEND).Write(bytes);
}

bool Files::MakeFolder(const std::string& path) {
    std::error_code error;
    fs::create_directories(path, error);
    // Passes the error on through `errno`, where Write looks for the reason.
    errno = error.value();
    return !error;
}

bool Files::Rename(const std::string& from, const std::string& to) { return rename(from.c_str(), to.c_str()) == 0; }

bool Files::Remove(const std::string& path) {
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

int Files::RemoveStaleDrafts(const std::string& folder) {
    std::vector<fs::path> stale;
    std::error_code error;
    for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const auto writer = WriterOfDraft(entry->path().filename().string());
        // Drafts are gathered first and removed after the walk, so the folders do not change under
        // the iterator. A draft whose number now belongs to another running process stays until a
        // later call.
        if (writer && entry->is_regular_file(error) && !IsRunning(*writer)) stale.push_back(entry->path());
    }
    int removed = 0;
    for (const fs::path& draft : stale) {
        if (unlink(draft.c_str()) == 0) ++removed;
    }
    if (removed > 0) Log::Info(fmt::format("Removed {} unfinished writes in {}", removed, folder));
    return removed;
}

void Files::FailWritesAt(std::optional<WriteStep> step) { failingStep = step; }

}  // namespace kio
