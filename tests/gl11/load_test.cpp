// Binding the subset to an ES context: a context that lacks an entry point is
// refused with one line naming it, a new binding starts from OpenGL's
// initial state, the shader programs it builds are built once, and calls
// made before any binding go nowhere with one line.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <type_traits>

#include "gl11.h"
#include "offscreen_context.h"
#include "stderr_lines.h"

namespace zelvar::gl11test {
namespace {

void* lookup_without_draw_elements(const char* name) {
    return std::strcmp(name, "glDrawElements") == 0 ? nullptr : OffscreenContext::proc(name);
}

TEST(Load, AMissingEntryPointIsRefusedByName) {
    auto context = open_context_or_die(64, 64);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(zelvar_gl11_load(lookup_without_draw_elements), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "zelvar: cannot use OpenGL ES 2: no entry point glDrawElements\n");
    EXPECT_EQ(zelvar_gl11_load(nullptr), 0);
}

TEST(Load, LoadingAgainStartsFromTheInitialState) {
    auto context = open_context_or_die(64, 64);
    glPointSize(5);
    glTranslatef(1, 2, 3);
    glEnable(GL_LIGHTING);
    glPointSize(0);  // an error left pending
    ASSERT_EQ(zelvar_gl11_load(&OffscreenContext::proc), 1);
    GLfloat size = 0, matrix[16] = {};
    glGetFloatv(GL_POINT_SIZE, &size);
    glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
    EXPECT_EQ(size, 1.0f);
    EXPECT_EQ(matrix[12], 0.0f);
    EXPECT_FALSE(glIsEnabled(GL_LIGHTING));
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// Shaders ES created and deleted; ES refuses to compile those whose source
// holds refused_text (none when empty).
struct ShaderRecord {
    int created = 0, deleted = 0;
    std::string refused_text;
    std::set<GLuint> refused;
};
ShaderRecord shaders;

using CreateShader = GLuint(GLAPIENTRY*)(GLenum);
using DeleteShader = void(GLAPIENTRY*)(GLuint);
using ShaderSource = void(GLAPIENTRY*)(GLuint, GLsizei, const char* const*, const GLint*);
using GetShaderiv = void(GLAPIENTRY*)(GLuint, GLenum, GLint*);
CreateShader real_create_shader;
DeleteShader real_delete_shader;
ShaderSource real_shader_source;
GetShaderiv real_get_shaderiv;

void* shader_recording_lookup(const char* name) {
    void* real = OffscreenContext::proc(name);
    auto stand_in = [&](auto* saved, auto recorder) -> void* {
        *saved = reinterpret_cast<std::remove_reference_t<decltype(*saved)>>(real);
        return reinterpret_cast<void*>(+recorder);
    };
    const std::string n = name;
    if (n == "glCreateShader")
        return stand_in(&real_create_shader, [](GLenum type) {
            ++shaders.created;
            return real_create_shader(type);
        });
    if (n == "glDeleteShader")
        return stand_in(&real_delete_shader, [](GLuint shader) {
            ++shaders.deleted;
            shaders.refused.erase(shader);  // ES may give the name out again
            real_delete_shader(shader);
        });
    if (n == "glShaderSource")
        return stand_in(&real_shader_source, [](GLuint shader, GLsizei count,
                                                const char* const* text, const GLint* length) {
            for (GLsizei i = 0; i < count; ++i)
                if (!shaders.refused_text.empty() &&
                    std::string(text[i]).find(shaders.refused_text) != std::string::npos)
                    shaders.refused.insert(shader);
            real_shader_source(shader, count, text, length);
        });
    if (n == "glGetShaderiv")
        return stand_in(&real_get_shaderiv, [](GLuint shader, GLenum pname, GLint* value) {
            real_get_shaderiv(shader, pname, value);
            if (pname == GL_COMPILE_STATUS && shaders.refused.count(shader)) *value = GL_FALSE;
        });
    return real;
}

TEST(Load, ShadersAreDeletedOnceLinkedAndARefusedProgramIsTriedOnce) {
    auto context = open_context_or_die(64, 64);
    shaders = ShaderRecord{};
    // The pixel rectangles' fragment shader is the one with a solid colour.
    shaders.refused_text = "u_solid_color";
    ASSERT_EQ(zelvar_gl11_load(&shader_recording_lookup), 1);
    EXPECT_GT(shaders.created, 0);
    EXPECT_EQ(shaders.deleted, shaders.created);

    const GLubyte pixel[4] = {255, 255, 255, 255};
    int created_by_first = 0;
    const std::string log = support::stderr_of([&] {
        glRasterPos2f(0, 0);
        glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
        created_by_first = shaders.created;
        for (int i = 0; i < 3; ++i) glDrawPixels(1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    });
    // ES's log is empty: it compiled the shader the stand-in refused.
    EXPECT_EQ(log, "zelvar: cannot compile the pixel rectangle fragment shader: \n");
    EXPECT_EQ(shaders.created, created_by_first);
    EXPECT_EQ(shaders.deleted, shaders.created);
    shaders.refused_text.clear();
}

// A program's calls before its window (and context) exists, as a GLUT program
// that sets its colours before glutCreateWindow makes them: every kind of
// call that reaches ES. Exits 0 when OpenGL's error flag stays clear.
[[noreturn]] void call_without_a_context() {
    glClearColor(0, 0, 1, 1);
    glColor3f(1, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glBegin(GL_TRIANGLES);
    glVertex2f(0, 0);
    glVertex2f(1, 0);
    glVertex2f(0, 1);
    glEnd();
    const GLubyte texel[4] = {255, 255, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texel);
    GLubyte pixel[4] = {};
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glFinish();
    std::exit(glGetError() == GL_NO_ERROR ? 0 : 2);
}

TEST(Load, CallsWithNoContextAreIgnoredWithOneLine) {
    // A fresh process: nothing bound yet, and the line not printed before.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(call_without_a_context(), ::testing::ExitedWithCode(0),
                "^zelvar: OpenGL called with no OpenGL context current: the call is ignored\n$");
}

}  // namespace
}  // namespace zelvar::gl11test
