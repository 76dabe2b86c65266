#include "platform/forms/WindowDrag.h"

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

namespace platform::forms {

namespace {

// Follows the mouse until the button that began the drag is released, then goes away. It
// watches the whole application, since the moves go to whatever holds the mouse grab.
class FollowMouse : public QObject {
public:
    FollowMouse(QWidget *window, Qt::MouseButton button, const QPoint &pressGlobalPos)
        : QObject(window), window_(window), button_(button), press_(pressGlobalPos), start_(window->pos())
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
        } else if (event->type() == QEvent::MouseButtonRelease
                   && static_cast<QMouseEvent *>(event)->button() == button_) {
            qApp->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget *window_;
    Qt::MouseButton button_;
    QPoint press_;
    QPoint start_;
};

} // namespace

void beginWindowDrag(QWidget *window, Qt::MouseButton button, const QPoint &pressGlobalPos)
{
    window = window->window();
    // A second button pressed during a drag leaves that drag alone.
    if (window->findChild<QObject *>(FollowMouse::name(), Qt::FindDirectChildrenOnly))
        return;
    if (button == Qt::LeftButton)
        if (QWindow *w = window->windowHandle(); w && w->startSystemMove())
            return;
    new FollowMouse(window, button, pressGlobalPos);
}

} // namespace platform::forms
