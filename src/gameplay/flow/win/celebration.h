#pragma once

namespace kio {

class Object;

/// Fire twice from the lower corners of a screen.
void BuildConfettiCannons(Object& screen);
/// Follows them from above, and dies away.
void BuildConfettiShower(Object& screen);
/// Sparkles that come and go within `radius` of the parent's centre.
void BuildTwinkles(Object& parent, float radius, float perSecond);
/// Kio leaps up between bursting stars, and goes on hopping for joy. 400 tall.
void BuildCheeringKio(Object& parent, float y);

}  // namespace kio
