// The file layer under the image reader (bmp_file.cpp): one file per host
// (posix_file.cpp, win_file.cpp). Internal to the image service.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace zelvar::host {

// A regular file opened for reading in binary mode, its size known before
// anything is read. Closed when the object goes.
class ImageFile {
  public:
    ImageFile() = default;
    ~ImageFile();
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    // Opens PATH (UTF-8; relative to the working directory) if it names a
    // regular file. Anything else (a directory, a FIFO, a device) is refused
    // without being read or waited on. On failure returns false and puts the
    // reason ("file not found", "not a regular file (a directory)" ...) into
    // *why.
    bool open(const char* path, std::string* why);

    // The file's size in bytes when it was opened.
    uint64_t size() const { return size_; }

    // Reads up to SIZE bytes; fewer only at the end of the file. -1 on an
    // error, with the reason in *why.
    int64_t read_up_to(unsigned char* out, std::size_t size, std::string* why);

  private:
    intptr_t handle_ = -1;  // a descriptor, or a Windows handle
    uint64_t size_ = 0;
};

}  // namespace zelvar::host
