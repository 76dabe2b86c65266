#include "platform/forms/TApplication.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/Pictures.h"

#include <QApplication>
#include <QIcon>
#include <QLibraryInfo>
#include <QPixmap>

namespace platform::forms {

TApplication::TApplication(const QString &iconName)
{
    if (translator_.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&translator_);
    QApplication::setWindowIcon(QIcon(QPixmap::fromImage(readPicture(iconName))));
}

TApplication::~TApplication()
{
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it)
        delete it->data();
    QCoreApplication::removeTranslator(&translator_);
}

void TApplication::adopt(QWidget *form)
{
    // Only the main window's closing ends the loop: the others do not count as last windows.
    if (!forms_.isEmpty())
        form->setAttribute(Qt::WA_QuitOnClose, false);
    forms_.append(form);
}

int TApplication::Run()
{
    QWidget *main = MainForm();
    if (!main)
        return 0;
    // The task bar shows the main window's title: the program's title, as for its boxes.
    main->setWindowTitle(applicationTitle());
    main->show();
    return QCoreApplication::exec();
}

} // namespace platform::forms
