// Compares the pictures two renderers wrote (render_main.cpp): for each
// picture, the share of pixels where some channel differs by more than 8
// levels must not exceed 0.1%, and both must have raised the same OpenGL
// errors. Prints the measured figures for every picture.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kTolerance = 8;            // levels per channel
constexpr double kMaxShareOver = 0.001;  // of all pixels

// Pixels are packed without padding, so channel c of pixel p is rgb[p * 3 + c]; main relies on
// this layout.
struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

// Returns false for a file that cannot be opened, a header in another form or pixel data cut
// short. The image may be partly filled by then, so use it only after true.
bool read_ppm(const std::filesystem::path& path, Image* image) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max = 0;
    if (!(in >> magic >> image->width >> image->height >> max) || magic != "P6" || max != 255)
        return false;
    // Extraction stops right after the maximum value, and one whitespace byte still precedes the
    // pixels. Left unread, it would shift every channel by one byte.
    in.get();
    image->rgb.resize(static_cast<std::size_t>(image->width) * image->height * 3);
    in.read(reinterpret_cast<char*>(image->rgb.data()),
            static_cast<std::streamsize>(image->rgb.size()));
    return static_cast<bool>(in);
}

// Newlines become spaces so that the errors fit on one row of the table. An absent or empty file
// gives "none", so the two compare equal.
std::string read_text(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    for (char& c : text)
        if (c == '\n') c = ' ';
    return text.empty() ? "none" : text;
}

}  // namespace

// Exits with 0 when every picture passes, 1 when one fails or none is found, and 2 for wrong
// arguments. The reference directory alone decides which pictures are compared.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s REFERENCE_DIR CANDIDATE_DIR\n", argv[0]);
        return 2;
    }
    const std::filesystem::path reference = argv[1], candidate = argv[2];
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(reference, error))
        if (entry.path().extension() == ".ppm") names.insert(entry.path().stem().string());
    if (error || names.empty()) {
        std::fprintf(stderr, "compare: no pictures in %s\n", reference.c_str());
        return 1;
    }

    bool all_pass = true;
    // The heading spells out the tolerance, so it must change together with kTolerance.
    std::printf("%-24s %10s %8s %10s  %s\n", "picture", "over 8 %", "max", "mean", "errors");
    for (const std::string& name : names) {
        Image a, b;
        if (!read_ppm(reference / (name + ".ppm"), &a) ||
            !read_ppm(candidate / (name + ".ppm"), &b)) {
            std::printf("%-24s missing or unreadable in one of the two directories\n",
                        name.c_str());
            all_pass = false;
            continue;
        }
        // Both pixel arrays are indexed with the first picture's size below, so unequal sizes must
        // stop here.
        if (a.width != b.width || a.height != b.height) {
            std::printf("%-24s sizes differ: %dx%d against %dx%d\n", name.c_str(), a.width,
                        a.height, b.width, b.height);
            all_pass = false;
            continue;
        }
        const std::size_t pixels = static_cast<std::size_t>(a.width) * a.height;
        std::size_t over = 0;
        int max_difference = 0;
        double sum = 0;
        for (std::size_t p = 0; p < pixels; ++p) {
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                const int d = std::abs(a.rgb[p * 3 + c] - b.rgb[p * 3 + c]);
                // The worst channel decides for the whole pixel: differences of 3, 9 and 20 count
                // once in over but add 32 to sum.
                worst = std::max(worst, d);
                sum += d;
            }
            over += worst > kTolerance;
            max_difference = std::max(max_difference, worst);
        }
        // Two blank pictures agree too, but show nothing: the reference must
        // differ from its own corner pixel somewhere.
        std::size_t drawn = 0;
        for (std::size_t p = 0; p < pixels; ++p)
            drawn += std::memcmp(&a.rgb[p * 3], &a.rgb[0], 3) != 0;
        // Integer division sets the limit: of 62500 pixels at least 62 must differ from the first
        // one.
        if (drawn < pixels / 1000) {
            std::printf("%-24s the reference picture is blank\n", name.c_str());
            all_pass = false;
            continue;
        }
        const double share = static_cast<double>(over) / pixels;
        const std::string errors_a = read_text(reference / (name + ".errors"));
        const std::string errors_b = read_text(candidate / (name + ".errors"));
        // Pictures named exact_* show rules (which pixels a point covers) that
        // leave no room for rounding.
        const bool exact = name.rfind("exact_", 0) == 0;
        // With 62500 pixels, 62 over the tolerance give 0.000992 and pass, while 63 give 0.001008
        // and fail.
        const bool pass = (exact ? over == 0 : share <= kMaxShareOver) && errors_a == errors_b;
        all_pass = all_pass && pass;
        // The temporary string built for differing errors lives until the call ends, so its
        // c_str() stays valid while printing.
        std::printf("%-24s %9.4f%% %8d %10.4f  %s%s%s\n", name.c_str(), 100 * share, max_difference,
                    sum / (pixels * 3.0), errors_a.c_str(),
                    errors_a == errors_b ? "" : (" but the subset raised " + errors_b).c_str(),
                    pass ? "" : "  FAIL");
    }
    return all_pass ? 0 : 1;
}
