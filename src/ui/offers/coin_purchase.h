#pragma once

#include "engine/object/prefab.h"

namespace kio {

/// Takes the coins if the player has them. Otherwise it opens the shop, or says so where there is none.
bool SpendCoinsOrOpenShop(int price, const Prefab<>& shopPanelPrefab);

}  // namespace kio
