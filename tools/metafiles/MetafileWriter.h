#pragma once
// Windows metafiles and enhanced metafiles written by code, record by record, as the programs that
// teachers use write them: for the picture tests and the metafile benchmark.
#include <QByteArray>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QRgb>
#include <QString>

#include <algorithm>
#include <initializer_list>

namespace metafiles {

// Little-endian values.
void put16(QByteArray &b, int v);
void put32(QByteArray &b, qint64 v);
void set32(QByteArray &b, qsizetype at, quint32 v);

// A Windows metafile written record by record (parameters as 16-bit words, in file order).
struct WmfWriter {
    QByteArray records;
    int largest = 0;
    int objects = 0;
    void record(int function, std::initializer_list<int> words)
    {
        objects += (function & 0x00FF) == 0x00FA || (function & 0x00FF) == 0x00FB || (function & 0x00FF) == 0x00FC;
        put32(records, 3 + qint64(words.size()));
        put16(records, function);
        for (int w : words)
            put16(records, w);
        largest = std::max(largest, int(words.size()));
    }
    void rawRecord(int function, const QByteArray &parameters) // parameters padded to words
    {
        QByteArray p = parameters;
        if (p.size() % 2)
            p.append('\0');
        put32(records, 3 + p.size() / 2);
        put16(records, function);
        records.append(p);
        largest = std::max(largest, int(p.size() / 2));
    }
    // Solid brush of `rgb`, no outline, then a rectangle (left, top, right, bottom).
    void filledRectangle(QRgb rgb, int left, int top, int right, int bottom)
    {
        const qint64 colour = qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16;
        record(0x02FC, {0, int(colour & 0xFFFF), int(colour >> 16), 0}); // CREATEBRUSHINDIRECT
        record(0x012D, {0});                                              // SELECTOBJECT
        record(0x02FA, {5, 0, 0, 0, 0});                                  // CREATEPENINDIRECT, PS_NULL
        record(0x012D, {1});
        record(0x041B, {bottom, right, top, left}); // RECTANGLE
    }
    QByteArray plain() const
    {
        QByteArray b;
        put16(b, 1);
        put16(b, 9);
        put16(b, 0x0300);
        put32(b, 9 + records.size() / 2 + 3);
        put16(b, std::max(objects, 1));
        put32(b, largest);
        put16(b, 0);
        b.append(records);
        put32(b, 3); // end record
        put16(b, 0);
        return b;
    }
    QByteArray placeable(int left, int top, int right, int bottom, int inch) const
    {
        QByteArray b;
        put32(b, 0x9AC6CDD7);
        put16(b, 0);
        for (int v : {left, top, right, bottom, inch})
            put16(b, v);
        put32(b, 0);
        int checksum = 0;
        for (int i = 0; i < 20; i += 2)
            checksum ^= quint8(b[i]) | quint8(b[i + 1]) << 8;
        put16(b, checksum);
        return b + plain();
    }
};

// An enhanced metafile: header with bounds (device pixels) and frame (0.01 mm), records, end.
struct EmfWriter {
    QByteArray records;
    int count = 0;
    void record(int type, std::initializer_list<qint64> values)
    {
        QByteArray p;
        for (qint64 v : values)
            put32(p, v);
        rawRecord(type, p);
    }
    void rawRecord(int type, const QByteArray &parameters) // parameters padded to 32 bits
    {
        put32(records, type);
        put32(records, 8 + parameters.size());
        records.append(parameters);
        ++count;
    }
    void filledRectangle(QRgb rgb, int left, int top, int right, int bottom)
    {
        record(39, {1, 0, qRed(rgb) | qGreen(rgb) << 8 | qBlue(rgb) << 16, 0}); // CREATEBRUSHINDIRECT
        record(37, {1});                                                       // SELECTOBJECT
        record(37, {0x80000008});                                              // NULL_PEN
        record(43, {left, top, right, bottom});                                // RECTANGLE
    }
    // `description`: UTF-16 text right after the 88-byte header, as writers of that header put it.
    QByteArray build(QRect bounds, QRect frame, const QString &description = {}) const
    {
        QByteArray text(reinterpret_cast<const char *>(description.utf16()), description.size() * 2);
        text.append(QByteArray((4 - text.size() % 4) % 4, '\0'));
        QByteArray b;
        put32(b, 1);
        put32(b, 88 + text.size());
        for (int v : {bounds.left(), bounds.top(), bounds.right(), bounds.bottom()})
            put32(b, v);
        for (int v : {frame.left(), frame.top(), frame.right(), frame.bottom()})
            put32(b, v);
        put32(b, 0x464D4520);
        put32(b, 0x10000);
        put32(b, 0); // total size, below
        put32(b, count + 2);
        put16(b, 2);
        put16(b, 0);
        put32(b, description.size());
        put32(b, description.isEmpty() ? 0 : 88);
        put32(b, 0);
        for (int v : {1024, 768, 271, 203})
            put32(b, v);
        b.append(text);
        b.append(records);
        put32(b, 14);
        put32(b, 20);
        put32(b, 0);
        put32(b, 16);
        put32(b, 20);
        set32(b, 48, quint32(b.size()));
        return b;
    }
};


// A BITMAPINFOHEADER.
QByteArray bitmapHeader(int width, int height, int bitCount, int compression, int imageSize, int coloursUsed);
// A BITMAPINFOHEADER and the 24-bit rows of a photograph: smooth areas with the noise of a camera.
QByteArray photoDib(int width, int height);
// The bytes followed by zeros up to a multiple of 4.
QByteArray padded(QByteArray bytes);

// Large pictures as teachers bring them: clip art of 4000 filled shapes and 300 captions,
// 800 x 600 (WMF); a photograph (1024 x 768 unless told) inside a WMF and an EMF, pasted as office
// programs store it (one stretched device-independent bitmap); a technical drawing of
// `lines` polylines of 16 points (EMF); a spreadsheet's curve, one polyline of `points` points
// across 1000 x 800 (EMF and WMF).
QByteArray clipArtWmf();
QByteArray photoWmf(int width = 1024, int height = 768);
QByteArray photoEmf(int width = 1024, int height = 768);
QByteArray drawingEmf(int width = 1000, int height = 800, int lines = 10000);
QByteArray curveEmf(int points);
QByteArray curveWmf(int points);

} // namespace metafiles
