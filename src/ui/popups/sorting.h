#pragma once

#include "engine/canvas/canvas_element.h"

/// What lies above the scenes' UI and the popups, back to front.
namespace kio::Sorting {

/// Reward icons that float or fly: above the order that any popup will reach.
inline constexpr SortKey kRewards{SortingLayer::Popup, 1 << 30};
inline constexpr SortKey kLoadingScreen{SortingLayer::Overlay, -40000};
inline constexpr SortKey kSplash{SortingLayer::Overlay, -39999};
/// A popup put in this layer shows above those two, since its order starts at -32768.
inline constexpr SortingLayer kStartUpPopups = SortingLayer::Overlay;
/// Floating texts, text bubbles and the input blocker.
inline constexpr SortKey kNotices{SortingLayer::Overlay, 100};
inline constexpr SortKey kLoadingIcon{SortingLayer::Overlay, 200};

}  // namespace kio::Sorting
