/* An OpenGL 1.1 program drawing on an OpenGL ES 2 device through the
 * installed subset: an off-screen ES 2 context from EGL, the subset bound to
 * it, GLU for the view, a red square checked in the middle of a blue frame.
 * Built against the installed package by scripts/package-check. */
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GL/gl.h>
#include <GL/glu.h>
#include <stdio.h>
#include <zelvar/gl11.h>

/* Draws a turned red square on blue in a 64 x 64 pbuffer and exits with 0 only if two sampled
   pixels and the OpenGL error state come out right. main builds the EGL display, context and
   surface, makes them current, and passes lookup to the subset before its first OpenGL call. Each
   failed check returns through fail, whose 1 becomes the exit status. */
static int fail(const char* what) {
    fprintf(stderr, "draw_square: %s\n", what);
    return 1;
}

static void* lookup(const char* name) { return (void*)eglGetProcAddress(name); }

int main(void) {
    /* An extension function has to be looked up at run time, and is tested for null before the
       call. */
    PFNEGLGETPLATFORMDISPLAYEXTPROC get_display =
        (PFNEGLGETPLATFORMDISPLAYEXTPROC)eglGetProcAddress("eglGetPlatformDisplayEXT");
    if (!get_display) return fail("EGL has no eglGetPlatformDisplayEXT");
    EGLDisplay display = get_display(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    if (!eglInitialize(display, NULL, NULL)) return fail("eglInitialize failed");
    const EGLint config_attributes[] = {EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES2_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    /* eglChooseConfig can succeed with no match, leaving config unset, hence the test of count as
       well. */
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count == 0)
        return fail("no ES 2 pbuffer configuration");
    /* eglCreateContext makes a context for whichever API is bound, so this comes first. */
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLint context_attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    const EGLint size[] = {EGL_WIDTH, 64, EGL_HEIGHT, 64, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, size);
    if (!eglMakeCurrent(display, surface, surface, context)) return fail("eglMakeCurrent failed");
    if (!zelvar_gl11_load(lookup)) return fail("the subset cannot use this context");

    glClearColor(0, 0, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    /* Multiplies the current matrix, which is still the identity in a new context. One unit
       becomes 16 pixels. */
    gluOrtho2D(-2, 2, -2, 2);
    glMatrixMode(GL_MODELVIEW);
    /* Puts the square at eye z = -1, exactly the far end of gluOrtho2D's depth range, which
       clipping still keeps. */
    gluLookAt(0, 0, 1, 0, 0, 0, 0, 1, 0);
    /* Turned by 45 degrees, the square's corners reach about 1.41 units, or 23 pixels, from the
       centre, so pixel (1, 1) stays blue. */
    glRotated(45, 0, 0, 1);
    glColor3f(1, 0, 0);
    glRectf(-1, -1, 1, 1);
    unsigned char middle[4], corner[4];
    glReadPixels(32, 32, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, middle);
    glReadPixels(1, 1, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    /* Asked after both reads, so an error from them counts too. */
    const GLenum error = glGetError();
    printf("draw_square: middle %d %d %d, corner %d %d %d, error 0x%04X\n", middle[0], middle[1],
           middle[2], corner[0], corner[1], corner[2], error);
    if (error != GL_NO_ERROR) return fail("OpenGL raised an error");
    if (middle[0] != 255 || middle[2] != 0 || corner[0] != 0 || corner[2] != 255)
        return fail("the square is not where it was drawn");
    return 0;
}
