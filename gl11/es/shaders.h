// The GLSL ES 1.00 sources: OpenGL 1.1's per-vertex lighting in the vertex
// shader, texturing and the texture environment in the fragment shader. Each
// combination of features in use is compiled as its own program (the
// features become #defines), as Mesa itself does for fixed function: a CPU
// renderer runs both sides of every branch, so unused features cost as much
// as used ones.
#pragma once

namespace zelvar::gl11 {

// Supplies the back end's GLSL text and the attribute numbering that ties it to vertex data. The
// fixed-function vertex source works out position, colour, texture coordinate, fog depth and clip
// distances and passes them on as varyings. Its fragment source discards clipped and stippled
// fragments, then textures, fogs, tests alpha and applies the logic operation, in that order. Both
// halves of a program need the same defines where these guard varyings, such as FOG, TWO_SIDE,
// CLIP_PLANES and PROJECTIVE_TEXCOORD, or they do not match at link. The smaller sources take clip
// coordinates and serve pixel rectangles, points and boxes.
enum Attribute {
    // The fixed-function shader multiplies it by u_mvp; the pixel, point and image shaders use it
    // directly as clip coordinates. With POINTS the result is then moved in window space and
    // multiplied back by w, which leaves the later division by w correct. For a window x of 10.3,
    // size 1 centres at floor(10.3) + 0.5 = 10.5 and covers pixel 10, while size 2 centres at
    // floor(10.8) = 10 and covers pixels 9 and 10. A w of 0 skips the move, as it would divide by
    // zero.
    kPosition,
    // Read by lighting and by the sphere map, both through u_normal_matrix, which exists only
    // under EYE_NORMAL. sphere_map() is compiled whenever a TEXGEN define is set, so each of those
    // variants needs EYE_NORMAL even if no coordinate uses mode 3. The length is tested before
    // normalize() because normalizing a zero vector is undefined. Under TWO_SIDE the back face is
    // lit with the same normal negated. Without NORMALIZE the length left by the matrix goes into
    // the lighting and scales the diffuse term.
    kNormal,
    // Without LIGHTING it is clamped to 0..1 and becomes v_front_color. With LIGHTING it matters
    // only under COLOR_MATERIAL, where a 1 in u_color_material replaces that material colour and a
    // 0 keeps it: (1, 1, 0, 0) takes ambient and diffuse from the vertex and leaves specular and
    // emission to u_material. The lit alpha is the diffuse alpha alone. TWO_SIDE belongs with
    // LIGHTING, since only the lit path writes v_back_color. Back materials start at index 5, so
    // the back diffuse is u_material[6].
    kColor,
    // Generated coordinates replace its components before u_texture_matrix applies. Without
    // PROJECTIVE_TEXCOORD only x and y go on, so q must be 1 after the matrix; with it the
    // fragment shader divides by w. When the shader samples, coordinate 0.1 on a size 4 clamped
    // axis gives 0.4 - 0.5 = -0.1, so texels -1 and 0 mix with weights 0.1 and 0.9; mode 1 reads
    // the border for texel -1 and mode 2 reads texel 0. Under repeat, index -1 of 5 wraps to 4.
    kTexcoord,
    // Lighting takes its eye position from here, while fog, clip planes and generated coordinates
    // use a_position, so a vertex can be lit at another point than the one where it is drawn. It
    // passes through u_modelview, which makes EYE_POSITION necessary under LIGHTING, and is
    // divided by its own w. A light whose w is not 0 fades with distance: factors 1, 0, 0.25 at
    // distance 2 give 1 / (1 + 0 + 1) = 0.5. A w of 0 means a direction and no fading. Zero
    // exponents skip pow(), which is undefined for 0 to the power 0.
    kLightingPosition,
    // Distance along the line, counted in fragments, and read only under LINE_STIPPLE. The
    // fragment shader adds 0.25 before flooring so that a whole distance interpolated slightly
    // low, such as 2.99, still counts as 3, while 2.5 stays 2. With factor 2, fragment 17 gives
    // floor(17 / 2) = 8, which selects bit 0 of the pattern's high byte. The factor must not be 0,
    // as it is a divisor.
    kStipple,
    // Read only under DEPTH_OFFSET and added to clip z, so it is multiplied by w to survive the
    // division that follows. With a depth range of 0 to 1 the scale is 2: an offset of 0.01 at w =
    // 4 adds 0.08 to z, which becomes 0.02 after the division and 0.01 again in window depth. The
    // range must not be empty, since the scale divides by far - near.
    kDepthOffset,
    // Equals the number of entries before it, 7, as long as none is given a value of its own. It
    // sizes kAttributeNames and bounds the binding loop in build_shader_program(), so a new
    // attribute goes above it. ES 2 guarantees at least 8 vertex attributes, which leaves room for
    // one more that is sure to fit on every implementation.
    kAttributeCount
};

// The index of a name is the location it is bound to, so the order must follow Attribute:
// a_texcoord stands at 3 because kTexcoord is 3. Swapping two names still compiles and links but
// feeds each attribute the other's data. An entry added to the enum without a name here leaves a
// null pointer at the end of the array, which the compiler accepts and the binding loop would pass
// to ES. The spelling must match the attribute declarations in the shader sources exactly.
constexpr const char* kAttributeNames[kAttributeCount] = {
    "a_position",          "a_normal",  "a_color",       "a_texcoord",
    "a_lighting_position", "a_stipple", "a_depth_offset"};

// Defines: LIGHTING, LIGHT_COUNT (1 to 8), LOCAL_VIEWER, SPOT, NORMALIZE,
// COLOR_MATERIAL, TWO_SIDE, TEXTURING, PROJECTIVE_TEXCOORD, POINTS, FOG (1
// linear, 2 exp, 3 exp2), CLIP_PLANES (1 to 6), TEXGEN_S/T/R/Q (1 object
// linear, 2 eye linear, 3 sphere map), EYE_POSITION, EYE_NORMAL.
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec3 a_normal;
attribute vec4 a_color;
attribute vec4 a_texcoord;
attribute vec4 a_lighting_position;

uniform mat4 u_mvp;
#ifdef DEPTH_OFFSET
attribute float a_depth_offset;  // window depth
uniform float u_depth_scale;     // window depth to normalized: 2 / (far - near)
#endif
#ifdef LINE_STIPPLE
attribute float a_stipple;
// The distance times w, and w: their quotient undoes the perspective
// correction ES applies, so the distance runs evenly in window space.
varying vec2 v_stipple;
#endif
varying vec4 v_front_color;
#ifdef EYE_POSITION
uniform mat4 u_modelview;
#endif
#ifdef EYE_NORMAL
uniform mat3 u_normal_matrix;
#endif
#ifdef FOG
varying float v_fog_depth;
#endif
#ifdef CLIP_PLANES
uniform vec4 u_clip_plane[CLIP_PLANES];  // eye coordinates
varying float v_clip[CLIP_PLANES];
#endif
#ifdef TWO_SIDE
varying vec4 v_back_color;
#endif

#ifdef TEXTURING
uniform mat4 u_texture_matrix;
#ifdef PROJECTIVE_TEXCOORD
varying vec4 v_texcoord;
#else
varying vec2 v_texcoord;
#endif
#endif

#ifdef POINTS
uniform float u_point_size;
uniform vec4 u_viewport;  // the viewport transform: offset x, y, scale x, y

// OpenGL's square points cover the pixels around floor(x) + 0.5 (odd sizes)
// or floor(x + 0.5) (even sizes) of the rounded size; ES centres a sprite on
// the point itself. Moving the centre to where OpenGL puts it makes the
// sprite's edges fall between pixel centres, so both cover the same pixels.
void place_point() {
    float size = max(floor(u_point_size + 0.5), 1.0);
    gl_PointSize = size;
    if (gl_Position.w == 0.0) return;
    vec2 window = gl_Position.xy / gl_Position.w * u_viewport.zw + u_viewport.xy;
    window = mod(size, 2.0) == 1.0 ? floor(window) + 0.5 : floor(window + 0.5);
    gl_Position.xy = (window - u_viewport.xy) / u_viewport.zw * gl_Position.w;
}
#endif

#if defined(TEXGEN_S) || defined(TEXGEN_T) || defined(TEXGEN_R) || defined(TEXGEN_Q)
#define TEXGEN
uniform vec4 u_texgen_object[4];  // s, t, r, q planes
uniform vec4 u_texgen_eye[4];     // eye coordinates

// OpenGL's texture coordinate generation for coordinate I in MODE.
float generate(int i, int mode, vec4 eye, vec2 sphere) {
    if (mode == 1) return dot(u_texgen_object[i], a_position);
    if (mode == 2) return dot(u_texgen_eye[i], eye);
    return i == 0 ? sphere.x : i == 1 ? sphere.y : 0.0;
}

// The sphere map's s and t from the reflected eye vector.
vec2 sphere_map(vec4 eye) {
    vec3 u = normalize(eye.xyz);
    vec3 n = u_normal_matrix * a_normal;
    if (dot(n, n) > 0.0) n = normalize(n);
    vec3 r = u - 2.0 * dot(n, u) * n;
    float m = 2.0 * sqrt(r.x * r.x + r.y * r.y + (r.z + 1.0) * (r.z + 1.0));
    return m > 0.0 ? r.xy / m + 0.5 : vec2(0.5);
}
#endif

#ifdef LIGHTING
uniform vec4 u_scene_ambient;
uniform vec4 u_light_ambient[LIGHT_COUNT];
uniform vec4 u_light_diffuse[LIGHT_COUNT];
uniform vec4 u_light_specular[LIGHT_COUNT];
uniform vec4 u_light_position[LIGHT_COUNT];     // eye coordinates
uniform vec4 u_light_spot[LIGHT_COUNT];         // direction, cosine of the cutoff (-2: no cone)
uniform vec4 u_light_attenuation[LIGHT_COUNT];  // constant, linear, quadratic, spot exponent
// Front then back: ambient, diffuse, specular, emission, (shininess, 0, 0, 0).
uniform vec4 u_material[10];
#ifdef COLOR_MATERIAL
// Front then back: 1 where the vertex colour stands for ambient, diffuse,
// specular, emission.
uniform vec4 u_color_material[2];
#endif

// OpenGL 1.1's lighting equation for one face, in eye coordinates.
vec4 light_face(vec3 n, vec3 V, vec4 ambient, vec4 diffuse, vec4 specular, vec4 emission,
                float shininess) {
    vec3 c = emission.rgb + ambient.rgb * u_scene_ambient.rgb;
#ifdef LOCAL_VIEWER
    vec3 eye = normalize(-V);
#else
    vec3 eye = vec3(0.0, 0.0, 1.0);
#endif
    for (int i = 0; i < LIGHT_COUNT; i++) {
        vec4 P = u_light_position[i];
        vec3 VP;
        float attenuation = 1.0;
        if (P.w != 0.0) {
            vec3 d = P.xyz / P.w - V;
            float dist = length(d);
            VP = dist > 0.0 ? d / dist : vec3(0.0);
            vec3 k = u_light_attenuation[i].xyz;
            attenuation = 1.0 / (k.x + k.y * dist + k.z * dist * dist);
        } else {
            VP = normalize(P.xyz);
        }
#ifdef SPOT
        if (u_light_spot[i].w > -1.5) {
            float along = dot(-VP, normalize(u_light_spot[i].xyz));
            float exponent = u_light_attenuation[i].w;
            attenuation *= along < u_light_spot[i].w ? 0.0
                         : exponent == 0.0 ? 1.0 : pow(max(along, 0.0), exponent);
        }
#endif
        float n_vp = dot(n, VP);
        vec3 term = ambient.rgb * u_light_ambient[i].rgb
                  + max(n_vp, 0.0) * diffuse.rgb * u_light_diffuse[i].rgb;
        if (n_vp > 0.0) {  // f = 1 only where n . VP, clamped at 0, is not 0
            float n_h = max(dot(n, normalize(VP + eye)), 0.0);
            float f = shininess == 0.0 ? 1.0 : pow(n_h, shininess);
            term += f * specular.rgb * u_light_specular[i].rgb;
        }
        c += attenuation * term;
    }
    return clamp(vec4(c, diffuse.a), 0.0, 1.0);
}

vec4 light_side(int side, vec3 n, vec3 V) {
    int base = side * 5;
    vec4 ambient = u_material[base];
    vec4 diffuse = u_material[base + 1];
    vec4 specular = u_material[base + 2];
    vec4 emission = u_material[base + 3];
#ifdef COLOR_MATERIAL
    vec4 cm = side == 0 ? u_color_material[0] : u_color_material[1];
    ambient = mix(ambient, a_color, cm.x);
    diffuse = mix(diffuse, a_color, cm.y);
    specular = mix(specular, a_color, cm.z);
    emission = mix(emission, a_color, cm.w);
#endif
    return light_face(n, V, ambient, diffuse, specular, emission, u_material[base + 4].x);
}
#endif

void main() {
    gl_Position = u_mvp * a_position;
#ifdef LINE_STIPPLE
    v_stipple = vec2(a_stipple * gl_Position.w, gl_Position.w);
#endif
#ifdef POINTS
    place_point();
#endif
#ifdef DEPTH_OFFSET
    gl_Position.z += a_depth_offset * u_depth_scale * gl_Position.w;
#endif
#ifdef EYE_POSITION
    vec4 eye = u_modelview * a_position;
#endif
#ifdef FOG
    v_fog_depth = abs(eye.z / eye.w);
#endif
#ifdef CLIP_PLANES
    for (int i = 0; i < CLIP_PLANES; i++) v_clip[i] = dot(u_clip_plane[i], eye);
#endif
#ifdef TEXTURING
    vec4 texcoord = a_texcoord;
#ifdef TEXGEN
#ifdef SPHERE_MAP
    vec2 sphere = sphere_map(eye);
#else
    vec2 sphere = vec2(0.0);
#endif
#ifdef TEXGEN_S
    texcoord.s = generate(0, TEXGEN_S, eye, sphere);
#endif
#ifdef TEXGEN_T
    texcoord.t = generate(1, TEXGEN_T, eye, sphere);
#endif
#ifdef TEXGEN_R
    texcoord.p = generate(2, TEXGEN_R, eye, sphere);
#endif
#ifdef TEXGEN_Q
    texcoord.q = generate(3, TEXGEN_Q, eye, sphere);
#endif
#endif
#ifdef PROJECTIVE_TEXCOORD
    v_texcoord = u_texture_matrix * texcoord;
#else
    v_texcoord = (u_texture_matrix * texcoord).xy;  // q is 1
#endif
#endif
#ifdef LIGHTING
    vec4 eye_position = u_modelview * a_lighting_position;
    vec3 V = eye_position.xyz / eye_position.w;
    vec3 n = u_normal_matrix * a_normal;
#ifdef NORMALIZE
    if (dot(n, n) > 0.0) n = normalize(n);
#endif
    v_front_color = light_side(0, n, V);
#ifdef TWO_SIDE
    v_back_color = light_side(1, -n, V);
#endif
#else
    v_front_color = clamp(a_color, 0.0, 1.0);
#endif
}
)";

// Defines: FOG, CLIP_PLANES, ALPHA_FUNC, LINE_STIPPLE, POLYGON_STIPPLE,
// LOGIC_OP, DERIVATIVES (minification judged
// per pixel), TWO_SIDE, TEXTURING, PROJECTIVE_TEXCOORD, SAMPLE_IN_SHADER, one of
// ENV_MODULATE, ENV_DECAL, ENV_BLEND, ENV_REPLACE, and TEXEL_COLOR,
// TEXEL_ALPHA, TEXEL_INTENSITY for the components the texture holds.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

varying vec4 v_front_color;
#ifdef TWO_SIDE
varying vec4 v_back_color;
#endif
#ifdef FOG
uniform vec4 u_fog_color;
uniform vec4 u_fog_parameters;  // density, start, end, 1 / (end - start) or 0
varying float v_fog_depth;
#endif
#ifdef CLIP_PLANES
varying float v_clip[CLIP_PLANES];
#endif
#ifdef ALPHA_FUNC
uniform float u_alpha_ref;

// ALPHA_FUNC: 0 never, 1 less, 2 equal, 3 lequal, 4 greater, 5 notequal,
// 6 gequal. Equality is judged on the 8-bit values the buffer holds.
bool alpha_passes(float a) {
    float a8 = floor(a * 255.0 + 0.5), ref8 = floor(u_alpha_ref * 255.0 + 0.5);
#if ALPHA_FUNC == 0
    return false;
#elif ALPHA_FUNC == 1
    return a < u_alpha_ref;
#elif ALPHA_FUNC == 2
    return a8 == ref8;
#elif ALPHA_FUNC == 3
    return a <= u_alpha_ref;
#elif ALPHA_FUNC == 4
    return a > u_alpha_ref;
#elif ALPHA_FUNC == 5
    return a8 != ref8;
#else
    return a >= u_alpha_ref;
#endif
}
#endif

#ifdef POLYGON_STIPPLE
uniform sampler2D u_polygon_stipple;  // 32 x 32, alpha 0 where the bit is clear
#endif

#ifdef LINE_STIPPLE
varying vec2 v_stipple;
uniform vec4 u_line_stipple;  // factor, the pattern's low byte, its high byte, 0
#endif

#ifdef LOGIC_OP
uniform sampler2D u_destination;
uniform vec4 u_destination_rect;  // window corner x, y; 1 / width, 1 / height
uniform float u_logic_op;         // the operation's enum - GL_CLEAR

// OpenGL's logic operation on one colour component, bit by bit of its 8-bit
// value: bit number 2 (1 - source bit) + (1 - destination bit) of the
// operation's number is the result bit.
float logic_op(float source, float destination) {
    float s = floor(clamp(source, 0.0, 1.0) * 255.0 + 0.5);
    float d = floor(destination * 255.0 + 0.5);
    float result = 0.0;
    float bit = 1.0;
    for (int i = 0; i < 8; i++) {
        float sb = mod(floor(s / bit), 2.0);
        float db = mod(floor(d / bit), 2.0);
        float entry = (1.0 - sb) * 2.0 + (1.0 - db);
        result += mod(floor(u_logic_op / pow(2.0, entry)), 2.0) * bit;
        bit *= 2.0;
    }
    return result / 255.0;
}
#endif

#ifdef TEXTURING
uniform sampler2D u_texture;
uniform vec4 u_env_color;
#ifdef PROJECTIVE_TEXCOORD
varying vec4 v_texcoord;
#else
varying vec2 v_texcoord;
#endif

#ifdef SAMPLE_IN_SHADER
uniform vec2 u_texture_size;
uniform vec2 u_wrap;        // 0 repeat, 1 clamp to the border, 2 clamp to the edge
// Magnification linear, minification linear, the squared texels per pixel
// above which the texture is minified.
uniform vec4 u_linear;
uniform vec4 u_border_color;

// One texel by integer index along an axis, wrapped; -1 means the border.
float wrap_index(float i, float size, float mode) {
    if (mode < 0.5) return i - size * floor(i / size);
    if (mode < 1.5) return (i < 0.0 || i >= size) ? -1.0 : i;
    return clamp(i, 0.0, size - 1.0);
}

vec4 fetch(float i, float j) {
    float x = wrap_index(i, u_texture_size.x, u_wrap.x);
    float y = wrap_index(j, u_texture_size.y, u_wrap.y);
    if (x < 0.0 || y < 0.0) return u_border_color;
    return texture2D(u_texture, (vec2(x, y) + 0.5) / u_texture_size);
}

// OpenGL's wrap and filter done texel by texel, for what ES 2 cannot do
// itself (non-power-of-two repeat, the border colour).
vec4 sample_texture(vec2 st) {
    if (u_wrap.x > 0.5) st.x = clamp(st.x, 0.0, 1.0);
    if (u_wrap.y > 0.5) st.y = clamp(st.y, 0.0, 1.0);
    vec2 u = st * u_texture_size;
#ifdef DERIVATIVES
    vec2 dx = dFdx(u), dy = dFdy(u);
    bool minified = max(dot(dx, dx), dot(dy, dy)) > u_linear.z;
    bool linear = (minified ? u_linear.y : u_linear.x) > 0.5;
#else
    bool linear = u_linear.x > 0.5;
#endif
    if (!linear) {
        vec2 i = floor(u);
        if (u_wrap.x > 0.5) i.x = min(i.x, u_texture_size.x - 1.0);
        if (u_wrap.y > 0.5) i.y = min(i.y, u_texture_size.y - 1.0);
        return fetch(i.x, i.y);
    }
    vec2 a = u - 0.5;
    vec2 i0 = floor(a);
    vec2 f = a - i0;
    vec4 bottom = mix(fetch(i0.x, i0.y), fetch(i0.x + 1.0, i0.y), f.x);
    vec4 top = mix(fetch(i0.x, i0.y + 1.0), fetch(i0.x + 1.0, i0.y + 1.0), f.x);
    return mix(bottom, top, f.y);
}
#else
vec4 sample_texture(vec2 st) { return texture2D(u_texture, st); }
#endif

// OpenGL 1.1's texture functions, by the components the texture holds.
vec4 apply_environment(vec4 f, vec4 t) {
    vec3 c = f.rgb;
    float a = f.a;
#if defined(ENV_MODULATE)
#ifdef TEXEL_COLOR
    c = f.rgb * t.rgb;
#endif
#ifdef TEXEL_ALPHA
    a = f.a * t.a;
#endif
#elif defined(ENV_DECAL)
#if defined(TEXEL_COLOR) && defined(TEXEL_ALPHA)
    c = mix(f.rgb, t.rgb, t.a);
#elif defined(TEXEL_COLOR)
    c = t.rgb;
#endif
#elif defined(ENV_BLEND)
#ifdef TEXEL_COLOR
    c = mix(f.rgb, u_env_color.rgb, t.rgb);
#endif
#if defined(TEXEL_INTENSITY)
    a = mix(f.a, u_env_color.a, t.a);
#elif defined(TEXEL_ALPHA)
    a = f.a * t.a;
#endif
#else
#ifdef TEXEL_COLOR
    c = t.rgb;
#endif
#ifdef TEXEL_ALPHA
    a = t.a;
#endif
#endif
    return vec4(c, a);
}
#endif

void main() {
#ifdef CLIP_PLANES
    for (int i = 0; i < CLIP_PLANES; i++)
        if (v_clip[i] < 0.0) discard;
#endif
#ifdef POLYGON_STIPPLE
    vec2 cell = (mod(floor(gl_FragCoord.xy), 32.0) + 0.5) / 32.0;
    if (texture2D(u_polygon_stipple, cell).a < 0.5) discard;
#endif
#ifdef LINE_STIPPLE
    // The fragment's number along the line (fragment centres lie at whole
    // or half distances), then bit (number / factor) mod 16 of the pattern.
    float number = floor(v_stipple.x / v_stipple.y + 0.25);
    float counter = mod(floor(number / u_line_stipple.x), 16.0);
    float byte = counter < 8.0 ? u_line_stipple.y : u_line_stipple.z;
    if (mod(floor(byte / pow(2.0, mod(counter, 8.0))), 2.0) < 0.5) discard;
#endif
#ifdef TWO_SIDE
    vec4 color = gl_FrontFacing ? v_front_color : v_back_color;
#else
    vec4 color = v_front_color;
#endif
#ifdef TEXTURING
#ifdef PROJECTIVE_TEXCOORD
    color = apply_environment(color, sample_texture(v_texcoord.xy / v_texcoord.w));
#else
    color = apply_environment(color, sample_texture(v_texcoord));
#endif
#endif
#ifdef FOG
    float z = v_fog_depth;
#if FOG == 1
    float f = (u_fog_parameters.z - z) * u_fog_parameters.w;
#elif FOG == 2
    float f = exp(-u_fog_parameters.x * z);
#else
    float dz = u_fog_parameters.x * z;
    float f = exp(-dz * dz);
#endif
    color.rgb = mix(u_fog_color.rgb, color.rgb, clamp(f, 0.0, 1.0));
#endif
#ifdef ALPHA_FUNC
    if (!alpha_passes(color.a)) discard;
#endif
#ifdef LOGIC_OP
    vec4 destination = texture2D(u_destination,
                                 (gl_FragCoord.xy - u_destination_rect.xy) * u_destination_rect.zw);
    color = vec4(logic_op(color.r, destination.r), logic_op(color.g, destination.g),
                 logic_op(color.b, destination.b), logic_op(color.a, destination.a));
#endif
    gl_FragColor = color;
}
)";

// Pixel rectangles (glDrawPixels, glBitmap, glCopyPixels): a textured quad
// already in clip coordinates; a bitmap is a mask drawn in one colour.
constexpr const char* kPixelVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_texcoord;
varying vec2 v_texcoord;
void main() {
    gl_Position = a_position;
    v_texcoord = a_texcoord.xy;
}
)";

// The mask is read from alpha, so its texture needs a format that holds alpha; one without it
// samples as 1 and would draw the whole rectangle. A byte of 0 is discarded and leaves colour,
// depth and stencil as they were, while 255 passes and takes u_solid_color. The cut lies between
// 127 (0.498, discarded) and 128 (0.502, kept). With u_mask false the texel is written as it is,
// alpha included, and u_solid_color has no effect.
constexpr const char* kPixelFragmentShader = R"(
precision mediump float;
uniform sampler2D u_pixels;
uniform vec4 u_solid_color;
uniform bool u_mask;
varying vec2 v_texcoord;
void main() {
    vec4 texel = texture2D(u_pixels, v_texcoord);
    if (u_mask && texel.a < 0.5) discard;
    gl_FragColor = u_mask ? u_solid_color : texel;
}
)";

// Depth values and stencil indices in and out of the framebuffer: points of
// one pixel each, in their own colour, already in clip coordinates.
constexpr const char* kPointVertexShader = R"(
attribute vec4 a_position;
attribute vec4 a_color;
varying vec4 v_color;
void main() {
    gl_Position = a_position;
    gl_PointSize = 1.0;
    v_color = a_color;
}
)";

// The colour goes out unchanged and nothing is discarded here. A point's depth comes from the z of
// a_position, so mediump colour does not limit its precision. The vertex shader has to set
// gl_PointSize, because ES 2 leaves the size undefined otherwise. To hit one pixel, the position
// should be that pixel's centre: in a viewport 100 wide, pixel 10 lies at x = 10.5 / 100 * 2 - 1 =
// -0.79 when w is 1.
constexpr const char* kPointFragmentShader = R"(
precision mediump float;
varying vec4 v_color;
void main() {
    gl_FragColor = v_color;
}
)";

// The pixel paths' box programs. A box of saved colours put back: a quad
// over the box, one texel a pixel.
constexpr const char* kImageVertexShader = R"(
attribute vec4 a_position;
varying vec2 v_texcoord;
void main() {
    gl_Position = a_position;
    v_texcoord = a_position.xy * 0.5 + 0.5;
}
)";

// The vertex shader maps clip -1..1 to texture 0..1, so the image spans the whole viewport, and
// one texel falls on each pixel only if the viewport has the image's size. In a box 8 wide, pixel
// 3 samples at 3.5 / 8 = 0.4375, the centre of texel 3. High precision is preferred since mediump
// may hold too few bits to tell the texels of a wide image apart. The depth and stencil box
// shaders below use the same u_image and v_texcoord names. In the stencil one, index 5 passes for
// u_bit 4 and 1 but is discarded for 2.
constexpr const char* kImageFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_image;
varying vec2 v_texcoord;
void main() {
    gl_FragColor = texture2D(u_image, v_texcoord);
}
)";

// Depth from a texture for every pixel of a box at once: each fragment
// takes its pixel's value (24 bits in red, green, blue) plus u_step as its
// depth, in u_color. Depth pixels write their values with it (u_step 0, the
// raster colour); the depth search tries each pixel's lower bound found so
// far plus the step, in white.
constexpr const char* kDepthFromTextureFragmentShader = R"(
#extension GL_EXT_frag_depth : require
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D u_image;
uniform float u_step;
uniform float u_top;
uniform vec4 u_color;
varying vec2 v_texcoord;
void main() {
    vec3 bytes = floor(texture2D(u_image, v_texcoord).rgb * 255.0 + 0.5);
    float value = bytes.r * 65536.0 + bytes.g * 256.0 + bytes.b;
    gl_FragDepthEXT = (value + u_step) / u_top;
    gl_FragColor = u_color;
}
)";

// One bit plane of stencil indices written over a box: the fragments of
// pixels whose index (its low 8 bits in blue) has the bit u_bit stay, the
// others are discarded; u_bit 0 keeps them all.
constexpr const char* kStencilPlaneFragmentShader = R"(
precision mediump float;
uniform sampler2D u_image;
uniform float u_bit;
varying vec2 v_texcoord;
void main() {
    float index = floor(texture2D(u_image, v_texcoord).b * 255.0 + 0.5);
    if (u_bit > 0.0 && mod(floor(index / u_bit), 2.0) < 1.0) discard;
    gl_FragColor = vec4(1.0);
}
)";

}  // namespace zelvar::gl11
