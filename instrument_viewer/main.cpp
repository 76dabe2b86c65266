#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Until the viewer window exists, a plain window stands in for it.
    QLabel window(QStringLiteral("Brumello"));
    window.resize(582, 481);
    window.show();
    return app.exec();
}
