// glReadPixels of colour: ES reads RGBA bytes, the pixel transfer and the
// pack state are applied here; depth and stencil go to their own path.
#include <GL/gl.h>

#include <algorithm>
#include <vector>

#include "context/context.h"
#include "context/es2.h"
#include "pixels/depth_stencil_pixels.h"
#include "transfer/convert.h"

using namespace zelvar::gl11;

extern "C" {

void GLAPIENTRY glReadPixels(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format,
                             GLenum type, GLvoid* pixels) {
    if (refused_inside_begin_end()) return;
    if (width < 0 || height < 0) return record_error(GL_INVALID_VALUE);
    if (format == GL_DEPTH_COMPONENT || format == GL_STENCIL_INDEX)
        return read_depth_stencil_pixels(x, y, width, height, format, type, pixels);
    if (format == GL_COLOR_INDEX) {
        // OpenGL refuses a read from a buffer it lacks.
        report_unsupported("colour index mode");
        return record_error(GL_INVALID_OPERATION);
    }
    if (format_components(format) == 0 || type_size(type) == 0)
        return record_error(GL_INVALID_ENUM);
    if (width == 0 || height == 0 || !pixels) return;
    // ES always reads RGBA bytes; the rest is ours.
    std::vector<unsigned char> bytes(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height) * 4);
    es.PixelStorei(GL_PACK_ALIGNMENT, 1);
    es.ReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    std::vector<float> rgba(bytes.size());
    std::transform(bytes.begin(), bytes.end(), rgba.begin(),
                   [](unsigned char b) { return b / 255.0f; });
    for (std::size_t i = 0; i < rgba.size(); i += 4) apply_scale_and_bias(&rgba[i]);
    pack_rgba(rgba, width, height, format, type, pixels);
}

}  // extern "C"
