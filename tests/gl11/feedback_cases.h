// A table row of feedback: what a draw writes in one feedback type, and the
// run that checks it.
#pragma once

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zelvar::gl11test {

struct FeedbackCase {
    const char* what;
    GLenum type;
    std::function<void()> draw;
    std::vector<float> values;
};

// A triangle with a red, a green and a blue corner, at window (32, 32),
// (48, 32), (32, 48) under a 64 x 64 viewport of [-1, 1].
inline void rgb_triangle() {
    glBegin(GL_TRIANGLES);
    glColor3f(1, 0, 0);
    glVertex2f(0, 0);
    glColor3f(0, 1, 0);
    glVertex2f(0.5f, 0);
    glColor3f(0, 0, 1);
    glVertex2f(0, 0.5f);
    glEnd();
    glColor3f(1, 1, 1);
}

// Runs C's draw in feedback mode and compares what it wrote, each value
// passed through SAME first.
inline void expect_feedback(const FeedbackCase& c, float (*same)(float)) {
    std::vector<GLfloat> buffer(64, -99);
    glFeedbackBuffer(static_cast<GLsizei>(buffer.size()), c.type, buffer.data());
    glRenderMode(GL_FEEDBACK);
    c.draw();
    const GLint count = glRenderMode(GL_RENDER);
    ASSERT_EQ(count, static_cast<GLint>(c.values.size())) << c.what;
    for (std::size_t i = 0; i < c.values.size(); ++i)
        EXPECT_NEAR(same(buffer[i]), same(c.values[i]), 1e-4) << c.what << ", value " << i;
}

}  // namespace zelvar::gl11test
