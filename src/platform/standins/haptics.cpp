// The stand-in for the vibration motor, which a desktop lacks.
#include "platform/outside/haptics.h"

#include "platform/standins/stand_in.h"
#include "platform/text/enum_names.h"

namespace kio {
namespace {

class LocalHaptics final : public Haptics {
public:
    void Play(Preset preset) override { StandIn("haptics").Record("Play", {{"preset", EnumName(preset)}}); }
};

}  // namespace

std::unique_ptr<Haptics> Haptics::MakeStandIn() { return std::make_unique<LocalHaptics>(); }

}  // namespace kio
