/*
 * Builds, chains and inverts the transforms: make() gives one object's placement, operator* nests
 * one transform inside another, and inverse() leads from outer coordinates back to inner ones.
 */
#include "engine/geometry.h"

#include <cmath>

namespace engine {

Affine Affine::make(float x, float y, float rotationDeg, float sx, float sy) {
    Affine m;
    if (rotationDeg == 0) {
        m.a = sx;
        m.d = sy;
    } else {
        const double r = rotationDeg * 3.14159265358979323846 / 180.0;
        const float cs = static_cast<float>(std::cos(r));
        const float sn = static_cast<float>(std::sin(r));
        // Rotation clockwise on a y-down screen is the usual counter-clockwise matrix.
        m.a = cs * sx;
        m.b = sn * sx;
        m.c = -sn * sy;
        m.d = cs * sy;
    }
    m.tx = x;
    m.ty = y;
    return m;
}

Affine Affine::operator*(const Affine& o) const {
    Affine m;
    m.a = a * o.a + c * o.b;
    m.b = b * o.a + d * o.b;
    m.c = a * o.c + c * o.d;
    m.d = b * o.c + d * o.d;
    m.tx = a * o.tx + c * o.ty + tx;
    m.ty = b * o.tx + d * o.ty + ty;
    return m;
}

Affine Affine::inverse(bool* ok) const {
    const float det = a * d - b * c;
    if (det == 0 || !std::isfinite(det)) {
        if (ok) *ok = false;
        return {};
    }
    if (ok) *ok = true;
    Affine m;
    m.a = d / det;
    m.b = -b / det;
    m.c = -c / det;
    m.d = a / det;
    // The new offset is the old one sent through the inverted matrix and negated, so m.a to m.d
    // must be set first. Scale 2 with tx 10 gives a 0.5 and tx -5, which takes 10 back to 0.
    m.tx = -(m.a * tx + m.c * ty);
    m.ty = -(m.b * tx + m.d * ty);
    return m;
}

}  // namespace engine
