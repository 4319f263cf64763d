#pragma once

#include <map>
#include <vector>

#include "data/levels/chosen_preboosters.h"
#include "engine/engine.h"

namespace kio {

class Gameplay_PreboosterPlusOneManager;
class Gameplay_PreboosterTornadoManager;
class Gameplay_PreboosterYinYangManager;

/// Takes the player's choice of preboosters when a level starts, and plays their effects when the executor asks.
class Gameplay_PreboostersManager : public Component {
public:
    /// Set before a level starts. Only a normal or a challenge level uses the choice up.
    static inline std::map<Prebooster, bool>& selectedPreboosters = LevelSelection::selectedPreboosters;
    static inline std::map<Prebooster, bool>& paidPreboosters = LevelSelection::paidPreboosters;

    /// Holds the three effects. Each level gets its own, so that a restart ends a show that is under way.
    Prefab<> effectsPrefab;
    Ref<Gameplay_PreboosterPlusOneManager> preboosterPlusOneManager;
    Ref<Gameplay_PreboosterYinYangManager> preboosterYinYangManager;
    Ref<Gameplay_PreboosterTornadoManager> preboosterTornadoManager;

    /// The executor gives the tray eight slots then. Its picture keeps seven until the effect widens it.
    bool isPlusOneActive() const { return isPlusOneActive_; }
    bool isYinYangActive() const { return isYinYangActive_; }
    bool isTornadoActive() const { return isTornadoActive_; }

    // For a stage that lies ready and shaded, before play begins. With nothing chosen they complete inside the call.
    Task<> UsePreboostersStage1() { return UsePreboosters(false); }
    Task<> UsePreboostersStage2() { return UsePreboosters(true); }

    Task<> UsePlusOne();
    /// Merges two faces into one, in either stage; nothing when the field has fewer.
    Task<> UseYinYang(bool isStage2);
    /// Takes one triple each of two faces, or of three in the second stage; fewer, rather than empty the field.
    Task<> UseTornado(bool isStage2);

    void OnCreate() override;

private:
    void ResetPreboosters();
    void ActivatePreboosters();
    /// A level that cannot be read uses nothing: what this start took from the stock goes back to it.
    void GiveBackPreboosters();
    Task<> UsePreboosters(bool isStage2);

    Ref<Object> effects_;
    bool isPlusOneActive_ = false;
    bool isYinYangActive_ = false;
    bool isTornadoActive_ = false;
    std::vector<Prebooster> takenFromStock_;
};

/// Between the board and the game manager. Enters it in `GameplayServices`.
Ref<Gameplay_PreboostersManager> BuildPreboostersManager(Object& parent);

}  // namespace kio
