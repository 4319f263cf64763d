/*
 * Turns a subject and a body into a mail address with both filled in, and has the device open it.
 * Callers make the body with Body and pass it to Open, which encodes it through Url.
 */
#include "home/settings/support_mail.h"

#include "cloud/cloudsave/cloud_save.h"
#include "core/localization/strings.h"
#include "platform/device/device.h"
#include "platform/device/version.h"
#include "platform/storage/settings.h"
#include "platform/text/enum_names.h"
#include "platform/text/strings.h"

namespace kio::SupportMail {

std::string Body(std::string_view textKey) {
    // The order of these values is fixed for the placeholders of each translation.
    const std::string text = Strings::Format(textKey, Device::Model(), Device::OperatingSystem(), GameVersion(),
                                             EnumName(Device::Language()));
    // The id is added after the replacement, so it stays as it is.
    return ReplaceAll(text, "\\n", "\n") + "\n\nPlayerID:" + CloudSave::GetDeviceID();
}

std::string Url(std::string_view subject, std::string_view body) {
    const std::string address = Settings::Get("support")["mailAddress"].AsString();
    return "mailto:" + address + "?subject=" + PercentEncode(subject) + "&body=" + PercentEncode(body);
}

void Open(std::string_view subject, std::string_view body) { Device::OpenUrl(Url(subject, body)); }

}  // namespace kio::SupportMail
