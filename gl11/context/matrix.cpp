// The matrix arithmetic the stages share.
#include "context/matrix.h"

#include <cmath>
#include <cstddef>
#include <utility>

namespace zelvar::gl11 {

Matrix identity_matrix() { return Matrix{{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1}}; }

// Storage is column-major, element (row, col) at `m[col * 4 + row]`, so with column vectors the
// product applies `b` first, then `a`.
Matrix operator*(const Matrix& a, const Matrix& b) {
    Matrix r;
    for (std::size_t col = 0; col < 4; ++col)
        for (std::size_t row = 0; row < 4; ++row)
            r.m[col * 4 + row] = a.m[row] * b.m[col * 4] + a.m[4 + row] * b.m[col * 4 + 1] +
                                 a.m[8 + row] * b.m[col * 4 + 2] + a.m[12 + row] * b.m[col * 4 + 3];
    return r;
}

Matrix inverse(const Matrix& m) {
    // Gauss-Jordan elimination with partial pivoting, in double precision.
    double a[4][8];
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            // Transposes into row-first order: an x translation at `m[12]` lands in `a[0][3]`. The
            // right half starts as the identity and ends as the inverse.
            a[r][c] = m.m[c * 4 + r];
            a[r][c + 4] = r == c ? 1 : 0;
        }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        // Rows above `col` are already used as pivots, so only those below may be swapped in.
        for (int r = col + 1; r < 4; ++r)
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        // A singular matrix yields the identity, with no signal to the caller. The test is for
        // exact zero, so nearly singular input still gets inverted.
        if (a[pivot][col] == 0) return identity_matrix();
        for (int c = 0; c < 8; ++c) std::swap(a[col][c], a[pivot][c]);
        const double scale = 1 / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= scale;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            // Copied first, because the loop overwrites `a[r][col]` on its way.
            const double factor = a[r][col];
            for (int c = 0; c < 8; ++c) a[r][c] -= factor * a[col][c];
        }
    }
    Matrix out;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) out.m[c * 4 + r] = static_cast<float>(a[r][c + 4]);
    return out;
}

// Reads only the upper-left 3x3, so translation has no effect. A scale of (2, 1, 1) gives the
// diagonal (0.5, 1, 1).
void normal_matrix(const Matrix& mv, float out[9]) {
    auto a = [&](int row, int col) { return double{mv.m[col * 4 + row]}; };
    const double c00 = a(1, 1) * a(2, 2) - a(1, 2) * a(2, 1);
    const double c01 = a(1, 2) * a(2, 0) - a(1, 0) * a(2, 2);
    const double c02 = a(1, 0) * a(2, 1) - a(1, 1) * a(2, 0);
    const double det = a(0, 0) * c00 + a(0, 1) * c01 + a(0, 2) * c02;
    // A singular matrix gives all zeros here, unlike `inverse`.
    const double inv = det != 0 ? 1 / det : 0;
    // Column-major inverse transpose = cofactor matrix / det.
    const double cof[3][3] = {
        {c00, c01, c02},
        {a(0, 2) * a(2, 1) - a(0, 1) * a(2, 2), a(0, 0) * a(2, 2) - a(0, 2) * a(2, 0),
         a(0, 1) * a(2, 0) - a(0, 0) * a(2, 1)},
        {a(0, 1) * a(1, 2) - a(0, 2) * a(1, 1), a(0, 2) * a(1, 0) - a(0, 0) * a(1, 2),
         a(0, 0) * a(1, 1) - a(0, 1) * a(1, 0)}};
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col)
            out[col * 3 + row] = static_cast<float>(cof[row][col] * inv);
}

// Moving by -5 in z turns plane (0, 0, 1, 0) into (0, 0, 1, 5), which the moved points still
// satisfy.
void plane_to_eye(const Matrix& m, const double* plane, float* eye) {
    // A plane is a row vector: in eye coordinates it is p times M's inverse.
    const Matrix inv = inverse(m);
    for (int c = 0; c < 4; ++c) {
        double v = 0;
        for (int r = 0; r < 4; ++r) v += plane[r] * inv.m[c * 4 + r];
        eye[c] = static_cast<float>(v);
    }
}

}  // namespace zelvar::gl11
