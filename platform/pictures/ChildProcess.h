#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace platform::pictures {

// What a conversion child may use before it is stopped.
// Measured: heavy pictures of teachers (a photograph inside, thousands of shapes, a drawing of
// 10000 to 20000 polylines) take 0.4 to 3 s of processor time, drawing included.
struct ChildLimits {
    int cpuSeconds = 4; // counted from the end of the child's start-up
    int wallMilliseconds = 6000; // room for a busy machine
    qint64 extraMemoryBytes = qint64(1) << 30; // address space on top of what the started child has
    qint64 outputBytes = qint64(32) << 20;
};

// Work done in a conversion child: reads `input`, writes its result to `fd` and returns 0; on
// failure it may write a short reason instead and return non-zero.
using ChildWork = int (*)(const QByteArray &input, int fd);

// A kind of work that conversion children do. Define each as an object at namespace scope, with a
// name of its own: the child is this program started afresh, and it finds its work while the
// program's objects are made, before main, and ends there; main never runs in it.
class ChildJob {
public:
    ChildJob(const char *name, ChildWork work);
    const char *name() const { return m_name; }

private:
    const char *m_name;
};

// Runs `job` on `input` in a child process (this program, executed anew), so that a converter
// library that crashes, aborts, exits, loops or allocates without end on a damaged file cannot
// take the program with it, and so that nothing the program's other threads hold (locks of Qt's,
// of the allocator's) exists there. The child has a QGuiApplication of its own on the offscreen
// platform (drawing, text included, works; it never opens a window), and its standard output and
// error go to /dev/null.
// While the child works, the calling thread handles pending events other than user input, so
// that a window keeps painting; user input waits until the result is in.
// Returns the bytes written; throws PictureError (prefixed with `what`) on any failure of the child.
QByteArray runInChild(const ChildJob &job, const QByteArray &input, const char *what,
                      const ChildLimits &limits = {});

// In the child: stops it (SIGPROF) once it has used `milliseconds` more processor time; 0 cancels.
void limitProcessorTime(qint64 milliseconds);

// Writes all of `size` bytes to `fd`; false when the pipe breaks.
bool writeAll(int fd, const void *data, size_t size);

} // namespace platform::pictures
