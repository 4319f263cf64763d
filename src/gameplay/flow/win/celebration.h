#pragma once

namespace kio {

class Object;

/// Two cannons in the lower corners of a screen, and then a shower from above that dies away.
void BuildConfetti(Object& screen);
/// Sparkles that come and go within `radius` of the parent's centre.
void BuildTwinkles(Object& parent, float radius, float perSecond);
/// Kio leaps up between bursting stars, and goes on hopping for joy. 400 tall.
void BuildCheeringKio(Object& parent, float y);

}  // namespace kio
