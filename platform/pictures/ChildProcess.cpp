#include "platform/pictures/ChildProcess.h"
#include "platform/pictures/PictureError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QThread>
#include <QThreadPool>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform::pictures {

bool writeAll(int fd, const void *data, size_t size)
{
    const char *p = static_cast<const char *>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        p += n;
        size -= size_t(n);
    }
    return true;
}

void limitProcessorTime(qint64 milliseconds)
{
    itimerval timer{};
    timer.it_value.tv_sec = time_t(milliseconds / 1000);
    timer.it_value.tv_usec = suseconds_t(milliseconds % 1000 * 1000);
    ::setitimer(ITIMER_PROF, &timer, nullptr);
}

namespace {

// The address space the child already has, read without stdio (we are in a forked copy).
rlim_t currentAddressSpace()
{
    const int fd = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    char text[64] = {};
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return 0;
    rlim_t pages = 0;
    for (ssize_t i = 0; i < n && text[i] >= '0' && text[i] <= '9'; ++i)
        pages = pages * 10 + rlim_t(text[i] - '0');
    return pages * rlim_t(::sysconf(_SC_PAGESIZE));
}

[[noreturn]] void childMain(int fd, const std::function<int(int)> &work, const ChildLimits &limits)
{
    const int devNull = ::open("/dev/null", O_RDWR);
    if (devNull >= 0) {
        ::dup2(devNull, STDOUT_FILENO);
        ::dup2(devNull, STDERR_FILENO);
    }
    // The program's own crash handlers (a test runner's, a sanitizer's) have no business in the
    // copy: a failing converter just dies and the parent reads the signal.
    for (int sig : {SIGPIPE, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU, SIGPROF})
        ::signal(sig, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit cpu{rlim_t(limits.cpuSeconds), rlim_t(limits.cpuSeconds) + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    if (const rlim_t used = currentAddressSpace(); used > 0) {
        const rlimit memory{used + rlim_t(limits.extraMemoryBytes), used + rlim_t(limits.extraMemoryBytes)};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    int code = 1;
    try {
        code = work(fd);
    } catch (...) {
        code = 1;
    }
    ::_exit(code);
}

QString describeStatus(int status)
{
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        if (sig == SIGXCPU || sig == SIGKILL || sig == SIGPROF)
            return QStringLiteral("the converter was stopped (signal %1)").arg(sig);
        return QStringLiteral("the converter crashed (signal %1)").arg(sig);
    }
    return QStringLiteral("the converter failed (exit code %1)").arg(WEXITSTATUS(status));
}

} // namespace

QByteArray runInChild(const std::function<int(int fd)> &work, const char *what, const ChildLimits &limits)
{
    const auto fail = [what](const QString &reason) {
        return PictureError(QStringLiteral("%1: %2").arg(QLatin1String(what), reason).toStdString());
    };
    // Qt hands large image work to the worker threads of its global pool; the child has none of
    // them, and work queued to one that was idle here would wait there for ever. Ending them first
    // lets the child's pool start its own.
    QThreadPool::globalInstance()->waitForDone();
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw fail(QStringLiteral("cannot create a pipe (%1)").arg(QString::fromLocal8Bit(std::strerror(errno))));
    const pid_t pid = ::fork();
    if (pid < 0) {
        const int error = errno;
        ::close(fds[0]);
        ::close(fds[1]);
        throw fail(QStringLiteral("cannot start the converter (%1)").arg(QString::fromLocal8Bit(std::strerror(error))));
    }
    if (pid == 0) {
        ::close(fds[0]);
        childMain(fds[1], work, limits);
    }
    ::close(fds[1]);

    // Repaints, timers and the window manager's pings go on; clicks and keys wait for the result.
    const bool handleEvents = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    QByteArray output;
    QString problem;
    QElapsedTimer clock;
    clock.start();
    char chunk[65536];
    for (;;) {
        const qint64 left = limits.wallMilliseconds - clock.elapsed();
        if (left <= 0) {
            problem = QStringLiteral("the converter took too long");
            break;
        }
        pollfd p{fds[0], POLLIN, 0};
        const int ready = ::poll(&p, 1, int(std::min<qint64>(left, handleEvents ? 50 : left)));
        const int pollError = errno;
        if (handleEvents)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ready < 0 && pollError == EINTR)
            continue;
        if (ready < 0) {
            problem = QStringLiteral("cannot read the converter's output");
            break;
        }
        if (ready == 0)
            continue; // the clock decides at the top of the loop
        const ssize_t n = ::read(fds[0], chunk, sizeof chunk);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) // end of output (or a broken pipe, which the exit status explains)
            break;
        if (output.size() + n > limits.outputBytes) {
            problem = QStringLiteral("the converter's output is too large");
            break;
        }
        output.append(chunk, n);
    }
    ::close(fds[0]);
    if (!problem.isEmpty())
        ::kill(pid, SIGKILL);

    int status = 0;
    pid_t waited;
    do
        waited = ::waitpid(pid, &status, 0);
    while (waited < 0 && errno == EINTR);

    if (!problem.isEmpty())
        throw fail(problem);
    if (waited != pid)
        throw fail(QStringLiteral("the converter's result was lost"));
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        QString reason = describeStatus(status);
        if (WIFEXITED(status) && !output.isEmpty() && output.size() < 200)
            reason = QString::fromUtf8(output);
        throw fail(reason);
    }
    return output;
}

} // namespace platform::pictures
