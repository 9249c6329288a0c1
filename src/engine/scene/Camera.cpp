/*
 * Finds the camera of a layer in a list that constructors and destructors keep, and maps the world
 * to the screen from the camera's node.
 */
#include "engine/scene/Camera.h"

#include "engine/layout/Attributes.h"
#include "engine/scene/Engine.h"

namespace wl {

WL_ELEMENT(Camera);

namespace {

/// A camera claims its layers even if it has never been on, so it is known from its construction.
std::vector<const Camera*> cameras;

} // namespace

Camera::Camera()
{
    cameras.push_back(this);
}

Camera::~Camera()
{
    std::erase(cameras, this);
}

const Camera* Camera::OfLayer(int layer)
{
    const Camera* claimant = nullptr;
    for (const Camera* camera : cameras) {
        // A new camera's range, 0 to -1, holds no layer. A scene still being built hangs outside
        // the root, so its cameras claim nothing yet.
        if (layer < camera->_First || layer > camera->_Last || !camera->IsAlive() ||
            !camera->GetNode().IsInside(Engine::Current().Root()))
            continue;
        if (camera->IsOn())
            return camera;
        claimant = camera;
    }
    return claimant;
}

void Camera::SetLayers(int first, int last)
{
    _First = first;
    _Last = last;
}

Affine Camera::Projection() const
{
    // A half height of ScreenHeight / 4 gives a zoom of 2; a node at (10, 0) then shifts the
    // scaled world by (-20, 0), which brings the node to the origin.
    const float zoom = ScreenHeight / 2 / _HalfHeight;
    return Affine::From(-GetNode().WorldPosition() * zoom, 0, {zoom, zoom});
}

void Camera::Load(Attributes& attributes)
{
    SetLayers(attributes.Require<int>("first"), attributes.Require<int>("last"));
    attributes.Read("halfHeight", _HalfHeight);
}

} // namespace wl
