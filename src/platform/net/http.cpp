/*
 * Sends HTTP requests through one background thread that drives a libcurl multi handle. `Send`
 * files a promise under a new ticket on the main thread, then either reports a refusal at once or
 * queues a `Transfer` for the worker. The worker adds queued transfers, runs them and calls
 * `Finish` on those that are done. Refusals and results alike go through `Deliver`, which posts
 * back to the main thread and resolves the promise there.
 */
#include "platform/net/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <map>
#include <memory>
#include <thread>

#include "engine/base/immortal.h"
#include "engine/task/main_thread.h"
#include "engine/task/promise.h"
#include "platform/device/device.h"
#include "platform/device/version.h"
#include "platform/net/url.h"
#include "platform/text/strings.h"
#include "platform/threading/concurrent_queue.h"

namespace kio {
namespace {

constexpr double kLongestTimeoutSeconds = 24 * 3600;
// Only an upper bound: network activity, curl's own timers and `curl_multi_wakeup` end the wait
// sooner.
constexpr int kIdlePollMilliseconds = 60'000;

using Ticket = std::uint64_t;

/// Promises never leave the main thread: the worker knows a request only by its ticket.
struct Waiters {
    std::map<Ticket, Promise<HttpResponse>> byTicket;
    Ticket next = 0;
};

// Call it exactly once for a ticket that is already filed. `extract` takes the entry out, and a
// second delivery would find no promise to resolve.
void Deliver(Ticket ticket, HttpResponse response) {
    MainThread::Post([ticket, response = std::move(response)]() mutable {
        Immortal<Waiters>().byTicket.extract(ticket).mapped().Resolve(std::move(response));
    });
}

HttpResponse NoAnswer(std::string why) { return {.error = std::move(why)}; }

// A line break in a name or value would start another header line, and a zero byte would cut the
// line short. An empty value is allowed.
bool IsWellFormed(const std::pair<std::string, std::string>& header) {
    const auto& [name, value] = header;
    return !name.empty() && std::ranges::none_of(name, [](unsigned char c) { return c <= ' ' || c == ':'; }) &&
           std::ranges::none_of(value, [](char c) { return c == '\r' || c == '\n' || c == '\0'; });
}

/// One request on its way.
class Transfer {
public:
    // Runs on the caller's thread, before the worker can see the transfer. curl copies the string
    // options, so the temporary user agent may go, but it keeps bare pointers to the body, the
    // header list and this object.
    Transfer(Ticket ticket, HttpRequest request, const Url& url) : ticket_(ticket), request_(std::move(request)) {
        const double timeout = request_.timeoutSeconds > 0 ? request_.timeoutSeconds : request_.kDefaultTimeoutSeconds;
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PATH_AS_IS, 1L);
        // Without the lower bound, 0.0004 seconds would be cut to 0 milliseconds, which curl takes
        // as no limit at all.
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::clamp(timeout, 0.001, kLongestTimeoutSeconds) * 1000));
        // Keeps curl from using signals for time-outs, which do not work well with several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // A time-out does not wait for a name lookup that hangs.
        Set(CURLOPT_USERAGENT, fmt::format("KioDuro/{}", GameVersion()).c_str());
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        Set(CURLOPT_WRITEDATA, this);
        if (url.isLoopback()) Set(CURLOPT_PROXY, "");
        if (const char* certificates = std::getenv("SSL_CERT_FILE")) Set(CURLOPT_CAINFO, certificates);
        if (request_.method == HttpRequest::Method::Post) {
            // The explicit size lets the body contain zero bytes; curl would otherwise measure it
            // as a C string.
            Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.data());
        }
        SetHeaders();
    }

    // A copy would free the same handle and list twice, and curl would still write to the first
    // object.
    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // The handle goes first, because it still refers to the header list.
        curl_easy_cleanup(handle_);
        curl_slist_free_all(headers_);
    }

    CURL* handle() const { return handle_; }

    // Runs on the worker thread, once, since it moves the received body away. A 404 keeps its body
    // and gets the error "HTTP status 404"; a 302 comes back without an error.
    void Finish(CURLcode result) {
        if (result != CURLE_OK) {
            return Deliver(
                ticket_, NoAnswer(result == CURLE_WRITE_ERROR ? "The answer is too long" : curl_easy_strerror(result)));
        }
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        HttpResponse response{static_cast<int>(status), std::move(received_)};
        if (status == 0 || status >= 400) response.error = fmt::format("HTTP status {}", status);
        Deliver(ticket_, std::move(response));
    }

private:
    template <class Value>
    void Set(CURLoption option, Value value) {
        curl_easy_setopt(handle_, option, value);
    }

    void SetHeaders() {
        // To curl, "Name:" drops a header that it would add by itself, and "Name;" is one with an empty value.
        std::map<std::string, std::string> lines{{"content-type", "Content-Type:"}, {"expect", "Expect:"}};
        // Lower-case keys make names match whatever their case, so a caller's "Content-Type"
        // replaces the line that would suppress it. After X-A: 1 and then x-a with no value, only
        // "x-a;" is left.
        for (const auto& [name, value] : request_.headers) {
            lines[ToLower(name)] = name + (value.empty() ? ";" : ": " + value);
        }
        for (const auto& [name, line] : lines) headers_ = curl_slist_append(headers_, line.c_str());
        Set(CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
        auto& self = *static_cast<Transfer*>(transfer);
        // A body of exactly `maxBodyBytes` still passes. One byte more makes curl stop with
        // `CURLE_WRITE_ERROR`, which `Finish` words as an answer that is too long.
        if (self.received_.size() + count > self.request_.maxBodyBytes) return CURL_WRITEFUNC_ERROR;
        self.received_.append(bytes, count);
        return count;
    }

    PendingWork work_;
    Ticket ticket_;
    HttpRequest request_;
    std::string received_;
    CURL* handle_ = curl_easy_init();
    curl_slist* headers_ = nullptr;
};

/// The thread that drives every transfer. Whatever is unfinished at exit is dropped.
class Worker {
public:
    Worker() {
        curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_ = curl_multi_init();
        // Started last, because `Run` uses the multi handle at once.
        thread_ = std::thread(&Worker::Run, this);
    }

    ~Worker() {
        // Set before the wake-up; the other way round, the thread could look too early and sleep
        // through a whole poll. The multi handle is touched again only after the join.
        stopping_ = true;
        curl_multi_wakeup(multi_);
        thread_.join();
        for (const auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
        curl_multi_cleanup(multi_);
    }

    void Start(Ticket ticket, HttpRequest request, const Url& url) {
        waiting_.Push(std::make_unique<Transfer>(ticket, std::move(request), url));
        // Comes after the push. A wake-up sent while the worker is not polling makes its next poll
        // return at once, so the transfer is not left waiting.
        curl_multi_wakeup(multi_);
    }

private:
    void Run() {
        while (!stopping_) {
            for (auto& transfer : waiting_.TakeAll()) Add(std::move(transfer));
            int count = 0;
            curl_multi_perform(multi_, &count);
            while (const CURLMsg* message = curl_multi_info_read(multi_, &count)) {
                // Takes over ownership, so the transfer lives until the end of this pass. Its
                // handle has to leave the multi handle before that, and the message must not be
                // read after the removal.
                const auto done = running_.extract(message->easy_handle);
                done.mapped()->Finish(message->data.result);
                curl_multi_remove_handle(multi_, done.key());
            }
            curl_multi_poll(multi_, nullptr, 0, kIdlePollMilliseconds, nullptr);
        }
    }

    void Add(std::unique_ptr<Transfer> transfer) {
        CURL* handle = transfer->handle();
        // A refused transfer still has to report, or its promise would stay unresolved. It is
        // destroyed on return.
        if (curl_multi_add_handle(multi_, handle) != CURLM_OK) return transfer->Finish(CURLE_FAILED_INIT);
        running_.emplace(handle, std::move(transfer));
    }

    CURLM* multi_ = nullptr;
    ConcurrentQueue<std::unique_ptr<Transfer>> waiting_;
    std::map<CURL*, std::unique_ptr<Transfer>> running_;
    std::atomic<bool> stopping_ = false;
    std::thread thread_;
};

}  // namespace

// Belongs on the main thread, where the waiters live. The promise is filed before any branch can
// deliver to it, and the address is parsed before the request is moved away.
Task<HttpResponse> Http::Send(HttpRequest request) {
    auto& waiters = Immortal<Waiters>();
    const Ticket ticket = waiters.next++;
    const Promise<HttpResponse> promise(kForever);
    waiters.byTicket.emplace(ticket, promise);

    const std::optional<Url> url = Url::Parse(request.url);
    if (!Device::IsReachable()) {
        Deliver(ticket, NoAnswer("The device is offline"));
    } else if (!url || (url->scheme != "http" && url->scheme != "https")) {
        Deliver(ticket, NoAnswer("Not an http or https address"));
    } else if (!std::ranges::all_of(request.headers, IsWellFormed)) {
        Deliver(ticket, NoAnswer("Malformed request header"));
    } else {
        static Worker worker;
        worker.Start(ticket, std::move(request), *url);
    }
    return promise.task();
}

}  // namespace kio
