#pragma once
// "效果展示": a still fight stage with two training dummies and a row of
// buttons that play the presentation effects one at a time.

namespace content {

inline constexpr const char* kEffectsShowcaseSceneName = "效果展示";

void RegisterEffectsShowcaseScene();

}  // namespace content
