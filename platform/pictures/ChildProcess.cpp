#include "platform/pictures/ChildProcess.h"
#include "platform/pictures/PictureError.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontDatabase>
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
#include <memory>
#include <mutex>
#include <new>
#include <poll.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace platform::pictures {

namespace {

// Names the job of a conversion child.
constexpr char JobVariable[] = "PLATFORM_PICTURES_CHILD_JOB";
// In the child: where the job's limits arrive, which also says that the input is ready.
constexpr int CommandFd = 3;
// The child's answer: 'R' and its result, or 'E' and its reason, each preceded by its length.
constexpr size_t FrameHeaderSize = 1 + sizeof(quint64);
constexpr qint64 MaxReasonBytes = 4096;
constexpr int TickMilliseconds = 50;

bool runningAsChild = false;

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

// The address space the child has now.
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

// Reads the job's limits, "<processor milliseconds> <extra memory bytes>\n"; false when the
// program closed the channel instead (it ended, or no longer needs this child).
bool waitForJob(int fd, qint64 *cpuMilliseconds, qint64 *extraMemoryBytes)
{
    char text[64] = {};
    size_t used = 0;
    while (used < sizeof text - 1 && (used == 0 || text[used - 1] != '\n')) {
        const ssize_t n = ::read(fd, text + used, sizeof text - 1 - used);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        used += size_t(n);
    }
    char *rest = nullptr;
    *cpuMilliseconds = std::strtoll(text, &rest, 10);
    *extraMemoryBytes = std::strtoll(rest, &rest, 10);
    return *rest == '\n' && *cpuMilliseconds > 0 && *extraMemoryBytes > 0;
}

// The child, before the program's main: its input is standard input (a memory file, filled when
// the job comes), its output pipe standard output, the job channel descriptor 3, and standard
// error is /dev/null already.
[[noreturn]] void childMain(ChildWork work, bool startedInAdvance)
{
    runningAsChild = true;
    const int out = ::fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, CommandFd + 1);
    const int in = ::fcntl(STDIN_FILENO, F_DUPFD_CLOEXEC, CommandFd + 1);
    const int command = ::fcntl(CommandFd, F_DUPFD_CLOEXEC, CommandFd + 1);
    if (out < 0 || in < 0 || command < 0)
        ::_exit(1);
    ::close(CommandFd);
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
    // offscreen platform, so nothing connects to a display. Both are made before the job comes: a
    // child started in advance reads the font configuration too while nobody waits for it.
    static int argc = 1;
    static char name[] = "picture converter";
    static char *argv[] = {name, nullptr};
    new QGuiApplication(argc, argv); // lives until _exit
    if (startedInAdvance)
        QFontDatabase::families();

    qint64 cpuMilliseconds = 0;
    qint64 extraMemoryBytes = 0;
    if (!waitForJob(command, &cpuMilliseconds, &extraMemoryBytes))
        ::_exit(0);
    ::close(command);
    struct stat info{};
    if (::fstat(in, &info) != 0)
        ::_exit(1);
    QByteArray input;
    if (info.st_size > 0) {
        void *bytes = ::mmap(nullptr, size_t(info.st_size), PROT_READ, MAP_PRIVATE, in, 0);
        if (bytes == MAP_FAILED)
            ::_exit(1);
        input = QByteArray::fromRawData(static_cast<const char *>(bytes), qsizetype(info.st_size));
    }

    // The limits count from here: the start-up (a sanitizer's shadow memory included) is not the
    // converter's doing. The interval timer stops the job at its processor time (SIGPROF); the
    // limit, in whole seconds, stays behind it in case a library takes that signal for itself.
    itimerval timer{};
    timer.it_value.tv_sec = time_t(cpuMilliseconds / 1000);
    timer.it_value.tv_usec = suseconds_t(cpuMilliseconds % 1000 * 1000);
    ::setitimer(ITIMER_PROF, &timer, nullptr);
    const rlim_t seconds = rlim_t(std::ceil(processorSecondsUsed())) + rlim_t((cpuMilliseconds + 999) / 1000) + 1;
    const rlimit cpu{seconds, seconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    if (const rlim_t used = currentAddressSpace(); used > 0) {
        const rlimit memory{used + rlim_t(extraMemoryBytes), used + rlim_t(extraMemoryBytes)};
        ::setrlimit(RLIMIT_AS, &memory);
    }
    char tag = 'R';
    QByteArray answer;
    try {
        answer = work(input);
    } catch (const std::bad_alloc &) {
        tag = 'E';
        answer = "not enough memory";
    } catch (const std::exception &e) {
        tag = 'E';
        answer = QByteArray(e.what()).left(MaxReasonBytes);
    } catch (...) {
        tag = 'E';
        answer = "the converter failed";
    }
    char header[FrameHeaderSize];
    header[0] = tag;
    const quint64 length = quint64(answer.size());
    std::memcpy(header + 1, &length, sizeof length);
    const bool written = writeAll(out, header, sizeof header) && writeAll(out, answer.constData(), size_t(answer.size()));
    ::_exit(written && tag == 'R' ? 0 : 1);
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
    // Moves the descriptor above the ones the child's copies go to.
    bool raise()
    {
        if (fd > CommandFd)
            return true;
        reset(::fcntl(fd, F_DUPFD_CLOEXEC, CommandFd + 1));
        return fd >= 0;
    }
};

// A started child and the program's ends of its channels.
struct Child {
    const ChildJob *job = nullptr;
    QByteArray program;
    pid_t pid = -1;
    Descriptor input;   // the memory file it reads its input from
    Descriptor command; // where its job's limits go
    Descriptor output;  // its answer
    Descriptor exited;  // readable once it has ended (a pidfd), when the system has them
};

// The program that children run.
std::mutex programMutex;
QByteArray childProgram = "/proc/self/exe";

QByteArray currentProgram()
{
    const std::lock_guard lock(programMutex);
    return childProgram;
}

// With SIGCHLD ignored (some launchers and shells start programs so) the system discards a
// child's exit status, which tells how a conversion ended: the program's children report again.
void keepChildStatus()
{
    struct sigaction action{};
    if (::sigaction(SIGCHLD, nullptr, &action) != 0)
        return;
    if (action.sa_handler != SIG_IGN && !(action.sa_flags & SA_NOCLDWAIT))
        return;
    if (action.sa_handler == SIG_IGN)
        action.sa_handler = SIG_DFL;
    action.sa_flags &= ~SA_NOCLDWAIT;
    ::sigaction(SIGCHLD, &action, nullptr);
}

// The child's environment: the program's own, on the offscreen platform, naming the job.
std::vector<QByteArray> childEnvironment(const ChildJob &job)
{
    std::vector<QByteArray> environment;
    for (char **variable = environ; *variable; ++variable) {
        const QByteArray entry(*variable);
        const QByteArray key = entry.left(entry.indexOf('='));
        if (key != "QT_QPA_PLATFORM" && key != "DISPLAY" && key != "WAYLAND_DISPLAY" && key != JobVariable)
            environment.push_back(entry);
    }
    environment.push_back("QT_QPA_PLATFORM=offscreen");
    environment.push_back(QByteArray(JobVariable) + '=' + job.name());
    return environment;
}

[[noreturn]] void systemFailure(const char *what, const char *doing, int error)
{
    throw PictureError(QStringLiteral("%1: %2 (%3)")
                           .arg(QLatin1String(what), QLatin1String(doing), QString::fromLocal8Bit(std::strerror(error)))
                           .toStdString());
}

// Starts this program anew as a child for `job`; it gets ready and waits for its job.
std::unique_ptr<Child> startChild(const ChildJob &job, const char *what)
{
    keepChildStatus();
    std::vector<QByteArray> environment = childEnvironment(job);
    auto child = std::make_unique<Child>();
    child->job = &job;
    child->program = currentProgram();
    child->input.reset(::memfd_create("picture", MFD_CLOEXEC));
    if (child->input.fd < 0 || !child->input.raise())
        systemFailure(what, "cannot hand the picture to the converter", errno);
    int fds[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds) != 0)
        systemFailure(what, "cannot create a channel to the converter", errno);
    child->command.reset(fds[0]);
    Descriptor childCommand(fds[1]);
    if (::pipe2(fds, O_CLOEXEC) != 0)
        systemFailure(what, "cannot create a pipe", errno);
    child->output.reset(fds[0]);
    Descriptor childOutput(fds[1]);
    if (!child->command.raise() || !childCommand.raise() || !child->output.raise() || !childOutput.raise())
        systemFailure(what, "cannot create a pipe", errno);
    ::fcntl(child->output.fd, F_SETPIPE_SZ, 1 << 20); // fewer reads for a large picture; a hint only
    // Read until nothing is left, whatever came while the program was busy elsewhere; the child's
    // end stays blocking.
    ::fcntl(child->output.fd, F_SETFL, ::fcntl(child->output.fd, F_GETFL) | O_NONBLOCK);

    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    static char name[] = "picture converter";
    char *argv[] = {name, nullptr};

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, child->input.fd, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, childOutput.fd, STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, childCommand.fd, CommandFd);
    posix_spawn_file_actions_addclosefrom_np(&actions, CommandFd + 1);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t none;
    sigemptyset(&none);
    sigset_t all;
    sigfillset(&all);
    posix_spawnattr_setsigmask(&attributes, &none);
    posix_spawnattr_setsigdefault(&attributes, &all); // SIGPIPE may be ignored here
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = ::posix_spawn(&child->pid, child->program.constData(), &actions, &attributes, argv, envp.data());
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        systemFailure(what, "cannot start the converter", error);
    child->exited.reset(int(::syscall(SYS_pidfd_open, child->pid, 0))); // -1 on an older system
    return child;
}

void endChild(Child &child)
{
    ::kill(child.pid, SIGKILL);
    while (::waitpid(child.pid, nullptr, 0) < 0 && errno == EINTR) {
    }
}

// The one child kept started in advance, of the job that last asked for one, and the children
// that gave their whole result and are ending, reaped later.
std::mutex spareMutex;
std::unique_ptr<Child> spare;
std::vector<pid_t> ending;

void reapEnded()
{
    const std::lock_guard lock(spareMutex);
    std::erase_if(ending, [](pid_t pid) { return ::waitpid(pid, nullptr, WNOHANG) != 0; });
}

// Whether a started child can take a job of `job`'s.
bool serves(const Child &child, const ChildJob &job)
{
    return child.job == &job && child.program == currentProgram();
}

std::unique_ptr<Child> takeSpare(const ChildJob &job)
{
    std::unique_ptr<Child> child;
    {
        const std::lock_guard lock(spareMutex);
        child = std::move(spare);
    }
    if (!child)
        return nullptr;
    const pid_t waited = ::waitpid(child->pid, nullptr, WNOHANG);
    if (serves(*child, job) && waited == 0)
        return child;
    if (waited == 0)
        endChild(*child);
    return nullptr; // of another job, or it ended while waiting
}

void startSpare(const ChildJob &job, const char *what)
{
    std::unique_ptr<Child> child;
    try {
        child = startChild(job, what);
    } catch (const PictureError &) {
        return; // the next conversion starts its own
    }
    std::unique_ptr<Child> previous;
    {
        const std::lock_guard lock(spareMutex);
        previous = std::move(spare);
        spare = std::move(child);
    }
    if (previous)
        endChild(*previous);
}

// Whether the child is working: its processor time in clock ticks, and whether it is running or
// waiting for a processor. Unknown when /proc does not tell.
struct Activity {
    bool known = false;
    bool runnable = false;
    quint64 cpuTicks = 0;
};

Activity activityOf(pid_t pid)
{
    Activity activity;
    char path[32];
    std::snprintf(path, sizeof path, "/proc/%d/stat", int(pid));
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return activity;
    char text[1024];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0)
        return activity;
    text[n] = '\0';
    const char *p = std::strrchr(text, ')'); // the command name may hold anything
    if (!p || p[1] != ' ')
        return activity;
    p += 2;
    activity.runnable = *p == 'R';
    // fields 14 and 15 (user and system time); the state is field 3
    for (int field = 3; field < 14 && p; ++field) {
        p = std::strchr(p, ' ');
        if (p)
            ++p;
    }
    if (!p)
        return activity;
    char *end = nullptr;
    const quint64 user = std::strtoull(p, &end, 10);
    const quint64 system = std::strtoull(end, &end, 10);
    activity.cpuTicks = user + system;
    activity.known = true;
    return activity;
}

QString describeStatus(int status)
{
    if (WIFSIGNALED(status)) {
        const int sig = WTERMSIG(status);
        if (sig == SIGPROF || sig == SIGXCPU || sig == SIGKILL)
            return QStringLiteral("the converter was stopped (signal %1)").arg(sig);
        return QStringLiteral("the converter crashed (signal %1)").arg(sig);
    }
    return QStringLiteral("the converter failed (exit code %1)").arg(WEXITSTATUS(status));
}

// The job's answer as the child sends it, read as it comes: the header first, then the answer in
// a buffer of the size that the header announced.
class Answer {
public:
    bool complete() const { return m_headerRead == FrameHeaderSize && m_bodyRead == m_body.size(); }
    char tag() const { return m_header[0]; }
    // A whole result: the child's end need not be waited for.
    bool delivered() const { return complete() && tag() == 'R'; }
    const QByteArray &body() const { return m_body; }

    // Where the next bytes read go, and how many may come; past a whole answer only the end of
    // the output may.
    char *room(size_t *size)
    {
        if (m_headerRead < FrameHeaderSize) {
            *size = FrameHeaderSize - m_headerRead;
            return m_header + m_headerRead;
        }
        if (m_bodyRead < m_body.size()) {
            *size = size_t(m_body.size() - m_bodyRead);
            return m_body.data() + m_bodyRead;
        }
        *size = sizeof m_beyond;
        return m_beyond;
    }

    // Takes `n` bytes read into room(); returns what is wrong with them, or nothing.
    QString took(size_t n, const ChildLimits &limits)
    {
        if (complete())
            return QStringLiteral("the converter's output is damaged");
        if (m_headerRead == FrameHeaderSize) {
            m_bodyRead += qint64(n);
            return {};
        }
        m_headerRead += n;
        if (m_headerRead < FrameHeaderSize)
            return {};
        quint64 length = 0;
        std::memcpy(&length, m_header + 1, sizeof length);
        if (tag() != 'R' && tag() != 'E')
            return QStringLiteral("the converter's output is damaged");
        if (length > quint64(tag() == 'R' ? limits.outputBytes : MaxReasonBytes))
            return QStringLiteral("the converter's output is too large");
        try {
            m_body = QByteArray(qsizetype(length), Qt::Uninitialized);
        } catch (const std::bad_alloc &) {
            return QStringLiteral("not enough memory for the converter's output");
        }
        return {};
    }

private:
    char m_header[FrameHeaderSize] = {};
    size_t m_headerRead = 0;
    QByteArray m_body;
    qint64 m_bodyRead = 0;
    char m_beyond[1] = {};
};

// How a child's job went.
struct Outcome {
    Answer answer;
    QString problem;    // a reason to stop the child, found on this side
    bool ended = false; // it has ended...
    bool lost = false;  // ...but its status was lost
    int status = 0;
};

// Reads the child's answer as it comes, until a whole result is in or the child has ended, or
// until it stops working or runs too long. Repaints, timers and the window manager's pings go on
// meanwhile; clicks and keys wait for the result. Whatever the program's own handlers do meanwhile,
// and however long they take, the output is read before the child is judged: an answer that has
// come is kept, a child that waits for its output to be read is not idle, and a child that has
// ended is judged by the wall limit alone.
Outcome awaitAnswer(Child &child, const ChildLimits &limits, qint64 wallMilliseconds)
{
    const bool handleEvents = QCoreApplication::instance()
        && QThread::currentThread() == QCoreApplication::instance()->thread();
    Outcome outcome;
    Answer &answer = outcome.answer;
    bool outputOpen = true;
    QElapsedTimer clock;
    clock.start();
    qint64 lastWork = 0;  // when the child last used processor time or sent something
    qint64 lastCheck = 0; // when its activity was last looked at
    Activity before = activityOf(child.pid);
    for (;;) {
        pollfd polled[2] = {{outputOpen ? child.output.fd : -1, POLLIN, 0},
                            {outcome.ended ? -1 : child.exited.fd, POLLIN, 0}};
        // Without a pidfd the end of a child that closed its output is seen at the next tick.
        const int timeout = !outputOpen && child.exited.fd < 0 ? 1 : TickMilliseconds;
        const int ready = ::poll(polled, 2, timeout);
        const int pollError = errno;
        if (ready < 0 && pollError != EINTR) {
            outcome.problem = QStringLiteral("cannot read the converter's output");
            return outcome;
        }
        if (handleEvents)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);

        bool sent = false;
        while (outputOpen) {
            size_t room = 0;
            char *into = answer.room(&room);
            const ssize_t n = ::read(child.output.fd, into, room);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0 && errno == EAGAIN)
                break;
            if (n <= 0) { // end of output (or a broken pipe, which the exit status explains)
                outputOpen = false;
                break;
            }
            sent = true;
            outcome.problem = answer.took(size_t(n), limits);
            if (!outcome.problem.isEmpty() || answer.delivered())
                return outcome;
        }

        if (!outcome.ended) {
            const pid_t waited = ::waitpid(child.pid, &outcome.status, WNOHANG);
            if (waited == child.pid || (waited < 0 && errno != EINTR)) {
                outcome.ended = true;
                outcome.lost = waited != child.pid;
            }
        }
        if (outcome.ended && !outputOpen)
            return outcome;
        const qint64 now = clock.elapsed();
        if (sent)
            lastWork = now;
        if (!outcome.ended && now - lastCheck >= TickMilliseconds) {
            lastCheck = now;
            const Activity activity = activityOf(child.pid);
            if (!activity.known || activity.runnable || activity.cpuTicks != before.cpuTicks)
                lastWork = now;
            before = activity;
        }
        if (now >= wallMilliseconds || (!outcome.ended && now - lastWork >= limits.stallMilliseconds)) {
            outcome.problem = QStringLiteral("the converter took too long");
            return outcome;
        }
    }
}

} // namespace

ChildJob::ChildJob(const char *name, ChildWork work, Start start)
    : m_name(name)
    , m_work(work)
    , m_start(start)
{
    const char *wanted = std::getenv(JobVariable);
    if (wanted && std::strcmp(wanted, name) == 0)
        childMain(work, start == Start::InAdvance);
}

void prepareChild(const ChildJob &job)
{
    if (!job.startedInAdvance() || runningAsChild)
        return;
    {
        const std::lock_guard lock(spareMutex);
        if (spare && serves(*spare, job))
            return;
    }
    startSpare(job, job.name());
}

void setChildProgram(const QByteArray &path)
{
    const std::lock_guard lock(programMutex);
    childProgram = path.isEmpty() ? QByteArray("/proc/self/exe") : path;
}

QByteArray runInThisProcess(const ChildJob &job, const QByteArray &input)
{
    return job.work()(input);
}

QByteArray runInChild(const ChildJob &job, const QByteArray &input, const char *what, const ChildLimits &limits)
{
    const auto fail = [what](const QString &reason) {
        return PictureError(QStringLiteral("%1: %2").arg(QLatin1String(what), reason).toStdString());
    };
    keepChildStatus(); // before this job's child can end
    reapEnded();
    const bool inAdvance = job.startedInAdvance() && !runningAsChild;
    std::unique_ptr<Child> child = inAdvance ? takeSpare(job) : nullptr;
    // The processor time follows the input's size, and the wall's backstop grows with it.
    const qint64 cpuMilliseconds = limits.cpuMilliseconds + qint64(limits.cpuMillisecondsPerMiB) * input.size() / (1 << 20);
    const qint64 wallMilliseconds = limits.wallMilliseconds * cpuMilliseconds / std::max(limits.cpuMilliseconds, 1);
    const QByteArray command = QByteArray::number(cpuMilliseconds) + ' ' + QByteArray::number(limits.extraMemoryBytes) + '\n';
    // The input goes into the child's memory file, then the limits say that the job can start. A
    // child started in advance may have ended meanwhile (killed from outside): a new one does it.
    for (int attempt = 0;; ++attempt) {
        if (!child)
            child = startChild(job, what);
        const bool handed = writeAll(child->input.fd, input.constData(), size_t(input.size()));
        const int handError = errno;
        if (handed && ::send(child->command.fd, command.constData(), size_t(command.size()), MSG_NOSIGNAL) == command.size())
            break;
        endChild(*child);
        child.reset();
        if (!handed)
            systemFailure(what, "cannot hand the picture to the converter", handError);
        if (attempt > 0)
            throw fail(QStringLiteral("the converter could not be reached"));
    }
    child->input.reset();
    child->command.reset();
    if (inAdvance)
        startSpare(job, what);

    const Outcome outcome = awaitAnswer(*child, limits, wallMilliseconds);
    child->output.reset();
    if (!outcome.problem.isEmpty()) {
        if (!outcome.ended)
            endChild(*child);
        throw fail(outcome.problem);
    }
    if (outcome.answer.delivered()) {
        if (!outcome.ended) {
            const std::lock_guard lock(spareMutex);
            ending.push_back(child->pid);
        }
        return outcome.answer.body();
    }
    if (outcome.lost)
        throw fail(QStringLiteral("the converter's result was lost"));
    const int status = outcome.status;
    if (outcome.answer.complete() && WIFEXITED(status) && WEXITSTATUS(status) == 1)
        throw fail(QString::fromUtf8(outcome.answer.body()));
    throw fail(describeStatus(status));
}

} // namespace platform::pictures
