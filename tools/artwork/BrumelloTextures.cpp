// The two textures of the instrument viewer: the horizon ball and the instrument face.
#include "Artwork.h"

#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

void saveJpeg(const QImage &image, const QString &path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter writer(path, "jpeg");
    writer.setQuality(92);
    if (!writer.write(image)) {
        std::fprintf(stderr, "artwork: cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
}

constexpr double Pi = 3.14159265358979323846;

// The ball's picture wraps once around the sphere: longitude 0 (its middle column) faces the
// viewer, positive longitudes to the viewer's right; latitude +90 at the top row.
struct BallMap {
    int width = 1024, height = 512;
    QPointF at(double longitude, double latitude) const
    {
        return {width / 2.0 + longitude * width / 360.0, height / 2.0 - latitude * height / 180.0};
    }
    double pixelsPerDegree() const { return width / 360.0; }
};

void drawPitchLadder(QPainter &p, const BallMap &map, double centreLongitude)
{
    const QColor white(250, 250, 250);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(15);
    p.setFont(font);
    // Every 10 degrees up to 60, with short marks between them up to 25.
    for (int latitude = -60; latitude <= 60; latitude += 5) {
        const bool major = latitude % 10 == 0;
        if (latitude == 0 || (!major && std::abs(latitude) > 25))
            continue;
        // Mark widths are arcs on the ball; the map stretches them by 1 / cos(latitude).
        const double stretch = 1.0 / std::cos(latitude * Pi / 180.0);
        const double halfArc = (major ? 11.0 : 5.0) * stretch;
        const QPointF left = map.at(centreLongitude - halfArc, latitude);
        const QPointF right = map.at(centreLongitude + halfArc, latitude);
        p.setPen(QPen(white, major ? 3.0 : 2.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(left, right);
        if (!major)
            continue;
        const QString label = QString::number(std::abs(latitude));
        for (int side : {-1, 1}) {
            const QPointF at = map.at(centreLongitude + side * (halfArc + 6.5 * stretch), latitude);
            p.save();
            p.translate(at);
            p.scale(stretch, 1);
            p.setPen(white);
            p.drawText(QRectF(-20, -10, 40, 20), Qt::AlignCenter, label);
            p.restore();
        }
    }
}

QImage drawHorizonBall()
{
    const BallMap map;
    QImage image(map.width, map.height, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, map.height / 2.0);
    sky.setColorAt(0, QColor(18, 66, 150));
    sky.setColorAt(1, QColor(92, 160, 232));
    p.fillRect(QRectF(0, 0, map.width, map.height / 2.0), sky);
    QLinearGradient ground(0, map.height / 2.0, 0, map.height);
    ground.setColorAt(0, QColor(150, 96, 44));
    ground.setColorAt(1, QColor(70, 42, 18));
    p.fillRect(QRectF(0, map.height / 2.0, map.width, map.height / 2.0), ground);

    // Ladders all round, so a turned ball still shows its pitch; the one at 180 falls on the
    // seam and is drawn on both edges.
    for (double longitude : {-180.0, -90.0, 0.0, 90.0, 180.0})
        drawPitchLadder(p, map, longitude);

    p.setPen(QPen(QColor(255, 255, 255), 4.0));
    p.drawLine(QPointF(0, map.height / 2.0), QPointF(map.width, map.height / 2.0));
    return image;
}

QImage drawInstrumentFace()
{
    // 512 pixels across the 2.5-unit face: the ball's cap, radius 0.714, covers the middle
    // 146 pixels around the centre, so the bank scale and bezel lie just outside it.
    const int size = 512;
    const QPointF c(size / 2.0, size / 2.0);
    QImage image(size, size, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QLinearGradient caseShade(0, 0, size, size);
    caseShade.setColorAt(0, QColor(78, 82, 88));
    caseShade.setColorAt(1, QColor(44, 46, 50));
    p.fillRect(image.rect(), caseShade);
    p.setPen(QPen(QColor(28, 29, 31), 6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3, 3, size - 6, size - 6));

    // Four mounting screws.
    for (QPointF at : {QPointF(40, 40), QPointF(size - 40, 40), QPointF(40, size - 40),
                       QPointF(size - 40, size - 40)}) {
        QRadialGradient head(at - QPointF(4, 4), 18);
        head.setColorAt(0, QColor(200, 202, 206));
        head.setColorAt(1, QColor(96, 98, 102));
        p.setPen(QPen(QColor(20, 20, 20), 2));
        p.setBrush(head);
        p.drawEllipse(at, 14, 14);
        p.setPen(QPen(QColor(35, 35, 35), 3));
        p.drawLine(at + QPointF(-9, 9), at + QPointF(9, -9));
    }

    // Bezel: a black ring with a bright outer rim.
    p.setPen(QPen(QColor(150, 152, 156), 4));
    p.setBrush(QColor(14, 14, 16));
    p.drawEllipse(c, 236, 236);

    // Glass behind the ball, with the fixed aircraft symbol.
    QRadialGradient glass(c, 150);
    glass.setColorAt(0, QColor(34, 44, 60));
    glass.setColorAt(1, QColor(12, 16, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(glass);
    p.drawEllipse(c, 150, 150);
    const QColor amber(255, 150, 20);
    p.setPen(QPen(amber, 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-110, 0), c + QPointF(-40, 0));
    p.drawLine(c + QPointF(40, 0), c + QPointF(110, 0));
    p.drawLine(c + QPointF(-40, 0), c + QPointF(-25, 14));
    p.drawLine(c + QPointF(40, 0), c + QPointF(25, 14));
    p.setBrush(amber);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 7, 7);

    // Silver rim right where the ball's cap meets the face.
    p.setPen(QPen(QColor(176, 180, 186), 8));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 154, 154);

    // Bank scale on the upper half: long marks at 30, 60 and 90 degrees, short ones at 10 and
    // 20, open triangles at 45, and the amber index at zero.
    auto polar = [&](double bankDegrees, double radius) {
        const double a = bankDegrees * Pi / 180.0;
        return c + QPointF(radius * std::sin(a), -radius * std::cos(a));
    };
    p.setPen(QPen(QColor(245, 245, 245), 5, Qt::SolidLine, Qt::FlatCap));
    for (int bank : {10, 20, 30, 60, 90}) {
        const bool isLong = bank % 30 == 0;
        for (int side : {-1, 1})
            p.drawLine(polar(side * bank, isLong ? 172 : 186), polar(side * bank, 214));
    }
    p.setPen(QPen(QColor(245, 245, 245), 3));
    p.setBrush(Qt::NoBrush);
    for (int side : {-1, 1}) {
        QPolygonF mark;
        mark << polar(side * 45, 190) << polar(side * 45 - 3.5, 214) << polar(side * 45 + 3.5, 214);
        p.drawPolygon(mark);
    }
    QPolygonF index;
    index << polar(0, 170) << polar(-5, 216) << polar(5, 216);
    p.setPen(Qt::NoPen);
    p.setBrush(amber);
    p.drawPolygon(index);
    // The sky pointer below the cap, opposite the index.
    QPolygonF pointer;
    pointer << polar(180, 166) << polar(176, 200) << polar(184, 200);
    p.setBrush(QColor(245, 245, 245));
    p.drawPolygon(pointer);
    return image;
}

const artwork::Registrar horizonBall("brumello-horizon-ball", [](const QDir &root) {
    saveJpeg(drawHorizonBall(), root.filePath(QStringLiteral("resources/brumello/FondHorizon1.jpg")));
});

const artwork::Registrar instrumentFace("brumello-instrument-face", [](const QDir &root) {
    saveJpeg(drawInstrumentFace(), root.filePath(QStringLiteral("resources/brumello/Image1.JPG")));
});

} // namespace
