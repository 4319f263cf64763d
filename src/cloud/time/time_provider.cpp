/*
 * Asks the back-end for its time with a single request; a failed call and a body without a
 * readable `now` both end as none.
 */
#include "cloud/time/time_provider.h"

#include "cloud/transport/answers.h"

namespace kio::inline Pellucor::inline Cloud {
namespace {

struct GetNowResponse {
    DateTime now;

    void Fields(JsonFields& f) { f.Required("now", now); }
};

}  // namespace

Task<std::optional<DateTime>> TimeProvider::GetNow() {
    const auto answer = RecordOf<GetNowResponse>(co_await config().Get("now"));
    co_return answer ? std::optional(answer->now) : std::nullopt;
}

}  // namespace kio::inline Pellucor::inline Cloud
