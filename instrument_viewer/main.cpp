/*
 * Starts the viewer. It installs the toolkit's French texts when their translation file loads,
 * then creates and shows the window and runs the event loop until the window closes.
 */
#include "instrument_viewer/UnitBrumello.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTranslator toolkitTexts;
    // If the French qtbase file is not found, the toolkit keeps its built-in texts.
    if (toolkitTexts.load(QLocale(QLocale::French), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&toolkitTexts);

    TForm1 window; // its creation runs FormCreate
    window.show();
    return app.exec();
}
