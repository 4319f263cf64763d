#pragma once

namespace kio {

/// Keeps the game at 60 steps a second whatever the display's rate, or the cost of drawing. Times are in seconds.
class FramePacer {
public:
    /// How many steps to run now: none when it is early, several when drawing fell behind. After a long stall the
    /// lost time is dropped instead of raced through.
    int StepsDue(double now);
    double SecondsToNextStep(double now) const;

private:
    double next_ = -1;
};

}  // namespace kio
