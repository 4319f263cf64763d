#pragma once

namespace kio {

class Object;

/// The managers of `Services`, which the splash scene brings.
void BuildGlobalManagers(Object& root);

void BuildSplashScene(Object& root);
void BuildHomeScene(Object& root);
void BuildGameplayScene(Object& root);

}  // namespace kio
