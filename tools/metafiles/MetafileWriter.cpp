/*
 * Builds WMF and EMF pictures byte by byte in memory. Each generator packs a record's parameters
 * with put16 and put32, hands them to a WmfWriter or EmfWriter from the header, and ends with
 * placeable() or build(), which put the file header before the collected records and add the end
 * record. Every random choice comes from a QRandomGenerator with a fixed seed, so each call
 * returns the same bytes.
 */
#include "MetafileWriter.h"

#include <QRandomGenerator>

#include <cmath>

namespace metafiles {

// Low byte first, and only the low 16 bits are kept: 0x1234 appends 34 12, and -200 appends 38 FF.
void put16(QByteArray &b, int v)
{
    b.append(char(v & 0xFF));
    b.append(char((v >> 8) & 0xFF));
}
// Two 16-bit halves, low half first, and any bits above 32 are dropped: 0x00CC0020 appends 20 00
// CC 00.
void put32(QByteArray &b, qint64 v)
{
    put16(b, int(v & 0xFFFF));
    put16(b, int((v >> 16) & 0xFFFF));
}
// Overwrites four bytes that already exist, so `at + 4` must not pass the end; EmfWriter::build
// patches the total size at offset 48 this way.
void set32(QByteArray &b, qsizetype at, quint32 v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char((v >> (8 * i)) & 0xFF);
}

namespace {

// A spreadsheet's curve: `count` points of three periods of a measured wave, a little noisy,
// across a 1000 x 800 picture.
QList<QPoint> curve(int count)
{
    QList<QPoint> points;
    // x runs evenly from 0 to 999, which needs a count of at least 2. 18.85 radians is about three
    // full turns of the sine, and the last term adds between -3 and 3. For count 5000, i = 0 gives
    // (0, 397) and i = 4999 gives x = 999.
    for (int i = 0; i < count; ++i)
        points.append(QPoint(i * 999 / (count - 1), 400 + int(300 * std::sin(i * 18.85 / count)) + (i * 7919 % 7) - 3));
    return points;
}

} // namespace

QByteArray photoDib(int width, int height)
{
    QByteArray b;
    put32(b, 40);
    put32(b, width);
    put32(b, height);
    put16(b, 1);
    put16(b, 24);
    for (int v : {0, 0, 2835, 2835, 0, 0})
        put32(b, v);
    // A landscape: a sky that lightens towards the horizon, a sun, rolling hills shaded by their
    // slope, and the sensor's noise of a few levels on every pixel, as a camera gives it.
    const int stride = (width * 3 + 3) & ~3;
    // The buffer starts zeroed, so the padding at the end of each row stays 0.
    QByteArray pixels(qsizetype(stride) * height, '\0');
    // The horizon height and the hill shade depend only on the column, so they are worked out once
    // per column and not once per pixel.
    QList<double> horizon(width), shade(width);
    for (int x = 0; x < width; ++x) {
        const double u = double(x) / width;
        horizon[x] = 0.55 + 0.08 * std::sin(u * 7) + 0.03 * std::sin(u * 23 + 1);
        shade[x] = 0.5 + 0.5 * std::cos(u * 7); // the hills' slope
    }
    QRandomGenerator random(7);
    const auto level = [](double v) { return char(std::clamp(int(v), 0, 255)); };
    for (int y = 0; y < height; ++y) {
        const double v = 1.0 - double(y) / height; // rows are stored bottom-up
        char *row = pixels.data() + qsizetype(y) * stride;
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            // One random word per pixel: bits 0-2, 3-5 and 6-8 give each channel its own offset of
            // -3 to +4.
            const quint32 noise = random.generate();
            double r, g, bl;
            // v is 0 on the top row and close to 1 on the bottom one, so the sky covers the values
            // of v below the column's horizon, which lies between about 0.44 and 0.66.
            if (v < horizon[x]) {
                // The distance in pixels from the point 70% across and 25% down, divided by 6% of
                // the height. A value below 1 is inside the sun's disc, which brightens red and
                // green.
                const double sun = std::hypot((u - 0.7) * width, (v - 0.25) * height) / (0.06 * height);
                r = 110 + 120 * v + (sun < 1 ? 100 : 0);
                g = 160 + 80 * v + (sun < 1 ? 70 : 0);
                bl = 235 - 40 * v;
            } else {
                // depth goes from 0 at the horizon to 1 on the bottom row; the 1e-9 keeps the
                // divisor above zero.
                const double depth = (v - horizon[x]) / (1 - horizon[x] + 1e-9);
                r = 60 + 50 * shade[x] + 30 * depth;
                g = 110 + 70 * shade[x] - 40 * depth;
                bl = 40 + 20 * depth;
            }
            // A 24-bit DIB stores each pixel as blue, green, red.
            char *p = row + x * 3;
            p[0] = level(bl + int(noise & 7) - 3);
            p[1] = level(g + int((noise >> 3) & 7) - 3);
            p[2] = level(r + int((noise >> 6) & 7) - 3);
        }
    }
    return b + pixels;
}

QByteArray bitmapHeader(int width, int height, int bitCount, int compression, int imageSize, int coloursUsed)
{
    QByteArray b;
    put32(b, 40);
    put32(b, width);
    put32(b, height);
    put16(b, 1);
    put16(b, bitCount);
    for (int v : {compression, imageSize, 0, 0, coloursUsed, 0})
        put32(b, v);
    return b;
}

QByteArray padded(QByteArray bytes)
{
    // Adds (4 - size % 4) % 4 zeros: a size of 5 gets 3, and a size of 8 gets none.
    return bytes.append(QByteArray((4 - bytes.size() % 4) % 4, '\0'));
}

QByteArray curveEmf(int points)
{
    QByteArray p;
    for (int v : {0, 0, 999, 799, points})
        put32(p, v);
    for (QPoint point : curve(points)) {
        put16(p, point.x());
        put16(p, point.y());
    }
    EmfWriter e;
    e.record(38, {1, 0, 2, 0, 0x0000FF}); // CREATEPEN: solid, 2 wide, red
    e.record(37, {1});
    e.rawRecord(87, p); // POLYLINE16
    // The frame is in 0.01 mm at 96 pixels an inch: 1000 × 2540 / 96 = 26458 after truncation.
    return e.build(QRect(0, 0, 1000, 800), QRect(0, 0, 26458, 21167));
}

QByteArray curveWmf(int points)
{
    WmfWriter w;
    w.record(0x02FA, {0, 2, 0, 0x00FF, 0}); // CREATEPENINDIRECT: solid, 2 wide, red
    w.record(0x012D, {0});
    QByteArray p;
    put16(p, points);
    for (QPoint point : curve(points)) {
        put16(p, point.x());
        put16(p, point.y());
    }
    w.rawRecord(0x0325, p); // POLYLINE
    return w.placeable(0, 0, 1000, 800, 96);
}

QByteArray clipArtWmf()
{
    QRandomGenerator random(1);
    WmfWriter w;
    w.record(0x0103, {8});
    w.record(0x020C, {6000, 8000});
    w.record(0x02FB, {-200, 0, 0, 0, 400, 0, 0, 0, 0, 0x5241, 0x4149, 0x004C}); // Arial
    w.record(0x012D, {0});
    // Each pass creates a brush and a pen, selects them as objects 1 and 2, and deletes both, so
    // the next pass reuses the same two slots. WmfWriter still counts every creation, so the
    // header's object count is 1 + 2 × 4000 = 8001.
    for (int i = 0; i < 4000; ++i) {
        const int colour = int(random.bounded(0xFFFFFF));
        w.record(0x02FC, {0, colour & 0xFFFF, colour >> 16, 0});
        w.record(0x012D, {1});
        w.record(0x02FA, {0, 10, 0, 0, 0});
        w.record(0x012D, {2});
        QByteArray points;
        put16(points, 24);
        const int x = int(random.bounded(8000)), y = int(random.bounded(6000)), r = 50 + int(random.bounded(600));
        for (int k = 0; k < 24; ++k) {
            put16(points, x + int(r * std::cos(k * M_PI / 12)));
            put16(points, y + int(r * std::sin(k * M_PI / 12)));
        }
        w.rawRecord(0x0324, points); // POLYGON
        w.record(0x01F0, {1});       // DELETEOBJECT
        w.record(0x01F0, {2});
    }
    for (int i = 0; i < 300; ++i) {
        const QByteArray text = "L\xE9gende " + QByteArray::number(i); // Windows-1252, as in the file
        QByteArray p;
        put16(p, int(text.size()));
        p.append(text);
        // Odd-length text is padded to a whole word before the coordinates: "Légende 0" has 9
        // bytes and gets one zero.
        if (p.size() % 2)
            p.append('\0');
        // The first coordinate is drawn below 6000 (the picture's height) and the second below
        // 8000 (its width).
        put16(p, int(random.bounded(6000)));
        put16(p, int(random.bounded(8000)));
        w.rawRecord(0x0521, p); // TEXTOUT
    }
    // 8000 units at 960 per inch make 8.33 inches, which is 800 pixels at 96 dpi.
    return w.placeable(0, 0, 8000, 6000, 960);
}

QByteArray photoWmf(int width, int height)
{
    WmfWriter w;
    QByteArray p;
    put32(p, 0x00CC0020); // SRCCOPY
    for (int v : {0, height, width, 0, 0, height, width, 0, 0})
        put16(p, v);
    w.rawRecord(0x0F43, p + photoDib(width, height)); // STRETCHDIB
    return w.placeable(0, 0, width, height, 96);
}

QByteArray photoEmf(int width, int height)
{
    const QByteArray dib = photoDib(width, height);
    QByteArray p;
    // Eighteen 32-bit values come before the DIB. With the 8-byte record head they fill 80 bytes,
    // so the bitmap header starts at 80 and, being 40 bytes long, puts the pixels at 120. The list
    // is qint64 because dib.size() is a qsizetype.
    for (qint64 v : std::initializer_list<qint64>{0, 0, width - 1, height - 1, 0, 0, 0, 0, width, height, 80, 40, 120, dib.size() - 40, 0, 0x00CC0020, width, height})
        put32(p, v);
    EmfWriter e;
    e.rawRecord(81, p + dib); // STRETCHDIBITS
    // The frame width is 1024 × 2540 / 96 = 27093 hundredths of a millimetre for the default size.
    return e.build(QRect(0, 0, width, height), QRect(0, 0, width * 2540 / 96, height * 2540 / 96));
}

QByteArray drawingEmf(int width, int height, int lines)
{
    QRandomGenerator random(2);
    EmfWriter e;
    for (int i = 0; i < lines; ++i) {
        QByteArray p;
        for (int v : {0, 0, width, height, 16})
            put32(p, v);
        int x = int(random.bounded(width)), y = int(random.bounded(height));
        for (int k = 0; k < 16; ++k) {
            put16(p, x);
            put16(p, y);
            // A random walk with steps of -20 to 20 in each direction, clamped so that every point
            // stays inside the picture.
            x = std::clamp(x + int(random.bounded(41)) - 20, 0, width - 1);
            y = std::clamp(y + int(random.bounded(41)) - 20, 0, height - 1);
        }
        e.rawRecord(87, p); // POLYLINE16
    }
    return e.build(QRect(0, 0, width, height), QRect(0, 0, width * 2540 / 96, height * 2540 / 96));
}

} // namespace metafiles
