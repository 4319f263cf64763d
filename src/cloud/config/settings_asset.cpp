/*
 * Fills a settings record from its member of the cloud settings, then runs its `OnInitialize`.
 */
#include "cloud/config/settings_asset.h"

#include <string>

#include "engine/base/log.h"
#include "platform/json/json_fields.h"
#include "platform/storage/settings.h"

namespace kio {

void SettingsAsset::Load(std::string_view name, bool required) {
    const Json& values = Settings::Get("cloud")[name];
    // Optional records may be absent, but a member of the wrong type still fails.
    Check(values.isObject() || (!required && values.isNull()), "The cloud settings lack " + std::string(name));
    if (values.isObject()) Populate(values, *this);
    OnInitialize();
}

}  // namespace kio
