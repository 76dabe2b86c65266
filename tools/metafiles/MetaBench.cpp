// Times the metafile conversion called in this process against the same conversion through a
// conversion child, in turn, over metafiles made by code (clip art with text, photographs inside up
// to 12 megapixels, long polylines, a drawing of 3000 x 4000) or over the .wmf and .emf files of a
// folder. Prints each file's median time both ways, the median and the largest of those over the
// files, their ratios, and the peak memory of this process.
//   metabench [-n runs] [-m both|here|child] [folder]
//   metabench -w folder
// With -m here or -m child only that way is timed, so that the peak memory is that way's own; -w
// writes the metafiles made by code into the folder instead, for other tools.
// EMF text makes libemf2svg end fontconfig under Qt's feet: converted here, a second EMF with text
// after Qt drew text aborts the process (the child exists for such things).
#include "MetafileWriter.h"
#include "platform/pictures/Metafile.h"
#include "platform/pictures/PictureError.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <unistd.h>
#include <vector>

using namespace platform::pictures;

namespace {

struct Sample {
    QString name;
    QByteArray bytes;
    std::vector<double> here, child;
    QString error;
};

double median(std::vector<double> values)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

long peakKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return std::strtol(line.constData() + 6, nullptr, 10);
    return -1;
}

std::vector<Sample> madeByCode()
{
    using namespace metafiles;
    return {
        {QStringLiteral("clip art with 300 captions, 800 x 600 (wmf)"), clipArtWmf(), {}, {}, {}},
        {QStringLiteral("photograph 1024 x 768 (wmf)"), photoWmf(), {}, {}, {}},
        {QStringLiteral("photograph 1024 x 768 (emf)"), photoEmf(), {}, {}, {}},
        {QStringLiteral("photograph 2268 x 1512 (emf)"), photoEmf(2268, 1512), {}, {}, {}},
        {QStringLiteral("photograph 4000 x 3000 (emf)"), photoEmf(4000, 3000), {}, {}, {}},
        {QStringLiteral("curve of 5000 points (emf)"), curveEmf(5000), {}, {}, {}},
        {QStringLiteral("curve of 20000 points (emf)"), curveEmf(20000), {}, {}, {}},
        {QStringLiteral("curve of 5000 points (wmf)"), curveWmf(5000), {}, {}, {}},
        {QStringLiteral("curve of 20000 points (wmf)"), curveWmf(20000), {}, {}, {}},
        {QStringLiteral("technical drawing of 10000 lines, 1000 x 800 (emf)"), drawingEmf(), {}, {}, {}},
        {QStringLiteral("drawing of 10000 lines, 3000 x 4000 (emf)"), drawingEmf(3000, 4000, 10000), {}, {}, {}},
    };
}

std::vector<Sample> fromFolder(const QString &folder)
{
    std::vector<Sample> samples;
    const QDir dir(folder);
    for (const QString &name : dir.entryList({QStringLiteral("*.wmf"), QStringLiteral("*.emf")}, QDir::Files, QDir::Name)) {
        QFile file(dir.filePath(name));
        if (file.open(QIODevice::ReadOnly))
            samples.push_back({name, file.readAll(), {}, {}, {}});
    }
    return samples;
}

// Milliseconds one decoding takes; negative when it fails (the reason in `error`).
double timed(const std::function<QImage()> &decode, QString *error)
{
    QElapsedTimer clock;
    clock.start();
    try {
        decode();
    } catch (const PictureError &e) {
        *error = QString::fromUtf8(e.what());
        return -1;
    }
    return double(clock.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    int runs = 5;
    QString mode = QStringLiteral("both");
    QString folder;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "-n") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "-m") == 0 && i + 1 < argc)
            mode = QString::fromLocal8Bit(argv[++i]);
        else if (std::strcmp(argv[i], "-w") == 0 && i + 1 < argc)
            mode = QStringLiteral("write"), folder = QString::fromLocal8Bit(argv[++i]);
        else
            folder = QString::fromLocal8Bit(argv[i]);
    }
    if (mode == u"write") {
        int index = 0;
        for (const Sample &s : madeByCode()) {
            QFile file(QDir(folder).filePath(QStringLiteral("%1.%2").arg(++index).arg(looksLikeEmf(s.bytes) ? "emf" : "wmf")));
            if (!file.open(QIODevice::WriteOnly) || file.write(s.bytes) != s.bytes.size())
                return 1;
        }
        return 0;
    }
    const bool here = mode != u"child", child = mode != u"here";
    std::vector<Sample> samples = folder.isEmpty() ? madeByCode() : fromFolder(folder);

    for (int run = 0; run < runs; ++run) {
        for (Sample &s : samples) {
            const auto inThisProcess = [&] { return decodeMetafileInThisProcess(s.bytes); };
            const auto inChild = [&] { return looksLikeEmf(s.bytes) ? decodeEmf(s.bytes) : decodeWmf(s.bytes); };
            // in turn, each way first every other run
            for (int way = 0; way < 2; ++way) {
                const bool childNow = (way == 0) == (run % 2 == 0);
                if (childNow && child) {
                    if (const double ms = timed(inChild, &s.error); ms >= 0)
                        s.child.push_back(ms);
                } else if (!childNow && here) {
                    if (const double ms = timed(inThisProcess, &s.error); ms >= 0)
                        s.here.push_back(ms);
                }
            }
        }
    }

    std::printf("%-52s %10s %10s %6s\n", "metafile", "here ms", "child ms", "ratio");
    std::vector<double> hereMedians, childMedians;
    for (const Sample &s : samples) {
        const double h = median(s.here), c = median(s.child);
        if (!s.here.empty())
            hereMedians.push_back(h);
        if (!s.child.empty())
            childMedians.push_back(c);
        std::printf("%-52s %10.1f %10.1f %6.2f%s%s\n", qPrintable(s.name.left(52)), h, c, h > 0 ? c / h : 0.0,
                    s.error.isEmpty() ? "" : "  ", qPrintable(s.error));
    }
    const auto largest = [](const std::vector<double> &v) { return v.empty() ? 0.0 : *std::max_element(v.begin(), v.end()); };
    const double hm = median(hereMedians), cm = median(childMedians);
    std::printf("\n%zu metafiles, %d runs each way\n", samples.size(), runs);
    std::printf("median per metafile:  here %.1f ms, child %.1f ms, ratio %.2f\n", hm, cm, hm > 0 ? cm / hm : 0.0);
    std::printf("largest per metafile: here %.1f ms, child %.1f ms, ratio %.2f\n", largest(hereMedians),
                largest(childMedians), largest(hereMedians) > 0 ? largest(childMedians) / largest(hereMedians) : 0.0);
    // (the children's own peak is not told by getrusage: a child started by posix_spawn counts
    // this process's resident memory as its own up to its exec)
    std::printf("peak memory of this process: %.1f MiB\n", double(peakKb()) / 1024);
    std::fflush(stdout);
    // libemf2svg ends fontconfig after looking up a font, under the feet of this process's Qt
    // when it converted here: Qt is not taken down at the end.
    ::_exit(0);
}
