#pragma once
#include <QIcon>
#include <QList>
#include <QObject>
#include <QPixmap>

namespace platform::forms {

// A non-visual list of small pictures with transparency, shared by the buttons of a tool bar.
class TImageList : public QObject {
    Q_OBJECT
public:
    TImageList(const QString &name, const QStringList &pictures, QObject *parent);

    int count() const { return int(pixmaps_.size()); }
    QPixmap pixmap(int index) const { return pixmaps_.value(index); }

private:
    QList<QPixmap> pixmaps_;
};

} // namespace platform::forms
