/*
 * Keeps named drawing functions in a map and runs them. Each Registrar adds one drawer under its
 * name, and main walks the map in name order, calling each wanted drawer with the source folder
 * given first on the command line. savePng writes a drawer's picture, making its folder first, and
 * ends the program on failure.
 */
#include "Artwork.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace artwork {

static std::map<std::string, Drawer> &drawers()
{
    static std::map<std::string, Drawer> all;
    return all;
}

// A second registration under the same name replaces the first drawer.
Registrar::Registrar(const char *name, Drawer drawer) { drawers()[name] = std::move(drawer); }

void savePng(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
}

} // namespace artwork

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv); // fonts need the application object
    if (argc < 2) {
        std::fprintf(stderr, "usage: artwork <source folder> [drawing name ...]\n");
        return 2;
    }
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (auto &[name, draw] : artwork::drawers()) {
        bool wanted = argc == 2;
        for (int i = 2; i < argc; ++i)
            wanted = wanted || name == argv[i];
        if (wanted) {
            std::printf("drawing %s\n", name.c_str());
            draw(root);
        }
    }
    return 0;
}
