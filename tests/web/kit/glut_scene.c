/* A GLUT program as its author would write it for the desktop, left as it
 * is: display lists, gluLookAt, a quadric, a mipmapped texture from
 * gluBuild2DMipmaps, a concave polygon through GLU's tessellator, the
 * teapot and bitmap text. It draws the same still picture every frame. */
#include <GL/glut.h>
#include <stdlib.h>

/* main fills quadric and tesselator before it calls init, because init already draws through
   quadric while compiling the pillar list. */
static GLuint pillar_list;
static GLuint checker;
static GLUquadric *quadric;
static GLUtesselator *tesselator;

static void make_checker(void)
{
    static GLubyte texels[64][64][3];
    int x, y;
    for (y = 0; y < 64; ++y)
        for (x = 0; x < 64; ++x) {
            /* Squares are 8 texels wide: x=8, y=0 gives 1 and so 230, while x=8, y=8 gives 2 % 2 =
               0 and so 40. */
            GLubyte on = ((x / 8 + y / 8) % 2) ? 230 : 40;
            texels[y][x][0] = on;
            texels[y][x][1] = on;
            texels[y][x][2] = 60;
        }
    glGenTextures(1, &checker);
    glBindTexture(GL_TEXTURE_2D, checker);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    /* The minifying filter reads mipmaps, so every level must exist or the texture counts as
       incomplete. Rows are 64 * 3 = 192 bytes, a multiple of 4, which suits the default unpack
       alignment. */
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGB, 64, 64, GL_RGB, GL_UNSIGNED_BYTE, texels);
}

static void init(void)
{
    static const GLfloat light[] = {2.0f, 4.0f, 3.0f, 1.0f};
    glClearColor(0.1f, 0.1f, 0.2f, 1.0f);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_LIGHT0);
    /* The position is transformed by the modelview matrix current now, still the identity, so the
       light stays fixed relative to the eye and gluLookAt in display does not move it. */
    glLightfv(GL_LIGHT0, GL_POSITION, light);
    /* Lets glColor3f set the material; without it the colours would be ignored while lighting is
       on. */
    glEnable(GL_COLOR_MATERIAL);
    glEnable(GL_NORMALIZE);

    pillar_list = glGenLists(1);
    glNewList(pillar_list, GL_COMPILE);
    glPushMatrix();
    /* gluCylinder builds along +z; this turn carries its far end from (0, 0, 1.2) to (0, 1.2, 0),
       so the pillar stands on the floor. */
    glRotated(-90.0, 1.0, 0.0, 0.0);
    gluCylinder(quadric, 0.15, 0.15, 1.2, 16, 1);
    glPopMatrix();
    glEndList();

    make_checker();
}

static void floor_square(void)
{
    glEnable(GL_TEXTURE_2D);
    glBindTexture(GL_TEXTURE_2D, checker);
    glColor3f(1.0f, 1.0f, 1.0f);
    glBegin(GL_QUADS);
    glNormal3f(0.0f, 1.0f, 0.0f);
    /* Coordinates up to 3 repeat the 8-square texture three times, giving 24 squares along each
       4-unit side. */
    glTexCoord2f(0.0f, 0.0f); glVertex3f(-2.0f, 0.0f, 2.0f);
    glTexCoord2f(3.0f, 0.0f); glVertex3f(2.0f, 0.0f, 2.0f);
    glTexCoord2f(3.0f, 3.0f); glVertex3f(2.0f, 0.0f, -2.0f);
    glTexCoord2f(0.0f, 3.0f); glVertex3f(-2.0f, 0.0f, -2.0f);
    glEnd();
    glDisable(GL_TEXTURE_2D);
}

/* An arrow-shaped, concave outline, cut into triangles by GLU. */
static void concave_star(void)
{
    static GLdouble points[6][3] = {
        {-0.6, 0.0, 0.0}, {0.0, 0.25, 0.0}, {0.6, 0.0, 0.0},
        {0.6, 0.7, 0.0}, {0.0, 0.45, 0.0}, {-0.6, 0.7, 0.0},
    };
    int i;
    glNormal3f(0.0f, 0.0f, 1.0f);
    glColor3f(0.2f, 0.8f, 0.3f);
    gluTessBeginPolygon(tesselator, NULL);
    gluTessBeginContour(tesselator);
    /* The last argument is what the vertex callback, glVertex3dv, receives. GLU may hold these
       pointers until gluTessEndPolygon, so the points must outlive the loop. */
    for (i = 0; i < 6; ++i) gluTessVertex(tesselator, points[i], points[i]);
    gluTessEndContour(tesselator);
    gluTessEndPolygon(tesselator);
}

static void display(void)
{
    static const char caption[] = "GLUT teapot";
    const char *c;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluPerspective(45.0, 400.0 / 300.0, 0.5, 20.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0.0, 2.2, 5.0, 0.0, 0.4, 0.0, 0.0, 1.0, 0.0);

    glEnable(GL_LIGHTING);
    floor_square();
    glColor3f(0.7f, 0.7f, 0.75f);
    glPushMatrix();
    glTranslatef(-1.3f, 0.0f, -0.8f);
    glCallList(pillar_list);
    /* Adds to the first translation: -1.3 + 2.6 puts the second pillar at x = 1.3. The list
       restores the matrix it changes. */
    glTranslatef(2.6f, 0.0f, 0.0f);
    glCallList(pillar_list);
    glPopMatrix();

    glColor3f(0.9f, 0.3f, 0.2f);
    glPushMatrix();
    glTranslatef(0.0f, 0.5f, 0.3f);
    glRotatef(30.0f, 0.0f, 1.0f, 0.0f);
    glutSolidTeapot(0.55);
    glPopMatrix();

    glPushMatrix();
    glTranslatef(-0.3f, 1.3f, -1.5f);
    concave_star();
    glPopMatrix();
    glDisable(GL_LIGHTING);

    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0.0, 400.0, 0.0, 300.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glColor3f(1.0f, 1.0f, 0.0f);
    /* The raster position captures the current colour, so glColor3f has to come first. */
    glRasterPos2i(12, 270);
    for (c = caption; *c; ++c) glutBitmapCharacter(GLUT_BITMAP_HELVETICA_18, *c);

    glutSwapBuffers();
}

static void keyboard(unsigned char key, int x, int y)
{
    (void)x;
    (void)y;
    if (key == 27) exit(0);
}

static void idle(void) { glutPostRedisplay(); }

int main(int argc, char **argv)
{
    glutInit(&argc, argv);
    glutInitDisplayMode(GLUT_RGB | GLUT_DOUBLE | GLUT_DEPTH);
    glutInitWindowSize(400, 300);
    glutCreateWindow("GLUT teapot");
    quadric = gluNewQuadric();
    gluQuadricNormals(quadric, GLU_SMOOTH);
    tesselator = gluNewTess();
    gluTessCallback(tesselator, GLU_TESS_BEGIN, (void (*)(void))glBegin);
    gluTessCallback(tesselator, GLU_TESS_VERTEX, (void (*)(void))glVertex3dv);
    gluTessCallback(tesselator, GLU_TESS_END, (void (*)(void))glEnd);
    /* Needs the context made by glutCreateWindow as well as the quadric. */
    init();
    glutDisplayFunc(display);
    glutKeyboardFunc(keyboard);
    glutIdleFunc(idle);
    glutMainLoop();
    return 0;
}
