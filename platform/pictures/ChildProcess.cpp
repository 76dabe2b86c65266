#include "platform/pictures/ChildProcess.h"
#include "platform/pictures/PictureError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QString>
#include <QThread>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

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

// Names the work of a conversion child: "<processor seconds> <extra memory bytes> <job name>".
constexpr char JobVariable[] = "PLATFORM_PICTURES_CHILD_JOB";

// The address space the child has after its start-up.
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

double processorSecondsUsed()
{
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec)
        + double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The child, before the program's main: its input is standard input (a memory file), its output
// pipe standard output, and standard error is /dev/null already.
[[noreturn]] void childMain(ChildWork work, qint64 cpuSeconds, qint64 extraMemoryBytes)
{
    const int out = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3);
    struct stat info{};
    if (out < 0 || ::fstat(STDIN_FILENO, &info) != 0)
        ::_exit(1);
    QByteArray input;
    if (info.st_size > 0) {
        void *bytes = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, STDIN_FILENO, 0);
        if (bytes == MAP_FAILED)
            ::_exit(1);
        input = QByteArray::fromRawData(static_cast<const char *>(bytes), qsizetype(info.st_size));
    }
    // Libraries that print do so into nothing.
    if (const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC); devNull >= 0) {
        ::dup2(devNull, STDIN_FILENO);
        ::dup2(devNull, STDOUT_FILENO);
        ::close(devNull);
    }
    // A sanitizer's crash handlers have no business here: a failing converter just dies and the
    // parent reads the signal.
    for (int sig : {SIGPIPE, SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU, SIGPROF})
        ::signal(sig, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);

    // Drawing text needs Qt's font database, which needs an application; the parent chose the
    // offscreen platform, so nothing connects to a display.
    static int argc = 1;
    static char name[] = "picture converter";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until _exit

    // The limits count from here: the start-up (a sanitizer's shadow memory included) is not the
    // converter's doing.
    const rlim_t seconds = rlim_t(std::llround(processorSecondsUsed()) + cpuSeconds);
    const rlimit cpu{seconds, seconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    if (const rlim_t used = currentAddressSpace(); used > 0) {
        const rlimit memory{used + rlim_t(extraMemoryBytes), used + rlim_t(extraMemoryBytes)};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    int code = 1;
    try {
        code = work(input, out);
    } catch (...) {
        code = 1;
    }
    ::_exit(code);
}

// A descriptor closed when it goes out of scope.
struct Descriptor {
    int fd = -1;
    explicit Descriptor(int f = -1) : fd(f) {}
    Descriptor(const Descriptor &) = delete;
    Descriptor &operator=(const Descriptor &) = delete;
    ~Descriptor() { reset(); }
    void reset(int f = -1)
    {
        if (fd >= 0)
            ::close(fd);
        fd = f;
    }
    // Moves the descriptor above standard input, output and error, where the child's copies go.
    bool raise()
    {
        if (fd > STDERR_FILENO)
            return true;
        reset(::fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1));
        return fd >= 0;
    }
};

// The child's environment: the program's own, on the offscreen platform, naming the job.
std::vector<QByteArray> childEnvironment(const ChildJob &job, const ChildLimits &limits)
{
    std::vector<QByteArray> environment;
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        const QByteArray key = entry.left(entry.indexOf('='));
        if (key != "QT_QPA_PLATFORM" && key != "DISPLAY" && key != "WAYLAND_DISPLAY" && key != JobVariable)
            environment.push_back(entry);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back(QByteArray(JobVariable) + '=' + QByteArray::number(limits.cpuSeconds) + ' '
                          + QByteArray::number(limits.extraMemoryBytes) + ' ' + job.name());
    return environment;
}

// Starts this program anew as the child; returns 0 or the error number.
int startChild(pid_t *pid, int input, int output, std::vector<QByteArray> &environment)
{
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    static char name[] = "picture converter";
    char *argv[] = {name, nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, input, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, output, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all); // SIGPIPE may be ignored here
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = ::posix_spawn(pid, "/proc/self/exe", &actions, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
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

ChildJob::ChildJob(const char *name, ChildWork work)
    : m_name(name)
{
    const char *wanted = std::getenv(JobVariable);
    if (!wanted)
        return;
    char *rest = nullptr;
    const qint64 cpuSeconds = std::strtoll(wanted, &rest, 10);
    const qint64 extraMemoryBytes = std::strtoll(rest, &rest, 10);
    if (*rest == ' ' && std::strcmp(rest + 1, name) == 0)
        childMain(work, cpuSeconds, extraMemoryBytes);
}

QByteArray runInChild(const ChildJob &job, const QByteArray &input, const char *what, const ChildLimits &limits)
{
    const auto fail = [what](const QString &reason) {
        return PictureError(QStringLiteral("%1: %2").arg(QLatin1String(what), reason).toStdString());
    };
    const auto systemFailure = [&fail](const char *doing, int error) {
        return fail(QStringLiteral("%1 (%2)").arg(QLatin1String(doing), QString::fromLocal8Bit(std::strerror(error))));
    };
    // Everything the child needs is made here, before it starts.
    std::vector<QByteArray> environment = childEnvironment(job, limits);
    Descriptor data(::memfd_create("picture", MFD_CLOEXEC));
    if (data.fd < 0 || !data.raise() || !writeAll(data.fd, input.constData(), size_t(input.size())))
        throw systemFailure("cannot hand the picture to the converter", errno);
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw systemFailure("cannot create a pipe", errno);
    Descriptor reading(fds[0]);
    Descriptor writing(fds[1]);
    if (!reading.raise() || !writing.raise())
        throw systemFailure("cannot create a pipe", errno);
    pid_t pid = 0;
    if (const int error = startChild(&pid, data.fd, writing.fd, environment))
        throw systemFailure("cannot start the converter", error);
    data.reset();
    writing.reset();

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
        pollfd p{reading.fd, POLLIN, 0};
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
        const ssize_t n = ::read(reading.fd, chunk, sizeof chunk);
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
    reading.reset();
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
