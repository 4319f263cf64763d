#include "cloud/config/settings_asset.h"

#include <string>

#include "engine/base/log.h"
#include "platform/json/json_fields.h"
#include "platform/storage/settings.h"

namespace kio {

void SettingsAsset::Load(std::string_view name) {
    const Json& values = Settings::Get("cloud")[name];
    Check(values.isObject(), "The cloud settings lack " + std::string(name));
    Populate(values, *this);
    OnInitialize();
}

}  // namespace kio
