// The image reader's file layer on POSIX systems (Linux, and the browser's
// in-memory file system).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "image_file.h"

namespace zelvar::host {
namespace {

std::string not_regular(mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a directory"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "of an unknown kind";
    return std::string("not a regular file (") + kind + ")";
}

}  // namespace

ImageFile::~ImageFile() {
    // Zero is a valid descriptor; the initial -1 marks an object that holds nothing to close.
    if (handle_ >= 0) close(static_cast<int>(handle_));
}

bool ImageFile::open(const char* path, std::string* why) {
    // Non-blocking: opening a FIFO would otherwise wait for a writer.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *why = errno == ENOENT ? "file not found" : std::strerror(errno);
        return false;
    }
    // Stored before the checks below, so the destructor closes the descriptor even when they
    // refuse the file.
    handle_ = fd;
    struct stat info {};
    // Asks about the open descriptor, not the path, so the answer holds for the file read later
    // even if the name is replaced meanwhile.
    if (fstat(fd, &info) != 0) {
        *why = std::strerror(errno);
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        *why = not_regular(info.st_mode);
        return false;
    }
    size_ = static_cast<uint64_t>(info.st_size);
    return true;
}

int64_t ImageFile::read_up_to(unsigned char* out, std::size_t size, std::string* why) {
    std::size_t got = 0;
    while (got < size) {
        // One read may return less than asked: with size 100 and 60 bytes got, the next asks for
        // 40 at out + 60.
        const ssize_t n = read(static_cast<int>(handle_), out + got, size - got);
        // A signal interrupted the call before any byte arrived; got is unchanged, so the same
        // request is repeated.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *why = std::strerror(errno);
            return -1;
        }
        // End of file is no error: the caller sees it only as a count below size.
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return static_cast<int64_t>(got);
}

}  // namespace zelvar::host
