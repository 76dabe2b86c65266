#include "quiz_player/FormeFenetre.h"

#include <QWidget>

QRegion RegionDesPixels(const QImage &bitmap, QRgb cle)
{
    const bool direct = bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32
                        || bitmap.format() == QImage::Format_ARGB32_Premultiplied;
    const QImage image = direct ? bitmap : bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = cle & 0xFFFFFF;
    const int w = image.width();

    // Rows come top to bottom and runs left to right, never touching: the y-x banded order
    // that a region is made of, so the rectangles are handed over as they are.
    QList<QRect> runs;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        int x0 = -1; // -1: in a gap
        for (int x = 0; x < w; ++x) {
            if ((line[x] & 0xFFFFFF) == key) {
                if (x0 >= 0)
                    runs.append(QRect(x0, y, x - x0, 1));
                x0 = -1;
            } else if (x0 < 0) {
                x0 = x;
            }
        }
        if (x0 >= 0)
            runs.append(QRect(x0, y, w - x0, 1));
    }
    QRegion region;
    region.setRects(runs.constData(), int(runs.size()));
    return region;
}

void FormeFenetre(QWidget *fenetre, const QImage &bitmap, QRgb cle)
{
    fenetre->resize(bitmap.size());
    const QRegion region = RegionDesPixels(bitmap, cle);
    if (region.isEmpty())
        fenetre->clearMask();
    else
        fenetre->setMask(region);
}
