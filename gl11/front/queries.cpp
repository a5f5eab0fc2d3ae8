// glGet for the state the subset keeps: matrices and their stacks, the
// current vertex attributes, clear values, point size, raster modes, the
// light model, texture binding and pixel store.
#include <algorithm>
#include <cmath>
#include <vector>

#include "assembly/selection.h"
#include "context/context.h"
#include "context/es2.h"
#include "front/evaluators.h"
#include "pixels/accum.h"
#include "transfer/convert.h"

namespace zelvar::gl11 {
namespace {

// Answers the glGet commands in two steps: query turns a name into a list of doubles, and get
// passes each of them through the conversion for the caller's type. query asks about client arrays
// and capabilities first, then reads the state in gl or the limits of the ES context, and leaves
// the remaining names to the pixel map and evaluator code. Value's flag travels with the numbers
// because only the integer conversion treats colours, normals and depths differently. Since params
// is written after query succeeds, a refused name leaves the caller's memory alone. glGetString
// stands apart and returns fixed text.
struct Value {
    std::vector<double> v;
    bool normalized = false;  // integer queries map [-1, 1] onto the integer range
};

// Converts N elements of any arithmetic type, so float, integer and boolean state share one path.
// T points at the first of at least N elements.
template <typename T>
std::vector<double> doubles(const T* values, int n) {
    return std::vector<double>(values, values + n);
}

// Returns false for a name nobody knows, which get reports as GL_INVALID_ENUM. A new case must
// fill out->v with exactly as many values as OpenGL documents for the name, because get writes
// them all, and must set normalized when integer queries should scale the values.
bool query(GLenum pname, Value* out) {
    bool array_enabled = false;
    // The return value says whether the name is a client array at all; whether that array is on
    // comes back through the pointer.
    if (client_array_enabled(pname, &array_enabled)) {
        out->v = {double(array_enabled)};
        return true;
    }
    // Capabilities read back as booleans through glGet too.
    if (is_capability(pname)) {
        out->v = {double(is_enabled(pname))};
        return true;
    }
    // Worked out for every name that gets this far, though just the hint cases use it. It looks
    // the name up with find, so asking adds no entry, and a hint never set reads as GL_DONT_CARE.
    const double hint = [&] {
        auto it = gl.hints.find(pname);
        return double(it == gl.hints.end() ? GL_DONT_CARE : it->second);
    }();
    switch (pname) {
        // Sixteen values in the stored column order, the same order glLoadMatrix reads, so a
        // matrix can be fetched and loaded back unchanged.
        case GL_MODELVIEW_MATRIX:
            out->v = doubles(gl.modelview.top().m.data(), 16);
            return true;
        case GL_PROJECTION_MATRIX:
            out->v = doubles(gl.projection.top().m.data(), 16);
            return true;
        case GL_TEXTURE_MATRIX:
            out->v = doubles(gl.texture_matrix.top().m.data(), 16);
            return true;
        // The current matrix counts as an entry, and glPopMatrix refuses to remove the last one,
        // so a stack with nothing pushed reports 1 and not 0.
        case GL_MODELVIEW_STACK_DEPTH:
            out->v = {double(gl.modelview.entries.size())};
            return true;
        case GL_PROJECTION_STACK_DEPTH:
            out->v = {double(gl.projection.entries.size())};
            return true;
        case GL_TEXTURE_STACK_DEPTH:
            out->v = {double(gl.texture_matrix.entries.size())};
            return true;
        // The same max_depth that glPushMatrix tests: once the depth query equals this figure, the
        // next push records GL_STACK_OVERFLOW.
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
        // Read from gl's own copy, which zelvar_gl11_load first fills from the ES context, so no
        // call to ES is needed.
        case GL_VIEWPORT:
            out->v = doubles(gl.viewport, 4);
            return true;
        case GL_DEPTH_CLEAR_VALUE:
            out->v = {gl.clear_depth};
            // Depth counts as a normalised value: a clear depth of 1 reads as 1.0 through
            // glGetFloatv but as 2147483647 through glGetIntegerv.
            out->normalized = true;
            return true;
        case GL_DEPTH_RANGE:
            out->v = doubles(gl.depth_range, 2);
            out->normalized = true;
            return true;
        case GL_COLOR_CLEAR_VALUE:
            out->v = doubles(gl.clear_color, 4);
            out->normalized = true;
            return true;
        // A stencil value is a plain integer, so unlike the colour and depth clear values it is
        // not scaled.
        case GL_STENCIL_CLEAR_VALUE:
            out->v = {double(gl.clear_stencil)};
            return true;
        case GL_POINT_SIZE:
            out->v = {gl.point_size};
            return true;
        case GL_CURRENT_COLOR:
            out->v = doubles(gl.color, 4);
            out->normalized = true;
            return true;
        // Three components, not four. A normal of -1 along z reads as -2147483647 through
        // glGetIntegerv.
        case GL_CURRENT_NORMAL:
            out->v = doubles(gl.normal, 3);
            out->normalized = true;
            return true;
        // Texture coordinates are not flagged as normalised, so an integer query rounds them: 1.5
        // reads as 2.
        case GL_CURRENT_TEXTURE_COORDS:
            out->v = doubles(gl.texcoord, 4);
            return true;
        case GL_CURRENT_RASTER_POSITION:
            out->v = doubles(gl.raster_position, 4);
            return true;
        case GL_CURRENT_RASTER_POSITION_VALID:
            out->v = {double(gl.raster_valid)};
            return true;
        case GL_CURRENT_RASTER_DISTANCE:
            out->v = {gl.raster_distance};
            return true;
        case GL_CURRENT_RASTER_COLOR:
            out->v = doubles(gl.raster_color, 4);
            out->normalized = true;
            return true;
        case GL_CURRENT_RASTER_TEXTURE_COORDS:
            out->v = doubles(gl.raster_texcoord, 4);
            return true;
        // The two zoom factors have a name each, and each name returns one element of the same
        // array.
        case GL_ZOOM_X:
            out->v = {gl.pixel_zoom[0]};
            return true;
        case GL_ZOOM_Y:
            out->v = {gl.pixel_zoom[1]};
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
        case GL_LINE_STIPPLE_PATTERN:
            out->v = {double(gl.line_stipple_pattern)};
            return true;
        case GL_LINE_STIPPLE_REPEAT:
            out->v = {double(gl.line_stipple_factor)};
            return true;
        case GL_LOGIC_OP_MODE:
            out->v = {double(gl.logic_op)};
            return true;
        case GL_BLEND_SRC:
            out->v = {double(gl.blend_src)};
            return true;
        case GL_BLEND_DST:
            out->v = {double(gl.blend_dst)};
            return true;
        case GL_LIGHT_MODEL_AMBIENT:
            out->v = doubles(gl.light_model_ambient, 4);
            out->normalized = true;
            return true;
        case GL_LIGHT_MODEL_LOCAL_VIEWER:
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
        // The 1D and 2D bindings are kept apart, so binding one kind of texture does not alter
        // what the other name reports.
        case GL_TEXTURE_BINDING_1D:
            out->v = {double(gl.bound_texture_1d)};
            return true;
        case GL_UNPACK_ALIGNMENT:
            out->v = {double(gl.unpack.alignment)};
            return true;
        case GL_RED_SCALE:
        case GL_GREEN_SCALE:
        case GL_BLUE_SCALE:
        case GL_ALPHA_SCALE:
        case GL_RED_BIAS:
        case GL_GREEN_BIAS:
        case GL_BLUE_BIAS:
        case GL_ALPHA_BIAS: {
            // One index serves both arrays: the name picks the channel here, and whether it is a
            // scale or a bias picks the array on the next line.
            const int i = pixel_transfer_index(pname);
            out->v = {pixel_transfer_is_scale(pname) ? gl.pixel_scale[i] : gl.pixel_bias[i]};
            return true;
        }
        // Depth scale and bias are factors and not depths, so they go out unscaled even to integer
        // queries.
        case GL_DEPTH_SCALE:
            out->v = {gl.depth_scale};
            return true;
        case GL_DEPTH_BIAS:
            out->v = {gl.depth_bias};
            return true;
        case GL_INDEX_SHIFT:
            out->v = {double(gl.index_shift)};
            return true;
        case GL_INDEX_OFFSET:
            out->v = {double(gl.index_offset)};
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
        case GL_LINE_WIDTH:
            out->v = {gl.line_width};
            return true;
        // Four values, one for each channel, with a writable channel reading as 1.
        case GL_COLOR_WRITEMASK:
            out->v = doubles(gl.color_mask, 4);
            return true;
        case GL_DEPTH_WRITEMASK:
            out->v = {double(gl.depth_mask)};
            return true;
        case GL_SCISSOR_BOX:
            out->v = doubles(gl.scissor, 4);
            return true;
        case GL_STENCIL_FUNC:
            out->v = {double(gl.stencil_func)};
            return true;
        case GL_STENCIL_REF:
            out->v = {double(gl.stencil_ref)};
            return true;
        // A double holds every 32-bit integer exactly, so a mask loses no bits on its way through
        // Value.
        case GL_STENCIL_VALUE_MASK:
            out->v = {double(gl.stencil_value_mask)};
            return true;
        case GL_STENCIL_WRITEMASK:
            out->v = {double(gl.stencil_write_mask)};
            return true;
        case GL_STENCIL_FAIL:
            out->v = {double(gl.stencil_fail)};
            return true;
        case GL_STENCIL_PASS_DEPTH_FAIL:
            out->v = {double(gl.stencil_depth_fail)};
            return true;
        case GL_STENCIL_PASS_DEPTH_PASS:
            out->v = {double(gl.stencil_depth_pass)};
            return true;
        case GL_POLYGON_OFFSET_FACTOR:
            out->v = {gl.polygon_offset_factor};
            return true;
        case GL_POLYGON_OFFSET_UNITS:
            out->v = {gl.polygon_offset_units};
            return true;
        // Two values, one for each side of a polygon, so the caller's array needs room for both
        // even when the sides agree.
        case GL_POLYGON_MODE:
            out->v = {double(gl.polygon_mode[0]), double(gl.polygon_mode[1])};
            return true;
        case GL_EDGE_FLAG:
            out->v = {double(gl.edge_flag)};
            return true;
        // The base that call_lists adds to each offset.
        case GL_LIST_BASE:
            out->v = {double(gl.list_base)};
            return true;
        // Zero means no list is being compiled. That is unambiguous because glNewList refuses 0 as
        // a name and glEndList sets the index and the mode back to 0.
        case GL_LIST_INDEX:
            out->v = {double(gl.list_index)};
            return true;
        case GL_LIST_MODE:
            out->v = {double(gl.list_mode)};
            return true;
        case GL_MAX_LIST_NESTING:
            // call_list enforces the nesting limit through kMaxListNesting; this figure has to
            // change along with it.
            out->v = {64};
            return true;
        case GL_PACK_ROW_LENGTH:
            out->v = {double(gl.pack.row_length)};
            return true;
        case GL_PACK_SKIP_ROWS:
            out->v = {double(gl.pack.skip_rows)};
            return true;
        case GL_PACK_SKIP_PIXELS:
            out->v = {double(gl.pack.skip_pixels)};
            return true;
        case GL_PACK_SWAP_BYTES:
            out->v = {double(gl.pack.swap_bytes)};
            return true;
        case GL_PACK_LSB_FIRST:
            out->v = {double(gl.pack.lsb_first)};
            return true;
        case GL_UNPACK_SWAP_BYTES:
            out->v = {double(gl.unpack.swap_bytes)};
            return true;
        case GL_UNPACK_LSB_FIRST:
            out->v = {double(gl.unpack.lsb_first)};
            return true;
        case GL_DRAW_BUFFER:
            // A fixed answer that reads no state, whereas the read buffer below comes from gl.
            out->v = {double(GL_BACK)};
            return true;
        case GL_READ_BUFFER:
            out->v = {double(gl.read_buffer)};
            return true;
        case GL_RENDER_MODE:
            out->v = {double(render_mode())};
            return true;
        case GL_NAME_STACK_DEPTH:
            // Counts the names now on the stack, so an empty stack gives 0, unlike the matrix
            // stacks, which start at 1.
            out->v = {double(gl.render_mode.names.size())};
            return true;
        case GL_MAX_NAME_STACK_DEPTH:
            out->v = {double(kMaxNameStackDepth)};
            return true;
        // Fixed answers: the subset reports RGBA colour and a back buffer whatever the surface is.
        case GL_RGBA_MODE:
        case GL_DOUBLEBUFFER:
            out->v = {1};
            return true;
        case GL_MAX_CLIP_PLANES:
            out->v = {double(kMaxClipPlanes)};
            return true;
        case GL_ALPHA_TEST_FUNC:
            out->v = {double(gl.alpha_func)};
            return true;
        case GL_ALPHA_TEST_REF:
            out->v = {gl.alpha_ref};
            // The reference is compared with alpha, so it scales as a colour does: 0.5 reads as
            // 1073741824 through glGetIntegerv.
            out->normalized = true;
            return true;
        case GL_FOG_MODE:
            out->v = {double(gl.fog_mode)};
            return true;
        case GL_FOG_DENSITY:
            out->v = {gl.fog_density};
            return true;
        // Fog distances round in integer queries, 10.4 to 10, while the fog colour below scales
        // over the full integer range.
        case GL_FOG_START:
            out->v = {gl.fog_start};
            return true;
        case GL_FOG_END:
            out->v = {gl.fog_end};
            return true;
        case GL_FOG_COLOR:
            out->v = doubles(gl.fog_color, 4);
            out->normalized = true;
            return true;
        case GL_ACCUM_RED_BITS:
        case GL_ACCUM_GREEN_BITS:
        case GL_ACCUM_BLUE_BITS:
        case GL_ACCUM_ALPHA_BITS:
            // One constant answers for the four channels. ES 2 has no accumulation buffer, so
            // there is no ES figure to ask for.
            out->v = {kAccumBits};
            return true;
        case GL_ACCUM_CLEAR_VALUE:
            out->v = doubles(gl.accum_clear, 4);
            out->normalized = true;
            return true;
        // Colour index mode, stereo and auxiliary buffers read as absent.
        case GL_INDEX_MODE:
        case GL_STEREO:
        case GL_AUX_BUFFERS:
        case GL_INDEX_BITS:
            out->v = {0};
            return true;
        case GL_MAX_EVAL_ORDER:
            // The smallest maximum order OpenGL lets an implementation report.
            out->v = {8};
            return true;
        case GL_ATTRIB_STACK_DEPTH:
            // Asked through a function because this stack lives outside gl, which is also why
            // zelvar_gl11_load clears it separately from gl.
            out->v = {double(attrib_stack_depth())};
            return true;
        case GL_MAX_ATTRIB_STACK_DEPTH:
        case GL_MAX_CLIENT_ATTRIB_STACK_DEPTH:
            // One figure answers for both the server and the client attribute stack.
            out->v = {16};
            return true;
        case GL_RED_BITS:
        case GL_GREEN_BITS:
        case GL_BLUE_BITS:
        case GL_ALPHA_BITS:
        case GL_DEPTH_BITS:
        case GL_STENCIL_BITS:
        case GL_SUBPIXEL_BITS:
        case GL_MAX_VIEWPORT_DIMS: {
            // The surface's own figures.
            GLint values[2] = {0, 0};
            // ES writes two integers for GL_MAX_VIEWPORT_DIMS and one for the other names here, so
            // the array has room for two. If ES refuses a name it writes nothing, and the zeros
            // stand.
            es.GetIntegerv(pname, values);
            // Passing on both integers for a bit count would write past a caller's single
            // variable.
            out->v = doubles(values, pname == GL_MAX_VIEWPORT_DIMS ? 2 : 1);
            return true;
        }
        case GL_POINT_SIZE_RANGE:
        case GL_LINE_WIDTH_RANGE:
        case GL_ALIASED_POINT_SIZE_RANGE:
        case GL_ALIASED_LINE_WIDTH_RANGE: {
            // The sizes ES draws. OpenGL 1.2's aliased names are answered too:
            // programs written for later versions ask them, and they are ES's own.
            const bool points =
                pname == GL_POINT_SIZE_RANGE || pname == GL_ALIASED_POINT_SIZE_RANGE;
            // Starts as the range 1 to 1, which stands if ES writes nothing.
            GLint range[2] = {1, 1};
            // ES 2 knows just the aliased names, so the OpenGL 1.1 names are translated before
            // asking.
            es.GetIntegerv(points ? GL_ALIASED_POINT_SIZE_RANGE : GL_ALIASED_LINE_WIDTH_RANGE,
                           range);
            out->v = doubles(range, 2);
            return true;
        }
        // The array cases report the layout last given for each array; whether an array is enabled
        // was answered at the top of query.
        case GL_VERTEX_ARRAY_SIZE:
            out->v = {double(gl.vertex_array.size)};
            return true;
        case GL_VERTEX_ARRAY_TYPE:
            out->v = {double(gl.vertex_array.type)};
            return true;
        case GL_VERTEX_ARRAY_STRIDE:
            out->v = {double(gl.vertex_array.stride)};
            return true;
        case GL_COLOR_ARRAY_SIZE:
            out->v = {double(gl.color_array.size)};
            return true;
        case GL_COLOR_ARRAY_TYPE:
            out->v = {double(gl.color_array.type)};
            return true;
        case GL_COLOR_ARRAY_STRIDE:
            out->v = {double(gl.color_array.stride)};
            return true;
        // Normals have a type and a stride but no size, since OpenGL fixes them at three
        // components.
        case GL_NORMAL_ARRAY_TYPE:
            out->v = {double(gl.normal_array.type)};
            return true;
        case GL_NORMAL_ARRAY_STRIDE:
            out->v = {double(gl.normal_array.stride)};
            return true;
        case GL_TEXTURE_COORD_ARRAY_SIZE:
            out->v = {double(gl.texcoord_array.size)};
            return true;
        case GL_TEXTURE_COORD_ARRAY_TYPE:
            out->v = {double(gl.texcoord_array.type)};
            return true;
        case GL_TEXTURE_COORD_ARRAY_STRIDE:
            out->v = {double(gl.texcoord_array.stride)};
            return true;
        case GL_EDGE_FLAG_ARRAY_STRIDE:
            out->v = {double(gl.edge_flag_array.stride)};
            return true;
        case GL_MAX_LIGHTS:
            out->v = {double(kMaxLights)};
            return true;
        case GL_MAX_TEXTURE_SIZE: {
            GLint size = 0;
            // The limit is that of the ES context; size stays 0 if ES writes nothing.
            es.GetIntegerv(GL_MAX_TEXTURE_SIZE, &size);
            out->v = {double(size)};
            return true;
        }
        case GL_PERSPECTIVE_CORRECTION_HINT:
        case GL_POINT_SMOOTH_HINT:
        case GL_LINE_SMOOTH_HINT:
        case GL_POLYGON_SMOOTH_HINT:
        case GL_FOG_HINT:
            // The value looked up before the switch, under the same name.
            out->v = {hint};
            return true;
        default:
            // The evaluator code is asked only when the pixel map code does not know the name.
            // Both receive just the list of values, so what they return is not marked normalised,
            // and false from both makes the name an error.
            return query_pixel_map_state(pname, &out->v) || query_evaluator_state(pname, &out->v);
    }
}

// Runs a query and hands each value through CONVERT into PARAMS.
template <typename T, typename Convert>
void get(GLenum pname, T* params, Convert convert) {
    // Inside glBegin/glEnd the query stops here with params untouched.
    if (refused_inside_begin_end()) return;
    Value value;
    if (!query(pname, &value)) return record_error(GL_INVALID_ENUM);
    // Writes as many values as the query produced: 1 for a mode, 4 for a colour, 16 for a matrix.
    // The caller's array has to be that large, as its size cannot be checked here.
    for (std::size_t i = 0; i < value.v.size(); ++i)
        params[i] = convert(value.v[i], value.normalized);
}

}  // namespace
}  // namespace zelvar::gl11

using namespace zelvar::gl11;

extern "C" {

// The stored value goes out as it is; the normalised flag matters to integer queries alone.
void GLAPIENTRY glGetDoublev(GLenum pname, GLdouble* params) {
    get(pname, params, [](double v, bool) { return v; });
}

// Narrows to float, which rounds integers beyond 24 bits, such as large masks.
void GLAPIENTRY glGetFloatv(GLenum pname, GLfloat* params) {
    get(pname, params, [](double v, bool) { return static_cast<GLfloat>(v); });
}

// A colour of 1 gives 2147483647, and 0.5 gives floor(1073741824.0) = 1073741824. A value that is
// not normalised goes to the nearest integer, halves away from zero, so a line width of 2.5 reads
// as 3.
void GLAPIENTRY glGetIntegerv(GLenum pname, GLint* params) {
    get(pname, params, [](double v, bool normalized) {
        // Colours map [-1, 1] linearly onto the integer range; the rest rounds.
        return static_cast<GLint>(normalized ? std::floor(v * 2147483647.0 + 0.5) : std::lround(v));
    });
}

// Anything but zero is true, so 0.25 reads as GL_TRUE; no rounding comes first, which would have
// made it false.
void GLAPIENTRY glGetBooleanv(GLenum pname, GLboolean* params) {
    get(pname, params, [](double v, bool) { return static_cast<GLboolean>(v != 0); });
}

// The text returned is a string literal: it lives as long as the program, and the caller must
// neither change nor free it. An error returns null.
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
            // The number has to come first, because OpenGL puts it there and programs parse the
            // major and minor version from the start of the string.
            text = "1.1 Zelvar";
            break;
        case GL_EXTENSIONS:
            text = "";  // none: the subset is plain OpenGL 1.1
            break;
        default:
            // An unknown name both records the error and returns null, so text is set whenever the
            // cast below is reached.
            record_error(GL_INVALID_ENUM);
            return nullptr;
    }
    return reinterpret_cast<const GLubyte*>(text);
}

}  // extern "C"
