#pragma once
#include <vector>

#include "engine/runtime/Component.h"
#include "engine/runtime/Math.h"

namespace engine {

// An orthographic 2D camera looking at its object's position. The shake offset is kept
// apart from the position, so game code that moves the camera never cancels a shake.
class Camera : public Component {
public:
    ~Camera() override;

    float orthographicSize = 5.0f;  // half the view height in world units
    Vector3 shakeOffset{};
    Color backgroundColor = Color::FromRGBA32(24, 26, 38);

    // The camera of the object tagged "MainCamera", else the first enabled camera.
    static Camera* main();

    // The point the view is centred on: position plus shake.
    Vector2 viewCentre() const;
    Vector2 viewSize() const;  // world units
    // Screen pixels, origin bottom-left.
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    // World units per screen pixel.
    float unitsPerPixel() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();
    bool listed_ = false;
};

}  // namespace engine
