// Polygon stipple (GL_POLYGON_STIPPLE): the 32 x 32 pattern is kept as a
// texture, and the fragment shader discards the fragments of filled
// polygons whose bit, at their window position modulo 32, is clear.
#include "fragment/polygon_stipple.h"

#include <algorithm>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "context/recording.h"
#include "es/draw.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

void set_pattern(const std::vector<unsigned char>& mask) {
    ZELVAR_COMPILED([=] { set_pattern(mask); });
    if (refused_inside_begin_end()) return;
    std::copy(mask.begin(), mask.end(), gl.polygon_stipple.begin());
    es_objects.polygon_stipple_uploaded = false;
}

}  // namespace

void prepare_polygon_stipple() {
    es.ActiveTexture(GL_TEXTURE2);
    if (!es_objects.polygon_stipple_texture) {
        es_objects.polygon_stipple_texture = new_nearest_texture();
        es_objects.polygon_stipple_uploaded = false;
    }
    es.BindTexture(GL_TEXTURE_2D, es_objects.polygon_stipple_texture);
    if (!es_objects.polygon_stipple_uploaded) {
        es.TexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA, 32, 32, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                      gl.polygon_stipple.data());
        es_objects.polygon_stipple_uploaded = true;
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
    // Written as glReadPixels writes a GL_COLOR_INDEX, GL_BITMAP image:
    // through the pack state.
    pack_bitmap(gl.polygon_stipple.data(), 32, 32, mask);
}

}  // extern "C"
