// The BMP loader: the public BMP test suite (good, bad and questionable
// files), small pictures of our own whose output is checked byte by byte, and
// the one-line reason for files that cannot be loaded.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "bitmap_pixels.h"
#include "bmp_reader.h"
#include "bmp_writer.h"
#include "temp_dir.h"

namespace {

namespace fs = std::filesystem;
using zelvar::host::Bitmap;
using zelvar::support::bmp_with_rows;
using zelvar::support::Bytes;
using zelvar::support::pixel;
using zelvar::support::Rgb;
using zelvar::support::write_file;

const fs::path kSuite = ZELVAR_BMPSUITE_DIR;

struct Load {
    std::optional<Bitmap> bitmap;
    std::string why;  // the reason given for a refusal
    std::string err;  // what the service printed: always nothing
};

Load load(const fs::path& path) {
    Load result;
    testing::internal::CaptureStderr();
    result.bitmap = zelvar::host::load_bmp(path.c_str(), 0, &result.why);
    result.err = testing::internal::GetCapturedStderr();
    return result;
}

// The reason for a refusal, or a note of what is wrong with it: one line of
// text, and nothing printed by the service itself (the caller prints).
std::string reason_of(const Load& result) {
    if (!result.err.empty()) return "<printed: " + result.err + ">";
    if (result.why.empty()) return "<no reason>";
    if (result.why.find('\n') != std::string::npos) return "<not one line: " + result.why + ">";
    return result.why;
}

// ---- the public test suite ----

// What a good file is compared against. All show the same picture (see the
// suite's README); the fewer colours a file has, the looser the comparison.
enum class Check { kColour, kGrey, kTwoColours, kRefused };

struct GoodFile {
    const char* name;
    int width, height;
    Check check;
    int tolerance;  // per channel, for kColour and kGrey
};

const GoodFile kGoodFiles[] = {
    {"rgb24.bmp", 127, 64, Check::kColour, 0},
    {"rgb24pal.bmp", 127, 64, Check::kColour, 0},
    {"rgb32.bmp", 127, 64, Check::kColour, 0},
    {"rgb32bfdef.bmp", 127, 64, Check::kColour, 0},
    {"rgb16.bmp", 127, 64, Check::kColour, 4},
    {"rgb16bfdef.bmp", 127, 64, Check::kColour, 4},
    {"rgb16-565.bmp", 127, 64, Check::kColour, 4},
    {"rgb16-565pal.bmp", 127, 64, Check::kColour, 4},
    {"pal8.bmp", 127, 64, Check::kColour, 40},
    {"pal8-0.bmp", 127, 64, Check::kColour, 40},
    {"pal8os2.bmp", 127, 64, Check::kColour, 40},
    {"pal8rle.bmp", 127, 64, Check::kColour, 40},
    {"pal8topdown.bmp", 127, 64, Check::kColour, 40},
    {"pal8v4.bmp", 127, 64, Check::kColour, 40},
    {"pal8v5.bmp", 127, 64, Check::kColour, 40},
    {"pal8w124.bmp", 124, 61, Check::kColour, 40},
    {"pal8w125.bmp", 125, 62, Check::kColour, 40},
    {"pal8w126.bmp", 126, 63, Check::kColour, 40},
    {"pal8nonsquare.bmp", 127, 32, Check::kColour, 40},
    // 12 colours, dithered: close in hue only, but far from a flipped or
    // red-blue swapped picture.
    {"pal4.bmp", 127, 64, Check::kColour, 128},
    {"pal4rle.bmp", 127, 64, Check::kColour, 128},
    {"pal4gs.bmp", 127, 64, Check::kGrey, 40},
    {"pal8gs.bmp", 127, 64, Check::kGrey, 40},
    {"pal1.bmp", 127, 64, Check::kTwoColours, 0},
    {"pal1wb.bmp", 127, 64, Check::kTwoColours, 0},
    {"pal1bg.bmp", 127, 64, Check::kTwoColours, 0},
    // 32-bit bit fields with a green mask off byte boundaries (0x00000FF0):
    // SDL's reader has no pixel format for it and refuses it.
    {"rgb32bf.bmp", 127, 64, Check::kRefused, 0},
};

void PrintTo(const GoodFile& file, std::ostream* out) { *out << file.name; }

// Points of the 127 x 64 picture (y from the top) and their colour in the
// 24-bit reference: the top of the red and green bands, the lower part of
// the red band (faded toward cyan) and of the blue band (toward yellow).
struct Sample {
    int x, y;
    Rgb colour;
};
const Sample kBandSamples[] = {
    {16, 2, {247, 132, 132}},
    {48, 2, {132, 247, 132}},
    {16, 58, {20, 132, 132}},
    {80, 58, {132, 132, 20}},
};
// Inside the white stroke of the "B" and on its black outline.
constexpr int kStrokeX = 30, kOutlineX = 26, kLetterY = 32;

class SuiteGoodFile : public testing::TestWithParam<GoodFile> {};

TEST_P(SuiteGoodFile, LoadsWithItsSizeAndColours) {
    if (!fs::is_directory(kSuite)) GTEST_SKIP() << "BMP test suite not found at " << kSuite;
    const GoodFile& file = GetParam();
    const fs::path path = kSuite / "g" / file.name;
    const Load result = load(path);
    if (file.check == Check::kRefused) {
        EXPECT_FALSE(result.bitmap);
        EXPECT_NE(reason_of(result).find("Unknown pixel format"), std::string::npos) << result.why;
        return;
    }
    ASSERT_TRUE(result.bitmap) << result.why;
    const Bitmap& bitmap = *result.bitmap;
    EXPECT_EQ(result.err, "");
    ASSERT_EQ(bitmap.width, file.width);
    ASSERT_EQ(bitmap.height, file.height);
    ASSERT_EQ(bitmap.pixels.size(), bitmap.row_stride() * static_cast<std::size_t>(bitmap.height));

    // The half-height file has every row of the picture at half its y.
    const int scale = 64 / file.height == 2 ? 2 : 1;
    auto near = [&](Rgb got, Rgb want) {
        return std::abs(got.r - want.r) <= file.tolerance &&
               std::abs(got.g - want.g) <= file.tolerance &&
               std::abs(got.b - want.b) <= file.tolerance;
    };
    auto at = [&](int x, int y) { return pixel(bitmap, x, y / scale); };

    switch (file.check) {
        case Check::kColour:
            for (const Sample& s : kBandSamples) {
                EXPECT_TRUE(near(at(s.x, s.y), s.colour))
                    << "at " << s.x << "," << s.y << ": " << at(s.x, s.y);
            }
            EXPECT_EQ(at(kStrokeX, kLetterY), (Rgb{255, 255, 255}));
            EXPECT_EQ(at(kOutlineX, kLetterY), (Rgb{0, 0, 0}));
            break;
        case Check::kGrey:
            for (const Sample& s : kBandSamples) {
                const Rgb got = at(s.x, s.y);
                const int luma = (299 * s.colour.r + 587 * s.colour.g + 114 * s.colour.b) / 1000;
                EXPECT_TRUE(got.r == got.g && got.g == got.b &&
                            std::abs(got.r - luma) <= file.tolerance)
                    << "at " << s.x << "," << s.y << ": " << got;
            }
            EXPECT_EQ(at(kStrokeX, kLetterY), (Rgb{255, 255, 255}));
            EXPECT_EQ(at(kOutlineX, kLetterY), (Rgb{0, 0, 0}));
            break;
        case Check::kTwoColours: {
            // Only the letters survive at one bit; pal1bg draws them in its
            // own two palette colours.
            const bool green_blue = std::string(file.name) == "pal1bg.bmp";
            const Rgb stroke = green_blue ? Rgb{64, 255, 64} : Rgb{255, 255, 255};
            const Rgb outline = green_blue ? Rgb{64, 64, 255} : Rgb{0, 0, 0};
            EXPECT_EQ(at(kStrokeX, kLetterY), stroke);
            EXPECT_EQ(at(kOutlineX, kLetterY), outline);
            break;
        }
        case Check::kRefused:
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Bmpsuite, SuiteGoodFile, testing::ValuesIn(kGoodFiles),
                         [](const testing::TestParamInfo<GoodFile>& info) {
                             std::string name = info.param.name;
                             name = name.substr(0, name.size() - 4);
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

std::vector<fs::path> suite_files(const char* folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(kSuite / folder)) {
        if (entry.path().extension() == ".bmp") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

TEST(Bmpsuite, EveryGoodFileIsInTheTable) {
    if (!fs::is_directory(kSuite)) GTEST_SKIP() << "BMP test suite not found at " << kSuite;
    std::set<std::string> listed;
    for (const GoodFile& file : kGoodFiles) listed.insert(file.name);
    for (const fs::path& path : suite_files("g")) {
        EXPECT_TRUE(listed.count(path.filename().string())) << path << " is not checked";
    }
}

TEST(Bmpsuite, BadFilesAreRefusedWithOneLineEach) {
    if (!fs::is_directory(kSuite)) GTEST_SKIP() << "BMP test suite not found at " << kSuite;
    for (const fs::path& path : suite_files("b")) {
        const Load result = load(path);
        EXPECT_FALSE(result.bitmap) << path << " was loaded";
        const std::string reason = reason_of(result);
        EXPECT_TRUE(!reason.empty() && reason[0] != '<') << path << ": " << reason;
    }
}

// Questionable files may go either way; whichever way, cleanly.
TEST(Bmpsuite, QuestionableFilesLoadOrAreRefusedCleanly) {
    if (!fs::is_directory(kSuite)) GTEST_SKIP() << "BMP test suite not found at " << kSuite;
    for (const fs::path& path : suite_files("q")) {
        const Load result = load(path);
        if (result.bitmap) {
            EXPECT_EQ(result.err, "") << path;
            EXPECT_EQ(result.bitmap->width, 127) << path;
            EXPECT_EQ(result.bitmap->height, 64) << path;
            EXPECT_EQ(result.bitmap->pixels.size(), result.bitmap->row_stride() * 64) << path;
        } else {
            const std::string reason = reason_of(result);
            EXPECT_TRUE(!reason.empty() && reason[0] != '<') << path << ": " << reason;
        }
    }
}

// ---- files that cannot be loaded ----

TEST(LoadBmp, UnloadableFilesGiveOneLineWithTheReason) {
    const zelvar::support::TempDir temp;
    ASSERT_FALSE(temp.path().empty());
    const fs::path dir = temp.path();
    // A 4 x 4 24-bit picture (48 bytes of rows) with half its rows missing.
    Bytes cut = bmp_with_rows(4, 4, 24, {}, Bytes(48, 0x80));
    cut.resize(cut.size() - 24);
    write_file(dir / "empty.bmp", {});
    write_file(dir / "notes.bmp", {'h', 'e', 'l', 'l', 'o', '\n'});
    write_file(dir / "cut.bmp", cut);
    // A 16-byte OS/2 2.x header, which SDL's reader would take as 0 x 0.
    Bytes os2_short = bmp_with_rows(4, 4, 24, {}, Bytes(48, 0x80));
    zelvar::support::patch_u32(os2_short, 14, 16);
    write_file(dir / "os2_16.bmp", os2_short);
    // Larger than any picture within the limits, but holding nothing (sparse).
    fs::path oversized = dir / "oversized.bmp";
    write_file(oversized, bmp_with_rows(4, 4, 24, {}, Bytes(48, 0x80)));
    fs::resize_file(oversized, zelvar::host::kMaxBitmapFileSize + 1);
    // Not regular files: read, they would block or never end.
    fs::create_directory(dir / "folder.bmp");
    ASSERT_EQ(mkfifo((dir / "fifo.bmp").c_str(), 0600), 0);
    fs::create_symlink("/dev/zero", dir / "zero.bmp");

    struct Case {
        const char* name;
        std::string reason;
    };
    const Case cases[] = {
        {"empty.bmp", "empty file"},
        {"missing.bmp", "file not found"},
        {"notes.bmp", "not a BMP file"},
        {"cut.bmp", "truncated"},
        {"os2_16.bmp", "unsupported header (OS/2 2.x cut to 16 bytes)"},
        {"oversized.bmp", "file too large"},
        {"folder.bmp", "not a regular file (a directory)"},
        {"fifo.bmp", "not a regular file (a FIFO)"},
        {"zero.bmp", "not a regular file (a character device)"},
    };
    for (const Case& c : cases) {
        const fs::path path = dir / c.name;
        const Load result = load(path);
        EXPECT_FALSE(result.bitmap) << c.name;
        EXPECT_EQ(reason_of(result), c.reason) << c.name;
    }
}

// Bytes this process has read from files so far (the kernel's count).
uint64_t bytes_read() {
    std::ifstream io("/proc/self/io");
    std::string key;
    uint64_t value = 0;
    while (io >> key >> value) {
        if (key == "rchar:") return value;
    }
    return 0;
}

// The header decides before the pixels are read: a refused picture costs only
// the first bytes of its file, an accepted one a single read of the file.
TEST(LoadBmp, ReadsTheHeaderFirstAndTheFileOnce) {
    const zelvar::support::TempDir temp;
    ASSERT_FALSE(temp.path().empty());
    const std::string path = temp.file("wide.bmp");
    const Bytes file = bmp_with_rows(1000, 100, 24, {}, Bytes(300000, 0x80));
    ASSERT_TRUE(write_file(path, file));
    ASSERT_GT(bytes_read(), 0u) << "no read count in /proc/self/io";
    constexpr uint64_t kSlack = 4096;  // the count's own reads of /proc

    std::string why;
    uint64_t before = bytes_read();
    EXPECT_FALSE(zelvar::host::load_bmp(path.c_str(), 512, &why));
    const uint64_t refused = bytes_read() - before;
    EXPECT_EQ(why, "picture too large (1000 x 100; OpenGL here takes at most 512 a side)");
    EXPECT_LT(refused, kSlack) << "read " << refused << " bytes of a refused picture";

    before = bytes_read();
    EXPECT_TRUE(zelvar::host::load_bmp(path.c_str(), 1000, &why));
    const uint64_t accepted = bytes_read() - before;
    EXPECT_GE(accepted, file.size());
    EXPECT_LT(accepted, file.size() + kSlack)
        << "read " << accepted << " bytes of a " << file.size() << "-byte file";
}

TEST(DecodeBmp, RefusesPicturesAboveTheLimitBeforeDecoding) {
    // 16385 x 16385 pixels claimed by a 54-byte file.
    Bytes header = bmp_with_rows(16385, 16385, 24, {}, {});
    std::string why;
    EXPECT_FALSE(zelvar::host::decode_bmp(header.data(), header.size(), &why));
    EXPECT_EQ(why, "picture too large");
}

// ---- the output layout ----

// A 3 x 2 picture, top row red, green, blue; bottom row white, black and
// (10, 20, 30). Delivered bottom row first, blue-green-red, each 9-byte row
// padded to 12.
const Bytes kExpectedBlock = {
    0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x1E, 0x14, 0x0A, 0, 0, 0,  // bottom row
    0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0, 0, 0,  // top row
};

TEST(DecodeBmp, DeliversBottomUpBgrRowsPaddedToFourBytes) {
    // File rows with nonzero padding, which must not reach the output.
    const Bytes bgr_bottom = {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00,
                              0x1E, 0x14, 0x0A, 0xEE, 0xEE, 0xEE};
    const Bytes bgr_top = {0x00, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0xEE, 0xEE, 0xEE};
    const Bytes bgrx_bottom = {0xFF, 0xFF, 0xFF, 0, 0x00, 0x00, 0x00, 0, 0x1E, 0x14, 0x0A, 0};
    const Bytes bgrx_top = {0x00, 0x00, 0xFF, 0, 0x00, 0xFF, 0x00, 0, 0xFF, 0x00, 0x00, 0};
    // Palette: 0 red, 1 green, 2 blue, 3 white, 4 black, 5 (10, 20, 30).
    const Bytes palette = {0,    0,    0xFF, 0, 0, 0xFF, 0, 0, 0xFF, 0,  0,  0,
                           0xFF, 0xFF, 0xFF, 0, 0, 0,    0, 0, 30,   20, 10, 0};
    const Bytes index_bottom = {3, 4, 5, 0xEE}, index_top = {0, 1, 2, 0xEE};
    auto join = [](Bytes a, const Bytes& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };

    struct Case {
        const char* what;
        Bytes file;
    };
    const Case cases[] = {
        {"24-bit, bottom-up", bmp_with_rows(3, 2, 24, {}, join(bgr_bottom, bgr_top))},
        {"24-bit, top-down", bmp_with_rows(3, -2, 24, {}, join(bgr_top, bgr_bottom))},
        {"32-bit", bmp_with_rows(3, 2, 32, {}, join(bgrx_bottom, bgrx_top))},
        {"8-bit palette", bmp_with_rows(3, 2, 8, palette, join(index_bottom, index_top))},
    };
    for (const Case& c : cases) {
        std::string why;
        std::optional<Bitmap> bitmap = zelvar::host::decode_bmp(c.file.data(), c.file.size(), &why);
        ASSERT_TRUE(bitmap) << c.what << ": " << why;
        EXPECT_EQ(bitmap->width, 3) << c.what;
        EXPECT_EQ(bitmap->height, 2) << c.what;
        EXPECT_EQ(bitmap->pixels, kExpectedBlock) << c.what;
    }
}

}  // namespace
