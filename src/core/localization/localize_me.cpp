#include "core/localization/localize_me.h"

#include "core/localization/strings.h"
#include "core/log/jvx_debug.h"
#include "engine/object/object.h"
#include "engine/text/text.h"

namespace kio {

void LocalizeMe::Set() {
    if (!textField || !Strings::Has(keyName)) {
        const std::string fault = textField ? "key not found:" + keyName : "TextField null";
        return JVXDebug::LogError(Format("LocalizeMe({0}) {1}!", object().name, fault), object(), true);
    }
    const bool formatted = localizationType == LocalizationType::argument1;
    Strings::SetText(textField, formatted ? Strings::Format(keyName, argument1) : Strings::Get(keyName));
}

void LocalizeMe::OnAdded() { textField = object().Get<Text>(); }

void LocalizeMe::OnCreate() {
    Set();
    if (object().IsInside(PersistentRoot())) Strings::OnLanguageChanged.Add(this, &LocalizeMe::Set);
}

}  // namespace kio
