// The ES state cache: what the current ES context holds of the state the
// subset sets, so that setting it again neither calls ES nor sends the draws
// held back (batch.h).
#pragma once

#include <GL/gl.h>

namespace zelvar::gl11 {

// Fills the state-setting entries of the table `es` with ones that call ES
// (sending the held-back draws first) only when ES holds something else.
// Call after wrap_entry_points.
void cache_es_state();

// Binds BUFFER to TARGET (GL_ARRAY_BUFFER or GL_ELEMENT_ARRAY_BUFFER)
// without sending the draws held back: for the batch's own sending.
void bind_buffer_while_sending(GLenum target, GLuint buffer);

// Forgets what ES holds: the subset is bound to a context whose state it has
// not set, so the next call of each kind reaches ES.
void forget_es_state();

}  // namespace zelvar::gl11
