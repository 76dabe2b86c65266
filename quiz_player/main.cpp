#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // Until the quiz window exists, a plain window stands in for it.
    QLabel window(QStringLiteral("Talvero"));
    window.resize(843, 524);
    window.show();
    return app.exec();
}
