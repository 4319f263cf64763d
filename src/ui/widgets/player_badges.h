#pragma once

#include "engine/base/ref.h"
#include "engine/object/component.h"

namespace kio {

class Image;
class Text;
class UISkin;
struct SpriteArraySO;

/// A player's picture in the frame of their pass. `kit::Avatar` builds one.
class PlayerIconRenderer : public Component {
public:
    /// One skin for each premium type.
    Ref<UISkin> skin;
    Ref<Image> iconRenderer;
    const SpriteArraySO* iconSprites = nullptr;
    const SpriteArraySO* iconGoldSprites = nullptr;

    /// Both numbers come from other players' devices: one that is out of range counts as 0.
    PlayerIconRenderer& Init(int icon, int premiumType);
};

/// A place in a ranking, on a medal for the first three. `kit::RankBadge` builds one.
class RankBadgeRenderer : public Component {
public:
    enum class Type { ShowOnlyFirst3, ShowAllWithBgs, ShowAllBgOnlyFirst3 };

    Type type = Type::ShowAllBgOnlyFirst3;
    Ref<UISkin> skin;
    Ref<Text> rankText;

    /// Counted from 0.
    void Init(int rank);
};

}  // namespace kio
