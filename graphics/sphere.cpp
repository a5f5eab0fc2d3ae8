// Spheres of latitude bands, each one quad strip.
#include <cmath>
#include <cstdint>

#include <zelvar/zelvar.h>

namespace zelvar {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Beyond this, 2 * N no longer fits in 32 bits.
constexpr int32_t kMaxSegments = 1073741823;

// Angle (2 * k) * pi / N - offset, stored as a float like every working value.
float band_angle(int32_t k, int32_t N, double offset) {
    return static_cast<float>(static_cast<double>(2 * k) * kPi / N - offset);
}

// One strip vertex on latitude THETA at longitude THETA3, with texture row t.
void sphere_vertex(float THETA, float THETA3, float R, float s, float t) {
    const float X = static_cast<float>(std::cos(double{THETA}) * std::cos(double{THETA3}));
    const float Y = static_cast<float>(std::sin(double{THETA}));
    const float Z = static_cast<float>(std::cos(double{THETA}) * std::sin(double{THETA3}));
    const float PX = static_cast<float>(double{R} * X);
    const float PY = static_cast<float>(double{R} * Y);
    const float PZ = static_cast<float>(double{R} * Z);
    glNormal3f(-X, -Y, -Z);
    glTexCoord2f(s, t);
    glVertex3f(-PX, -PY, -PZ);
}

}  // namespace

void SFERA(float SX, float SY, float SZ, float R, int32_t N) {
    glPushMatrix();
    glTranslatef(SX, SY, SZ);
    if (R < 0) R = -R;
    if (N < 0) N = N == INT32_MIN ? kMaxSegments : -N;
    if (N > kMaxSegments) N = kMaxSegments;

    if (N < 4 || !(R > 0)) {
        glBegin(GL_POINTS);
        glVertex3f(0, 0, 0);
        glEnd();
        glPopMatrix();
        return;
    }

    for (int32_t L = 0; L < N / 2; ++L) {
        // Band L runs from the top pole downward.
        const float THETA1 = band_angle(L, N, kPi / 2);
        const float THETA2 = band_angle(L + 1, N, kPi / 2);
        const float t1 = static_cast<float>(static_cast<double>(2 * L) / N);
        const float t2 = static_cast<float>(static_cast<double>(2 * (L + 1)) / N);
        glBegin(GL_QUAD_STRIP);
        for (int32_t I = 0; I <= N; ++I) {
            const float THETA3 = band_angle(I, N, 0);
            const float s = static_cast<float>(1.0 - static_cast<double>(I) / N);
            sphere_vertex(THETA2, THETA3, R, s, t2);
            sphere_vertex(THETA1, THETA3, R, s, t1);
        }
        glEnd();
    }
    glPopMatrix();
}

}  // namespace zelvar
