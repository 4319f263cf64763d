// The tween of one property. Game code includes tweens.h instead.
#pragma once

#include <utility>

#include "engine/tween/tween_state.h"

namespace kio::detail {

inline float Magnitude(float value) { return std::abs(value); }
inline float Magnitude(Vec3 value) { return value.Length(); }
// Alpha counts as a fourth component, so a pure fade has a length too.
inline float Magnitude(Color value) { return std::hypot(Vec3(value.r, value.g, value.b).Length(), value.a); }

template <class T>
class PropertyTween : public TweenState {
public:
    PropertyTween(Owner owner, std::function<T()> get, std::function<void(T)> set, T to, float seconds)
        : TweenState(owner, seconds), get_(std::move(get)), set_(std::move(set)), end_(to) {}

    // Letting go of the functions also frees whatever they captured.
    void Release() override {
        TweenState::Release();
        get_ = nullptr;
        set_ = nullptr;
    }

protected:
    /// The end to head for, where several values mean the same.
    virtual T Aim(T /*start*/, T end) const { return end; }

    // Rewrites `end_`, so it must run only once. From 10 with a relative end of 5 it heads for 15,
    // and with `from` it runs from 15 to 10, as the swap comes last. A relative end bypasses
    // `Aim`.
    float Begin() override {
        start_ = get_();
        end_ = relative ? start_ + end_ : Aim(start_, end_);
        if (from) std::swap(start_, end_);
        return Magnitude(end_ - start_);
    }

    // The end is set as it is, free of rounding from `Lerp`.
    void Show(float progress, bool) override { set_(progress == 1 ? end_ : Lerp(start_, end_, progress)); }

    std::function<T()> get_;
    std::function<void(T)> set_;

private:
    T start_{};
    T end_;
};

}  // namespace kio::detail
