#pragma once

#include <string>

#include "engine/object/object.h"

namespace kio {
class GoldenTextField;
class PlayerIconRenderer;
class RankBadgeRenderer;
class Text;
class TextAnimator;
}  // namespace kio

namespace kio::kit {

/// 140 across.
Ref<PlayerIconRenderer> Avatar(Object& parent, std::string name, Placement placement);
/// 120 across.
Ref<RankBadgeRenderer> RankBadge(Object& parent, std::string name, Placement placement);

/// A name in outlined letters, 400 x 64 from the left, which runs with gold for the holder of a pass.
Ref<TextAnimator> PlayerName(Object& parent, std::string name, Placement placement);
/// Lets any outlined label show `Utils::ToPremiumText`.
Ref<TextAnimator> Gilded(Ref<Text> label);
/// Lets a label switch between its own look and a still, golden one.
Ref<GoldenTextField> GoldenSwitch(Ref<Text> label);

}  // namespace kio::kit
