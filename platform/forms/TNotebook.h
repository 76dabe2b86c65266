#pragma once
#include <QStackedWidget>

namespace platform::forms {

// Pages without tabs, switched only by the program, by index or by caption. A page's caption
// is its windowTitle in the window definition.
class TNotebook : public QStackedWidget {
    Q_OBJECT
public:
    explicit TNotebook(QWidget *parent = nullptr);

    int pageIndex() const { return currentIndex(); }
    void setPageIndex(int index);
    // The caption of the page shown; turning to a caption that no page has changes nothing.
    QString activePage() const;
    void setActivePage(const QString &caption);
    QStringList pageCaptions() const;
};

} // namespace platform::forms
