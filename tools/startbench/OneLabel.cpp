// The yardstick of the start-up benchmark: a Qt program that shows one label in a window of the
// quiz window's size.
#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Talvero"));
    label.resize(843, 524);
    label.show();
    return app.exec();
}
