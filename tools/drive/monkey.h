#pragma once

#include <deque>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "drive/driver.h"
#include "engine/base/ref.h"
#include "platform/random/random.h"

namespace kio {

class Gameplay_GameManager;

/// A player who does anything at any moment, by real input only, and now and then plays properly so as to get
/// further. It never confirms the quit dialog.
class Monkey {
public:
    Monkey(Driver& driver, std::uint64_t seed) : driver_(driver), random_(seed) {}

    /// Stops early at a dead end, and leaves the game as it found it there. Otherwise it ends at home.
    void Run(int steps);
    void Report(Json& answer) const;

private:
    bool FeelsSensible();

    // One step each.
    void ActAtRandom();
    void TapAControl();
    void TapAnywhere();
    void TapTwice();
    void TapTwoControls();
    void Drag();
    void Back();
    void Pause();
    void Wait();
    void Type();
    void PlayProperly();
    /// Fills an empty or short field that has the keys with a plain name, so that profiles and teams get made.
    bool TypeAName();

    /// Empty when all is well.
    std::string FindDeadEnd();
    void HeadHome();

    bool TapFirstOf(std::initializer_list<std::string_view> names);
    bool TapBotTile();
    void Tap(Vec2 point, const std::string& what);
    Vec2 AnyPoint();
    bool Chance(float share) { return random_.Value() < share; }
    void Note(const std::string& move);
    void Observe();
    void FollowLevel();

    Driver& driver_;
    RandomGenerator random_;
    int steps_ = 0;
    Ref<Gameplay_GameManager> level_;
    bool meansToWin_ = false;
    bool levelEnded_ = false;

    /// How often each screen was in front after a move.
    std::map<std::string, int> screens_;
    int won_ = 0;
    int lost_ = 0;
    int homecomings_ = 0;
    /// The most moves that a homecoming took.
    int longestWayHome_ = 0;
    /// Each different error, with the step that first met it.
    std::map<std::string, int> errors_;
    std::string deadEnd_;
    std::deque<std::string> lastMoves_;
};

}  // namespace kio
