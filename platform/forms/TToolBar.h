#pragma once
#include <QWidget>

namespace platform::forms {

class TImageList;

// A tool bar: a plain coloured strip whose tool buttons (QToolButton children placed by the
// window definition) take their pictures from the bar's image list, each by its dynamic
// property "ImageIndex". Separators are plain children without an index.
class TToolBar : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString images READ images WRITE setImages)
    Q_PROPERTY(QString color READ color WRITE setColor)
public:
    explicit TToolBar(QWidget *parent = nullptr);

    // The name of the form's image list; the form resolves it when it is created.
    QString images() const { return images_; }
    void setImages(const QString &name) { images_ = name; }
    void setImageList(TImageList *list);

    QString color() const { return color_; }
    void setColor(const QString &name);

private:
    QString images_;
    QString color_;
};

} // namespace platform::forms
