/*
 * Implements the vector, rotation, orbit and projection helpers declared beside it, all on plain
 * doubles with no OpenGL state. Every object rotation goes through rotateAbout and is then squared
 * up by a private Gram-Schmidt step, so direction and up stay unit length and perpendicular. For
 * drawing, an object frame, a look-at view and a frustum matrix are built; projectToView
 * multiplies the last two and maps the result to pixels. Matrices are column-major and indexed
 * through at(row, col).
 */
#include "platform/scene/SceneMath.h"

#include <algorithm>

namespace platform::scene {

Vec3 Vec3::normalized() const
{
    const double len = length();
    // A zero vector has no direction and comes back unchanged, so callers get zero instead of a
    // division by zero.
    return len > 0 ? *this * (1.0 / len) : *this;
}

Vec3 rotateAbout(const Vec3 &v, const Vec3 &axis, double radians)
{
    // Rodrigues' rotation formula.
    const double c = std::cos(radians), s = std::sin(radians);
    return v * c + axis.cross(v) * s + axis * (axis.dot(v) * (1 - c));
}

namespace {
Orientation orthonormal(const Vec3 &direction, const Vec3 &up)
{
    const Vec3 d = direction.normalized();
    // Gram-Schmidt: direction is made unit, then up loses its component along it and is made unit;
    // an up parallel to direction leaves a zero remainder, which stays zero.
    return {d, (up - d * d.dot(up)).normalized()};
}
} // namespace

Orientation turned(const Orientation &o, double degrees)
{
    // Negated because rotateAbout turns anticlockwise about its axis, while a turn is clockwise
    // seen from the tip of up.
    return orthonormal(rotateAbout(o.direction, o.up.normalized(), -degToRad(degrees)), o.up);
}

Orientation rolled(const Orientation &o, double degrees)
{
    const Vec3 d = o.direction.normalized();
    return orthonormal(d, rotateAbout(o.up, d, -degToRad(degrees)));
}

Orientation pitched(const Orientation &o, double degrees)
{
    const Vec3 right = o.direction.cross(o.up).normalized();
    const double a = degToRad(degrees);
    return orthonormal(rotateAbout(o.direction, right, a), rotateAbout(o.up, right, a));
}

double wrapDegrees(double degrees)
{
    // Shifting by 180 before the modulo and back after maps 190 to -170, -190 to 170 and 180
    // itself to -180; fmod keeps its input's sign, hence the correction for negatives.
    double d = std::fmod(degrees + 180.0, 360.0);
    if (d < 0)
        d += 360.0;
    return d - 180.0;
}

double angleFromUp(const Vec3 &position, const Vec3 &target, const Vec3 &up)
{
    const Vec3 n = (position - target).normalized();
    // The clamp keeps acos defined when rounding pushes the dot product just outside [-1, 1].
    return std::acos(std::clamp(up.normalized().dot(n), -1.0, 1.0));
}

Vec3 orbitAroundTarget(const Vec3 &position, const Vec3 &target, const Vec3 &up, double pitchDegrees,
                       double turnDegrees)
{
    const Vec3 offset = position - target;
    const double distance = offset.length();
    const Vec3 u = up.normalized();
    const Vec3 n = offset.normalized();
    Vec3 right = u.cross(n);
    // With the camera almost on the up axis the cross product vanishes, and the x axis stands in
    // as the pitch axis.
    right = right.length() < 0.001 ? Vec3{1, 0, 0} : right.normalized();
    const double angle = std::clamp(angleFromUp(position, target, u) + degToRad(pitchDegrees),
                                    OrbitPoleMargin, Pi - OrbitPoleMargin);
    // Rotating up about up x offset swings it toward the offset, so at angle = angleFromUp this
    // gives the current offset direction; e.g. camera (0, 0, 10), target at the origin, up +y,
    // pitch 10: angle 100 degrees, position (0, -1.7, 9.8) before the turn.
    const Vec3 pitchedUp = rotateAbout(u, right, angle);
    return target + rotateAbout(pitchedUp, u, degToRad(turnDegrees)) * distance;
}

Frustum perspectiveFrustum(int width, int height, double focalLength, double depthOfView)
{
    // The max with 1 keeps a zero-sized view from dividing by zero. For 800 x 600 at focal length
    // 50: near = 50 * 192 / (25.4 * 800) = 0.472, half extents 0.5 and 0.375, so the horizontal
    // angle is about 93 degrees.
    const double larger = std::max(1, std::max(width, height));
    const double nearPlane = focalLength * 2 * 96 / (25.4 * larger);
    const double halfWidth = width / (2 * larger), halfHeight = height / (2 * larger);
    return {-halfWidth, halfWidth, -halfHeight, halfHeight, nearPlane, nearPlane + depthOfView};
}

double Frustum::horizontalAngleDegrees() const
{
    return radToDeg(std::atan(right / nearPlane) - std::atan(left / nearPlane));
}

double Frustum::verticalAngleDegrees() const
{
    return radToDeg(std::atan(top / nearPlane) - std::atan(bottom / nearPlane));
}

Matrix4 Matrix4::operator*(const Matrix4 &o) const
{
    Matrix4 r;
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            double sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += at(row, k) * o.at(k, col);
            r.at(row, col) = sum;
        }
    return r;
}

Vec3 Matrix4::mapPoint(const Vec3 &p) const
{
    const double x = at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3);
    const double y = at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3);
    const double z = at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3);
    const double w = at(3, 0) * p.x + at(3, 1) * p.y + at(3, 2) * p.z + at(3, 3);
    return w != 0 ? Vec3{x / w, y / w, z / w} : Vec3{x, y, z};
}

Vec3 Matrix4::mapDirection(const Vec3 &v) const
{
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z,
            at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
}

Matrix4 Matrix4::inverted() const
{
    // Inverse of the upper 3 x 3 by cofactors, then the translation moved back through it.
    const double a = at(0, 0), b = at(0, 1), c = at(0, 2);
    const double d = at(1, 0), e = at(1, 1), f = at(1, 2);
    const double g = at(2, 0), h = at(2, 1), i = at(2, 2);
    const double det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    Matrix4 r;
    // A singular upper 3 x 3 gives back the identity that r starts as.
    if (det == 0)
        return r;
    const double k = 1 / det;
    r.at(0, 0) = (e * i - f * h) * k;
    r.at(0, 1) = (c * h - b * i) * k;
    r.at(0, 2) = (b * f - c * e) * k;
    r.at(1, 0) = (f * g - d * i) * k;
    r.at(1, 1) = (a * i - c * g) * k;
    r.at(1, 2) = (c * d - a * f) * k;
    r.at(2, 0) = (d * h - e * g) * k;
    r.at(2, 1) = (b * g - a * h) * k;
    r.at(2, 2) = (a * e - b * d) * k;
    // For M = [R | t] the inverse is [R^-1 | -R^-1 t]; the bottom row keeps the identity's 0 0 0
    // 1.
    const Vec3 t = r.mapDirection({at(0, 3), at(1, 3), at(2, 3)});
    r.at(0, 3) = -t.x;
    r.at(1, 3) = -t.y;
    r.at(2, 3) = -t.z;
    return r;
}

Matrix4 objectMatrix(const Vec3 &position, const Orientation &o, const Vec3 &scale)
{
    // Columns hold the scaled local x, y and z axes; up x direction gives +x for the default up +y
    // and direction +z.
    const Vec3 axes[3] = {o.up.cross(o.direction) * scale.x, o.up * scale.y, o.direction * scale.z};
    Matrix4 r;
    for (int col = 0; col < 3; ++col) {
        r.at(0, col) = axes[col].x;
        r.at(1, col) = axes[col].y;
        r.at(2, col) = axes[col].z;
    }
    r.at(0, 3) = position.x;
    r.at(1, 3) = position.y;
    r.at(2, 3) = position.z;
    return r;
}

Matrix4 lookAtMatrix(const Vec3 &eye, const Vec3 &target, const Vec3 &up)
{
    const Vec3 f = (target - eye).normalized();
    const Vec3 s = f.cross(up).normalized();
    const Vec3 u = s.cross(f);
    Matrix4 r;
    // The camera looks down its local -z, the OpenGL eye convention, so the forward vector goes in
    // negated.
    const Vec3 rows[3] = {s, u, -f};
    for (int row = 0; row < 3; ++row) {
        r.at(row, 0) = rows[row].x;
        r.at(row, 1) = rows[row].y;
        r.at(row, 2) = rows[row].z;
        r.at(row, 3) = -rows[row].dot(eye);
    }
    return r;
}

Matrix4 frustumMatrix(const Frustum &f)
{
    Matrix4 r;
    const double n = f.nearPlane, fa = f.farPlane;
    r.at(0, 0) = 2 * n / (f.right - f.left);
    r.at(0, 2) = (f.right + f.left) / (f.right - f.left);
    r.at(1, 1) = 2 * n / (f.top - f.bottom);
    r.at(1, 2) = (f.top + f.bottom) / (f.top - f.bottom);
    r.at(2, 2) = -(fa + n) / (fa - n);
    r.at(2, 3) = -2 * fa * n / (fa - n);
    r.at(3, 2) = -1;
    r.at(3, 3) = 0;
    return r;
}

Vec3 projectToView(const Matrix4 &projection, const Matrix4 &view, const Vec3 &point, int width,
                   int height)
{
    const Vec3 ndc = (projection * view).mapPoint(point);
    // The [-1, 1] range is mapped to pixels with y flipped; the point (0, 0, 0) after projection
    // lands at the view's centre with depth 0.5.
    return {(ndc.x + 1) / 2 * width, (1 - ndc.y) / 2 * height, (ndc.z + 1) / 2};
}

} // namespace platform::scene
