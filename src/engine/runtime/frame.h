#pragma once

#include "engine/base/event.h"

namespace kio {

/// The game always steps at this rate, whatever the display's: some motion is counted in frames.
inline constexpr double kFrameSeconds = 1.0 / 60;

/// Runs one frame: posted actions, scene load, input, updates, timed routines, tweens, late updates, `draw`,
/// end-of-frame routines, destruction. `realSeconds` is the real time since the last one.
void StepFrame(double realSeconds = kFrameSeconds, const Action& draw = {});

/// Waits for the outside work in flight and runs what it posts, so that virtual time never runs past a request.
void SettlePendingWork();

/// A frame on a virtual clock: pending work is settled first.
void StepSettled(const Action& draw = {});

/// Runs as many settled frames as `seconds` hold, without drawing.
void StepFor(double seconds);

/// Tells the components. Nothing when the state is the same already.
void SetPaused(bool paused);
bool IsPaused();
/// Raised once every component has heard of a pause: the moment to write what they stored.
Event<>& OnAfterPause();

/// Asks whoever runs the frames to stop after this one.
void RequestQuit();
bool IsQuitRequested();

/// Pauses, tells the components that the game quits, destroys every object and unwinds every coroutine.
void QuitEngine();

}  // namespace kio
