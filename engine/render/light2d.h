#pragma once
// 2D lights for lit sprite programs. A global light sets the ambient colour;
// point lights add colour within their radius and angle. Without any light,
// lit sprites show at full colour.
#include "engine/core/component.h"
#include "engine/render/sprite.h"

namespace sky {

enum class Light2DType { Global, Point };

class Light2D : public Component {
public:
    SKY_COMPONENT(Light2D)
    Light2D();
    Light2D(const Light2D& o);
    Light2DType lightType = Light2DType::Point;
    Color color = Color::White();
    float intensity = 1;
    float pointLightInnerRadius = 0;
    float pointLightOuterRadius = 1;
    float pointLightInnerAngle = 360;
    float pointLightOuterAngle = 360;
    float falloffIntensity = 0.5f;
    bool shadowsEnabled = false;  // stored only
    // A point light's cookie: the sprite spread over the light's outer square
    // (rotating with the light) multiplies its colour.
    std::shared_ptr<Sprite> cookie;

    // Light added at a world point (colour x intensity x falloff; zero outside).
    Color Contribution(Vec2 world) const;
};

}  // namespace sky
