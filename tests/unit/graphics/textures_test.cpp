// Texture slots: byte-order conversion, loading BMP files, selecting slots.
#include <gtest/gtest.h>
#include <zelvar/zelvar.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "fake_gl.h"
#include "stderr_lines.h"
#include "test_pattern.h"

namespace zelvar {
namespace {

using fake_gl::Call;
using support::stderr_of;
using support::texture_refusal;
using test::pattern;
using test::TempDir;

// The size counts three-byte groups, not bytes: size 1 turns 0, 1, 2 into 2, 1, 0 and leaves bytes
// 3 to 8 alone, and size 2 also turns 3, 4, 5 into 5, 4, 3. Zero and negative sizes must change
// nothing, down to INT32_MIN, which has no positive counterpart in 32 bits.
TEST(Swaprgb, SwapsFirstAndThirdByteOfEachGroupOnly) {
    struct Case {
        int32_t size;
        std::vector<unsigned char> expected;
    };
    const std::vector<Case> cases = {
        {1, {2, 1, 0, 3, 4, 5, 6, 7, 8}},         {2, {2, 1, 0, 5, 4, 3, 6, 7, 8}},
        {0, {0, 1, 2, 3, 4, 5, 6, 7, 8}},         {-1, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
        {INT32_MIN, {0, 1, 2, 3, 4, 5, 6, 7, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        // Refilled for each case because the swap works in place. Nine bytes hold one group more
        // than the largest size tested, so a swap that runs one group too far shows up in bytes 6
        // to 8.
        std::vector<unsigned char> data = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        SWAPRGB(data.data(), c.size);
        EXPECT_EQ(data, c.expected);
    }
}

// The slot table and the fake's call log are global, so the fixture clears both before each test;
// otherwise names and calls from one test would leak into the next test's exact comparisons.
class Textures : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to write
        // pictures without a directory.
        ASSERT_FALSE(dir_.path().empty());
        fake_gl::reset();
        std::fill(std::begin(TEXTUREID2), std::end(TEXTUREID2), 0u);
    }
    // Writes a WIDTH x HEIGHT picture of the test pattern and returns its path.
    std::string bitmap(const std::string& name, int width, int height) {
        const std::string path = dir_.file(name);
        test::write_bmp(path, width, height, pattern);
        return path;
    }
    // Checks that the calls recorded are exactly one load into SLOT that got
    // texture name NAME and uploaded the pattern at WIDTH x HEIGHT as RGB:
    // the size limit asked first, the error flag read before and after the
    // upload.
    static void expect_one_load(int32_t slot, GLuint name, int width, int height) {
        const std::vector<Call>& calls = fake_gl::calls();
        // 13 set-up calls, the upload and the closing error read make 15. The iterator arithmetic
        // and indexing below rely on this count, so a mismatch has to end the helper here.
        ASSERT_EQ(calls.size(), 15u);
        // The pointer expected for glGenTextures is the slot itself: the new name is written
        // straight into the table, not copied there later.
        const std::vector<Call> expected_setup = {
            {"glGetIntegerv", {GL_MAX_TEXTURE_SIZE}, {}, nullptr},
            {"glEnable", {0x0DE1}, {}, nullptr},
            {"glGenTextures", {1, double(name)}, {}, &TEXTUREID2[slot]},
            {"glBindTexture", {0x0DE1, double(name)}, {}, nullptr},
            {"glPixelStorei", {0x0CF5, 4}, {}, nullptr},
            {"glPixelStorei", {0x0CF2, 0}, {}, nullptr},
            {"glPixelStorei", {0x0CF3, 0}, {}, nullptr},
            {"glPixelStorei", {0x0CF4, 0}, {}, nullptr},
            {"glTexParameteri", {0x0DE1, 0x2801, 0x2601}, {}, nullptr},
            {"glTexParameteri", {0x0DE1, 0x2800, 0x2601}, {}, nullptr},
            {"glTexParameteri", {0x0DE1, 0x2802, 0x2901}, {}, nullptr},
            {"glTexParameteri", {0x0DE1, 0x2803, 0x2901}, {}, nullptr},
            {"glGetError", {}, {}, nullptr},
        };
        // Leaving out the last two calls, the upload and the error read after it, keeps the 13
        // compared here.
        EXPECT_EQ(std::vector<Call>(calls.begin(), calls.end() - 2), expected_setup);
        EXPECT_EQ(calls.back(), (Call{"glGetError", {}, {}, nullptr}));
        const Call& upload = calls[calls.size() - 2];
        EXPECT_EQ(upload.name, "glTexImage2D");
        EXPECT_EQ(upload.args, (std::vector<double>{0x0DE1, 0, 3, double(width), double(height), 0,
                                                    0x1907, 0x1401}));
        // The address of the pixel buffer cannot be known in advance, so the upload is checked
        // field by field: the pointer only has to be non-null, while the bytes behind it are
        // compared in full below.
        EXPECT_NE(upload.pointer, nullptr);
        EXPECT_EQ(upload.bytes, test::rgb_upload(width, height, pattern));
        EXPECT_EQ(TEXTUREID2[slot], name);
    }

    TempDir dir_;
};

TEST_F(Textures, FourWideBitmapIsUploadedAsRgbRowsBottomUp) {
    // The temporary string lives until the end of the full expression, so the pointer from c_str()
    // stays valid throughout the load. Four pixels take 12 bytes, a multiple of 4, so these rows
    // need no filler.
    TEXTURELOADID(bitmap("four.bmp", 4, 2).c_str(), 0);
    expect_one_load(0, 1, 4, 2);
}

TEST_F(Textures, OddWidthBitmapHasEveryPixelRgbAndItsFillerUntouched) {
    // 3 pixels take 9 bytes; each row carries 3 filler bytes, which stay 0.
    TEXTURELOADID(bitmap("odd.bmp", 3, 2).c_str(), 4);
    expect_one_load(4, 1, 3, 2);
}

// 500 is the highest valid slot; 501 is refused in the out-of-range test below. The texture name
// is still 1, because the fake numbers names in the order they are generated, whatever the slot.
TEST_F(Textures, Slot500IsValid) {
    TEXTURELOADID(bitmap("last.bmp", 4, 1).c_str(), 500);
    expect_one_load(500, 1, 4, 1);
}

TEST_F(Textures, LoadingASlotTwiceKeepsTheSecondName) {
    const std::string path = bitmap("twice.bmp", 4, 1);
    TEXTURELOADID(path.c_str(), 3);
    TEXTURELOADID(path.c_str(), 3);
    const std::vector<Call> generated = fake_gl::calls_named("glGenTextures");
    // Stops here if a load generated no name, since the next two lines index both entries.
    ASSERT_EQ(generated.size(), 2u);
    EXPECT_EQ(generated[0].args, (std::vector<double>{1, 1}));
    EXPECT_EQ(generated[1].args, (std::vector<double>{1, 2}));
    EXPECT_EQ(TEXTUREID2[3], 2u);
    EXPECT_EQ(fake_gl::calls_named("glBindTexture").back().args, (std::vector<double>{0x0DE1, 2}));
}

// Files refused before any pixel reaches OpenGL: one line each, no call but
// the size-limit query, the slot as it was. The limit is the driver's.
TEST_F(Textures, RefusedFilesGiveOneStderrLineAndOnlyTheLimitQuery) {
    fake_gl::set_max_texture_size(8);
    struct Case {
        std::string path, reason;
    };
    // Each oversized picture is one pixel over the limit of 8 on one side only, so a check that
    // looked at just the width or just the height would let one of them through.
    const Case cases[] = {
        {dir_.file("missing.bmp"), "file not found"},
        {bitmap("wide.bmp", 9, 1), "picture too large (9 x 1; OpenGL here takes at most 8 a side)"},
        {bitmap("tall.bmp", 1, 9), "picture too large (1 x 9; OpenGL here takes at most 8 a side)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        fake_gl::reset();
        fake_gl::set_max_texture_size(8);
        // 42 marks the slot as already in use. The fake hands out names from 1 upward, so a slot
        // overwritten by a load could not pass for an untouched one.
        TEXTUREID2[7] = 42;
        EXPECT_EQ(stderr_of([&] { TEXTURELOADID(c.path.c_str(), 7); }),
                  texture_refusal(c.path, c.reason));
        // The query is expected for the missing file too, so the limit is asked for before the
        // file is opened.
        EXPECT_EQ(fake_gl::calls(),
                  (std::vector<Call>{{"glGetIntegerv", {GL_MAX_TEXTURE_SIZE}, {}, nullptr}}));
        EXPECT_EQ(TEXTUREID2[7], 42u);
    }
}

// The limit is inclusive: 8 x 8 loads where 9 x 1 and 1 x 9 are refused.
TEST_F(Textures, APictureAtTheDriversLimitIsLoaded) {
    fake_gl::set_max_texture_size(8);
    TEXTURELOADID(bitmap("eight.bmp", 8, 8).c_str(), 0);
    expect_one_load(0, 1, 8, 8);
}

// The driver refuses the upload: the same one line, the new name is given
// back, and the slot and the binding keep the texture they had.
TEST_F(Textures, ARefusedUploadLeavesTheSlotAndTheBindingAsTheyWere) {
    struct Case {
        GLenum error;
        std::string reason;
    };
    // Two errors have wording of their own; the third stands for the rest, which fall back to a
    // general line with the code in four hex digits.
    const Case cases[] = {
        {GL_OUT_OF_MEMORY, "OpenGL is out of memory for a 4 x 2 texture"},
        {GL_INVALID_VALUE, "OpenGL cannot hold a 4 x 2 texture"},
        {GL_INVALID_ENUM, "OpenGL refused the 4 x 2 texture (error 0x0500)"},
    };
    const std::string path = bitmap("four.bmp", 4, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        fake_gl::reset();
        fake_gl::fail_uploads(c.error);
        TEXTUREID2[3] = 42;
        EXPECT_EQ(stderr_of([&] { TEXTURELOADID(path.c_str(), 3); }),
                  texture_refusal(path, c.reason));
        EXPECT_EQ(TEXTUREID2[3], 42u);
        const std::vector<std::string> names = fake_gl::names();
        // Guards the step back of four from the end on the next line.
        ASSERT_GE(names.size(), 4u);
        // The error is read right after the upload, then the new name is deleted. Deleting a bound
        // texture resets the binding to 0 in OpenGL, so the slot's earlier name, 42, has to be
        // bound again at the end.
        EXPECT_EQ(std::vector<std::string>(names.end() - 4, names.end()),
                  (std::vector<std::string>{"glTexImage2D", "glGetError", "glDeleteTextures",
                                            "glBindTexture"}));
        const std::vector<Call>& calls = fake_gl::calls();
        EXPECT_EQ(calls[calls.size() - 2].args, (std::vector<double>{1, 1}));  // the new name
        EXPECT_EQ(calls.back().args, (std::vector<double>{0x0DE1, 42}));
    }
}

// An error an earlier call left behind is not taken for the upload's.
TEST_F(Textures, AnEarlierErrorIsNotTakenForTheUploads) {
    // The pending error is consumed by the glGetError that ends the set-up. If the flag were read
    // only after the upload, this good picture would be reported as refused and its new name
    // deleted.
    fake_gl::raise_error(GL_INVALID_VALUE);  // e.g. a point size of 0
    EXPECT_EQ(stderr_of([&] { TEXTURELOADID(bitmap("four.bmp", 4, 2).c_str(), 1); }), "");
    EXPECT_EQ(TEXTUREID2[1], 1u);
    EXPECT_EQ(fake_gl::count("glDeleteTextures"), 0u);
}

TEST_F(Textures, SlotOutsideTheTableGivesOneStderrLineAndNothingElse) {
    const std::string path = bitmap("good.bmp", 4, 1);
    // The nearest values on either side of the valid range 0 to 500. The file itself is good, so
    // the slot is the only ground for refusal.
    for (int32_t slot : {-1, 501}) {
        SCOPED_TRACE(slot);
        fake_gl::reset();
        const std::string err = stderr_of([&] { TEXTURELOADID(path.c_str(), slot); });
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
        EXPECT_NE(err.find(path), std::string::npos) << err;
        // Not even the size-limit query is made, so the slot is checked before anything else
        // reaches OpenGL.
        EXPECT_TRUE(fake_gl::calls().empty());
        // Searches the whole table, since a stray write could land in a slot other than the one
        // asked for.
        EXPECT_TRUE(std::all_of(std::begin(TEXTUREID2), std::end(TEXTUREID2),
                                [](GLuint name) { return name == 0; }));
    }
}

TEST_F(Textures, SelectBindsTheSlotsNameAndIgnoresSlotsOutsideTheTable) {
    TEXTUREID2[5] = 9;
    TEXTURESELECTID(5);
    TEXTURESELECTID(6);  // never loaded: OpenGL's default texture
    TEXTURESELECTID(-1);
    TEXTURESELECTID(501);
    TEXTURESELECTID(INT32_MIN);
    // Five selections leave two binds: slot 5 gives 9 and slot 6 gives the 0 that SetUp put there.
    // The three slots outside the table must make no call at all, not a bind of 0.
    EXPECT_EQ(fake_gl::calls(), (std::vector<Call>{{"glBindTexture", {0x0DE1, 9}, {}, nullptr},
                                                   {"glBindTexture", {0x0DE1, 0}, {}, nullptr}}));
}

}  // namespace
}  // namespace zelvar
