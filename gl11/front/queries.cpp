// glGet for the state the subset keeps, from a table: each name and how to
// read it.
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "assembly/selection.h"
#include "context/context.h"
#include "context/es2.h"
#include "context/integer_values.h"
#include "front/client_attributes.h"
#include "front/color_index.h"
#include "front/evaluators.h"
#include "pixels/accum.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

struct Value {
    std::vector<double> v;
    bool normalized = false;  // integer queries map [-1, 1] onto the integer range
};

template <typename T>
Value of(const T* values, int n) {
    return {std::vector<double>(values, values + n)};
}
Value of(double value) { return {{value}}; }
// Colours and the like, which integer queries scale instead of rounding.
template <typename T>
Value normalized(const T* values, int n) {
    return {std::vector<double>(values, values + n), true};
}
Value normalized(double value) { return {{value}, true}; }

// What ES's own figures (bits, ranges) answer: NAME's N values.
Value from_es(GLenum name, int n) {
    GLint values[2] = {0, 0};
    es.GetIntegerv(name, values);
    return of(values, n);
}

Value hint(GLenum target) {
    auto it = gl.hints.find(target);
    return of(double(it == gl.hints.end() ? GL_DONT_CARE : it->second));
}

// How glGet reads each name it answers.
struct Query {
    GLenum pname;
    Value (*read)();
};

// clang-format off
const Query kQueries[] = {
    // Transformation.
    {GL_MATRIX_MODE, [] { return of(gl.matrix_mode); }},
    {GL_MODELVIEW_MATRIX, [] { return of(gl.modelview.top().m.data(), 16); }},
    {GL_PROJECTION_MATRIX, [] { return of(gl.projection.top().m.data(), 16); }},
    {GL_TEXTURE_MATRIX, [] { return of(gl.texture_matrix.top().m.data(), 16); }},
    {GL_MODELVIEW_STACK_DEPTH, [] { return of(double(gl.modelview.entries.size())); }},
    {GL_PROJECTION_STACK_DEPTH, [] { return of(double(gl.projection.entries.size())); }},
    {GL_TEXTURE_STACK_DEPTH, [] { return of(double(gl.texture_matrix.entries.size())); }},
    {GL_VIEWPORT, [] { return of(gl.viewport, 4); }},
    {GL_DEPTH_RANGE, [] { return normalized(gl.depth_range, 2); }},

    // Limits.
    {GL_MAX_MODELVIEW_STACK_DEPTH, [] { return of(double(kMaxModelviewStackDepth)); }},
    {GL_MAX_PROJECTION_STACK_DEPTH, [] { return of(double(kMaxProjectionStackDepth)); }},
    {GL_MAX_TEXTURE_STACK_DEPTH, [] { return of(double(kMaxTextureStackDepth)); }},
    {GL_MAX_ATTRIB_STACK_DEPTH, [] { return of(double(kMaxAttribStackDepth)); }},
    {GL_MAX_CLIENT_ATTRIB_STACK_DEPTH, [] { return of(double(kMaxClientAttribStackDepth)); }},
    {GL_MAX_NAME_STACK_DEPTH, [] { return of(double(kMaxNameStackDepth)); }},
    {GL_MAX_LIST_NESTING, [] { return of(kMaxListNesting); }},
    {GL_MAX_EVAL_ORDER, [] { return of(kMaxEvalOrder); }},
    {GL_MAX_LIGHTS, [] { return of(kMaxLights); }},
    {GL_MAX_CLIP_PLANES, [] { return of(kMaxClipPlanes); }},
    {GL_MAX_PIXEL_MAP_TABLE, [] { return of(kMaxPixelMapTable); }},
    {GL_MAX_TEXTURE_SIZE, [] { return from_es(GL_MAX_TEXTURE_SIZE, 1); }},
    {GL_MAX_VIEWPORT_DIMS, [] { return from_es(GL_MAX_VIEWPORT_DIMS, 2); }},

    // The surface's own figures.
    {GL_RED_BITS, [] { return from_es(GL_RED_BITS, 1); }},
    {GL_GREEN_BITS, [] { return from_es(GL_GREEN_BITS, 1); }},
    {GL_BLUE_BITS, [] { return from_es(GL_BLUE_BITS, 1); }},
    {GL_ALPHA_BITS, [] { return from_es(GL_ALPHA_BITS, 1); }},
    {GL_DEPTH_BITS, [] { return from_es(GL_DEPTH_BITS, 1); }},
    {GL_STENCIL_BITS, [] { return from_es(GL_STENCIL_BITS, 1); }},
    {GL_SUBPIXEL_BITS, [] { return from_es(GL_SUBPIXEL_BITS, 1); }},
    {GL_ACCUM_RED_BITS, [] { return of(kAccumBits); }},
    {GL_ACCUM_GREEN_BITS, [] { return of(kAccumBits); }},
    {GL_ACCUM_BLUE_BITS, [] { return of(kAccumBits); }},
    {GL_ACCUM_ALPHA_BITS, [] { return of(kAccumBits); }},
    {GL_RGBA_MODE, [] { return of(1); }},
    {GL_DOUBLEBUFFER, [] { return of(1); }},
    {GL_INDEX_MODE, [] { return of(0); }},
    {GL_STEREO, [] { return of(0); }},
    {GL_AUX_BUFFERS, [] { return of(0); }},
    {GL_INDEX_BITS, [] { return of(0); }},
    // The sizes ES draws. OpenGL 1.2's aliased names are answered too:
    // programs written for later versions ask them, and they are ES's own.
    {GL_POINT_SIZE_RANGE, [] { return from_es(GL_ALIASED_POINT_SIZE_RANGE, 2); }},
    {GL_ALIASED_POINT_SIZE_RANGE, [] { return from_es(GL_ALIASED_POINT_SIZE_RANGE, 2); }},
    {GL_LINE_WIDTH_RANGE, [] { return from_es(GL_ALIASED_LINE_WIDTH_RANGE, 2); }},
    {GL_ALIASED_LINE_WIDTH_RANGE, [] { return from_es(GL_ALIASED_LINE_WIDTH_RANGE, 2); }},

    // The current vertex attributes and raster position.
    {GL_CURRENT_COLOR, [] { return normalized(gl.color, 4); }},
    {GL_CURRENT_NORMAL, [] { return normalized(gl.normal, 3); }},
    {GL_CURRENT_TEXTURE_COORDS, [] { return of(gl.texcoord, 4); }},
    {GL_EDGE_FLAG, [] { return of(gl.edge_flag); }},
    {GL_CURRENT_RASTER_POSITION, [] { return of(gl.raster_position, 4); }},
    {GL_CURRENT_RASTER_POSITION_VALID, [] { return of(gl.raster_valid); }},
    {GL_CURRENT_RASTER_COLOR, [] { return normalized(gl.raster_color, 4); }},
    {GL_CURRENT_RASTER_TEXTURE_COORDS, [] { return of(gl.raster_texcoord, 4); }},
    {GL_CURRENT_RASTER_DISTANCE, [] { return of(gl.raster_distance); }},
    // Colour index mode has no place here: the index stays its initial 1.
    {GL_CURRENT_RASTER_INDEX, [] { return of(1); }},

    // Rasterization.
    {GL_POINT_SIZE, [] { return of(gl.point_size); }},
    {GL_LINE_WIDTH, [] { return of(gl.line_width); }},
    {GL_LINE_STIPPLE_PATTERN, [] { return of(gl.line_stipple_pattern); }},
    {GL_LINE_STIPPLE_REPEAT, [] { return of(gl.line_stipple_factor); }},
    {GL_CULL_FACE_MODE, [] { return of(gl.cull_face); }},
    {GL_FRONT_FACE, [] { return of(gl.front_face); }},
    {GL_POLYGON_MODE, [] { return of(gl.polygon_mode, 2); }},
    {GL_POLYGON_OFFSET_FACTOR, [] { return of(gl.polygon_offset_factor); }},
    {GL_POLYGON_OFFSET_UNITS, [] { return of(gl.polygon_offset_units); }},
    {GL_SHADE_MODEL, [] { return of(gl.shade_model); }},

    // Lighting.
    {GL_LIGHT_MODEL_AMBIENT, [] { return normalized(gl.light_model_ambient, 4); }},
    {GL_LIGHT_MODEL_LOCAL_VIEWER, [] { return of(gl.local_viewer); }},
    {GL_LIGHT_MODEL_TWO_SIDE, [] { return of(gl.two_side); }},
    {GL_COLOR_MATERIAL_FACE, [] { return of(gl.color_material_face); }},
    {GL_COLOR_MATERIAL_PARAMETER, [] { return of(gl.color_material_mode); }},

    // Fog and the alpha test.
    {GL_FOG_MODE, [] { return of(gl.fog_mode); }},
    {GL_FOG_DENSITY, [] { return of(gl.fog_density); }},
    {GL_FOG_START, [] { return of(gl.fog_start); }},
    {GL_FOG_END, [] { return of(gl.fog_end); }},
    {GL_FOG_COLOR, [] { return normalized(gl.fog_color, 4); }},
    {GL_ALPHA_TEST_FUNC, [] { return of(gl.alpha_func); }},
    {GL_ALPHA_TEST_REF, [] { return normalized(gl.alpha_ref); }},

    // The framebuffer's tests, masks and clear values.
    {GL_DEPTH_FUNC, [] { return of(gl.depth_func); }},
    {GL_DEPTH_WRITEMASK, [] { return of(gl.depth_mask); }},
    {GL_COLOR_WRITEMASK, [] { return of(gl.color_mask, 4); }},
    {GL_SCISSOR_BOX, [] { return of(gl.scissor, 4); }},
    {GL_STENCIL_FUNC, [] { return of(gl.stencil_func); }},
    {GL_STENCIL_REF, [] { return of(gl.stencil_ref); }},
    {GL_STENCIL_VALUE_MASK, [] { return of(gl.stencil_value_mask); }},
    {GL_STENCIL_WRITEMASK, [] { return of(gl.stencil_write_mask); }},
    {GL_STENCIL_FAIL, [] { return of(gl.stencil_fail); }},
    {GL_STENCIL_PASS_DEPTH_FAIL, [] { return of(gl.stencil_depth_fail); }},
    {GL_STENCIL_PASS_DEPTH_PASS, [] { return of(gl.stencil_depth_pass); }},
    {GL_BLEND_SRC, [] { return of(gl.blend_src); }},
    {GL_BLEND_DST, [] { return of(gl.blend_dst); }},
    {GL_LOGIC_OP_MODE, [] { return of(gl.logic_op); }},
    {GL_COLOR_CLEAR_VALUE, [] { return normalized(gl.clear_color, 4); }},
    {GL_DEPTH_CLEAR_VALUE, [] { return normalized(gl.clear_depth); }},
    {GL_STENCIL_CLEAR_VALUE, [] { return of(gl.clear_stencil); }},
    {GL_ACCUM_CLEAR_VALUE, [] { return normalized(gl.accum_clear, 4); }},
    {GL_DRAW_BUFFER, [] { return of(GL_BACK); }},
    {GL_READ_BUFFER, [] { return of(gl.read_buffer); }},

    // Texturing.
    {GL_TEXTURE_BINDING_1D, [] { return of(gl.bound_texture_1d); }},
    {GL_TEXTURE_BINDING_2D, [] { return of(gl.bound_texture); }},

    // Pixel store, transfer and zoom.
    {GL_UNPACK_SWAP_BYTES, [] { return of(gl.unpack.swap_bytes); }},
    {GL_UNPACK_LSB_FIRST, [] { return of(gl.unpack.lsb_first); }},
    {GL_UNPACK_ROW_LENGTH, [] { return of(gl.unpack.row_length); }},
    {GL_UNPACK_SKIP_ROWS, [] { return of(gl.unpack.skip_rows); }},
    {GL_UNPACK_SKIP_PIXELS, [] { return of(gl.unpack.skip_pixels); }},
    {GL_UNPACK_ALIGNMENT, [] { return of(gl.unpack.alignment); }},
    {GL_PACK_SWAP_BYTES, [] { return of(gl.pack.swap_bytes); }},
    {GL_PACK_LSB_FIRST, [] { return of(gl.pack.lsb_first); }},
    {GL_PACK_ROW_LENGTH, [] { return of(gl.pack.row_length); }},
    {GL_PACK_SKIP_ROWS, [] { return of(gl.pack.skip_rows); }},
    {GL_PACK_SKIP_PIXELS, [] { return of(gl.pack.skip_pixels); }},
    {GL_PACK_ALIGNMENT, [] { return of(gl.pack.alignment); }},
    {GL_RED_SCALE, [] { return of(gl.pixel_scale[0]); }},
    {GL_GREEN_SCALE, [] { return of(gl.pixel_scale[1]); }},
    {GL_BLUE_SCALE, [] { return of(gl.pixel_scale[2]); }},
    {GL_ALPHA_SCALE, [] { return of(gl.pixel_scale[3]); }},
    {GL_RED_BIAS, [] { return of(gl.pixel_bias[0]); }},
    {GL_GREEN_BIAS, [] { return of(gl.pixel_bias[1]); }},
    {GL_BLUE_BIAS, [] { return of(gl.pixel_bias[2]); }},
    {GL_ALPHA_BIAS, [] { return of(gl.pixel_bias[3]); }},
    {GL_DEPTH_SCALE, [] { return of(gl.depth_scale); }},
    {GL_DEPTH_BIAS, [] { return of(gl.depth_bias); }},
    {GL_INDEX_SHIFT, [] { return of(gl.index_shift); }},
    {GL_INDEX_OFFSET, [] { return of(gl.index_offset); }},
    {GL_ZOOM_X, [] { return of(gl.pixel_zoom[0]); }},
    {GL_ZOOM_Y, [] { return of(gl.pixel_zoom[1]); }},

    // Client vertex arrays.
    {GL_VERTEX_ARRAY_SIZE, [] { return of(gl.vertex_array.size); }},
    {GL_VERTEX_ARRAY_TYPE, [] { return of(gl.vertex_array.type); }},
    {GL_VERTEX_ARRAY_STRIDE, [] { return of(gl.vertex_array.stride); }},
    {GL_NORMAL_ARRAY_TYPE, [] { return of(gl.normal_array.type); }},
    {GL_NORMAL_ARRAY_STRIDE, [] { return of(gl.normal_array.stride); }},
    {GL_COLOR_ARRAY_SIZE, [] { return of(gl.color_array.size); }},
    {GL_COLOR_ARRAY_TYPE, [] { return of(gl.color_array.type); }},
    {GL_COLOR_ARRAY_STRIDE, [] { return of(gl.color_array.stride); }},
    {GL_TEXTURE_COORD_ARRAY_SIZE, [] { return of(gl.texcoord_array.size); }},
    {GL_TEXTURE_COORD_ARRAY_TYPE, [] { return of(gl.texcoord_array.type); }},
    {GL_TEXTURE_COORD_ARRAY_STRIDE, [] { return of(gl.texcoord_array.stride); }},
    {GL_EDGE_FLAG_ARRAY_STRIDE, [] { return of(gl.edge_flag_array.stride); }},

    // Display lists, the attribute stack, selection and feedback.
    {GL_LIST_BASE, [] { return of(gl.list_base); }},
    {GL_LIST_INDEX, [] { return of(gl.list_index); }},
    {GL_LIST_MODE, [] { return of(gl.list_mode); }},
    {GL_ATTRIB_STACK_DEPTH, [] { return of(double(attrib_stack_depth())); }},
    {GL_RENDER_MODE, [] { return of(render_mode()); }},
    {GL_NAME_STACK_DEPTH, [] { return of(double(gl.render_mode.names.size())); }},
    {GL_SELECTION_BUFFER_SIZE, [] { return of(gl.render_mode.select_size); }},
    {GL_FEEDBACK_BUFFER_SIZE, [] { return of(gl.render_mode.feedback_size); }},
    {GL_FEEDBACK_BUFFER_TYPE, [] { return of(gl.render_mode.feedback_type); }},

    // Hints.
    {GL_PERSPECTIVE_CORRECTION_HINT, [] { return hint(GL_PERSPECTIVE_CORRECTION_HINT); }},
    {GL_POINT_SMOOTH_HINT, [] { return hint(GL_POINT_SMOOTH_HINT); }},
    {GL_LINE_SMOOTH_HINT, [] { return hint(GL_LINE_SMOOTH_HINT); }},
    {GL_POLYGON_SMOOTH_HINT, [] { return hint(GL_POLYGON_SMOOTH_HINT); }},
    {GL_FOG_HINT, [] { return hint(GL_FOG_HINT); }},
};
// clang-format on

bool query(GLenum pname, Value* out) {
    static const std::unordered_map<GLenum, Value (*)()> by_name = [] {
        std::unordered_map<GLenum, Value (*)()> m;
        for (const Query& q : kQueries) m.emplace(q.pname, q.read);
        return m;
    }();
    // Capabilities and the client arrays read back as booleans through glGet too.
    bool array_enabled = false;
    if (client_array_enabled(pname, &array_enabled)) {
        *out = of(array_enabled);
        return true;
    }
    if (is_capability(pname)) {
        *out = of(is_enabled(pname));
        return true;
    }
    if (auto it = by_name.find(pname); it != by_name.end()) {
        *out = it->second();
        return true;
    }
    return query_pixel_map_state(pname, &out->v) || query_evaluator_state(pname, &out->v) ||
           query_color_index_state(pname, &out->v) || query_client_attrib_state(pname, &out->v);
}

// Runs a query and hands each value through CONVERT into PARAMS.
template <typename T, typename Convert>
void get(GLenum pname, T* params, Convert convert) {
    if (refused_inside_begin_end()) return;
    Value value;
    if (!query(pname, &value)) return record_error(GL_INVALID_ENUM);
    for (std::size_t i = 0; i < value.v.size(); ++i)
        params[i] = convert(value.v[i], value.normalized);
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glGetDoublev(GLenum pname, GLdouble* params) {
    get(pname, params, [](double v, bool) { return v; });
}

void GLAPIENTRY glGetFloatv(GLenum pname, GLfloat* params) {
    get(pname, params, [](double v, bool) { return static_cast<GLfloat>(v); });
}

void GLAPIENTRY glGetIntegerv(GLenum pname, GLint* params) {
    get(pname, params, [](double v, bool normalized) {
        // Colours map [-1, 1] linearly onto the integer range; the rest rounds,
        // and masks of 32 bits (~0u) keep their bits.
        return normalized ? int_from_float_color(v)
                          : static_cast<GLint>(static_cast<std::uint32_t>(std::llround(v)));
    });
}

void GLAPIENTRY glGetBooleanv(GLenum pname, GLboolean* params) {
    get(pname, params, [](double v, bool) { return static_cast<GLboolean>(v != 0); });
}

const GLubyte* GLAPIENTRY glGetString(GLenum name) {
    if (refused_inside_begin_end()) return nullptr;
    const char* text = nullptr;
    switch (name) {
        case GL_VENDOR:
            text = "Zelvar";
            break;
        case GL_RENDERER:
            text = "Zelvar OpenGL 1.1 subset over OpenGL ES 2";
            break;
        case GL_VERSION:
            text = "1.1 Zelvar";
            break;
        case GL_EXTENSIONS:
            text = "";  // none: the subset is plain OpenGL 1.1
            break;
        default:
            record_error(GL_INVALID_ENUM);
            return nullptr;
    }
    return reinterpret_cast<const GLubyte*>(text);
}

}  // extern "C"
