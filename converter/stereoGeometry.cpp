/*
 * Reads signs off coordinates: orientation takes the determinant of the three edge vectors from
 * the first point, and sameSide takes 2D cross products of the bond axis with each end's
 * substituent. Both pass through signOf, which compares the value with a share of the product of
 * the vectors' lengths, so the test does not depend on the drawing's scale.
 */
#include "converter/stereoGeometry.h"

#include <cmath>

namespace converter_n {

namespace {

// Below this share of the product of the lengths, three points count as on
// one line and four as in one plane: a drawing that close to flat tells no
// parity.
constexpr double flatShare = 0.03;

// Example: value 0.02 with scale 1 gives 0, since 0.02 <= 0.03; value 0.5 gives 1. Coincident
// points make both value and scale 0, which also gives 0.
int signOf(double value, double scale) {
    if (std::fabs(value) <= flatShare * scale)
        return 0;
    return value > 0 ? 1 : -1;
}

double length(double x, double y, double z) { return std::sqrt(x * x + y * y + z * z); }

}  // namespace

int orientation(const std::array<point3d_c, 4>& p) {
    double u[3][3];
    for (int k = 0; k < 3; ++k) {
        u[k][0] = p[k + 1].x - p[0].x;
        u[k][1] = p[k + 1].y - p[0].y;
        u[k][2] = p[k + 1].z - p[0].z;
    }
    // Cofactor expansion of the 3x3 edge matrix, which equals the header's 4x4 determinant once
    // the first point's row is subtracted from the others.
    const double det = u[0][0] * (u[1][1] * u[2][2] - u[1][2] * u[2][1]) -
                       u[0][1] * (u[1][0] * u[2][2] - u[1][2] * u[2][0]) +
                       u[0][2] * (u[1][0] * u[2][1] - u[1][1] * u[2][0]);
    // |det| never exceeds the product of the edge lengths, so flatShare is a share of the largest
    // volume those edges can span. Unit edges along the three axes give det 1 and scale 1.
    const double scale = length(u[0][0], u[0][1], u[0][2]) * length(u[1][0], u[1][1], u[1][2]) *
                         length(u[2][0], u[2][1], u[2][2]);
    return signOf(det, scale);
}

int sameSide(const point3d_c& before, const point3d_c& end1, const point3d_c& end2, const point3d_c& after) {
    const double ax = end2.x - end1.x, ay = end2.y - end1.y;
    const double bx = before.x - end1.x, by = before.y - end1.y;
    const double cx = after.x - end2.x, cy = after.y - end2.y;
    const double axisLength = length(ax, ay, 0);
    // Only x and y enter, so a wedge's height never changes this test.
    const int first = signOf(ax * by - ay * bx, axisLength * length(bx, by, 0));
    const int second = signOf(ax * cy - ay * cx, axisLength * length(cx, cy, 0));
    // +1 when both cross products have one sign, -1 when they differ, 0 when either is flat.
    return first * second;
}

int drawnSameSide(const std::vector<point2d_c>& points, size_t before, size_t end1, size_t end2, size_t after) {
    const auto flat = [&](size_t atom) { return point3d_c{points[atom].x, points[atom].y, 0}; };
    return sameSide(flat(before), flat(end1), flat(end2), flat(after));
}

}  // namespace converter_n
