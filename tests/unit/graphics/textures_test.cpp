// Texture slots: byte-order conversion, loading BMP files, selecting slots.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include <zelvar/zelvar.h>

#include "test_pattern.h"
#include "fake_gl.h"

namespace zelvar {
namespace {

using fake_gl::Call;
using test::pattern;
using test::TempDir;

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
        std::vector<unsigned char> data = {0, 1, 2, 3, 4, 5, 6, 7, 8};
        SWAPRGB(data.data(), c.size);
        EXPECT_EQ(data, c.expected);
    }
}

class Textures : public ::testing::Test {
  protected:
    void SetUp() override {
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
    // texture name NAME and uploaded the pattern at WIDTH x HEIGHT as RGB.
    static void expect_one_load(int32_t slot, GLuint name, int width, int height) {
        const std::vector<Call>& calls = fake_gl::calls();
        ASSERT_EQ(calls.size(), 12u);
        const std::vector<Call> expected_setup = {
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
        };
        EXPECT_EQ(std::vector<Call>(calls.begin(), calls.end() - 1), expected_setup);
        const Call& upload = calls.back();
        EXPECT_EQ(upload.name, "glTexImage2D");
        EXPECT_EQ(upload.args, (std::vector<double>{0x0DE1, 0, 3, double(width), double(height), 0,
                                                    0x1907, 0x1401}));
        EXPECT_NE(upload.pointer, nullptr);
        EXPECT_EQ(upload.bytes, test::rgb_upload(width, height, pattern));
        EXPECT_EQ(TEXTUREID2[slot], name);
    }

    TempDir dir_;
};

TEST_F(Textures, FourWideBitmapIsUploadedAsRgbRowsBottomUp) {
    TEXTURELOADID(bitmap("four.bmp", 4, 2).c_str(), 0);
    expect_one_load(0, 1, 4, 2);
}

TEST_F(Textures, OddWidthBitmapHasEveryPixelRgbAndItsFillerUntouched) {
    // 3 pixels take 9 bytes; each row carries 3 filler bytes, which stay 0.
    TEXTURELOADID(bitmap("odd.bmp", 3, 2).c_str(), 4);
    expect_one_load(4, 1, 3, 2);
}

TEST_F(Textures, Slot500IsValid) {
    TEXTURELOADID(bitmap("last.bmp", 4, 1).c_str(), 500);
    expect_one_load(500, 1, 4, 1);
}

TEST_F(Textures, LoadingASlotTwiceKeepsTheSecondName) {
    const std::string path = bitmap("twice.bmp", 4, 1);
    TEXTURELOADID(path.c_str(), 3);
    TEXTURELOADID(path.c_str(), 3);
    const std::vector<Call> generated = fake_gl::calls_named("glGenTextures");
    ASSERT_EQ(generated.size(), 2u);
    EXPECT_EQ(generated[0].args, (std::vector<double>{1, 1}));
    EXPECT_EQ(generated[1].args, (std::vector<double>{1, 2}));
    EXPECT_EQ(TEXTUREID2[3], 2u);
    EXPECT_EQ(fake_gl::calls_named("glBindTexture").back().args, (std::vector<double>{0x0DE1, 2}));
}

TEST_F(Textures, MissingFileGivesOneStderrLineAndNoGlCall) {
    TEXTUREID2[7] = 42;
    const std::string path = dir_.file("missing.bmp");
    ::testing::internal::CaptureStderr();
    TEXTURELOADID(path.c_str(), 7);
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
    EXPECT_EQ(err.back(), '\n');
    EXPECT_NE(err.find(path), std::string::npos) << err;
    EXPECT_TRUE(fake_gl::calls().empty());
    EXPECT_EQ(TEXTUREID2[7], 42u);
}

TEST_F(Textures, SlotOutsideTheTableGivesOneStderrLineAndNothingElse) {
    const std::string path = bitmap("good.bmp", 4, 1);
    for (int32_t slot : {-1, 501}) {
        SCOPED_TRACE(slot);
        fake_gl::reset();
        ::testing::internal::CaptureStderr();
        TEXTURELOADID(path.c_str(), slot);
        const std::string err = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
        EXPECT_NE(err.find(path), std::string::npos) << err;
        EXPECT_TRUE(fake_gl::calls().empty());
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
    EXPECT_EQ(fake_gl::calls(), (std::vector<Call>{{"glBindTexture", {0x0DE1, 9}, {}, nullptr},
                                                   {"glBindTexture", {0x0DE1, 0}, {}, nullptr}}));
}

}  // namespace
}  // namespace zelvar
