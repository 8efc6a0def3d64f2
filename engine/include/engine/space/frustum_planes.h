#pragma once
// The six planes that bound what a camera sees, normals pointing inward, in the order
// left, right, bottom, top, near, far; and the box-in-view test the renderers use.

#include <array>

#include "engine/space/bounds.h"
#include "engine/space/plane.h"

namespace engine {

class Camera;

struct FrustumPlanes {
    enum Side { Left, Right, Bottom, Top, Near, Far };
    std::array<Plane, 6> planes;

    static FrustumPlanes FromCamera(const Camera& camera);
    const Plane& operator[](int side) const { return planes[side]; }
};

// True unless the box lies wholly behind one of the planes. A box only partly in view counts as
// visible; a box just outside a corner of the view may count as well (the test is per plane).
bool TestPlanesAABB(const FrustumPlanes& frustum, const Bounds& bounds);

}  // namespace engine
