#pragma once
// What the loading tests share: a home folder of their own, a journal of what the user is shown
// (boxes, the open dialog, the notice), quizzes written from tables, and the windows.
#include "quiz_player/QuizState.h"
#include "quiz_player/Unit3.h"
#include "quiz_player/UnitTalvero.h"
#include "tools/quizwriter/QuizWriter.h"

#include "platform/forms/Clock.h"
#include "platform/forms/Dialogs.h"
#include "platform/forms/TOpenDialog.h"

#include <QDir>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>
#include <memory>
#include <optional>

namespace loading {

// HOME points at a fresh folder (or at `elsewhere`) for as long as this lives.
class HomeFolder {
public:
    explicit HomeFolder(const QString &elsewhere = {})
        : old_(qgetenv("HOME")), path_(elsewhere.isEmpty() ? dir_.path() : elsewhere)
    {
        qputenv("HOME", path_.toLocal8Bit());
    }
    ~HomeFolder() { qputenv("HOME", old_); }
    QString path() const { return path_; }
    QString root() const { return dir_.path(); } // a folder that exists, for fixtures
    QString quizFolder() const { return path_ + QStringLiteral("/QCM"); }

private:
    QByteArray old_;
    QTemporaryDir dir_;
    QString path_;
};

// The answer of a cancelled dialog.
inline const QString cancel;

// Every box, every use of the open dialog and every show or hide of the notice, in order.
// The dialog is answered from `answers` (a cancel once they run out) or by `answer` when set.
class Journal : public QObject {
public:
    QStringList entries;
    QStringList answers; // `cancel` stands for a cancelled dialog
    std::function<std::optional<QString>()> answer;
    QElapsedTimer clock;
    qint64 shownAt = -1, hiddenAt = -1;
    std::function<void(const QString &)> onBox; // called as each box comes

    // With `realDialog`, the open dialog is the toolkit's own and the test answers it itself.
    explicit Journal(bool realDialog = false)
    {
        clock.start();
        platform::forms::setBoxHook([this](platform::forms::BoxKind kind, const QString &, const QString &text) {
            entries << (kind == platform::forms::BoxKind::Error ? QStringLiteral("error: ") : QStringLiteral("message: "))
                           + text;
            if (onBox)
                onBox(text);
        });
        if (!realDialog)
            platform::forms::setOpenDialogHook([this](const platform::forms::TOpenDialog &) {
                entries << QStringLiteral("dialog");
                return nextAnswer();
            });
    }
    ~Journal() override
    {
        platform::forms::setBoxHook({});
        platform::forms::setOpenDialogHook({});
    }
    void watchNotice(QWidget *notice) { notice->installEventFilter(this); }

private:
    std::optional<QString> nextAnswer()
    {
        if (answer)
            return answer();
        const QString a = answers.isEmpty() ? QString() : answers.takeFirst();
        return a.isNull() ? std::nullopt : std::optional<QString>(a);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Show) {
            entries << QStringLiteral("notice shown");
            shownAt = clock.elapsed();
        } else if (e->type() == QEvent::Hide) {
            entries << QStringLiteral("notice hidden");
            hiddenAt = clock.elapsed();
        }
        return false;
    }
};

class ManualClock : public platform::forms::Clock {
public:
    qint64 now = 0;
    qint64 milliseconds() const override { return now; }
};

// `n` questions whose texts start with `prefix`, each with two propositions.
inline QList<quizwriter::Question> questions(int n, const QString &prefix = QStringLiteral("Question"))
{
    QList<quizwriter::Question> list;
    for (int k = 1; k <= n; ++k)
        list.append({QStringLiteral("%1 %2 ?").arg(prefix).arg(k), {QStringLiteral("Oui"), QStringLiteral("Non")},
                     QStringLiteral("1"), QStringLiteral("ET")});
    return list;
}

inline void writeQuiz(const QString &path, const QList<quizwriter::Question> &qs)
{
    quizwriter::ecrireFichier(path, quizwriter::fichierQCM(qs));
}

// The plain text of the question in slot `slot` of the store.
inline QString storedQuestion(const engine::QuizState &q, int slot)
{
    return engine::TexteAffiche(q.Enregistrements[slot].Question);
}

// A component of a window by its name; the test stops when the window has none of that kind.
template <class T = QWidget>
T *component(QWidget *window, const char *name)
{
    T *c = window->findChild<T *>(QLatin1String(name));
    if (!c)
        qFatal("%s has no component %s", qPrintable(window->objectName()), name);
    return c;
}

// The program's windows that loading uses, created in the program's order.
struct Windows {
    std::unique_ptr<TFormQCM> quiz = std::make_unique<TFormQCM>();
    std::unique_ptr<TForm3> notice = std::make_unique<TForm3>();
    ~Windows()
    {
        notice.reset();
        quiz.reset();
    }
};

// What a test of the file toolbar starts from: a home with its quiz folder, the windows with the
// quiz window shown, and the journal.
struct Desk {
    HomeFolder home;
    Windows windows;
    Journal journal;

    Desk()
    {
        QDir().mkdir(home.quizFolder());
        windows.quiz->show();
    }
    bool exposed() { return QTest::qWaitForWindowExposed(windows.quiz.get()); }
    TFormQCM &form() const { return *windows.quiz; }
    template <class T = QWidget> T *q(const char *name) const { return component<T>(windows.quiz.get(), name); }
    QString quizPath(const QString &relative) const { return home.quizFolder() + QLatin1Char('/') + relative; }

    // A user's click at a point of the quiz window: whatever lies on top there takes it.
    void clickWindowAt(QPoint at)
    {
        QWidget *target = form().childAt(at);
        QTest::mouseClick(target ? target : &form(), Qt::LeftButton, {}, target ? target->mapFrom(&form(), at) : at);
    }
    // Clicks a shown component near its left end; false when it is hidden or covered there.
    bool click(const char *name)
    {
        QWidget *w = q(name);
        const QPoint at = w->mapTo(&form(), QPoint(qMin(8, w->width() / 2), w->height() / 2));
        QWidget *top = form().childAt(at);
        if (!w->isVisible() || !(top == w || w->isAncestorOf(top)))
            return false;
        clickWindowAt(at);
        return true;
    }
};

} // namespace loading
