#pragma once
#include <QByteArray>
#include <QtGlobal>

#include <functional>

namespace platform::pictures {

// What a conversion child may use before it is stopped.
// Measured: heavy pictures of teachers (a photograph inside, thousands of shapes, a drawing of
// 10000 to 20000 polylines) take 0.4 to 3 s of processor time, drawing included.
struct ChildLimits {
    int cpuSeconds = 4;
    int wallMilliseconds = 6000; // room for a busy machine
    qint64 extraMemoryBytes = qint64(1) << 30; // address space on top of what the program already has
    qint64 outputBytes = qint64(32) << 20;
};

// Runs `work` in a forked child process, so that a converter library that crashes, aborts, exits,
// loops or allocates without end on a damaged file cannot take the program with it. The child's
// standard output and error go to /dev/null. `work` writes its result to the descriptor it is given
// and returns 0; on failure it may write a short reason instead and return non-zero. `work` runs
// in a copy of a multi-threaded program made by the calling thread: it may use what that thread
// uses (Qt's drawing into images included), never what other threads may hold locked.
// While the child works, the calling thread handles pending events other than user input, so
// that a window keeps painting; user input waits until the result is in.
// Returns the bytes written; throws PictureError (prefixed with `what`) on any failure of the child.
QByteArray runInChild(const std::function<int(int fd)> &work, const char *what,
                      const ChildLimits &limits = {});

// In the child: stops it (SIGPROF) once it has used `milliseconds` more processor time; 0 cancels.
void limitProcessorTime(qint64 milliseconds);

// Writes all of `size` bytes to `fd`; false when the pipe breaks.
bool writeAll(int fd, const void *data, size_t size);

} // namespace platform::pictures
