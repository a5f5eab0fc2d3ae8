// The image reader's file layer on Windows: UTF-8 paths, binary reads (no
// text-mode translation), regular files only, the size from the open handle.
#define NOMINMAX  // keep std::min usable
#include <windows.h>

#include <algorithm>
#include <string>

#include "image_file.h"

namespace zelvar::host {
namespace {

// The reason for a failed Windows call, as one short line.
std::string reason_for(DWORD error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_NAME:
            return "file not found";
        case ERROR_ACCESS_DENIED:
            return "Permission denied";
        case ERROR_SHARING_VIOLATION:
            return "in use by another program";
        default:
            break;
    }
    char text[256] = {};
    DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, error, 0, text, sizeof text, nullptr);
    // Windows ends its messages with ".\r\n"; the line has its own ending.
    while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                          text[length - 1] == '.' || text[length - 1] == ' ')) {
        --length;
    }
    if (length == 0) return "Windows error " + std::to_string(error);
    return std::string(text, length);
}

// PATH from UTF-8 to Windows' UTF-16; empty if it is not valid UTF-8.
std::wstring wide_path(const char* path) {
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, nullptr, 0);
    if (length <= 0) return {};
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, path, -1, wide.data(), length);
    wide.resize(static_cast<std::size_t>(length - 1));  // without the terminator
    return wide;
}

HANDLE as_handle(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

}  // namespace

ImageFile::~ImageFile() {
    if (handle_ != -1) CloseHandle(as_handle(handle_));
}

bool ImageFile::open(const char* path, std::string* why) {
    const std::wstring wide = wide_path(path);
    if (wide.empty()) {
        *why = path[0] == '\0' ? "file not found" : "the name is not valid UTF-8";
        return false;
    }
    // Backup semantics lets a directory be opened too, so that it is named as
    // one below rather than reported as a refused access.
    const HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        *why = reason_for(GetLastError());
        return false;
    }
    handle_ = reinterpret_cast<intptr_t>(handle);
    // Consoles, pipes and devices are refused before anything is read.
    const DWORD type = GetFileType(handle);
    if (type != FILE_TYPE_DISK) {
        *why = type == FILE_TYPE_PIPE   ? "not a regular file (a pipe)"
               : type == FILE_TYPE_CHAR ? "not a regular file (a character device)"
                                        : "not a regular file (of an unknown kind)";
        return false;
    }
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info)) {
        *why = reason_for(GetLastError());
        return false;
    }
    if (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
        *why = "not a regular file (a directory)";
        return false;
    }
    size_ = uint64_t{info.nFileSizeHigh} << 32 | info.nFileSizeLow;
    return true;
}

int64_t ImageFile::read_up_to(unsigned char* out, std::size_t size, std::string* why) {
    std::size_t got = 0;
    while (got < size) {
        // ReadFile counts in 32 bits; read in slices well below that.
        const DWORD slice = static_cast<DWORD>(std::min<std::size_t>(size - got, 1u << 30));
        DWORD n = 0;
        if (!ReadFile(as_handle(handle_), out + got, slice, &n, nullptr)) {
            *why = reason_for(GetLastError());
            return -1;
        }
        if (n == 0) break;
        got += n;
    }
    return static_cast<int64_t>(got);
}

}  // namespace zelvar::host
