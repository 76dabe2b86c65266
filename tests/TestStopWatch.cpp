/*
 * Tests TStopWatch against a clock that moves only when the test says so, and ExtractFileDrive on
 * drive-letter, network and local paths. Each semantics row is a script run on a fresh watch and
 * ManualClock, and its readings are compared in order with the expected list. The drive rows pair
 * a path with the drive prefix expected from it.
 */
#include "platform/forms/Paths.h"
#include "platform/forms/TStopWatch.h"

#include <QtTest>

using namespace platform::forms;

namespace {
// Time moves only when the test adds to now, so each elapsed reading comes out in exact whole
// seconds.
class ManualClock : public Clock {
public:
    qint64 now = 1'000'000;
    qint64 milliseconds() const override { return now; }
};
} // namespace

class TestStopWatch : public QObject {
    Q_OBJECT
private slots:
    // Steps: S start, T stop, R reset, a number: that many seconds pass, = the elapsed seconds.
    void semantics_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QList<qint64>>("elapsed");
        QTest::newRow("new watch is stopped at zero") << "5 =" << QList<qint64>{0};
        QTest::newRow("runs from its start") << "S 3 = 4 =" << QList<qint64>{3, 7};
        QTest::newRow("start while running changes nothing") << "S 3 S 2 =" << QList<qint64>{5};
        QTest::newRow("stop while stopped changes nothing") << "S 3 T 2 T 4 =" << QList<qint64>{3};
        QTest::newRow("stopped watch keeps its value") << "S 8 T 100 =" << QList<qint64>{8};
        QTest::newRow("later start goes on from it") << "S 8 T 100 S 2 =" << QList<qint64>{10};
        // Trace: started, 8 s pass, reset reads 0 but keeps running, so 3 more seconds read 3.
        QTest::newRow("reset while running counts on from zero") << "S 8 R = 3 =" << QList<qint64>{0, 3};
        QTest::newRow("reset while stopped stays stopped at zero") << "S 8 T R 5 = S 2 =" << QList<qint64>{0, 2};
        // The 8 s from before the stop and the 1 s after the restart are both dropped by the
        // reset, leaving only the 4 s after it.
        QTest::newRow("reset forgets what was accumulated") << "S 8 T S 1 R 4 =" << QList<qint64>{4};
    }
    void semantics()
    {
        QFETCH(QString, steps);
        QFETCH(QList<qint64>, elapsed);
        ManualClock clock;
        TStopWatch watch(QStringLiteral("StopWatch1"), nullptr, clock);
        QList<qint64> seen;
        // Steps are split on single spaces; any token other than S, T, R or = is read as a number
        // of seconds and added to the clock in milliseconds.
        for (const QString &step : steps.split(' ')) {
            if (step == "S")
                watch.Start();
            else if (step == "T")
                watch.Stop();
            else if (step == "R")
                watch.Reset();
            else if (step == "=")
                seen << watch.Elapsed() / 1000;
            else
                clock.now += step.toLongLong() * 1000;
        }
        QCOMPARE(seen, elapsed);
    }

    void drive_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("drive");
        QTest::newRow("drive letter") << "C:\\x" << "C:";
        QTest::newRow("program on another drive") << "D:\\Cours\\TALVERO.EXE" << "D:";
        QTest::newRow("drive alone") << "c:" << "c:";
        // For a network path the drive is the server and share, the first two names after the
        // leading double backslash.
        QTest::newRow("network path") << "\\\\serveur\\partage\\QCM\\Talvero.exe" << "\\\\serveur\\partage";
        QTest::newRow("network share alone") << "\\\\serveur\\partage" << "\\\\serveur\\partage";
        QTest::newRow("this system's paths have no drive") << "/usr/local/bin/talvero" << "";
        QTest::newRow("relative name") << "talvero" << "";
        QTest::newRow("empty") << "" << "";
    }
    void drive()
    {
        QFETCH(QString, path);
        QFETCH(QString, drive);
        QCOMPARE(ExtractFileDrive(path), drive);
    }
};

QTEST_MAIN(TestStopWatch)
#include "TestStopWatch.moc"
