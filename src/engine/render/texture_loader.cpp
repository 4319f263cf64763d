#include "engine/render/texture_loader.h"

#include <algorithm>
#include <chrono>
#include <future>
#include <optional>
#include <vector>

#include "engine/assets/files.h"
#include "engine/assets/pictures.h"
#include "engine/base/log.h"
#include "engine/graphics/file_texture.h"

namespace kio::TextureLoader {
namespace {

/// The most pixels that decodes may hold, from their start until their page is uploaded: what a frame waits for may
/// take one whole page of the largest size (2048 x 2048) or four halved, what is decoded ahead of its use half that.
/// A page larger than the bound is decoded alone.
constexpr std::size_t kMostBytesHeld = 16 << 20;
constexpr std::size_t kMostBytesHeldAhead = kMostBytesHeld / 2;
/// A page is uploaded only once it is drawn. One that nothing draws for this many frames after its pixels are ready,
/// such as a page of what a hidden screen holds, is let go, and read again when it is drawn: a second, so that a
/// screen on its way in finds its pages ready.
constexpr int kFramesReadyUndrawn = 60;
/// The fewest texels to a screen pixel that halving may leave.
constexpr float kLeastSharpness = 0.75f;

struct Job {
    std::weak_ptr<const Texture> texture;
    /// Valid once decoding has begun.
    std::future<std::optional<Bitmap>> decoded;
    bool halved = false;
    /// Of its pixels once decoded; valid with `decoded`.
    std::size_t bytes = 0;
    /// Something is drawn with it.
    bool requested = false;
    /// Frames since it was decoded, or since something last asked to draw with it.
    int framesUndrawn = 0;
};

struct Loader {
    std::vector<Job> jobs;
    float pixelsPerUnit = 1;
    std::chrono::duration<double, std::milli> taken{};
};

/// Destroyed at exit, which waits for the decodes under way.
Loader& TheLoader() {
    static Loader loader;
    return loader;
}

/// Runs on any thread. A halved page is never whole in memory.
std::optional<Bitmap> Decode(const std::string& file, int width, int height, bool halved) {
    const auto bytes = ReadFileBytes(file);
    if (!bytes) return std::nullopt;
    if (halved) {
        auto picture = DecodeHalvedPicture(*bytes);
        if (!picture || picture->wholeWidth != width || picture->wholeHeight != height) return std::nullopt;
        return std::move(picture->half);
    }
    auto bitmap = DecodePicture(*bytes);
    if (!bitmap || bitmap->width != width || bitmap->height != height) return std::nullopt;
    return bitmap;
}

bool IsDecoding(const Job& job) {
    return job.decoded.valid() && job.decoded.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

bool IsDecoded(const Job& job) { return job.decoded.valid() && !IsDecoding(job); }

/// Decoding, or decoded and waiting to be uploaded.
bool HoldsPage(const Job& job) { return job.decoded.valid(); }

std::size_t DecodedBytes(const FileTexture& page, bool halved) {
    const std::size_t bytes = 4ul * page.width * page.height;
    return halved ? bytes / 4 : bytes;
}

std::size_t BytesHeld(const std::vector<Job>& jobs) {
    std::size_t held = 0;
    for (const Job& job : jobs) held += HoldsPage(job) ? job.bytes : 0;
    return held;
}

void Start(Job& job, const FileTexture& page) {
    job.halved = IsHalved(page);
    job.bytes = DecodedBytes(page, job.halved);
    job.decoded = std::async(std::launch::async, Decode, page.file, page.width, page.height, job.halved);
}

std::optional<Bitmap> TakeFromFile(const FileTexture& texture) {
    const bool halved = IsHalved(texture);
    for (Job& job : TheLoader().jobs) {
        if (job.texture.lock().get() != &texture) continue;
        job.texture.reset();
        if (job.decoded.valid() && job.halved == halved) return job.decoded.get();
    }
    return Decode(texture.file, texture.width, texture.height, halved);
}

/// Starts what is queued as far as the limit allows, what a frame is waiting for first.
void StartQueued() {
    std::vector<Job>& jobs = TheLoader().jobs;
    std::size_t held = BytesHeld(jobs);
    for (const bool requested : {true, false}) {
        for (Job& job : jobs) {
            if (job.requested != requested || job.decoded.valid()) continue;
            const TexturePtr texture = job.texture.lock();
            const auto* page = dynamic_cast<const FileTexture*>(texture.get());
            if (!page) continue;
            // In the order they were asked for: a large page is not put off by smaller ones behind it.
            const std::size_t bytes = DecodedBytes(*page, IsHalved(*page));
            if (held > 0 && held + bytes > (requested ? kMostBytesHeld : kMostBytesHeldAhead)) break;
            Start(job, *page);
            held += bytes;
        }
    }
}

void DropNeedlessJobs() {
    std::erase_if(TheLoader().jobs, [](const Job& job) { return job.texture.expired() && !IsDecoding(job); });
}

}  // namespace

void SetScreenScale(float pixelsPerUnit) { TheLoader().pixelsPerUnit = pixelsPerUnit; }

bool IsHalved(const Texture& texture) {
    const auto* page = dynamic_cast<const FileTexture*>(&texture);
    return page && page->width % 2 == 0 && page->height % 2 == 0 &&
           page->texelsPerUnit / 2 >= kLeastSharpness * TheLoader().pixelsPerUnit;
}

void Enqueue(const TexturePtr& texture) {
    DropNeedlessJobs();
    std::vector<Job>& jobs = TheLoader().jobs;
    const auto isQueued = [&](const Job& job) { return job.texture.lock() == texture; };
    if (!texture->uploaded && std::ranges::none_of(jobs, isQueued)) jobs.push_back({texture});
}

void Advance() {
    DropNeedlessJobs();
    std::vector<Job>& jobs = TheLoader().jobs;
    // Decoded for a screen of another size, which `Take` would decode again. One still to come is decoded again; one
    // that the device has is let go, since whoever draws it asks again if it is still out of date.
    for (Job& job : jobs) {
        const TexturePtr texture = job.texture.lock();
        if (!texture || !IsDecoded(job) || job.halved == IsHalved(*texture)) continue;
        job.decoded = {};
        if (texture->uploaded) job.texture.reset();
    }
    for (Job& job : jobs) {
        if (IsDecoded(job) && ++job.framesUndrawn > kFramesReadyUndrawn) job.decoded = {}, job.texture.reset();
    }
    DropNeedlessJobs();
    StartQueued();
}

bool IsDecoded(const Texture& texture) {
    return std::ranges::any_of(TheLoader().jobs, [&](const Job& job) {
        return job.texture.lock().get() == &texture && IsDecoded(job) && job.halved == IsHalved(texture);
    });
}

bool Request(const Texture& texture) {
    const auto* page = dynamic_cast<const FileTexture*>(&texture);
    if (!page) return true;
    std::vector<Job>& jobs = TheLoader().jobs;
    auto job = std::ranges::find_if(jobs, [&](const Job& queued) { return queued.texture.lock().get() == page; });
    if (job == jobs.end()) job = jobs.insert(jobs.end(), {texture.weak_from_this()});
    job->requested = true;
    job->framesUndrawn = 0;
    // One under way finishes first, even at the wrong size: abandoning it would wait for it all the same.
    if (IsDecoding(*job)) return false;
    if (job->decoded.valid() && job->halved == IsHalved(*page)) return true;
    job->decoded = {};
    StartQueued();
    return false;
}

void HurryRequested() {
    for (Job& job : TheLoader().jobs) {
        if (!job.requested || job.decoded.valid()) continue;
        const TexturePtr texture = job.texture.lock();
        if (const auto* page = dynamic_cast<const FileTexture*>(texture.get())) Start(job, *page);
    }
}

void AwaitRequested() {
    for (Job& job : TheLoader().jobs) {
        if (job.requested && IsDecoding(job)) job.decoded.wait();
    }
}

std::shared_ptr<const Bitmap> Take(const Texture& texture) {
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<const Bitmap> bitmap;
    if (const auto* page = dynamic_cast<const FileTexture*>(&texture)) {
        if (auto decoded = TakeFromFile(*page)) bitmap = std::make_shared<Bitmap>(std::move(*decoded));
    }
    // A file that cannot be read comes here too, so that its texture says why.
    if (!bitmap) Guarded([&] { bitmap = texture.Pixels(); });
    if (!bitmap || bitmap->pixels.empty()) bitmap = std::make_shared<Bitmap>(Bitmap{1, 1, 4, {0, 0, 0, 0}});
    TheLoader().taken += std::chrono::steady_clock::now() - start;
    return bitmap;
}

double millisecondsTaken() { return TheLoader().taken.count(); }

std::size_t bytesHeld() { return BytesHeld(TheLoader().jobs); }

}  // namespace kio::TextureLoader
