#pragma once
#include <QDir>
#include <QString>
#include <functional>

// Each drawing file registers the pictures it writes; main() runs them all.
namespace artwork {

using Drawer = std::function<void(const QDir &sourceRoot)>;

struct Registrar {
    Registrar(const char *name, Drawer drawer);
};

// Writes a PNG and stops the tool with a message when it cannot.
void savePng(const QImage &image, const QString &path);

} // namespace artwork
