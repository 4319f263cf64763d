#pragma once

namespace kio {

/// The kind of a level on the journey. Sent as its number.
enum class LevelType { Normal, Hard, SuperHard, Challenge, Bonus };

/// The three daily offers of the challenges tab.
enum class ChallengeType { easy, normal, hard };

/// Stored as its number. From `KioRun` to `KioFives` they are the arcade modes of the challenges tab.
enum class GameMode {
    Normal,
    Bonus,
    Daily,
    KioRun,
    KioChallenge,
    KioOdyssey,
    KioMystery,
    KioWinter,
    KioTricks,
    KioPairs,
    KioTreasures,
    KioDiscipline,
    KioDemons,
    KioQuadruplets,
    KioFives,
    ChallengeLevel,
};

}  // namespace kio
