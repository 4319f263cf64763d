#include "engine/base/ref.h"

#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/base/type_name.h"

namespace kio {
namespace {

// A handle is alive while its slot still has its generation. Slot 0 belongs to `kForever`.
struct Slots {
    std::vector<std::uint32_t> generations{1};
    std::vector<std::uint32_t> free;
};

constinit std::uint32_t foreverOnly = 1;

}  // namespace

constinit std::uint32_t* detail::generations = &foreverOnly;

void detail::FailEmptyRef(const std::type_info& pointerType) {
    std::string name = TypeName(pointerType);
    name.pop_back();
    Fail("Used an empty " + name + ": it was never set, or its target is destroyed");
}

Tracked::Tracked() {
    auto& slots = Immortal<Slots>();
    if (slots.free.empty()) {
        slots.free.push_back(static_cast<std::uint32_t>(slots.generations.size()));
        slots.generations.push_back(1);
        detail::generations = slots.generations.data();
    }
    handle_ = {slots.free.back(), slots.generations[slots.free.back()]};
    slots.free.pop_back();
}

void Tracked::Expire() {
    if (!handle_) return;
    auto& slots = Immortal<Slots>();
    // A slot that has used up its generations is retired, so that no old handle can come back to life.
    if (++slots.generations[handle_.slot_] != UINT32_MAX) slots.free.push_back(handle_.slot_);
}

}  // namespace kio
