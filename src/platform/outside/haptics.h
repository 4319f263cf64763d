/*
 * Gives the game one call that plays a preset effect on the installed implementation.
 */
#pragma once

#include "platform/outside/outside_service.h"

namespace kio {

class Haptics : public OutsideService<Haptics> {
public:
    enum class Preset { LightImpact };

    static std::unique_ptr<Haptics> MakeStandIn();

    virtual void Play(Preset preset) = 0;
};

}  // namespace kio
