#pragma once
// Small drawing helpers shared by the drawings of the artwork tool.
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRectF>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace artwork {

inline const QColor kMagenta(255, 0, 255);

inline QImage canvas(int w, int h, const QColor &fill = Qt::transparent)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

// A 24-bit picture for the shaped backgrounds: no alpha channel in the file.
inline QImage opaque(const QImage &img) { return img.convertToFormat(QImage::Format_RGB32); }

inline QFont font(const QString &family, qreal pixelSize, bool bold = false, bool italic = false)
{
    QFont f(family);
    f.setPixelSize(int(std::lround(pixelSize)));
    f.setBold(bold);
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferFullHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

inline QColor mix(const QColor &a, const QColor &b, qreal t)
{
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t),
                            float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

// Text as a path, placed with its box's top-left corner at `topLeft` (as a label lays it out).
inline QPainterPath textPath(const QString &text, const QFont &f, QPointF topLeft)
{
    QPainterPath p;
    p.addText(topLeft + QPointF(0, QFontMetricsF(f).ascent()), f, text);
    return p;
}

// Text path centred in a rectangle.
inline QPainterPath centredText(const QString &text, const QFont &f, const QRectF &r)
{
    const QFontMetricsF fm(f);
    const QRectF ink = fm.tightBoundingRect(text);
    QPainterPath p;
    p.addText(QPointF(r.center().x() - ink.center().x(), r.center().y() - ink.center().y()), f, text);
    return p;
}

// Box blur of the alpha-carrying image, a few passes give a soft shadow.
inline QImage blurred(const QImage &src, int radius, int passes = 3)
{
    QImage img = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = img.width(), h = img.height();
    for (int pass = 0; pass < passes; ++pass) {
        for (int dir = 0; dir < 2; ++dir) {
            const int lines = dir == 0 ? h : w, len = dir == 0 ? w : h;
            std::vector<QRgb> line(static_cast<size_t>(len));
            for (int l = 0; l < lines; ++l) {
                for (int i = 0; i < len; ++i)
                    line[size_t(i)] = dir == 0 ? reinterpret_cast<const QRgb *>(img.constScanLine(l))[i]
                                              : reinterpret_cast<const QRgb *>(img.constScanLine(i))[l];
                for (int i = 0; i < len; ++i) {
                    int a = 0, r = 0, g = 0, b = 0, n = 0;
                    for (int k = std::max(0, i - radius); k <= std::min(len - 1, i + radius); ++k) {
                        const QRgb c = line[size_t(k)];
                        a += qAlpha(c), r += qRed(c), g += qGreen(c), b += qBlue(c), ++n;
                    }
                    n = 2 * radius + 1; // edges fade out instead of clamping
                    const QRgb out = qRgba(r / n, g / n, b / n, a / n);
                    if (dir == 0)
                        reinterpret_cast<QRgb *>(img.scanLine(l))[i] = out;
                    else
                        reinterpret_cast<QRgb *>(img.scanLine(i))[l] = out;
                }
            }
        }
    }
    return img;
}

// A soft shadow of a shape, drawn through the painter at an offset.
inline void softShadow(QPainter &p, const QPainterPath &shape, QPointF offset, const QColor &colour,
                       int radius)
{
    const QRectF box = shape.boundingRect().adjusted(-3 * radius, -3 * radius, 3 * radius, 3 * radius);
    QImage layer = canvas(int(std::ceil(box.width())) + 1, int(std::ceil(box.height())) + 1);
    {
        QPainter lp(&layer);
        lp.setRenderHint(QPainter::Antialiasing);
        lp.translate(-box.topLeft());
        lp.fillPath(shape, colour);
    }
    p.drawImage(box.topLeft() + offset, blurred(layer, radius));
}

// Keeps the picture inside `outline` and sets everything else to exact magenta. The outline is
// rasterised without anti-aliasing, so the border has no blended fringe towards the key colour.
inline void keyOutside(QImage &img, const QPainterPath &outline)
{
    QImage mask(img.size(), QImage::Format_ARGB32_Premultiplied);
    mask.fill(Qt::transparent);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing, false);
        mp.fillPath(outline, Qt::black);
    }
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        const auto *m = reinterpret_cast<const QRgb *>(mask.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            line[x] = qAlpha(m[x]) ? (line[x] | 0xff000000u) : kMagenta.rgb();
    }
}

} // namespace artwork
