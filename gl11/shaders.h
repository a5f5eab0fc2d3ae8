// The one GLSL ES 1.00 program: OpenGL 1.1's per-vertex lighting in the
// vertex shader, texturing and the texture environment in the fragment
// shader.
#pragma once

namespace zelvar::gl11 {

// Holds the GLSL source of the drawing program and the numbering of its vertex inputs. The vertex
// shader transforms the position and either passes the clamped vertex colour on or lights the
// vertex, once for the front and, when u_two_side is set, once more for the back. The fragment
// shader chooses between the two colours by gl_FrontFacing and, with texturing on, combines the
// choice with a texel. The varyings and u_two_side are declared in both sources and must agree, or
// the program will not link. The enumerators index kAttributeNames, and kAttributeCount sizes it,
// so it must stay last.
enum Attribute { kPosition, kNormal, kColor, kTexcoord, kLightingPosition, kAttributeCount };

// Entry i is the shader's name for attribute i: kTexcoord is 3 and gives a_texcoord. A new
// attribute needs an enumerator before kAttributeCount, its name at the same position here and a
// declaration in the vertex shader. Too many names fail to compile, but one too few compiles and
// leaves a null pointer at the end. The lighting position is an input apart from a_position
// because under flat shading a vertex is lit as if it stood at another vertex, while it is still
// drawn at its own place.
constexpr const char* kAttributeNames[kAttributeCount] = {"a_position", "a_normal", "a_color",
                                                          "a_texcoord", "a_lighting_position"};

// The back face's material starts at base 5, so its shininess is u_material[9].x. Cosines lie in
// [-1, 1], so the test against -1.5 tells the -2 of a light without a cone from a real cutoff. A
// light position with w 0 is a direction and gets no attenuation. place_point works in window
// coordinates and multiplies by w again to undo the coming division: at x 10.7, size 3 moves the
// centre to 10.5 and covers pixels 9 to 11, while size 2 moves it to 11 and covers 10 and 11.
constexpr const char* kVertexShader = R"(
attribute vec4 a_position;
attribute vec3 a_normal;
attribute vec4 a_color;
attribute vec4 a_texcoord;
attribute vec4 a_lighting_position;

uniform mat4 u_mvp;
uniform mat4 u_modelview;
uniform mat3 u_normal_matrix;
uniform mat4 u_texture_matrix;
uniform float u_point_size;
uniform bool u_points;
uniform vec4 u_viewport;  // the viewport transform: offset x, y, scale x, y

uniform bool u_lighting;
uniform bool u_normalize;
uniform bool u_two_side;
uniform bool u_local_viewer;
uniform int u_light_count;
uniform vec4 u_scene_ambient;
uniform vec4 u_light_ambient[8];
uniform vec4 u_light_diffuse[8];
uniform vec4 u_light_specular[8];
uniform vec4 u_light_position[8];     // eye coordinates
uniform vec4 u_light_spot[8];         // direction, cosine of the cutoff (-2: no cone)
uniform vec4 u_light_attenuation[8];  // constant, linear, quadratic, spot exponent
// Front then back: ambient, diffuse, specular, emission, (shininess, 0, 0, 0).
uniform vec4 u_material[10];
// Front then back: 1 where the vertex colour stands for ambient, diffuse,
// specular, emission.
uniform vec4 u_color_material[2];

varying vec4 v_front_color;
varying vec4 v_back_color;
varying vec4 v_texcoord;

// OpenGL 1.1's lighting equation for one face, in eye coordinates.
vec4 light_face(vec3 n, vec3 V, vec4 ambient, vec4 diffuse, vec4 specular, vec4 emission,
                float shininess) {
    vec3 c = emission.rgb + ambient.rgb * u_scene_ambient.rgb;
    vec3 eye = u_local_viewer ? normalize(-V) : vec3(0.0, 0.0, 1.0);
    for (int i = 0; i < 8; i++) {
        if (i >= u_light_count) break;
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
        float spot = 1.0;
        if (u_light_spot[i].w > -1.5) {
            float along = dot(-VP, normalize(u_light_spot[i].xyz));
            float exponent = u_light_attenuation[i].w;
            spot = along < u_light_spot[i].w ? 0.0
                 : exponent == 0.0 ? 1.0 : pow(max(along, 0.0), exponent);
        }
        float n_vp = dot(n, VP);
        vec3 term = ambient.rgb * u_light_ambient[i].rgb
                  + max(n_vp, 0.0) * diffuse.rgb * u_light_diffuse[i].rgb;
        if (n_vp > 0.0) {  // f = 1 only where n . VP, clamped at 0, is not 0
            float n_h = max(dot(n, normalize(VP + eye)), 0.0);
            float f = shininess == 0.0 ? 1.0 : pow(n_h, shininess);
            term += f * specular.rgb * u_light_specular[i].rgb;
        }
        c += attenuation * spot * term;
    }
    return clamp(vec4(c, diffuse.a), 0.0, 1.0);
}

vec4 light_side(int side, vec3 n, vec3 V) {
    vec4 cm = side == 0 ? u_color_material[0] : u_color_material[1];
    int base = side * 5;
    vec4 ambient = mix(u_material[base], a_color, cm.x);
    vec4 diffuse = mix(u_material[base + 1], a_color, cm.y);
    vec4 specular = mix(u_material[base + 2], a_color, cm.z);
    vec4 emission = mix(u_material[base + 3], a_color, cm.w);
    return light_face(n, V, ambient, diffuse, specular, emission, u_material[base + 4].x);
}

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

void main() {
    gl_Position = u_mvp * a_position;
    gl_PointSize = u_point_size;
    if (u_points) place_point();
    v_texcoord = u_texture_matrix * a_texcoord;
    if (!u_lighting) {
        v_front_color = clamp(a_color, 0.0, 1.0);
        v_back_color = v_front_color;
        return;
    }
    vec4 eye_position = u_modelview * a_lighting_position;
    vec3 V = eye_position.xyz / eye_position.w;
    vec3 n = u_normal_matrix * a_normal;
    if (u_normalize && dot(n, n) > 0.0) n = normalize(n);
    v_front_color = light_side(0, n, V);
    v_back_color = u_two_side ? light_side(1, -n, V) : v_front_color;
}
)";

// Repeat at size 5 maps index -1 to -1 + 5 = 4. With clamping, coordinate 1 gives index size,
// which the nearest filter lowers to size - 1, so that filter never reaches the border. The linear
// filter can: s = 0 gives a = -0.5, i0 = -1 and f = 0.5, so mode 1 blends half border with half
// texel 0, while mode 2 reads texel 0 twice. fetch adds 0.5 to hit the texel's centre. In
// apply_environment a component the texture lacks keeps the fragment's value, and decal never
// changes alpha.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform bool u_two_side;
uniform bool u_texturing;
uniform sampler2D u_texture;
uniform int u_env_mode;     // 0 modulate, 1 decal, 2 blend, 3 replace
uniform vec4 u_env_color;
uniform vec3 u_texel_has;   // colour, alpha, intensity
uniform bool u_sample_in_shader;
uniform vec2 u_texture_size;
uniform vec2 u_wrap;        // 0 repeat, 1 clamp to the border, 2 clamp to the edge
uniform bool u_linear;
uniform vec4 u_border_color;

varying vec4 v_front_color;
varying vec4 v_back_color;
varying vec4 v_texcoord;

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
vec4 sample_in_shader(vec2 st) {
    if (u_wrap.x > 0.5) st.x = clamp(st.x, 0.0, 1.0);
    if (u_wrap.y > 0.5) st.y = clamp(st.y, 0.0, 1.0);
    vec2 u = st * u_texture_size;
    if (!u_linear) {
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

// OpenGL 1.1's texture functions, by the components the texture holds.
vec4 apply_environment(vec4 f, vec4 t) {
    bool has_color = u_texel_has.x > 0.5;
    bool has_alpha = u_texel_has.y > 0.5;
    vec3 c = f.rgb;
    float a = f.a;
    if (u_env_mode == 0) {
        if (has_color) c = f.rgb * t.rgb;
        if (has_alpha) a = f.a * t.a;
    } else if (u_env_mode == 1) {
        if (has_color) c = has_alpha ? mix(f.rgb, t.rgb, t.a) : t.rgb;
    } else if (u_env_mode == 2) {
        if (has_color) c = mix(f.rgb, u_env_color.rgb, t.rgb);
        if (has_alpha) a = u_texel_has.z > 0.5 ? mix(f.a, u_env_color.a, t.a) : f.a * t.a;
    } else {
        if (has_color) c = t.rgb;
        if (has_alpha) a = t.a;
    }
    return vec4(c, a);
}

void main() {
    vec4 color = (u_two_side && !gl_FrontFacing) ? v_back_color : v_front_color;
    if (u_texturing) {
        vec2 st = v_texcoord.xy / v_texcoord.w;
        vec4 t = u_sample_in_shader ? sample_in_shader(st) : texture2D(u_texture, st);
        color = apply_environment(color, t);
    }
    gl_FragColor = color;
}
)";

}  // namespace zelvar::gl11
