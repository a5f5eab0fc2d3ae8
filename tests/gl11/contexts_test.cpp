// Several contexts: each keeps its own state and display lists while
// another is current, and contexts made to share see one set of display
// lists and texture objects. Built twice, against Mesa's OpenGL and against
// the subset; both must give the same answers.
#include <GL/gl.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "exact_fixture.h"
#include "offscreen_context.h"

namespace zelvar::gl11test {
namespace {

using Rgba = std::array<int, 4>;

// A context of the API under test, made current and bound under its name.
class Bound {
  public:
    explicit Bound(const Bound* share = nullptr) {
        std::string error;
        context_ = OffscreenContext::create(api_under_test(), 64, 64, &error,
                                            share ? share->context_.get() : nullptr);
        if (!context_) ADD_FAILURE() << error;
        if (context_ && !switch_api_to(*context_, share ? share->context_.get() : nullptr))
            ADD_FAILURE() << "the subset refused the context";
    }
    ~Bound() {
        if (context_) release_api_of(*context_);
    }
    Bound(const Bound&) = delete;
    Bound& operator=(const Bound&) = delete;
    void make_current() const { ASSERT_TRUE(switch_api_to(*context_)); }

  private:
    std::unique_ptr<OffscreenContext> context_;
};

Rgba pixel(int x, int y) {
    GLubyte p[4] = {};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return {p[0], p[1], p[2], p[3]};
}

Rgba clear_colour() {
    GLfloat c[4] = {};
    glGetFloatv(GL_COLOR_CLEAR_VALUE, c);
    return {int(c[0] * 255), int(c[1] * 255), int(c[2] * 255), int(c[3] * 255)};
}

// List NAME: the left half of the surface in COLOUR.
void make_list(GLuint name, const Rgba& colour) {
    glNewList(name, GL_COMPILE);
    glColor4ub(GLubyte(colour[0]), GLubyte(colour[1]), GLubyte(colour[2]), GLubyte(colour[3]));
    glRectf(-1, -1, 0, 1);
    glEndList();
}

// Clears, calls list NAME; the left and right pixels.
std::array<Rgba, 2> draw_list(GLuint name) {
    glClear(GL_COLOR_BUFFER_BIT);
    glCallList(name);
    return {pixel(16, 32), pixel(48, 32)};
}

constexpr Rgba kRed = {255, 0, 0, 255}, kBlue = {0, 0, 255, 255};
constexpr Rgba kYellow = {255, 255, 0, 255}, kGreen = {0, 255, 0, 255};

TEST(Contexts, EachKeepsItsOwnListsAndClearColourWhileAnotherIsCurrent) {
    Bound a;
    glClearColor(1, 0, 0, 1);
    make_list(1, kYellow);
    Bound b;
    EXPECT_EQ(clear_colour(), (Rgba{0, 0, 0, 0}));
    EXPECT_FALSE(glIsList(1));
    glClearColor(0, 0, 1, 1);
    make_list(1, kGreen);

    a.make_current();
    EXPECT_EQ(clear_colour(), kRed);
    EXPECT_EQ(draw_list(1), (std::array<Rgba, 2>{kYellow, kRed}));
    b.make_current();
    EXPECT_EQ(clear_colour(), kBlue);
    EXPECT_EQ(draw_list(1), (std::array<Rgba, 2>{kGreen, kBlue}));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

TEST(Contexts, ContextsMadeToShareSeeOneSetOfListsAndTextures) {
    Bound a;
    make_list(1, kYellow);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    const GLubyte blue[4 * 4] = {0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 2, 0, GL_RGBA, GL_UNSIGNED_BYTE, blue);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glClearColor(1, 0, 0, 1);

    Bound b(&a);
    EXPECT_TRUE(glIsList(1));
    EXPECT_TRUE(glIsTexture(texture));
    EXPECT_EQ(clear_colour(), (Rgba{0, 0, 0, 0}));  // the state is each context's own
    glClearColor(0, 1, 0, 1);
    EXPECT_EQ(draw_list(1), (std::array<Rgba, 2>{kYellow, kGreen}));
    // The texture made in A draws in B, and a list made in B calls in A.
    glBindTexture(GL_TEXTURE_2D, texture);
    glEnable(GL_TEXTURE_2D);
    glColor3f(1, 1, 1);
    glRectf(0, -1, 1, 1);
    EXPECT_EQ(pixel(48, 32), kBlue);
    make_list(2, kGreen);
    GLuint second = 0;
    glGenTextures(1, &second);
    EXPECT_NE(second, texture);

    a.make_current();
    EXPECT_EQ(draw_list(2), (std::array<Rgba, 2>{kGreen, kRed}));
    glDeleteLists(1, 1);
    b.make_current();
    EXPECT_FALSE(glIsList(1));
    EXPECT_EQ(errors(), std::vector<GLenum>{});
}

}  // namespace
}  // namespace zelvar::gl11test
