/*
 * Turns plain numbers into skins, sprites and a rank text, and brings each index into range before
 * using it.
 */
#include "ui/widgets/player_badges.h"

#include <algorithm>
#include <string>

#include "core/designer/sprite_tables.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "ui/widgets/ui_skin.h"

namespace kio {
namespace {

constexpr int kGoldPremiumType = 2;
constexpr int kMedalCount = 3;

}  // namespace

PlayerIconRenderer& PlayerIconRenderer::Init(int icon, int premiumType) {
    if (premiumType < 0 || premiumType > kGoldPremiumType) premiumType = 0;
    skin->Init(premiumType);
    const std::vector<Sprite>& icons = (premiumType == kGoldPremiumType ? iconGoldSprites : iconSprites)->data;
    // The list needs at least one sprite, as an icon out of range falls back on the first.
    iconRenderer->SetSprite(icons.at(icon >= 0 && icon < std::ssize(icons) ? icon : 0));
    iconRenderer->SetNativeSize();
    return *this;
}

void RankBadgeRenderer::Init(int rank) {
    // Adding a long long keeps the largest int from overflowing.
    rankText->SetText(std::to_string(rank + 1LL));
    // Ranks 0, 1 and 2 have skins of their own; all from 3 on share skin 3.
    skin->Init(std::clamp(rank, 0, kMedalCount));
}

}  // namespace kio
