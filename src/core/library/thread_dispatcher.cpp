#include "core/library/thread_dispatcher.h"

#include "core/services/services.h"
#include "engine/base/immortal.h"
#include "engine/object/object.h"
#include "platform/threading/concurrent_queue.h"

namespace kio {
namespace {

Ref<ThreadDispatcher> instance;

ConcurrentQueue<Action>& InvokeQueue() { return Immortal<ConcurrentQueue<Action>>(); }

}  // namespace

void ThreadDispatcher::Init() { SceneRoot().AddChild("ThreadDispatcher").Add<ThreadDispatcher>(); }

void ThreadDispatcher::AddAction(Action action) { InvokeQueue().Push(std::move(action)); }

void ThreadDispatcher::OnCreate() { Services::Provide(instance, this); }

void ThreadDispatcher::Update() {
    while (const auto action = InvokeQueue().TryPop()) (*action)();
}

}  // namespace kio
