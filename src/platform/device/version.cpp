/*
 * Gives out the version text that the KIO_VERSION macro holds.
 */
#include "platform/device/version.h"

namespace kio {

std::string_view GameVersion() { return KIO_VERSION; }

}  // namespace kio
