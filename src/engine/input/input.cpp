/*
 * Queues what a window or a test feeds in and plays it back once a frame. `Dispatch` clears the
 * per-frame flags, then applies the queue in order, which drives the gesture, raises the key and
 * text events, and sets the flags that the queries read until the next `Dispatch`. The clipboard
 * stands apart, with a state of its own.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/base/immortal.h"
#include "engine/base/log.h"
#include "engine/input/gesture.h"

namespace kio {
namespace {

// One queued input. Only the fields that its kind needs are set; the others keep their defaults.
struct Fed {
    enum Kind { kPress, kMove, kRelease, kCancel, kScroll, kKey, kText } kind;
    Vec2 position;
    Key key = Key::Back;
    std::string text;
    float notches = 0;
};

struct InputState {
    std::vector<Fed> queue;
    Gesture gesture;
    bool wentDown = false;
    bool wentUp = false;
    std::vector<Key> keys;
    Event<Key> onKey;
    Event<std::string> onText;
};

// `read` and `write` are empty until `Connect` sets them.
struct ClipboardState {
    std::string own;
    std::function<std::string()> read;
    std::function<void(const std::string&)> write;
};

InputState& State() { return Immortal<InputState>(); }

void Apply(const Fed& fed, InputState& state) {
    switch (fed.kind) {
        // The flag goes up first, so that handlers called by the press already see it.
        case Fed::kPress: state.wentDown = true; return state.gesture.Press(fed.position);
        case Fed::kMove: return state.gesture.Move(fed.position);
        case Fed::kRelease:
            // Asked before `Release` lets go, so a release without a press does not count. The
            // first operand keeps an earlier release of the same frame.
            state.wentUp = state.wentUp || state.gesture.held();
            // `Release` takes no position, so the move brings the hit and the drag up to date. A
            // quick flick fed as just a press and a release thus still becomes a drag, not a
            // click.
            state.gesture.Move(fed.position);
            return state.gesture.Release(true);
        // Unlike a release, this leaves `wentUp` alone.
        case Fed::kCancel: return state.gesture.Release(false);
        case Fed::kScroll: return state.gesture.Scroll(fed.position, fed.notches);
        case Fed::kKey: state.keys.push_back(fed.key); return state.onKey(fed.key);
        case Fed::kText: return state.onText(fed.text);
    }
}

}  // namespace

Vec2 Input::pointerPosition() { return State().gesture.position(); }
bool Input::pointerHeld() { return State().gesture.held(); }
bool Input::pointerWentDown() { return State().wentDown; }
bool Input::pointerWentUp() { return State().wentUp; }
bool Input::WentDown(Key key) { return std::count(State().keys.begin(), State().keys.end(), key) > 0; }

Event<Key>& Input::OnKey() { return State().onKey; }
Event<std::string>& Input::OnText() { return State().onText; }

void Input::Press(Vec2 position) { State().queue.push_back({Fed::kPress, position}); }
void Input::Release(Vec2 position) { State().queue.push_back({Fed::kRelease, position}); }
void Input::Scroll(Vec2 position, float notches) {
    State().queue.push_back({.kind = Fed::kScroll, .position = position, .notches = notches});
}
void Input::Cancel() { State().queue.push_back({Fed::kCancel}); }
void Input::PressKey(Key key) { State().queue.push_back({.kind = Fed::kKey, .key = key}); }
void Input::Type(std::string text) { State().queue.push_back({.kind = Fed::kText, .text = std::move(text)}); }

void Input::Move(Vec2 position) {
    // A fast mouse reports many times a frame; the last position is enough.
    auto& queue = State().queue;
    // Only a move at the end of the queue is replaced, so none is merged across a press or
    // release: move, press, move, move becomes move, press, move.
    if (!queue.empty() && queue.back().kind == Fed::kMove) queue.pop_back();
    queue.push_back({Fed::kMove, position});
}

void Input::Dispatch() {
    auto& state = State();
    state.wentDown = state.wentUp = false;
    state.keys.clear();
    // Repeats the last position so that a held finger notices objects that moved under it.
    if (state.queue.empty()) Guarded([&] { state.gesture.Move(state.gesture.position()); });
    // The queue is emptied before the loop, so input fed by a handler waits for the next
    // `Dispatch` and does not disturb this one.
    for (const Fed& fed : std::exchange(state.queue, {})) Guarded([&] { Apply(fed, state); });
}

std::string Clipboard::text() {
    const auto& state = Immortal<ClipboardState>();
    return state.read ? state.read() : state.own;
}

void Clipboard::SetText(const std::string& text) {
    auto& state = Immortal<ClipboardState>();
    // Kept even when connected, so that `text` has it to return once `Connect` is called with an
    // empty `read`.
    state.own = text;
    if (state.write) state.write(text);
}

void Clipboard::Connect(std::function<std::string()> read, std::function<void(const std::string&)> write) {
    Immortal<ClipboardState>().read = std::move(read);
    Immortal<ClipboardState>().write = std::move(write);
}

}  // namespace kio
