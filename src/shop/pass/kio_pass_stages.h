// The arithmetic that every screen of the season pass shares: how many stages there are and how full a bar is.
#pragma once

#include <string>

namespace kio {

class UserKioPassProgressV2;

namespace KioPassStages {

UserKioPassProgressV2& Progress();
/// Whether the pass shows: switched on, the server's time known and the player far enough.
bool IsOn();
int Count();
/// The badges that fill `stage`, for a stage inside the season; 0 outside it.
int Required(int stage);
/// The share of `stage`'s bar that `progress` fills: all of it once every stage is reached.
float Fill(int stage, int progress);
/// "12d 4h": what is left of the month.
std::string TimeLeftText();

}  // namespace KioPassStages
}  // namespace kio
