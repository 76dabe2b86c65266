#include "platform/forms/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform::forms {

namespace {

// Follows the mouse until a button is released, then goes away. It watches the whole
// application, since the moves go to whatever holds the mouse grab.
class FollowMouse : public QObject {
public:
    FollowMouse(QWidget *window, const QPoint &pressGlobalPos)
        : QObject(window), window_(window), press_(pressGlobalPos), start_(window->pos())
    {
        setObjectName(name());
        qApp->installEventFilter(this);
    }

    static QString name() { return QStringLiteral("platform_forms_FollowMouse"); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {

        if (event->type() == QEvent::MouseMove) {
            const auto *e = static_cast<QMouseEvent *>(event);
            window_->move(start_ + e->globalPosition().toPoint() - press_);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            deleteLater();
            qApp->removeEventFilter(this);
        }
        return false;
    }

private:
    QWidget *window_;
    QPoint press_;
    QPoint start_;
};

} // namespace

void beginWindowDrag(QWidget *window, const QPoint &pressGlobalPos)
{
    window = window->window();
    if (QWindow *w = window->windowHandle(); w && w->startSystemMove())
        return;
    if (!window->findChild<QObject *>(FollowMouse::name(), Qt::FindDirectChildrenOnly))
        new FollowMouse(window, pressGlobalPos);
}

} // namespace platform::forms
