#pragma once
#include <array>
#include <cmath>

// Plain geometry of the scene graph: vectors, object frames, the camera orbit, object rotations
// and the perspective projection. No OpenGL here, so all of it can be checked without a context.
namespace platform::scene {

constexpr double Pi = 3.14159265358979323846;
inline double degToRad(double degrees) { return degrees * Pi / 180.0; }
inline double radToDeg(double radians) { return radians * 180.0 / Pi; }

struct Vec3 {
    double x = 0, y = 0, z = 0;

    Vec3 operator+(const Vec3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator-() const { return {-x, -y, -z}; }
    Vec3 operator*(double k) const { return {x * k, y * k, z * k}; }
    double dot(const Vec3 &o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 cross(const Vec3 &o) const { return {y * o.z - z * o.y, z * o.x - x * o.z, x * o.y - y * o.x}; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const;
    bool operator==(const Vec3 &) const = default;
};

// Rotates v about the unit vector axis by the angle in radians, anticlockwise as seen from the
// axis' tip (the right-handed sense).
Vec3 rotateAbout(const Vec3 &v, const Vec3 &axis, double radians);

// The orientation of a scene object: its direction (local +z) and up (local +y) vectors.
struct Orientation {
    Vec3 direction{0, 0, 1};
    Vec3 up{0, 1, 0};
};

// Rotations of an object about its own axes, in degrees. Each keeps the two vectors unit length
// and at right angles, so repeated small steps do not drift.
// turn: direction about up, clockwise seen from the tip of up.
Orientation turned(const Orientation &o, double degrees);
// roll: up about direction, clockwise seen from the tip of direction.
Orientation rolled(const Orientation &o, double degrees);
// pitch: both about direction x up, anticlockwise seen from the tip of that vector.
Orientation pitched(const Orientation &o, double degrees);

// Keeps an accumulated angle in degrees within [-180, 180).
double wrapDegrees(double degrees);

// The camera orbit keeps its angle from the up direction this far (radians) from either pole.
constexpr double OrbitPoleMargin = 0.025;

// Angle in radians between the up direction and the line from target to position.
double angleFromUp(const Vec3 &position, const Vec3 &target, const Vec3 &up);

// New position of a camera at `position` orbiting `target` with up direction `up` (unit):
// the pitch step moves it away from `up`, the turn step anticlockwise about `up` seen from above.
Vec3 orbitAroundTarget(const Vec3 &position, const Vec3 &target, const Vec3 &up,
                       double pitchDegrees, double turnDegrees);

// Perspective frustum for a view of width x height pixels: the near plane follows the focal
// length at 96 dots per inch against the larger side, so one pixel spans the same angle
// whatever the view's size.
struct Frustum {
    double left, right, bottom, top, nearPlane, farPlane;
    double horizontalAngleDegrees() const;
    double verticalAngleDegrees() const;
};
Frustum perspectiveFrustum(int width, int height, double focalLength, double depthOfView);

// Column-major 4 x 4 matrix, the layout OpenGL loads.
struct Matrix4 {
    std::array<double, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    double &at(int row, int col) { return m[size_t(col * 4 + row)]; }
    double at(int row, int col) const { return m[size_t(col * 4 + row)]; }
    Matrix4 operator*(const Matrix4 &o) const;
    Vec3 mapPoint(const Vec3 &p) const;     // with the perspective divide
    Vec3 mapDirection(const Vec3 &v) const; // no translation
    Matrix4 inverted() const;               // of an affine matrix
};

// Object frame: translate to position, axes (up x direction, up, direction), then scale.
Matrix4 objectMatrix(const Vec3 &position, const Orientation &o, const Vec3 &scale);
// The view matrix of a camera at eye aiming at target with the given up direction.
Matrix4 lookAtMatrix(const Vec3 &eye, const Vec3 &target, const Vec3 &up);
Matrix4 frustumMatrix(const Frustum &f);

// Where a scene point lands in a view of width x height pixels (x right, y down, from the
// top-left corner); z is the depth in [0, 1].
Vec3 projectToView(const Matrix4 &projection, const Matrix4 &view, const Vec3 &point, int width,
                   int height);

} // namespace platform::scene
