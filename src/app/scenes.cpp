#include "app/scenes.h"

namespace kio {

void StartGame() {}

}  // namespace kio
