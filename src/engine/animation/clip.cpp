/*
 * Builds a clip from tracks and timed cues, and applies its pose to an object. A track holds a
 * curve for a channel, a gradient for a colour, or a curve with a setter to call, and `Find` tells
 * these apart by what is filled in. `Sample` goes through them in the order they were added, so a
 * later track wins over an earlier one on the same property.
 */
#include "engine/animation/clip.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/canvas/drawable.h"
#include "engine/canvas/groups.h"
#include "engine/object/object.h"

namespace kio {
namespace {

void SetAlpha(Object& object, float alpha) {
    if (const auto group = object.Get<CanvasGroup>()) {
        group->alpha = alpha;
    } else if (const auto drawable = object.Get<Drawable>()) {
        drawable->SetAlpha(alpha);
    }
}

void Write(Object& object, Channel channel, float value) {
    switch (channel) {
        case Channel::X: return object.SetAnchoredX(value);
        case Channel::Y: return object.SetAnchoredY(value);
        case Channel::Scale: return object.SetLocalScale(value);
        case Channel::ScaleX: return object.SetLocalScale({value, object.localScale().y});
        case Channel::ScaleY: return object.SetLocalScale({object.localScale().x, value});
        case Channel::Rotation: return object.SetLocalRotation(value);
        case Channel::Width: return object.SetSizeDelta({value, object.sizeDelta().y});
        case Channel::Height: return object.SetSizeDelta({object.sizeDelta().x, value});
        case Channel::Alpha: return SetAlpha(object, value);
        case Channel::Active: return object.SetActive(value >= 0.5f);
    }
}

}  // namespace

Clip::Track* Clip::Find(std::string_view path, Channel channel) {
    for (Track& track : tracks_) {
        // Setter and tint tracks keep the default channel X, and a setter's path is empty. Without
        // this test, animating X of the path "" could replace the curve of a `Drive`.
        const bool keyed = !track.setter && track.colors.stops().empty();
        if (keyed && track.channel == channel && track.path == path) return &track;
    }
    return nullptr;
}

Clip& Clip::Animate(std::string path, Channel channel, Curve curve) {
    Track* track = Find(path, channel);
    if (!track) track = &tracks_.emplace_back(Track{std::move(path), channel});
    track->curve = std::move(curve);
    return *this;
}

Clip& Clip::Tint(std::string path, Gradient colors) {
    // A track without stops would pass for a keyed one in `Find`.
    if (colors.stops().empty()) return *this;
    // `length` looks only at curves, so the last stop has to be counted here, before `colors` is
    // moved away.
    Lasting(colors.stops().back().time);
    tracks_.push_back({.path = std::move(path), .colors = std::move(colors)});
    return *this;
}

Clip& Clip::AddCue(Cue cue) {
    Lasting(cue.time);
    // The new cue goes behind those of the same time, so equal ones are raised in the order added.
    // The animator relies on the rising order to find its next cue.
    const auto later =
        std::find_if(cues_.begin(), cues_.end(), [&](const Cue& other) { return other.time > cue.time; });
    cues_.insert(later, std::move(cue));
    return *this;
}

Clip& Clip::Loop() {
    looping_ = true;
    return *this;
}

Clip& Clip::Then(std::string state) {
    next_ = std::move(state);
    return *this;
}

Clip& Clip::Lasting(float seconds) {
    minLength_ = std::max(minLength_, seconds);
    return *this;
}

float Clip::length() const {
    float length = minLength_;
    for (const Track& track : tracks_) length = std::max(length, track.curve.endTime());
    return length;
}

Curve& Clip::curve(std::string_view path, Channel channel) {
    Track* track = Find(path, channel);
    Check(track != nullptr, "Asked for a curve that the clip does not have");
    // The answer points into `tracks_`, so it is good only until another track is added.
    return track->curve;
}

void Clip::Sample(Object& root, float time) const {
    for (const Track& track : tracks_) {
        if (track.setter) {
            track.setter(track.curve.Evaluate(time));
        } else if (const Ref<Object> object = track.path.empty() ? Ref<Object>(root) : root.Find(track.path)) {
            // A tint track has an empty curve, which would evaluate to 0 and move the object.
            if (!track.curve.empty()) Write(*object, track.channel, track.curve.Evaluate(time));
            if (track.colors.stops().empty()) continue;
            if (const auto drawable = object->Get<Drawable>()) drawable->SetColor(track.colors.Evaluate(time));
        }
    }
}

}  // namespace kio
