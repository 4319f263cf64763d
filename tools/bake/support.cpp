/*
 * Holds the file, text, hash and threading helpers of the bake, whose own failures are thrown
 * through Reject. RunAll catches the errors of its jobs on whichever thread they ran and throws
 * them again as one on the caller's.
 */
#include "bake/support.h"

#include <openssl/sha.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

#include "engine/assets/files.h"

namespace kio::bake {

std::string Read(const fs::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) Reject("cannot read {}", file.string());
    return std::move(*bytes);
}

void Write(const fs::path& file, std::string_view bytes) {
    // A missing file differs from any bytes, even from none, so an empty file still gets created.
    if (ReadFileBytes(file) == bytes) return;
    if (file.has_parent_path()) fs::create_directories(file.parent_path());
    // The thread's id keeps workers that write the same file off each other's temporary. It lies
    // in the same folder so that the rename can replace the file in one step.
    const std::string temporary = fmt::format("{}.{}.tmp", file.string(), gettid());
    if (!WriteFileBytes(temporary, bytes)) Reject("cannot write {}", file.string());
    fs::rename(temporary, file);
}

std::vector<std::string> FilesBelow(const fs::path& folder) {
    std::vector<std::string> files;
    if (!fs::is_directory(folder)) return files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) files.push_back(entry.path().lexically_relative(folder));
    }
    std::sort(files.begin(), files.end());
    return files;
}

std::string Sha256(std::string_view bytes) {
    unsigned char digest[SHA256_DIGEST_LENGTH];
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest);
    std::string hex;
    for (const unsigned byte : digest) hex += fmt::format("{:02x}", byte);
    return hex;
}

std::vector<std::string> Words(std::string_view text) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> words;
    for (std::string word; stream >> word;) words.push_back(word);
    return words;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::istringstream stream{std::string(text)};
    std::vector<std::string> pieces;
    // With a comma, "a,,b" gives three pieces, the middle one empty, but "a," gives only "a", and
    // an empty text gives none.
    for (std::string piece; std::getline(stream, piece, separator);) pieces.push_back(piece);
    return pieces;
}

void RunAll(const std::vector<std::function<void()>>& jobs) {
    std::vector<std::string> errors(jobs.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        // Each index is claimed by one thread, so the slots of errors need no lock.
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            try {
                jobs[i]();
            } catch (const std::exception& error) {
                errors[i] = error.what();
            }
        }
    };
    {
        // Leaving this block joins the workers, so errors is complete when it is read below.
        std::vector<std::jthread> workers;
        // Starts at 1 because the calling thread works too. When the core count is unknown and
        // reported as 0, that thread does every job alone.
        for (unsigned i = 1; i < std::thread::hardware_concurrency(); ++i) workers.emplace_back(work);
        work();
    }

    std::string report;
    for (const std::string& error : errors) {
        if (!error.empty()) report += (report.empty() ? "" : "\n") + error;
    }
    if (!report.empty()) Reject("{}", report);
}

}  // namespace kio::bake
