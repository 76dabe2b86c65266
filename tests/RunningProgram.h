#pragma once
// A built program started as a process and watched from outside, through the X server, as a
// user sees it: which of its windows are shown, where, and how it ends when they are closed.
#include "XServer.h"

#include <QProcess>
#include <QtTest>

class RunningProgram {
public:
    explicit RunningProgram(const QString &path, const QString &workingFolder = {})
    {
        process_.setWorkingDirectory(workingFolder);
        process_.start(path, {});
    }
    ~RunningProgram()
    {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished(10000);
        }
    }
    QProcess &process() { return process_; }

    // The windows it shows now, each described by its title and where its inside lies.
    QList<xcb_window_t> shown() const { return xserver::shownWindowsOf(process_.processId()); }
    QString describe() const
    {
        QStringList out;
        for (xcb_window_t w : shown()) {
            const QRect g = xserver::geometryOnScreen(w);
            out << QStringLiteral("\"%1\" %2x%3 at %4,%5").arg(xserver::title(w)).arg(g.width()).arg(g.height()).arg(g.x()).arg(g.y());
        }
        return out.isEmpty() ? QStringLiteral("no window") : out.join(QStringLiteral("; "));
    }

private:
    QProcess process_;
};

// The program shows exactly one window titled `expectedTitle`; gives it, or none after a failure.
#define WAIT_FOR_ONLY_WINDOW(program, expectedTitle, window)                                                              \
    do {                                                                                                          \
        QList<xcb_window_t> shown_;                                                                               \
        QTRY_VERIFY2_WITH_TIMEOUT((shown_ = (program).shown()).size() == 1 && xserver::title(shown_[0]) == (expectedTitle), \
                                  qPrintable((program).describe()), 60000);                                       \
        (window) = shown_[0];                                                                                     \
    } while (false)

// Closing the window as a user does ends the program with status 0.
#define CLOSE_AND_EXPECT_SUCCESS(program, window)                                                                 \
    do {                                                                                                          \
        xserver::closeWindow(window);                                                                             \
        QVERIFY((program).process().waitForFinished(30000));                                                      \
        QCOMPARE((program).process().exitStatus(), QProcess::NormalExit);                                         \
        QVERIFY2((program).process().exitCode() == 0, (program).process().readAllStandardError().constData());    \
    } while (false)
