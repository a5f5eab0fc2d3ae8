// ES draw calls the subset makes per frame: of the demo's scene, and of a
// vertex-heavy frame (a 64 x 64 grid of separate glBegin/glEnd quads, plain,
// coloured one by one, and lit with colour material, the same grid from one
// vertex array, and a finely cut sphere). It counts the
// calls by handing the subset counting stand-ins for glDrawArrays and
// glDrawElements. Not a test: a figure for bench/run.
#include <GL/gl.h>
#include <zelvar/zelvar.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "gl11.h"
#include "offscreen_context.h"
#include "render_cases.h"
#include "scene.h"

using namespace zelvar::gl11test;

namespace {

long draws = 0;
using DrawArrays = void(GLAPIENTRY*)(GLenum, GLint, GLsizei);
using DrawElements = void(GLAPIENTRY*)(GLenum, GLsizei, GLenum, const void*);
DrawArrays real_draw_arrays = nullptr;
DrawElements real_draw_elements = nullptr;

void GLAPIENTRY count_draw_arrays(GLenum mode, GLint first, GLsizei count) {
    ++draws;
    real_draw_arrays(mode, first, count);
}

void GLAPIENTRY count_draw_elements(GLenum mode, GLsizei count, GLenum type, const void* indices) {
    ++draws;
    real_draw_elements(mode, count, type, indices);
}

void* counting_lookup(const char* name) {
    void* real = OffscreenContext::proc(name);
    if (std::strcmp(name, "glDrawArrays") == 0) {
        real_draw_arrays = reinterpret_cast<DrawArrays>(real);
        return reinterpret_cast<void*>(&count_draw_arrays);
    }
    if (std::strcmp(name, "glDrawElements") == 0) {
        real_draw_elements = reinterpret_cast<DrawElements>(real);
        return reinterpret_cast<void*>(&count_draw_elements);
    }
    return real;
}

// ES draws made by FRAME, drawn once to warm up and then counted.
long draws_of(const std::function<void()>& frame) {
    frame();
    glFinish();
    draws = 0;
    frame();
    glFinish();
    return draws;
}

enum class Quads { Plain, Coloured, LitAndColoured, FromArrays };

void grid_of_quads(Quads kind) {
    const bool from_arrays = kind == Quads::FromArrays;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    static std::vector<GLfloat> positions;
    if (positions.empty())
        for (int i = 0; i < 64; ++i)
            for (int j = 0; j < 64; ++j) {
                const GLfloat x = static_cast<GLfloat>(i) / 32 - 1,
                              y = static_cast<GLfloat>(j) / 32 - 1, d = 1.0f / 40;
                const GLfloat quad[8] = {x, y, x + d, y, x + d, y + d, x, y + d};
                positions.insert(positions.end(), quad, quad + 8);
            }
    if (from_arrays) {
        glEnableClientState(GL_VERTEX_ARRAY);
        glVertexPointer(2, GL_FLOAT, 0, positions.data());
        glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(positions.size() / 2));
        glDisableClientState(GL_VERTEX_ARRAY);
        return;
    }
    if (kind == Quads::LitAndColoured) {
        glEnable(GL_LIGHTING);
        glEnable(GL_LIGHT0);
        glEnable(GL_COLOR_MATERIAL);
    }
    for (std::size_t q = 0; q < positions.size(); q += 8) {
        // A colour of its own before each quad, as programs colour objects.
        if (kind != Quads::Plain) glColor3f(float(q % 3) / 2, float(q % 5) / 4, 0.5f);
        glBegin(GL_QUADS);
        for (std::size_t k = 0; k < 8; k += 2) glVertex2f(positions[q + k], positions[q + k + 1]);
        glEnd();
    }
    glDisable(GL_LIGHTING);
    glDisable(GL_COLOR_MATERIAL);
    glColor3f(1, 1, 1);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSETS_DIR\n", argv[0]);
        return 2;
    }
    std::error_code error;
    std::filesystem::current_path(argv[1], error);
    if (error) {
        std::fprintf(stderr, "es_draws: cannot enter \"%s\": %s\n", argv[1],
                     error.message().c_str());
        return 1;
    }
    auto context = open_context_or_die(kWidth, kHeight);
    if (zelvar_gl11_load(&counting_lookup) != 1) return 1;
    zelvar::WIDTH = kWidth;
    zelvar::HEIGHT = kHeight;
    zelvar::demo::scene_setup();
    const long demo = draws_of([] {
        glClear(GL_COLOR_BUFFER_BIT);
        zelvar::demo::OPENGL_DRAW();
    });
    std::printf("ES draws per demo frame: %ld\n", demo);
    std::printf("ES draws per frame, 4096 glBegin/glEnd quads: %ld\n",
                draws_of([] { grid_of_quads(Quads::Plain); }));
    std::printf("ES draws per frame, the same quads, a glColor before each: %ld\n",
                draws_of([] { grid_of_quads(Quads::Coloured); }));
    std::printf("ES draws per frame, the same lit, with colour material: %ld\n",
                draws_of([] { grid_of_quads(Quads::LitAndColoured); }));
    std::printf("ES draws per frame, the same quads from one vertex array: %ld\n",
                draws_of([] { grid_of_quads(Quads::FromArrays); }));
    std::printf("ES draws per frame, a sphere of 128 slices: %ld\n", draws_of([] {
                    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                    zelvar::SFERA(0, 0, -5, 1, 128);
                }));
    return 0;
}
