#pragma once

#include <string>

#include "engine/object/component.h"

namespace kio {

class Text;

/// Gives a label its text by key when it is created: `label.Add<LocalizeMe>("play")`, after the `Text`.
/// On an object that survives scene loads it also follows the language; a scene is reloaded instead.
class LocalizeMe : public Component {
public:
    enum class LocalizationType { normal, argument1 };

    explicit LocalizeMe(std::string key = {}) : keyName(std::move(key)) {}
    LocalizeMe(std::string key, std::string argument)
        : keyName(std::move(key)), argument1(std::move(argument)), localizationType(LocalizationType::argument1) {}

    std::string keyName;
    std::string argument1;
    LocalizationType localizationType = LocalizationType::normal;
    /// The text on the same object, unless a builder sets another.
    Ref<Text> textField;

    /// Without the field or the key it logs an error, and the field keeps its text.
    void Set();

    void OnAdded() override;
    void OnCreate() override;
};

}  // namespace kio
