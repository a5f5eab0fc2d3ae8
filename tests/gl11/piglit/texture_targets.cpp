// Queries about a texture target OpenGL 1.1 lacks end the test.
//
// piglit's max-texture-size sizes rectangle textures and cube maps through
// glGetTexLevelParameteriv without asking for either, and compares the
// width it gets with the size it tried. The subset refuses the target and,
// as OpenGL has it (and Mesa does), writes nothing: the width is then the
// test's own uninitialised variable, and the test loops for ever (natively
// too, once Mesa's rectangle textures are turned off with
// MESA_EXTENSION_OVERRIDE). Asking about such a target ends the test here,
// naming the target, as calling a function the subset lacks does; but as
// failed, not skipped: piglit would count a skip after passed subtests as a
// pass of the whole test. The subset itself still answers such a query with
// GL_INVALID_ENUM.
#include <GL/gl.h>

#include <cstdio>
#include <cstring>

#include "entry_points.h"

namespace {

bool is_opengl_1_1_target(GLenum target) {
    return target == GL_TEXTURE_1D || target == GL_TEXTURE_2D || target == GL_PROXY_TEXTURE_1D ||
           target == GL_PROXY_TEXTURE_2D;
}

// The later targets by name, others by number.
struct TargetName {
    GLenum target;
    const char* name;
};
constexpr TargetName kLaterTargets[] = {
    {0x84F5, "GL_TEXTURE_RECTANGLE"}, {0x84F7, "GL_PROXY_TEXTURE_RECTANGLE"},
    {0x8513, "GL_TEXTURE_CUBE_MAP"},  {0x851B, "GL_PROXY_TEXTURE_CUBE_MAP"},
    {0x806F, "GL_TEXTURE_3D"},        {0x8070, "GL_PROXY_TEXTURE_3D"},
};

void end_unless_opengl_1_1(const char* function, GLenum target) {
    if (is_opengl_1_1_target(target)) return;
    char number[16];
    std::snprintf(number, sizeof number, "0x%04X", target);
    const char* name = number;
    for (const TargetName& later : kLaterTargets)
        if (later.target == target) name = later.name;
    char what[128];
    std::snprintf(what, sizeof what, "%s of the texture target %s", function, name);
    end_test(what, "fail");
}

void GLAPIENTRY guarded_level_parameter_iv(GLenum target, GLint level, GLenum pname,
                                           GLint* params) {
    end_unless_opengl_1_1("glGetTexLevelParameteriv", target);
    glGetTexLevelParameteriv(target, level, pname, params);
}

void GLAPIENTRY guarded_level_parameter_fv(GLenum target, GLint level, GLenum pname,
                                           GLfloat* params) {
    end_unless_opengl_1_1("glGetTexLevelParameterfv", target);
    glGetTexLevelParameterfv(target, level, pname, params);
}

}  // namespace

void* guarded_entry_point(const char* name) {
    if (std::strcmp(name, "glGetTexLevelParameteriv") == 0)
        return reinterpret_cast<void*>(&guarded_level_parameter_iv);
    if (std::strcmp(name, "glGetTexLevelParameterfv") == 0)
        return reinterpret_cast<void*>(&guarded_level_parameter_fv);
    return nullptr;
}
