#pragma once
#include <QByteArray>
#include <QtGlobal>

namespace platform::pictures {

// What a conversion child may use before it is stopped. None of these is a race against the
// machine's speed for a picture that a real program wrote: the processor limit counts the child's
// own processor time, however busy the machine, and follows the size of the input, since a larger
// file holds more work; a child is stopped for time alone only when it has stopped working (it
// waits for something that never comes) or when it has run far longer than any busy machine needs.
// Measured: drawings of teachers (clip art of 4000 shapes, 10000 polylines, a curve of 20000
// points) take 0.1 to 0.6 s of processor time, drawing included; a photograph inside a metafile
// 0.12 to 0.34 s per MiB of the file (the converters re-encode its pixels), 7 to 10 s for 12
// megapixels, and up to 0.45 s per MiB while the machine is busy.
struct ChildLimits {
    int cpuMilliseconds = 4000; // processor time of the job, counted from its start...
    int cpuMillisecondsPerMiB = 0; // ...and this much more for each MiB of its input
    int stallMilliseconds = 3000; // a live child that uses no processor time for this long is stopped
    // The backstop for a child that is neither working nor waiting, for the fixed processor time;
    // it grows in proportion when the input gives the job more.
    int wallMilliseconds = 60000;
    qint64 extraMemoryBytes = qint64(1) << 30; // address space on top of what the started child has
    qint64 outputBytes = qint64(32) << 20;
};

// Work done in a conversion child: returns its result, or throws an exception whose what() is the
// reason it gives to the program.
using ChildWork = QByteArray (*)(const QByteArray &input);

// A kind of work that conversion children do. Define each as an object at namespace scope, with a
// name of its own: the child is this program started afresh, and it finds its work while the
// program's objects are made, before main, and ends there; main never runs in it.
// A job started in advance keeps one child of its own started and waiting, so that the next
// conversion does not wait for a child's start-up; each child still does one job only, so that
// a damaged file cannot touch the next picture.
class ChildJob {
public:
    enum class Start { OnDemand, InAdvance };
    ChildJob(const char *name, ChildWork work, Start start = Start::OnDemand);
    const char *name() const { return m_name; }
    ChildWork work() const { return m_work; }
    bool startedInAdvance() const { return m_start == Start::InAdvance; }

private:
    const char *m_name;
    ChildWork m_work;
    Start m_start;
};

// Runs `job` on `input` in a child process (this program, executed anew), so that a converter
// library that crashes, aborts, exits, loops or allocates without end on a damaged file cannot
// take the program with it, and so that nothing the program's other threads hold (locks of Qt's,
// of the allocator's) exists there. The child has a QGuiApplication of its own on the offscreen
// platform (drawing, text included, works; it never opens a window), and its standard output and
// error go to /dev/null.
// While the child works, the calling thread handles pending events other than user input, so
// that a window keeps painting; user input waits until the result is in.
// Returns the job's result; throws PictureError (prefixed with `what`) with the child's own reason
// when the job failed, or with what happened to the child.
QByteArray runInChild(const ChildJob &job, const QByteArray &input, const char *what,
                      const ChildLimits &limits = {});

// Starts a child of a job started in advance, unless one waits already: for a program that knows
// that conversions are coming, so that not even the first waits for a child's start-up.
void prepareChild(const ChildJob &job);

// The program that children run: this one when empty. A seam for tests, which have a built
// program convert in the test's stead.
void setChildProgram(const QByteArray &path);

// Runs the job's work in this process, without a child and its limits: only for measuring what
// the child costs.
QByteArray runInThisProcess(const ChildJob &job, const QByteArray &input);

} // namespace platform::pictures
