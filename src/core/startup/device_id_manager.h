/*
 * Gives start-up code the platform's device identifier under one name.
 */
#pragma once

#include "platform/device/device.h"

namespace kio::DeviceIDManager {

inline std::string GetDeviceID() { return Device::Identifier(); }

}  // namespace kio::DeviceIDManager
