// What the icons of rewards have in common.
#pragma once

#include <string>

#include "data/rewards/reward_kinds.h"
#include "engine/object/object.h"

namespace kio {

class Image;
struct SpriteArraySO;

std::string RewardSprite(RewardType type);

/// "25", or for minutes their largest unit: "2h".
std::string RewardAmountText(int value, bool isValueTime);

/// Shows that sprite of the table at its own size, or nothing for an index outside it.
void ShowSpriteAt(Image& image, const SpriteArraySO& table, int index);

/// A tile's body, filling `root`. Answers the image for its face.
Ref<Image> BuildTilePicture(Object& root);

/// Stars that twinkle without end all over a rectangle, `perSecond` of them.
Object& BuildTwinkles(Object& parent, Placement placement, float perSecond);

// These remove themselves.

/// A flash, a ring and sparkles, for an icon that appears.
Ref<Object> BuildRewardBurst(Object& parent);
/// Confetti, for a screen that celebrates.
Ref<Object> BuildRewardConfetti(Object& parent);
/// Petals that stay behind a flying lotus.
Ref<Object> BuildPetalTrail(Object& parent);

}  // namespace kio
