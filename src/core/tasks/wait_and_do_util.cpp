#include "core/tasks/wait_and_do_util.h"

namespace kio {
namespace {

Task<> Repeat(Host host, float period, Action action, WaitAndDoUtil::CancelToken token) {
    while (!token.isCancelled()) {
        co_await WaitRealTime(host, period);
        if (!token.isCancelled()) action();
    }
}

}  // namespace

Task<> WaitAndDoUtil::WaitAndDoAsync(Host mono, float waitTime, std::function<Task<>()> action) {
    co_await WaitAsync(mono, waitTime);
    co_await action();
}

WaitAndDoUtil::CancelToken WaitAndDoUtil::WaitAndDoRepeatedRealTime(Host mono, float repeatInSec, Action action) {
    const CancelToken token;
    Repeat(mono, repeatInSec, std::move(action), token);
    return token;
}

}  // namespace kio
