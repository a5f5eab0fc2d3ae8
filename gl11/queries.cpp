// glGet for the state the subset keeps: matrices and their stacks, the
// current vertex attributes, clear values, point size, raster modes, the
// light model, texture binding and pixel store.
#include <algorithm>
#include <cmath>
#include <vector>

#include "es2.h"
#include "state.h"

namespace zelvar::gl11 {
namespace {

// Answers glGet by gathering each state value as doubles and converting them once to the type the
// caller asked for. query looks the name up, mostly in the shared gl state, and fills a Value; get
// checks begin/end, runs the query and writes the results through the entry point's own
// conversion. Doubles serve as the common form because they hold floats and 32-bit integers
// exactly. The colour flag travels with the values because only the integer conversion treats
// colours differently. A new name needs just a case in query to work for all four entry points.
struct Value {
    std::vector<double> v;
    bool color = false;  // integer queries scale colours to the integer range
};

// Widens N values; the caller must pass the true length, as nothing here checks it.
template <typename T>
std::vector<double> doubles(const T* values, int n) {
    return std::vector<double>(values, values + n);
}

// Returns false for a name it does not know and leaves OUT untouched, which get turns into
// GL_INVALID_ENUM.
bool query(GLenum pname, Value* out) {
    // Looked up for every name but used only by the hint cases below. Using find avoids adding an
    // entry to the map for names that are not hints, and a hint never set reads as GL_DONT_CARE.
    const double hint = [&] {
        auto it = gl.hints.find(pname);
        return double(it == gl.hints.end() ? GL_DONT_CARE : it->second);
    }();
    switch (pname) {
        case GL_MODELVIEW_MATRIX:
            // The sixteen elements go out in the order they are stored, with no transposing.
            out->v = doubles(gl.modelview.top().m.data(), 16);
            return true;
        case GL_PROJECTION_MATRIX:
            out->v = doubles(gl.projection.top().m.data(), 16);
            return true;
        case GL_TEXTURE_MATRIX:
            out->v = doubles(gl.texture_matrix.top().m.data(), 16);
            return true;
        case GL_MODELVIEW_STACK_DEPTH:
            // The count includes the current matrix, so a stack with a single entry answers 1, not
            // 0.
            out->v = {double(gl.modelview.entries.size())};
            return true;
        case GL_PROJECTION_STACK_DEPTH:
            out->v = {double(gl.projection.entries.size())};
            return true;
        case GL_TEXTURE_STACK_DEPTH:
            out->v = {double(gl.texture_matrix.entries.size())};
            return true;
        case GL_MAX_MODELVIEW_STACK_DEPTH:
            out->v = {double(gl.modelview.max_depth)};
            return true;
        case GL_MAX_PROJECTION_STACK_DEPTH:
            out->v = {double(gl.projection.max_depth)};
            return true;
        case GL_MAX_TEXTURE_STACK_DEPTH:
            out->v = {double(gl.texture_matrix.max_depth)};
            return true;
        case GL_MATRIX_MODE:
            out->v = {double(gl.matrix_mode)};
            return true;
        case GL_VIEWPORT:
            out->v = doubles(gl.viewport, 4);
            return true;
        case GL_DEPTH_CLEAR_VALUE:
            out->v = {gl.clear_depth};
            return true;
        case GL_COLOR_CLEAR_VALUE:
            out->v = doubles(gl.clear_color, 4);
            // Marks the components for scaling in integer queries; a new colour state must set
            // this too, or 0.5 would be rounded to a whole number.
            out->color = true;
            return true;
        case GL_STENCIL_CLEAR_VALUE:
            out->v = {double(gl.clear_stencil)};
            return true;
        case GL_POINT_SIZE:
            out->v = {gl.point_size};
            return true;
        case GL_CURRENT_COLOR:
            out->v = doubles(gl.color, 4);
            out->color = true;
            return true;
        case GL_CURRENT_NORMAL:
            out->v = doubles(gl.normal, 3);
            return true;
        case GL_CURRENT_TEXTURE_COORDS:
            out->v = doubles(gl.texcoord, 4);
            return true;
        case GL_DEPTH_FUNC:
            out->v = {double(gl.depth_func)};
            return true;
        case GL_CULL_FACE_MODE:
            out->v = {double(gl.cull_face)};
            return true;
        case GL_FRONT_FACE:
            out->v = {double(gl.front_face)};
            return true;
        case GL_SHADE_MODEL:
            out->v = {double(gl.shade_model)};
            return true;
        case GL_BLEND_SRC:
            out->v = {double(gl.blend_src)};
            return true;
        case GL_BLEND_DST:
            out->v = {double(gl.blend_dst)};
            return true;
        case GL_LIGHT_MODEL_AMBIENT:
            out->v = doubles(gl.light_model_ambient, 4);
            out->color = true;
            return true;
        case GL_LIGHT_MODEL_LOCAL_VIEWER:
            // Flags become 0 or 1 here, which every conversion then passes on as such.
            out->v = {double(gl.local_viewer)};
            return true;
        case GL_LIGHT_MODEL_TWO_SIDE:
            out->v = {double(gl.two_side)};
            return true;
        case GL_COLOR_MATERIAL_FACE:
            out->v = {double(gl.color_material_face)};
            return true;
        case GL_COLOR_MATERIAL_PARAMETER:
            out->v = {double(gl.color_material_mode)};
            return true;
        case GL_TEXTURE_BINDING_2D:
            out->v = {double(gl.bound_texture)};
            return true;
        case GL_UNPACK_ALIGNMENT:
            out->v = {double(gl.unpack.alignment)};
            return true;
        case GL_UNPACK_ROW_LENGTH:
            out->v = {double(gl.unpack.row_length)};
            return true;
        case GL_UNPACK_SKIP_ROWS:
            out->v = {double(gl.unpack.skip_rows)};
            return true;
        case GL_UNPACK_SKIP_PIXELS:
            out->v = {double(gl.unpack.skip_pixels)};
            return true;
        case GL_PACK_ALIGNMENT:
            out->v = {double(gl.pack.alignment)};
            return true;
        case GL_MAX_LIGHTS:
            out->v = {double(kMaxLights)};
            return true;
        case GL_MAX_TEXTURE_SIZE: {
            GLint size = 0;
            // The limit belongs to the ES driver, so it is asked for on each query instead of
            // being kept in gl. If the call writes nothing, the answer is 0.
            es.GetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
            out->v = {double(size)};
            return true;
        }
        case GL_PERSPECTIVE_CORRECTION_HINT:
        case GL_POINT_SMOOTH_HINT:
        case GL_LINE_SMOOTH_HINT:
        case GL_POLYGON_SMOOTH_HINT:
        case GL_FOG_HINT:
            out->v = {hint};
            return true;
        default:
            return false;
    }
}

// Runs a query and hands each value through CONVERT into PARAMS.
template <typename T, typename Convert>
void get(GLenum pname, T* params, Convert convert) {
    // On either error PARAMS is left unwritten.
    if (refused_inside_begin_end()) return;
    Value value;
    if (!query(pname, &value)) return record_error(GL_INVALID_ENUM);
    // The name alone decides how many values are written: 16 for a matrix, 4 for a colour, 1 for
    // most others. The caller's array must be large enough, since no length is passed.
    for (std::size_t i = 0; i < value.v.size(); ++i) params[i] = convert(value.v[i], value.color);
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glGetDoublev(GLenum pname, GLdouble* params) {
    get(pname, params, [](double v, bool) { return v; });
}

// Integers beyond 2^24 may lose their last digits as floats: 16777217 comes back as 16777216.
void GLAPIENTRY glGetFloatv(GLenum pname, GLfloat* params) {
    get(pname, params, [](double v, bool) { return static_cast<GLfloat>(v); });
}

// A colour component of 1 gives 2147483647 and 0.5 gives 1073741824, while a point size of 2.5 is
// not a colour and rounds to 3.
void GLAPIENTRY glGetIntegerv(GLenum pname, GLint* params) {
    get(pname, params, [](double v, bool color) {
        // Colours map [-1, 1] linearly onto the integer range; the rest rounds.
        return static_cast<GLint>(color ? std::floor(v * 2147483647.0 + 0.5) : std::lround(v));
    });
}

// Anything but exact zero is true, so a component of 0.25 answers 1, where rounding first would
// have made it 0.
void GLAPIENTRY glGetBooleanv(GLenum pname, GLboolean* params) {
    get(pname, params, [](double v, bool) { return static_cast<GLboolean>(v != 0); });
}

}  // extern "C"
