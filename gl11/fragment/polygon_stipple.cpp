// Polygon stipple (GL_POLYGON_STIPPLE): the 32 x 32 pattern is kept as a
// texture, and the fragment shader discards the fragments of filled
// polygons whose bit, at their window position modulo 32, is clear.
#include "fragment/polygon_stipple.h"

#include <algorithm>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

void set_pattern(const std::vector<unsigned char>& mask) {
    ZELVAR_COMPILED([=] { set_pattern(mask); });
    if (refused_inside_begin_end()) return;
    std::copy(mask.begin(), mask.end(), gl.polygon_stipple.begin());
    gl.polygon_stipple_uploaded = false;
}

}  // namespace

void prepare_polygon_stipple() {
    es.ActiveTexture(GL_TEXTURE2);
    if (!gl.polygon_stipple_texture) {
        gl.polygon_stipple_texture = new_nearest_texture();
        gl.polygon_stipple_uploaded = false;
    }
    es.BindTexture(GL_TEXTURE_2D, gl.polygon_stipple_texture);
    if (!gl.polygon_stipple_uploaded) {
        es.TexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, 32, 32, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                      gl.polygon_stipple.data());
        gl.polygon_stipple_uploaded = true;
    }
    es.ActiveTexture(GL_TEXTURE0);
}

}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glPolygonStipple(const GLubyte* mask) {
    // The pattern is read now, under the unpack state of now, also into a
    // display list.
    if (!mask) return;
    set_pattern(bitmap_mask(mask, 32, 32));
}

void GLAPIENTRY glGetPolygonStipple(GLubyte* mask) {
    if (refused_inside_begin_end() || !mask) return;
    // Packed one bit a pixel, most significant first, rows of 4 bytes as
    // the default pack state lays them out.
    std::fill(mask, mask + 128, 0);
    for (std::size_t i = 0; i < std::size_t{32} * 32; ++i)
        if (gl.polygon_stipple[i]) mask[i / 8] |= static_cast<GLubyte>(0x80 >> (i % 8));
}

}  // extern "C"
