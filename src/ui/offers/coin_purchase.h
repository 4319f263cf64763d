#pragma once

#include "engine/object/prefab.h"

namespace kio {

/// Takes the coins if the player has them. Otherwise it opens the shop, or says so where there is none.
bool SpendCoinsOrOpenShop(int price, const Prefab<>& shopPanelPrefab);

/// The player's coins, following every change, on a screen that sells something: in its top left corner, or in the
/// top left corner of a dialog's stage. A screen shows them once, in one of these places.
void BuildCoinBalance(Object& screen);
void BuildStageCoinBalance(Object& stage);

}  // namespace kio
