#pragma once

/// Registers the device for push messages. The game acts on none of them.
namespace kio::CloudMessagingManager {

/// Registers once, however often it is called, as soon as the analytics service is ready.
void Init();

}  // namespace kio::CloudMessagingManager
