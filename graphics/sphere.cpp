// Spheres of latitude bands, each one quad strip.
#include <zelvar/zelvar.h>

#include <cmath>
#include <cstdint>

#include "checks.h"

namespace zelvar {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Beyond this, 2 * N no longer fits in 32 bits.
constexpr int32_t kMaxSegments = 1073741823;

// Angle (2 * k) * pi / N - offset, stored as a float like every working value.
float band_angle(int32_t k, int32_t N, double offset) {
    return static_cast<float>(static_cast<double>(2 * k) * kPi / N - offset);
}

// One strip vertex at the given latitude and longitude, with texture row t.
// The direction (x, y, z) and its point at the radius are stored as floats
// before use; the vertex lies opposite them, so band 0 starts at the top.
void sphere_vertex(float latitude, float longitude, float radius, float s, float t) {
    const float x = static_cast<float>(std::cos(double{latitude}) * std::cos(double{longitude}));
    const float y = static_cast<float>(std::sin(double{latitude}));
    const float z = static_cast<float>(std::cos(double{latitude}) * std::sin(double{longitude}));
    const float px = static_cast<float>(double{radius} * x);
    const float py = static_cast<float>(double{radius} * y);
    const float pz = static_cast<float>(double{radius} * z);
    glNormal3f(-x, -y, -z);
    glTexCoord2f(s, t);
    glVertex3f(-px, -py, -pz);
}

}  // namespace

void SFERA(float SX, float SY, float SZ, float R, int32_t N) {
    if (!internal::context_ready("SFERA")) return;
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

    // N / 2 bands of 2 pi / N each, from the top pole down: for odd N they
    // stop one band short of the bottom pole, leaving that cap open.
    for (int32_t band = 0; band < N / 2; ++band) {
        const float upper = band_angle(band, N, kPi / 2);
        const float lower = band_angle(band + 1, N, kPi / 2);
        const float t_upper = static_cast<float>(static_cast<double>(2 * band) / N);
        const float t_lower = static_cast<float>(static_cast<double>(2 * (band + 1)) / N);
        glBegin(GL_QUAD_STRIP);
        for (int32_t step = 0; step <= N; ++step) {
            const float longitude = band_angle(step, N, 0);
            const float s = static_cast<float>(1.0 - static_cast<double>(step) / N);
            sphere_vertex(lower, longitude, R, s, t_lower);
            sphere_vertex(upper, longitude, R, s, t_upper);
        }
        glEnd();
    }
    glPopMatrix();
}

}  // namespace zelvar
