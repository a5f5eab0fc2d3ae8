// Face normals by the right-hand rule.
#include <cmath>

#include <zelvar/zelvar.h>

namespace zelvar {
namespace {

// Rescales VECTOR to unit length, its length taken in single precision.
void REDUCETOUNIT(Vector3d& VECTOR) {
    float LENGTH = static_cast<float>(
        std::sqrt(VECTOR.x * VECTOR.x + VECTOR.y * VECTOR.y + VECTOR.z * VECTOR.z));
    if (LENGTH == 0) LENGTH = 1;
    VECTOR.x /= LENGTH;
    VECTOR.y /= LENGTH;
    VECTOR.z /= LENGTH;
}

}  // namespace

void FINDNORMAL(double V1X, double V1Y, double V1Z, double V2X, double V2Y, double V2Z,
                double V3X, double V3Y, double V3Z) {
    const Vector3d TEMP_V1 = {V1X - V2X, V1Y - V2Y, V1Z - V2Z};
    const Vector3d TEMP_V2 = {V2X - V3X, V2Y - V3Y, V2Z - V3Z};
    FNORMAL.x = TEMP_V1.y * TEMP_V2.z - TEMP_V1.z * TEMP_V2.y;
    FNORMAL.y = TEMP_V1.z * TEMP_V2.x - TEMP_V1.x * TEMP_V2.z;
    FNORMAL.z = TEMP_V1.x * TEMP_V2.y - TEMP_V1.y * TEMP_V2.x;

    // Points on one line give a zero vector, which stays zero.
    double TEMP_LENGHT = std::sqrt(FNORMAL.x * FNORMAL.x + FNORMAL.y * FNORMAL.y + FNORMAL.z * FNORMAL.z);
    if (TEMP_LENGHT == 0) TEMP_LENGHT = 1;
    FNORMAL.x /= TEMP_LENGHT;
    FNORMAL.y /= TEMP_LENGHT;
    FNORMAL.z /= TEMP_LENGHT;
    REDUCETOUNIT(FNORMAL);
}

}  // namespace zelvar
