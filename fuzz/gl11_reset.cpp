// OpenGL 1.1's initial state, set again call by call (the initial values are
// those of OpenGL 1.1's state tables). Values held in eye coordinates (light
// positions, clip and texture generation planes) are set under an identity
// modelview matrix.
#include "gl11_reset.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>

namespace zelvar::fuzz {
namespace {

// Every capability the fuzzer may enable (and the rest of OpenGL 1.1's but
// antialiasing, which the subset refuses): all start disabled but dithering.
const GLenum kCapabilities[] = {GL_ALPHA_TEST,
                                GL_AUTO_NORMAL,
                                GL_BLEND,
                                GL_COLOR_LOGIC_OP,
                                GL_COLOR_MATERIAL,
                                GL_CULL_FACE,
                                GL_DEPTH_TEST,
                                GL_FOG,
                                GL_LIGHTING,
                                GL_LINE_STIPPLE,
                                GL_NORMALIZE,
                                GL_POLYGON_OFFSET_FILL,
                                GL_POLYGON_OFFSET_LINE,
                                GL_POLYGON_OFFSET_POINT,
                                GL_POLYGON_STIPPLE,
                                GL_SCISSOR_TEST,
                                GL_STENCIL_TEST,
                                GL_TEXTURE_1D,
                                GL_TEXTURE_2D,
                                GL_TEXTURE_GEN_S,
                                GL_TEXTURE_GEN_T,
                                GL_TEXTURE_GEN_R,
                                GL_TEXTURE_GEN_Q};
const GLenum kClientArrays[] = {GL_VERTEX_ARRAY,        GL_NORMAL_ARRAY,    GL_COLOR_ARRAY,
                                GL_TEXTURE_COORD_ARRAY, GL_EDGE_FLAG_ARRAY, GL_INDEX_ARRAY};
const GLenum kHintTargets[] = {GL_PERSPECTIVE_CORRECTION_HINT, GL_POINT_SMOOTH_HINT,
                               GL_LINE_SMOOTH_HINT, GL_POLYGON_SMOOTH_HINT, GL_FOG_HINT};
const GLenum kPixelMaps[] = {GL_PIXEL_MAP_I_TO_I, GL_PIXEL_MAP_S_TO_S, GL_PIXEL_MAP_I_TO_R,
                             GL_PIXEL_MAP_I_TO_G, GL_PIXEL_MAP_I_TO_B, GL_PIXEL_MAP_I_TO_A,
                             GL_PIXEL_MAP_R_TO_R, GL_PIXEL_MAP_G_TO_G, GL_PIXEL_MAP_B_TO_B,
                             GL_PIXEL_MAP_A_TO_A};
// All of these start at zero. The two alignments start at 4, so reset_pixels sets them apart from
// this loop.
const GLenum kPixelStores[] = {GL_UNPACK_SWAP_BYTES, GL_UNPACK_LSB_FIRST,   GL_UNPACK_ROW_LENGTH,
                               GL_UNPACK_SKIP_ROWS,  GL_UNPACK_SKIP_PIXELS, GL_PACK_SWAP_BYTES,
                               GL_PACK_LSB_FIRST,    GL_PACK_ROW_LENGTH,    GL_PACK_SKIP_ROWS,
                               GL_PACK_SKIP_PIXELS};

// Each evaluator map starts as order 1 over [0, 1], its one control point
// the initial current value it stands for.
struct MapDefault {
    GLenum map1, map2;
    // The number of values in one control point, which is both how much of point is read and the
    // stride handed to glMap1f and glMap2f.
    GLint components;
    GLfloat point[4];
};
// reset_state walks this table too, to disable both targets of each row. Values beyond the
// component count are padding, like the last 0 of the normal's {0, 0, 1, 0}.
const MapDefault kMaps[] = {
    {GL_MAP1_VERTEX_3, GL_MAP2_VERTEX_3, 3, {0, 0, 0, 1}},
    {GL_MAP1_VERTEX_4, GL_MAP2_VERTEX_4, 4, {0, 0, 0, 1}},
    {GL_MAP1_INDEX, GL_MAP2_INDEX, 1, {1, 0, 0, 0}},
    {GL_MAP1_COLOR_4, GL_MAP2_COLOR_4, 4, {1, 1, 1, 1}},
    {GL_MAP1_NORMAL, GL_MAP2_NORMAL, 3, {0, 0, 1, 0}},
    {GL_MAP1_TEXTURE_COORD_1, GL_MAP2_TEXTURE_COORD_1, 1, {0, 0, 0, 1}},
    {GL_MAP1_TEXTURE_COORD_2, GL_MAP2_TEXTURE_COORD_2, 2, {0, 0, 0, 1}},
    {GL_MAP1_TEXTURE_COORD_3, GL_MAP2_TEXTURE_COORD_3, 3, {0, 0, 0, 1}},
    {GL_MAP1_TEXTURE_COORD_4, GL_MAP2_TEXTURE_COORD_4, 4, {0, 0, 0, 1}},
};

// The texture and list names the fuzzer's operations use (gl11_calls.cpp
// deletes generated ones at once).
constexpr GLuint kTextureNames = 8;
constexpr GLsizei kListNames = 64;
// Texture levels the fuzzer defines.
constexpr GLint kLevels = 5;

// A refused query leaves value at 0, which also ends the unwinding loops below.
GLint get_integer(const GlApi& gl, GLenum pname) {
    GLint value = 0;
    gl.glGetIntegerv(pname, &value);
    return value;
}

// glGetError hands back one recorded error per call and several may be waiting, so it is asked
// until none is left. The bound of 64 keeps a context that reports errors without end from hanging
// the reset.
void drain_errors(const GlApi& gl) {
    for (int i = 0; i < 64 && gl.glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Leaves whatever the last sequence had open. While a GL_COMPILE list is open the first glEnd is
// merely recorded in it, hence a second one after glEndList. Calls with nothing to close raise
// errors, which are drained later. glRenderMode has to follow, being refused between glBegin and
// glEnd.
void close_and_unwind(const GlApi& gl) {
    gl.glEnd();
    gl.glEndList();
    gl.glEnd();
    gl.glRenderMode(GL_RENDER);
    // Popping restores saved state, so it must come before the initial values are set, or old
    // values would return over them. An empty attribute stack has depth 0.
    for (int i = 0; i < 64 && get_integer(gl, GL_ATTRIB_STACK_DEPTH) > 0; ++i) gl.glPopAttrib();
    const GLenum stacks[][2] = {{GL_TEXTURE, GL_TEXTURE_STACK_DEPTH},
                                {GL_PROJECTION, GL_PROJECTION_STACK_DEPTH},
                                {GL_MODELVIEW, GL_MODELVIEW_STACK_DEPTH}};
    // A matrix stack holds at least one matrix, so its depth stops at 1 and that last matrix
    // becomes the identity. The modelview stack comes last so that GL_MODELVIEW is the mode left
    // current, as the eye-coordinate values set afterwards need.
    for (const auto& stack : stacks) {
        gl.glMatrixMode(stack[0]);
        for (int i = 0; i < 64 && get_integer(gl, stack[1]) > 1; ++i) gl.glPopMatrix();
        gl.glLoadIdentity();
    }
}

void reset_lighting(const GlApi& gl) {
    const GLfloat black[] = {0, 0, 0, 1}, white[] = {1, 1, 1, 1};
    const GLfloat position[] = {0, 0, 1, 0}, direction[] = {0, 0, -1};
    const GLfloat exponent = 0, cutoff = 180, constant = 1, none = 0;
    for (GLenum light = GL_LIGHT0; light < GL_LIGHT0 + 8; ++light) {
        // Light 0 alone starts with white diffuse and specular colours; lights 1 to 7 start black.
        const GLfloat* lit = light == GL_LIGHT0 ? white : black;
        gl.glLightfv(light, GL_AMBIENT, black);
        gl.glLightfv(light, GL_DIFFUSE, lit);
        gl.glLightfv(light, GL_SPECULAR, lit);
        gl.glLightfv(light, GL_POSITION, position);
        gl.glLightfv(light, GL_SPOT_DIRECTION, direction);
        gl.glLightfv(light, GL_SPOT_EXPONENT, &exponent);
        gl.glLightfv(light, GL_SPOT_CUTOFF, &cutoff);
        gl.glLightfv(light, GL_CONSTANT_ATTENUATION, &constant);
        gl.glLightfv(light, GL_LINEAR_ATTENUATION, &none);
        gl.glLightfv(light, GL_QUADRATIC_ATTENUATION, &none);
    }
    const GLfloat ambient[] = {0.2f, 0.2f, 0.2f, 1}, diffuse[] = {0.8f, 0.8f, 0.8f, 1};
    const GLfloat indexes[] = {0, 1, 1}, zero[] = {0, 0, 0, 0};
    // GL_COLOR_MATERIAL has to be off by now, as reset_state sees to: otherwise the current colour
    // would override the ambient and diffuse values below, and the glColor4f in
    // reset_current_values would change them again.
    gl.glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT, ambient);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_DIFFUSE, diffuse);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, black);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_EMISSION, black);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_SHININESS, zero);
    gl.glMaterialfv(GL_FRONT_AND_BACK, GL_COLOR_INDEXES, indexes);
    gl.glLightModelfv(GL_LIGHT_MODEL_AMBIENT, ambient);
    gl.glLightModelfv(GL_LIGHT_MODEL_LOCAL_VIEWER, zero);
    gl.glLightModelfv(GL_LIGHT_MODEL_TWO_SIDE, zero);
    gl.glShadeModel(GL_SMOOTH);
    const GLfloat density = 1, end = 1;
    gl.glFogi(GL_FOG_MODE, GL_EXP);
    gl.glFogfv(GL_FOG_DENSITY, &density);
    gl.glFogfv(GL_FOG_START, zero);
    gl.glFogfv(GL_FOG_END, &end);
    gl.glFogfv(GL_FOG_COLOR, zero);
}

void reset_transform_and_rasterization(const GlApi& gl, int size) {
    const GLdouble no_plane[] = {0, 0, 0, 0};
    for (GLenum plane = GL_CLIP_PLANE0; plane < GL_CLIP_PLANE0 + 6; ++plane)
        gl.glClipPlane(plane, no_plane);
    // A new context's viewport and scissor box cover its whole surface, which is why the reset
    // needs the size. The raster position set later also depends on this viewport and on the depth
    // range.
    gl.glViewport(0, 0, size, size);
    gl.glScissor(0, 0, size, size);
    gl.glDepthRange(0, 1);
    gl.glPointSize(1);
    gl.glLineWidth(1);
    gl.glLineStipple(1, 0xFFFF);
    gl.glCullFace(GL_BACK);
    gl.glFrontFace(GL_CCW);
    gl.glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    gl.glPolygonOffset(0, 0);
    // A stipple pattern is 32 x 32 bits, so 32 * 32 / 8 = 128 bytes; all bits set lets every
    // fragment through.
    GLubyte solid[128];
    std::fill(std::begin(solid), std::end(solid), GLubyte{0xFF});
    // The pattern is unpacked with the pixel store state, reset first.
    gl.glPolygonStipple(solid);
}

void reset_fragments_and_buffers(const GlApi& gl) {
    gl.glAlphaFunc(GL_ALWAYS, 0);
    gl.glStencilFunc(GL_ALWAYS, 0, ~0u);
    gl.glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    gl.glStencilMask(~0u);
    gl.glDepthFunc(GL_LESS);
    gl.glDepthMask(GL_TRUE);
    gl.glBlendFunc(GL_ONE, GL_ZERO);
    gl.glLogicOp(GL_COPY);
    gl.glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    gl.glClearColor(0, 0, 0, 0);
    gl.glClearDepth(1);
    gl.glClearStencil(0);
    gl.glClearAccum(0, 0, 0, 0);
    // Uses the clear value of the line above and reaches the whole buffer because the scissor test
    // is already disabled. For colour, depth and stencil just the clear values are set here.
    gl.glClear(GL_ACCUM_BUFFER_BIT);
    for (GLenum target : kHintTargets) gl.glHint(target, GL_DONT_CARE);
}

void reset_pixels(const GlApi& gl) {
    // These settings govern how later calls read client memory, the polygon stipple among them, so
    // reset_state runs this function ahead of the others that pass patterns or images.
    for (GLenum pname : kPixelStores) gl.glPixelStorei(pname, 0);
    gl.glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl.glPixelStorei(GL_PACK_ALIGNMENT, 4);
    gl.glPixelTransferf(GL_MAP_COLOR, 0);
    gl.glPixelTransferf(GL_MAP_STENCIL, 0);
    gl.glPixelTransferf(GL_INDEX_SHIFT, 0);
    gl.glPixelTransferf(GL_INDEX_OFFSET, 0);
    for (GLenum scale :
         {GL_RED_SCALE, GL_GREEN_SCALE, GL_BLUE_SCALE, GL_ALPHA_SCALE, GL_DEPTH_SCALE})
        gl.glPixelTransferf(scale, 1);
    for (GLenum bias : {GL_RED_BIAS, GL_GREEN_BIAS, GL_BLUE_BIAS, GL_ALPHA_BIAS, GL_DEPTH_BIAS})
        gl.glPixelTransferf(bias, 0);
    gl.glPixelZoom(1, 1);
    const GLfloat zero = 0;
    // Each map starts with a single entry of 0. A size of 1 also meets the power-of-two rule of
    // the maps indexed by colour index or stencil.
    for (GLenum map : kPixelMaps) gl.glPixelMapfv(map, 1, &zero);
}

// False when a default texture has an image: OpenGL cannot take an image
// back (an empty one is still defined), so only a new context can reset it.
bool reset_textures(const GlApi& gl) {
    // The parameter calls below act on the bound textures, so the default ones must be bound
    // first.
    gl.glBindTexture(GL_TEXTURE_1D, 0);
    gl.glBindTexture(GL_TEXTURE_2D, 0);
    GLuint names[kTextureNames];
    // Names 1 to 8; glDeleteTextures ignores those not in use.
    for (GLuint i = 0; i < kTextureNames; ++i) names[i] = i + 1;
    gl.glDeleteTextures(kTextureNames, names);
    // An empty update of a level without an image is GL_INVALID_OPERATION.
    drain_errors(gl);
    bool untouched = true;
    // A zero-sized update changes no texels, so it serves as a probe: GL_INVALID_OPERATION means
    // the level has no image, no error means it has one. If level 2 of the 2D texture alone has an
    // image, levels 0 and 1 pass and level 2 turns untouched false. From then on the && skips
    // glGetError, and errors of the remaining probes wait for the last drain in reset_state.
    for (GLint level = 0; level < kLevels; ++level) {
        gl.glTexSubImage1D(GL_TEXTURE_1D, level, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        untouched = untouched && gl.glGetError() == GL_INVALID_OPERATION;
        gl.glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        untouched = untouched && gl.glGetError() == GL_INVALID_OPERATION;
    }
    const GLfloat transparent[] = {0, 0, 0, 0}, priority = 1;
    for (GLenum target : {GL_TEXTURE_1D, GL_TEXTURE_2D}) {
        gl.glTexParameteri(target, GL_TEXTURE_MIN_FILTER, GL_NEAREST_MIPMAP_LINEAR);
        gl.glTexParameteri(target, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        gl.glTexParameteri(target, GL_TEXTURE_WRAP_S, GL_REPEAT);
        gl.glTexParameteri(target, GL_TEXTURE_WRAP_T, GL_REPEAT);
        gl.glTexParameterfv(target, GL_TEXTURE_BORDER_COLOR, transparent);
        gl.glTexParameterfv(target, GL_TEXTURE_PRIORITY, &priority);
    }
    gl.glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    gl.glTexEnvfv(GL_TEXTURE_ENV, GL_TEXTURE_ENV_COLOR, transparent);
    // S starts with the plane of x and T with that of y, while R and Q start at zero. Eye planes
    // are transformed by the inverse of the current modelview matrix, so the values are stored as
    // given under the identity alone.
    const GLfloat planes[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}};
    const GLenum coords[] = {GL_S, GL_T, GL_R, GL_Q};
    for (int i = 0; i < 4; ++i) {
        gl.glTexGeni(coords[i], GL_TEXTURE_GEN_MODE, GL_EYE_LINEAR);
        gl.glTexGenfv(coords[i], GL_OBJECT_PLANE, planes[i]);
        gl.glTexGenfv(coords[i], GL_EYE_PLANE, planes[i]);
    }
    return untouched;
}

void reset_evaluators(const GlApi& gl) {
    for (const MapDefault& m : kMaps) {
        // An order of 1 means one control point, so no stride is ever stepped over, yet OpenGL
        // refuses a stride smaller than the component count. glMap2f takes a range, stride and
        // order for each of its two directions.
        gl.glMap1f(m.map1, 0, 1, m.components, 1, m.point);
        gl.glMap2f(m.map2, 0, 1, m.components, 1, 0, 1, m.components, 1, m.point);
    }
    gl.glMapGrid1f(1, 0, 1);
    gl.glMapGrid2f(1, 0, 1, 1, 0, 1);
}

void reset_arrays(const GlApi& gl) {
    for (GLenum array : kClientArrays) gl.glDisableClientState(array);
    // The null pointers are not read, since the arrays were disabled just above.
    gl.glVertexPointer(4, GL_FLOAT, 0, nullptr);
    gl.glNormalPointer(GL_FLOAT, 0, nullptr);
    gl.glColorPointer(4, GL_FLOAT, 0, nullptr);
    gl.glTexCoordPointer(4, GL_FLOAT, 0, nullptr);
    gl.glEdgeFlagPointer(0, nullptr);
    gl.glIndexPointer(GL_FLOAT, 0, nullptr);
}

// The current values, then the raster position at the window's origin with
// depth 0 and distance 0: the eye's origin, projected to the corner.
void reset_current_values(const GlApi& gl) {
    // These come before glRasterPos4f because the raster position takes the current colour and
    // texture coordinates with it.
    gl.glColor4f(1, 1, 1, 1);
    gl.glNormal3f(0, 0, 1);
    gl.glTexCoord4f(0, 0, 0, 1);
    gl.glEdgeFlag(GL_TRUE);
    // Stored by columns, so the last four values are a translation by (-1, -1, -1). The eye's
    // origin (0, 0, 0, 1) becomes (-1, -1, -1, 1), which the viewport and depth range map to
    // window (0, 0) at depth 0. It lies on the edge of the clip volume, which counts as inside, so
    // the position is valid. The modelview matrix must be the identity here.
    const GLfloat to_corner[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, -1, -1, -1, 1};
    gl.glMatrixMode(GL_PROJECTION);
    gl.glLoadMatrixf(to_corner);
    gl.glRasterPos4f(0, 0, 0, 1);
    gl.glLoadIdentity();
    gl.glMatrixMode(GL_MODELVIEW);
}

void reset_lists_and_modes(const GlApi& gl) {
    gl.glDeleteLists(1, kListNames);
    gl.glListBase(0);
    gl.glInitNames();
    // The selection and feedback buffers stay: run_calls gives them anew.
}

}  // namespace

// The order matters. Open primitives, lists and stacks are closed first, since they would refuse,
// record or later undo the resets; capabilities go off next, so that lighting, clipping and colour
// tracking do not disturb the values set afterwards.
bool reset_state(const GlApi& gl, int size) {
    close_and_unwind(gl);
    for (GLenum cap : kCapabilities) gl.glDisable(cap);
    for (GLenum light = GL_LIGHT0; light < GL_LIGHT0 + 8; ++light) gl.glDisable(light);
    for (GLenum plane = GL_CLIP_PLANE0; plane < GL_CLIP_PLANE0 + 6; ++plane) gl.glDisable(plane);
    for (const MapDefault& m : kMaps) {
        gl.glDisable(m.map1);
        gl.glDisable(m.map2);
    }
    gl.glEnable(GL_DITHER);
    reset_pixels(gl);
    reset_lighting(gl);
    reset_transform_and_rasterization(gl, size);
    reset_fragments_and_buffers(gl);
    // Kept rather than returned at once, so the remaining state is reset even when the textures
    // cannot be.
    const bool textures_reset = reset_textures(gl);
    reset_evaluators(gl);
    reset_arrays(gl);
    reset_current_values(gl);
    reset_lists_and_modes(gl);
    // Calls the subset or Mesa refuses (a map or a capability one does not
    // carry) leave errors behind.
    drain_errors(gl);
    return textures_reset;
}

}  // namespace zelvar::fuzz
