// Textures: the library's three images and one this program writes itself,
// each loaded into a slot with TEXTURELOADID and picked with TEXTURESELECTID.
// The program makes its picture's pixels in red-green-blue order; a BMP file
// keeps blue-green-red, so SWAPRGB turns them round before writing.
#include <SDL.h>
#include <unistd.h>
#include <zelvar/window.h>
#include <zelvar/zelvar.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "frame_limit.h"

// Writes a SIDE x SIDE checkerboard of red and yellow squares as a 24-bit
// BMP file (SIDE a multiple of 4, so the rows need no padding).
bool write_checkerboard(const std::string& path, int32_t side) {
    std::vector<unsigned char> pixels;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const bool red = (x / 8 + y / 8) % 2 == 0;
            pixels.insert(pixels.end(), {220, static_cast<unsigned char>(red ? 40 : 200), 30});
        }
    }
    zelvar::SWAPRGB(pixels.data(), side * side);  // red-green-blue to the file's blue-green-red

    const uint32_t data_size = static_cast<uint32_t>(pixels.size()), file_size = 54 + data_size;
    auto le32 = [](uint32_t v) {
        return std::vector<unsigned char>{
            static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
            static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
    };
    std::vector<unsigned char> header = {'B', 'M'};
    for (uint32_t field :
         {file_size, 0u, 54u, 40u, static_cast<uint32_t>(side), static_cast<uint32_t>(side)}) {
        const auto bytes = le32(field);
        header.insert(header.end(), bytes.begin(), bytes.end());
    }
    header.insert(header.end(), {1, 0, 24, 0});                     // one plane, 24 bits per pixel
    for (uint32_t field : {0u, data_size, 2835u, 2835u, 0u, 0u}) {  // no compression, 72 dpi
        const auto bytes = le32(field);
        header.insert(header.end(), bytes.begin(), bytes.end());
    }

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool written = std::fwrite(header.data(), 1, header.size(), file) == header.size() &&
                         std::fwrite(pixels.data(), 1, pixels.size(), file) == pixels.size();
    return std::fclose(file) == 0 && written;
}

int main(int argc, char** argv) {
    using namespace zelvar;
    const long frames = frame_limit(argc, argv);

    SDLWINDOWSETTING(true, "");
    SDLCREATEOGLWINDOW("Zelvar textures", 640, 480, 32, SDL_SYSTEM_MEMORY, false);
    OPENGL_INIT(100, 1, 0.1, 0.1, 0.1);
    SETGLREFRACTIVE();
    SETGLLIGHT(GL_LIGHT0, 0, 3, 6, 1);

    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/gray11.bmp", 0);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Floor04.bmp", 1);
    TEXTURELOADID(ZELVAR_EXAMPLE_DATA "/Hred24.bmp", 2);
    const std::string own = (std::filesystem::temp_directory_path() /
                             ("zelvar-checkerboard-" + std::to_string(getpid()) + ".bmp"))
                                .string();
    if (write_checkerboard(own, 64)) {
        TEXTURELOADID(own.c_str(), 3);
        std::remove(own.c_str());  // OpenGL keeps its own copy
    } else {
        std::fprintf(stderr, "zelvar: cannot write \"%s\": the checkerboard is left out\n",
                     own.c_str());
    }

    for (long frame = 1; frame_wanted(frame, frames); ++frame) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glLoadIdentity();
        glTranslatef(0, 0, -7);
        glRotatef(20, 1, 0, 0);
        for (int slot = 0; slot < 4; ++slot) {  // four boxes in a row, one image each
            TEXTURESELECTID(slot);
            glPushMatrix();
            glTranslatef(-2.4f + 1.6f * slot, 0, 0);
            glRotatef(1.2f * frame + 30 * slot, 0, 1, 0);
            CUBO(-0.6f, -0.6f, -0.6f, 0.6f, 0.6f, 0.6f, 1);
            glPopMatrix();
        }
        SDL_GL_SwapBuffers();
        SDLSETEVENTS();  // ends the program on Escape
    }
    SDL_Quit();
    return 0;
}
