/*
 * Keeps the list of enabled cameras and converts between world units and screen pixels for an
 * orthographic view. Enabling or disabling a camera puts it in or takes it out of the list that
 * main() searches. Both conversions use viewCentre and viewSize, so they include the shake and
 * follow the current Screen size, and in x and y one undoes the other.
 */
#include "engine/render/Camera.h"

#include <algorithm>

#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"

namespace engine {
namespace {
// A function-local static is built on first use, so the list exists whatever order other static
// objects start in.
std::vector<Camera*>& Cameras() {
    static std::vector<Camera*> c;
    return c;
}
}  // namespace

Camera::~Camera() { Unlist(); }

Camera* Camera::main() {
    for (Camera* c : Cameras())
        if (c->gameObject()->CompareTag("MainCamera")) return c;
    return Cameras().empty() ? nullptr : Cameras().front();
}

Vector2 Camera::viewCentre() const {
    Vector3 p = const_cast<Camera*>(this)->transform().position() + shakeOffset;
    return {p.x, p.y};
}

// The height is fixed by orthographicSize and the width follows the aspect: size 5 on a 540x960
// screen gives 5.625 by 10 units.
Vector2 Camera::viewSize() const {
    float h = orthographicSize * 2.0f;
    float aspect = static_cast<float>(Screen::width()) / static_cast<float>(Screen::height());
    return {h * aspect, h};
}

float Camera::unitsPerPixel() const { return orthographicSize * 2.0f / static_cast<float>(Screen::height()); }

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    Vector2 c = viewCentre();
    Vector2 v = viewSize();
    return {((world.x - c.x) / v.x + 0.5f) * static_cast<float>(Screen::width()),
            ((world.y - c.y) / v.y + 0.5f) * static_cast<float>(Screen::height()), world.z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
    Vector2 c = viewCentre();
    Vector2 v = viewSize();
    return {(screen.x / static_cast<float>(Screen::width()) - 0.5f) * v.x + c.x,
            (screen.y / static_cast<float>(Screen::height()) - 0.5f) * v.y + c.y, 0.0f};
}

void Camera::OnEnable() {
    if (!listed_) {
        Cameras().push_back(this);
        listed_ = true;
    }
}
void Camera::OnDisable() { Unlist(); }
void Camera::Unlist() {
    // The flag makes this harmless to repeat: the destructor calls it again after OnDisable.
    if (!listed_) return;
    auto& c = Cameras();
    c.erase(std::remove(c.begin(), c.end(), this), c.end());
    listed_ = false;
}

}  // namespace engine
