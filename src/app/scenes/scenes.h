#pragma once

namespace kio {

class Object;

void BuildSplashScene(Object& root);
void BuildHomeScene(Object& root);
void BuildGameplayScene(Object& root);

}  // namespace kio
