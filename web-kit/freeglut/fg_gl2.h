/* Stands in for freeglut's OpenGL 2 header: the shapes' OpenGL 2 path is
 * never taken (no freeglut window holds attribute locations), so its buffer
 * calls are never reached and do nothing. */
#ifndef ZELVAR_FREEGLUT_GL2_H
#define ZELVAR_FREEGLUT_GL2_H

#define FGH_ARRAY_BUFFER 0x8892
#define FGH_STATIC_DRAW 0x88E4
#define FGH_ELEMENT_ARRAY_BUFFER 0x8893
#define fghGenBuffers(...) ((void)0)
#define fghDeleteBuffers(...) ((void)0)
#define fghBindBuffer(...) ((void)0)
#define fghBufferData(...) ((void)0)
#define fghEnableVertexAttribArray(...) ((void)0)
#define fghDisableVertexAttribArray(...) ((void)0)
#define fghVertexAttribPointer(...) ((void)0)

#endif
