// Starts Talvero and the one-label program in turn, N times each, and times each start from the
// spawn to the first map of a top-level window, seen as a MapNotify on the root window. Each
// program is left to settle for a while after its map (its first paint and whatever follows it),
// then its peak resident memory is read from /proc (VmHWM) while it is still alive, and it is
// killed. Prints the medians of both and their ratios.
#include <X11/Xlib.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char **environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Run {
    double mapMs;
    long peakKb;
};

struct Program {
    const char *name;
    std::string path;
    std::vector<Run> runs;
};

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "startbench: %s\n", message.c_str());
    std::exit(1);
}

long peakKb(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

void drain(Display *dpy)
{
    XSync(dpy, False);
    XEvent ev;
    while (XPending(dpy))
        XNextEvent(dpy, &ev);
}

// Waits for a top-level window to be mapped; false when the deadline passes or the child dies.
bool waitForMap(Display *dpy, Window root, pid_t pid, Clock::time_point deadline)
{
    const int fd = ConnectionNumber(dpy);
    for (;;) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root)
                return true;
        }
        int status;
        if (waitpid(pid, &status, WNOHANG) == pid)
            fail("the program ended before showing a window");
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            return false;
        pollfd p{fd, POLLIN, 0};
        // Short slices so that a child that dies without a window is noticed.
        if (poll(&p, 1, static_cast<int>(std::min<long>(left.count(), 100))) < 0 && errno != EINTR)
            fail(std::string("poll: ") + std::strerror(errno));
    }
}

Run runOnce(Display *dpy, Window root, const std::string &path, int settleMs)
{
    drain(dpy);
    char *argv[] = {const_cast<char *>(path.c_str()), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    const auto start = Clock::now();
    pid_t pid;
    const int err = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (err != 0)
        fail("cannot start " + path + ": " + std::strerror(err));
    if (!waitForMap(dpy, root, pid, start + std::chrono::seconds(20))) {
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        fail(path + " showed no window within 20 s");
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::milliseconds(settleMs));
    const long kb = peakKb(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return {ms, kb};
}

template <typename T>
double median(std::vector<T> v)
{
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? double(v[n / 2]) : (double(v[n / 2 - 1]) + double(v[n / 2])) / 2;
}

void usage()
{
    std::fprintf(stderr, "usage: startbench [-n runs] [-s settle-ms] [talvero [onelabel]]\n");
    std::exit(2);
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 15;
    int settleMs = 1000;
    std::vector<std::string> paths;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if ((a == "-n" || a == "-s") && i + 1 < argc) {
            const int v = std::atoi(argv[++i]);
            if (v <= 0)
                usage();
            (a == "-n" ? runs : settleMs) = v;
        } else if (!a.empty() && a[0] != '-') {
            paths.push_back(a);
        } else {
            usage();
        }
    }
    if (paths.size() > 2)
        usage();
    Program programs[2] = {{"talvero", paths.size() > 0 ? paths[0] : TALVERO_PROGRAM, {}},
                           {"onelabel", paths.size() > 1 ? paths[1] : ONELABEL_PROGRAM, {}}};

    Display *dpy = XOpenDisplay(nullptr);
    if (!dpy)
        fail("cannot open the X display (run it under xvfb-run -a)");
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);

    // Alternating, so that a drift of the machine's load falls on both alike.
    for (int i = 0; i < runs; ++i)
        for (Program &p : programs)
            p.runs.push_back(runOnce(dpy, root, p.path, settleMs));
    XCloseDisplay(dpy);

    std::printf("%d starts each, alternating; peak memory is VmHWM read %d ms after the map\n", runs, settleMs);
    double mapMedian[2], peakMedian[2];
    for (int k = 0; k < 2; ++k) {
        std::vector<double> ms;
        std::vector<long> kb;
        for (const Run &r : programs[k].runs) {
            ms.push_back(r.mapMs);
            kb.push_back(r.peakKb);
        }
        mapMedian[k] = median(ms);
        peakMedian[k] = median(kb);
        std::printf("%-9s first map: median %6.1f ms (min %6.1f, max %6.1f)   peak memory: median %6.1f MiB\n",
                    programs[k].name, mapMedian[k], *std::min_element(ms.begin(), ms.end()),
                    *std::max_element(ms.begin(), ms.end()), peakMedian[k] / 1024);
    }
    std::printf("ratio talvero / onelabel: first map %.2f, peak memory %.2f\n", mapMedian[0] / mapMedian[1],
                peakMedian[0] / peakMedian[1]);
    return 0;
}
