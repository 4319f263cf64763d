/*
 * Plays the game by simulated input for a number of steps and gathers what went wrong. In each
 * step Run picks one action, sensible, random or homeward, and Observe then draws a frame, counts
 * the front screen, collects logged errors and follows the level's outcome. From time to time
 * FindDeadEnd tries to get back to the home screen, and a failure there ends the run. Choices come
 * from the one seeded generator, so adding, removing or reordering a draw changes everything that
 * follows for a given seed.
 */
#include "drive/monkey.h"

#include <algorithm>

#include <fmt/core.h>

#include "data/user/user.h"
#include "drive/board_player.h"
#include "drive/player_view.h"
#include "engine/base/log.h"
#include "engine/canvas/drawing.h"
#include "engine/canvas/screen.h"
#include "engine/input/input.h"
#include "engine/runtime/frame.h"
#include "engine/text/text_field.h"
#include "gameplay/board/field/blocks_manager.h"
#include "gameplay/board/root/game_manager.h"
#include "gameplay/board/root/gameplay_services.h"
#include "gameplay/board/tiles/block_visual.h"

namespace kio {
namespace {

constexpr int kStepsBetweenHomecomings = 500;
/// The levels before it are always played in earnest, since little else opens until they are won.
constexpr int kFirstLongLevel = 4;
constexpr int kMostMovesHome = 300;
constexpr double kLongestStandstill = 30;
constexpr std::size_t kRememberedMoves = 40;
/// What a player might type: plain names, and what a name field must also take.
constexpr const char* kTexts[] = {
    "Kio",
    "Lotus Pond",
    "a",
    "   ",
    "<b>bold</b> [x] {0} %s \\n",
    "東京の達人さん",
    "نمر الماء",
    "Đỗ Thị Hằng",
    "Ёлка",
    "🐼🐼🐼",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
    "\u202e\u0301x",
    "0",
    "bo",
    "Mei Bamboo",
};
constexpr const char* kNames[] = {"Kio Fan", "Mei", "Sakura", "Bambus", "Pond 7"};

}  // namespace

// The count goes on from earlier calls, so steps is a total: a second Run(500) after a finished
// one does nothing. With 1200, homecomings come after steps 500, 1000 and 1200.
void Monkey::Run(int steps) {
    while (steps_ < steps && deadEnd_.empty()) {
        ++steps_;
        // A level not meant to be won is left early, with a chance of one in five at each step.
        // One played in earnest is never cut short here.
        if (GameplayServices::gameManager && !meansToWin_ && Chance(0.2f)) {
            HeadHome();
        } else {
            FeelsSensible() ? PlayProperly() : ActAtRandom();
        }
        Observe();
        if (steps_ % kStepsBetweenHomecomings == 0 || steps_ == steps) deadEnd_ = FindDeadEnd();
    }
}

void Monkey::Report(Json& answer) const {
    Json screens = Json::Object();
    for (const auto& [name, count] : screens_) screens.Set(name, count);
    Json errors = Json::Array();
    // Errors are listed in the order of their text, as the map sorts them, not by step.
    for (const auto& [error, step] : errors_) errors.Add(fmt::format("step {}: {}", step, error));
    answer.Set("steps", steps_).Set("won", won_).Set("lost", lost_).Set("homecomings", homecomings_);
    answer.Set("longestWayHome", longestWayHome_);
    answer.Set("screens", std::move(screens)).Set("errors", std::move(errors));
    // The last two fields exist only after a dead end, so a reader of the answer can test for
    // their presence.
    if (deadEnd_.empty()) return;

    Json moves = Json::Array();
    for (const std::string& move : lastMoves_) moves.Add(move);
    answer.Set("deadEnd", deadEnd_).Set("lastMoves", std::move(moves));
}

bool Monkey::FeelsSensible() {
    // meansToWin_ stays set when a level is left before it ends, so level_ is asked as well.
    if (!IsAtBoard()) return Chance(meansToWin_ && level_ ? 0.6f : 0.25f);
    // A level is long and forgives few slips, so it is either played in earnest or hardly at all.
    return Chance(meansToWin_ ? 0.96f : 0.1f);
}

void Monkey::ActAtRandom() {
    static constexpr std::pair<int, void (Monkey::*)()> kPercentages[] = {
        {50, &Monkey::TapAControl},   {10, &Monkey::TapAnywhere}, {8, &Monkey::TapTwice},
        {6, &Monkey::TapTwoControls}, {6, &Monkey::Drag},         {8, &Monkey::Back},
        {4, &Monkey::Pause},          {5, &Monkey::Wait},         {3, &Monkey::Type},
    };
    // The roll is 0 to 99 and the percentages add up to 100, so exactly one entry brings it below
    // zero. A roll of 63 goes to 13, then 3, then -5, which picks TapTwice. Keep the sum at 100
    // when changing the table, or some rolls will do nothing.
    int roll = random_.Range(0, 100);
    for (const auto& [percentage, act] : kPercentages) {
        if ((roll -= percentage) >= 0) continue;
        (this->*act)();
        break;
    }
    // Mostly too soon for whatever that began to have ended.
    driver_.Wait(random_.Range(0.0f, Chance(0.7f) ? 0.1f : 0.6f));
}

void Monkey::TapAControl() {
    const auto control = AnyControl(random_);
    if (!control) return TapAnywhere();
    // A level takes many steps, so home would get few.
    if (control->object->name == "Face" && IsAtHome() && Chance(0.6f)) return TapAnywhere();
    Tap(control->rect.center(), control->object->name);
}

void Monkey::TapAnywhere() { Tap(AnyPoint(), "anywhere"); }

void Monkey::TapTwice() {
    const auto control = AnyControl(random_);
    // The point is fixed before the first tap, so the second lands on the same spot whatever has
    // appeared there since.
    const Vec2 point = control ? control->rect.center() : AnyPoint();
    Tap(point, control ? control->object->name : "anywhere");
    driver_.Wait(random_.Range(0.0f, 0.1f));
    Tap(point, "again");
}

/// Both are chosen first, so the second is tapped on a screen that the first has begun to change.
void Monkey::TapTwoControls() {
    const auto second = AnyControl(random_);
    const std::string name = second ? second->object->name : "";
    Chance(0.7f) ? TapAControl() : Back();
    second ? Tap(second->rect.center(), name) : Back();
}

void Monkey::Drag() {
    const auto control = Chance(0.5f) ? AnyControl(random_) : std::nullopt;
    const Vec2 from = control ? control->rect.center() : AnyPoint();
    // A drag reaches the driver without passing through Tap, so it needs its own test for the quit
    // dialog.
    if (WouldQuit(from)) return Back();
    const Vec2 to = AnyPoint();
    Note(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
    driver_.Drag(from, to, random_.Range(0.0f, 0.4f));
}

void Monkey::Back() {
    Note("back");
    Input::PressKey(Key::Back);
    driver_.Step();
}

void Monkey::Pause() {
    // Picks the upper limit first and then a time below it, so that short absences stay common
    // beside limits of a minute, an hour, six hours and three days.
    constexpr float kLongest[] = {2, 2, 60, 3600, 6 * 3600, 3 * 86400};
    const float seconds = random_.Range(0.0f, kLongest[random_.Range(0, static_cast<int>(std::size(kLongest)))]);
    Note(fmt::format("pause {:.0f} s", seconds));
    driver_.StayAway(seconds);
}

void Monkey::Wait() {
    // Now and then as long as a player who looks away with the game still running, as a timed level runs out.
    const float seconds = random_.Range(0.0f, Chance(0.95f) ? 2.0f : Chance(0.7f) ? 20.0f : 150.0f);
    Note(fmt::format("wait {:.1f} s", seconds));
    driver_.Wait(seconds);
}

void Monkey::Type() {
    if (!TextField::focused()) return TapAControl();
    const std::string text = kTexts[random_.Range(0, static_cast<int>(std::size(kTexts)))];
    Note("type " + text);
    Input::Type(text);
    driver_.Step();
    if (Chance(0.3f)) {
        Note("enter");
        Input::PressKey(Key::Enter);
        driver_.Step();
    }
}

bool Monkey::TypeAName() {
    const Ref<TextField> field = TextField::focused();
    // Three or more counts as filled, which lets PlayProperly go on to the buttons. Each of kNames
    // is at least that long, so a field that takes the whole name isn't typed into again.
    if (!field || field->text().size() >= 3) return false;
    const std::string name = kNames[random_.Range(0, static_cast<int>(std::size(kNames)))];
    Note("type " + name);
    Input::Type(name);
    driver_.Step();
    return true;
}

// Tries the most specific action first: a tile on the board, then a name for the focused field,
// then giving a field the focus. Only when none of these applies does it look for buttons that
// lead onward.
void Monkey::PlayProperly() {
    if (TapBotTile() || TypeAName()) return;
    if (!TextField::focused() && Chance(0.3f) && TapFirstOf({"TextField"})) return;
    const bool decorates = Chance(0.3f) && TapFirstOf({"DecorationButton"});
    const bool goesOn =
        decorates ||
        (Chance(0.9f) && TapFirstOf({"ApplyButton", "ObjectSelection/Card", "DoneButton", "Claim", "ClaimButton",
                                     "JoinButton", "CreateButton", "StartButton", "ContinueButton", "PlayOnButton",
                                     "PlayOnAdButton", "Refill", "PlayButton/Face"}));
    // Also reached when the 0.9 chance fails, so a listed button that leads nowhere can't hold the
    // monkey for good. On the board it just waits, as a random tap could spoil a level.
    if (!goesOn && !IsAtBoard()) TapAControl();
    driver_.Wait(0.4);
}

std::string Monkey::FindDeadEnd() {
    // The way out may be open on a board that can no longer be played.
    if (!driver_.Until([] { return !IsAtBoard() || CanTapATile(); }, kLongestStandstill))
        return "the level stands still";

    // The way home can take far more moves than are remembered, so the ones that led here are kept
    // aside and put back if it fails.
    const auto movesBefore = lastMoves_;
    int moves = 0;
    for (; !IsAtHome(); ++moves) {
        // Tested before moving, so arriving with the 300th move still counts as home.
        if (moves == kMostMovesHome) {
            lastMoves_ = movesBefore;
            return "no way home from " + FrontScreen();
        }
        HeadHome();
        Observe();
    }
    ++homecomings_;
    longestWayHome_ = std::max(longestWayHome_, moves);
    return {};
}

void Monkey::HeadHome() {
    // On another page of the home screen the tab bar leads home, where the back key would only ask whether to quit.
    if (!TapFirstOf({"QuitButton", "HomeButton", "BottomPanel/HomeTab"})) {
        // The mix of back key, tiles and other controls gets it past screens on which one of them
        // has no effect.
        if (Chance(0.6f)) {
            Back();
        } else if (!TapBotTile()) {
            TapAControl();
        }
    }
    driver_.Wait(random_.Range(0.2f, 0.6f));
}

// Earlier names take precedence, and chance only decides between objects that match the same name.
// True means that a move was made, even if Tap turned it into a back key.
bool Monkey::TapFirstOf(std::initializer_list<std::string_view> names) {
    if (IsInputBlocked()) return false;
    for (const std::string_view name : names) {
        const auto control = AnyReachable(name, random_);
        if (!control) continue;
        Tap(control->rect.center(), control->object->name);
        return true;
    }
    return false;
}

bool Monkey::TapBotTile() {
    if (!IsAtBoard()) return false;
    const Ref<BlockVisual> tile = ChooseBotTile();
    if (!tile) return false;
    Tap(WindowPoint(*tile), "the bot's tile");
    // Quickly, unless the tray is nearly full.
    const auto hasRoom = [] {
        // With a boardSize of 7, up to four tiles in the tray let play go on at once, while five
        // or more wait for the board to rest, for a second at most. No manager means that the
        // level has closed, so there is nothing to wait for.
        const auto blocks = GameplayServices::blocksManager;
        return !blocks || std::ssize(blocks->blocksOnBoard) < blocks->boardSize - 2 || IsBoardAtRest();
    };
    driver_.Wait(random_.Range(0.0f, 0.15f));
    driver_.Until(hasRoom, 1);
    return true;
}

// The monkey's taps all go through here, which is what keeps it from confirming the quit dialog.
void Monkey::Tap(Vec2 point, const std::string& what) {
    if (WouldQuit(point)) return Back();
    Note(fmt::format("tap {:.0f} {:.0f} ({})", point.x, point.y, what));
    driver_.Tap(point);
}

Vec2 Monkey::AnyPoint() {
    return {random_.Range(0.0f, Screen::windowSize().x), random_.Range(0.0f, Screen::windowSize().y)};
}

void Monkey::Note(const std::string& move) {
    // Callers note a move before making it, so the screen recorded is the one it was made on.
    lastMoves_.push_back(fmt::format("{} at {}: {}", steps_, FrontScreen(), move));
    if (lastMoves_.size() > kRememberedMoves) lastMoves_.pop_front();
}

void Monkey::Observe() {
    // Meshes are only built for drawing.
    driver_.Step([] { BuildDrawList(); });
    Check(!IsQuitRequested(), "the game quit under the monkey");
    // Moves made on the way home are counted too, so the counts can add up to more than steps_.
    ++screens_[FrontScreen()];
    // try_emplace leaves a known error alone, which keeps the step that first met it.
    for (const std::string& error : Log::TakeErrors()) errors_.try_emplace(error, steps_);

    FollowLevel();
}

void Monkey::FollowLevel() {
    if (!GameplayServices::gameManager) return;
    // A different manager means a new level. Below level 4 it is always meant to be won, later
    // only one time in four.
    if (level_ != GameplayServices::gameManager) {
        level_ = GameplayServices::gameManager;
        levelEnded_ = false;
        meansToWin_ = Chance(User::cur().level() < kFirstLongLevel ? 1 : 0.25f);
    }
    const GameState state = level_->gameState();
    // The final state lasts over many observations, and levelEnded_ keeps it from being counted
    // again.
    if (levelEnded_ || (state != GameState::GameWon && state != GameState::LostGame)) return;
    ++(state == GameState::GameWon ? won_ : lost_);
    levelEnded_ = true;
    // With the level decided, Run may head home from it again.
    meansToWin_ = false;
}

}  // namespace kio
