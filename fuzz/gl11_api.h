// The OpenGL 1.1 entry points the differential fuzzer calls, as one table of
// function pointers: filled once with the subset's own functions (linked into
// the fuzzer) and once with Mesa's (looked up through EGL), so the same
// decoded call sequence runs through either.
#pragma once

#include <GL/gl.h>

// clang-format off
#define ZELVAR_FUZZ_GL11_ENTRY_POINTS(X) \
    X(glAlphaFunc) X(glArrayElement) X(glBegin) X(glBindTexture) X(glBitmap) X(glBlendFunc) \
    X(glCallList) X(glCallLists) X(glClear) X(glClearAccum) X(glClearColor) X(glClearDepth) \
    X(glClearStencil) X(glClipPlane) X(glColor3f) X(glColor4f) X(glColor4ub) X(glColor3us) \
    X(glColor4d) X(glColor3bv) X(glColorMask) X(glColorMaterial) X(glColorPointer) \
    X(glCopyPixels) X(glCopyTexImage1D) X(glCopyTexImage2D) X(glCopyTexSubImage1D) \
    X(glCopyTexSubImage2D) X(glCullFace) X(glDeleteLists) X(glDeleteTextures) X(glDepthFunc) \
    X(glDepthMask) X(glDepthRange) X(glDisable) X(glDisableClientState) X(glDrawArrays) \
    X(glDrawElements) X(glDrawPixels) X(glEdgeFlag) X(glEdgeFlagPointer) X(glEnable) \
    X(glEnableClientState) X(glEnd) X(glEndList) X(glEvalCoord1f) X(glEvalCoord2f) \
    X(glEvalMesh1) X(glEvalMesh2) X(glEvalPoint1) X(glEvalPoint2) X(glFeedbackBuffer) \
    X(glFinish) X(glFlush) X(glFogf) X(glFogfv) X(glFogi) X(glFrontFace) X(glFrustum) \
    X(glGenLists) X(glGenTextures) X(glGetBooleanv) X(glGetClipPlane) X(glGetError) \
    X(glGetFloatv) X(glGetIntegerv) X(glGetLightfv) X(glGetMapfv) X(glGetMaterialfv) \
    X(glGetPixelMapfv) X(glGetPolygonStipple) X(glGetTexEnvfv) X(glGetTexGenfv) X(glGetTexImage) \
    X(glGetTexLevelParameteriv) X(glGetTexParameteriv) X(glHint) X(glIndexPointer) X(glInitNames) \
    X(glInterleavedArrays) X(glIsEnabled) X(glIsList) X(glIsTexture) X(glLightModelfv) \
    X(glLightModeli) X(glLightfv) X(glLineStipple) X(glLineWidth) X(glListBase) \
    X(glLoadIdentity) X(glLoadMatrixf) X(glLoadName) X(glLogicOp) X(glMap1f) X(glMap2f) \
    X(glMapGrid1f) X(glMapGrid2f) X(glMaterialfv) X(glMatrixMode) X(glMultMatrixd) X(glNewList) \
    X(glNormal3f) X(glNormal3b) X(glNormalPointer) X(glOrtho) X(glPassThrough) X(glPixelMapfv) \
    X(glPixelStorei) X(glPixelTransferf) X(glPixelZoom) X(glPointSize) X(glPolygonMode) \
    X(glPolygonOffset) X(glPolygonStipple) X(glPopAttrib) X(glPopMatrix) X(glPopName) \
    X(glPushAttrib) X(glPushMatrix) X(glPushName) X(glRasterPos2f) X(glRasterPos3f) \
    X(glRasterPos4f) X(glReadPixels) X(glRectf) X(glRecti) X(glRenderMode) X(glRotatef) \
    X(glScalef) X(glScissor) X(glSelectBuffer) X(glShadeModel) X(glStencilFunc) X(glStencilMask) \
    X(glStencilOp) X(glTexCoord1f) X(glTexCoord2f) X(glTexCoord3d) X(glTexCoord4f) \
    X(glTexCoordPointer) X(glTexEnvfv) X(glTexEnvi) X(glTexGenfv) X(glTexGeni) X(glTexImage1D) \
    X(glTexImage2D) X(glTexParameterf) X(glTexParameterfv) X(glTexParameteri) X(glTexSubImage1D) \
    X(glTexSubImage2D) X(glTranslatef) X(glVertex2f) X(glVertex2i) X(glVertex3f) X(glVertex3d) \
    X(glVertex4f) X(glVertex4s) X(glVertex3fv) X(glVertexPointer) X(glViewport)
// clang-format on

namespace zelvar::fuzz {

// Expands the entry-point list into a struct with one pointer member for each listed function,
// under the function's own name, so code holding a table writes gl.glBegin(mode) much like a
// direct call. The functions that fill the tables, subset_api and mesa_api, expand the same list
// with macros of their own, so a name added to the list gains its member and both assignments
// together. An operation that calls through a name not in the list does not compile.
struct GlApi {
// The type comes from the declaration in GL/gl.h, so a name must be declared there before it can
// be listed: glClear becomes a member of type void (*)(GLbitfield). The leading :: picks the
// global function, not the member of the same name being declared. decltype does not evaluate its
// operand, so this line alone needs no definition of the function to link against.
#define ZELVAR_FUZZ_MEMBER(name) decltype(&::name) name = nullptr;
    // The list puts no separators between its entries, so the macro passed in must supply its own
    // semicolon. Members follow the list's order, but both tables are filled by name, so
    // reordering the list changes no assignment.
    ZELVAR_FUZZ_GL11_ENTRY_POINTS(ZELVAR_FUZZ_MEMBER)
#undef ZELVAR_FUZZ_MEMBER
};

}  // namespace zelvar::fuzz
