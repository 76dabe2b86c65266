#pragma once
#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace platform::pictures {

// What a conversion child may use before it is stopped.
struct ChildLimits {
    int cpuSeconds = 5;
    int wallMilliseconds = 10000;
    qint64 extraMemoryBytes = qint64(1) << 30; // address space on top of what the program already has
    qint64 outputBytes = qint64(32) << 20; // bounds the drawing's parsing time too
};

// Runs `work` in a forked child process, so that a converter library that crashes, aborts, exits,
// loops or allocates without end on a damaged file cannot take the program with it. The child's
// standard output and error go to /dev/null. `work` writes its result to the descriptor it is given
// and returns 0; on failure it may write a short reason instead and return non-zero. Only plain C
// library calls belong in `work`: it runs in a copy of a multi-threaded program.
// Returns the bytes written; throws PictureError (prefixed with `what`) on any failure of the child.
QByteArray runInChild(const std::function<int(int fd)> &work, const char *what,
                      const ChildLimits &limits = {});

// Writes all of `size` bytes to `fd`; false when the pipe breaks.
bool writeAll(int fd, const void *data, size_t size);

} // namespace platform::pictures
