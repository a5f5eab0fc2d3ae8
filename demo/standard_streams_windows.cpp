// Missing standard handles opened on NUL, Windows' null device.
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "standard_streams.h"

namespace zelvar::demo {

void open_missing_standard_streams() {
    FILE* const streams[] = {stdin, stdout, stderr};
    for (int fd = 0; fd <= 2; ++fd) {
        // -1: the descriptor is closed; -2: it has no handle behind it (a
        // program started without a console or redirection).
        const intptr_t handle = _get_osfhandle(fd);
        if (handle != -1 && handle != -2) continue;
        // The C stream follows its descriptor, so output through it goes to
        // NUL too instead of failing or landing in a file opened later.
        if (std::freopen("NUL", fd == 0 ? "r" : "w", streams[fd]) == nullptr) continue;
        const int stream_fd = _fileno(streams[fd]);
        if (stream_fd != fd && stream_fd >= 0) _dup2(stream_fd, fd);
    }
}

}  // namespace zelvar::demo
