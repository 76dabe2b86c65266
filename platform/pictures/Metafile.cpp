#include "platform/pictures/Metafile.h"
#include "platform/pictures/ChildProcess.h"
#include "platform/pictures/PictureError.h"

#include <QPainter>
#include <QString>
#include <QStringDecoder>
#include <QSvgRenderer>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <sys/mman.h>

#include <emf2svg.h>
#include <libwmf/api.h>
#include <libwmf/svg.h>

namespace platform::pictures {

namespace {

// Little-endian readers; the caller has checked the bounds.
quint16 u16(const QByteArray &d, qsizetype at)
{
    return quint16(quint8(d[at]) | quint8(d[at + 1]) << 8);
}
qint16 s16(const QByteArray &d, qsizetype at) { return qint16(u16(d, at)); }
quint32 u32(const QByteArray &d, qsizetype at) { return quint32(u16(d, at)) | quint32(u16(d, at + 2)) << 16; }
qint32 s32(const QByteArray &d, qsizetype at) { return qint32(u32(d, at)); }

[[noreturn]] void fail(const char *what) { throw PictureError(what); }

constexpr quint32 PlaceableKey = 0x9AC6CDD7;
constexpr qsizetype PlaceableSize = 22;
constexpr qsizetype WmfHeaderSize = 18;

// ---- Windows metafile -------------------------------------------------------------------------

// How libwmf maps logical to device units when drawing starts, tracked through the mapping
// records; used to find where the placeable header's frame lies in libwmf's device space, since
// its SVG device otherwise stretches the drawn parts alone over the whole picture.
struct WmfMapping {
    int mode = 0; // 0: libwmf's own mode for placeable files (72 / units per inch)
    double windowOrgX = 0, windowOrgY = 0, windowExtX = 1024, windowExtY = 1024;
    double viewportOrgX = 0, viewportOrgY = 0, viewportExtX = 1024, viewportExtY = 1024;
    int inch = 1;

    double scale(double windowExt, double viewportExt) const
    {
        double fixed;
        switch (mode) {
        case 1: fixed = 1; break;                   // MM_TEXT
        case 2: fixed = 0.1 / 25.4 * 72; break;     // MM_LOMETRIC
        case 3: fixed = 0.01 / 25.4 * 72; break;    // MM_HIMETRIC
        case 4: fixed = 0.72; break;                // MM_LOENGLISH
        case 5: fixed = 0.072; break;               // MM_HIENGLISH
        case 6: fixed = 0.05; break;                // MM_TWIPS
        case 7:
        case 8: return windowExt != 0 ? viewportExt / windowExt : 1; // MM_ISOTROPIC, MM_ANISOTROPIC
        default: fixed = 72.0 / inch; break;
        }
        return windowExt < 0 ? -fixed : fixed;
    }
    double x(double logical) const
    {
        return (logical - windowOrgX - viewportOrgX) * scale(windowExtX, viewportExtX);
    }
    double y(double logical) const
    {
        return (logical - windowOrgY - viewportOrgY) * scale(windowExtY, viewportExtY);
    }
};

bool drawsSomething(quint16 function)
{
    switch (function) {
    case 0x0213: case 0x0325: case 0x0324: case 0x0538: case 0x041B: case 0x061C: case 0x0418:
    case 0x0817: case 0x081A: case 0x0830: case 0x0521: case 0x0A32: case 0x0922: case 0x0940:
    case 0x0B23: case 0x0B41: case 0x0F43: case 0x0D33: case 0x061D: case 0x041F: case 0x0419:
    case 0x0548: case 0x0228: case 0x0429: case 0x012B: case 0x012A:
        return true;
    default:
        return false;
    }
}

struct WmfLayout {
    bool placeable = false;
    qsizetype length = 0; // up to and including the end record
    // placeable only: the natural size in pixels and the frame in libwmf's device units
    double width = 0, height = 0;
    double frameLeft = 0, frameTop = 0, frameRight = 0, frameBottom = 0;
};

// Checks the whole record chain before libwmf sees it, so that a damaged file is refused with a
// clear reason and libwmf never reads past the data or sizes buffers from false header fields.
WmfLayout inspectWmf(const QByteArray &d)
{
    WmfLayout layout;
    qsizetype at = 0;
    WmfMapping mapping;
    qint16 left = 0, top = 0, right = 0, bottom = 0;
    if (d.size() >= 4 && u32(d, 0) == PlaceableKey) {
        if (d.size() < PlaceableSize + WmfHeaderSize)
            fail("truncated WMF header");
        layout.placeable = true;
        left = s16(d, 6);
        top = s16(d, 8);
        right = s16(d, 10);
        bottom = s16(d, 12);
        mapping.inch = u16(d, 14);
        if (mapping.inch == 0)
            fail("WMF header gives no units per inch");
        if (left == right || top == bottom)
            fail("WMF picture has no size");
        at = PlaceableSize;
    }
    if (d.size() < at + WmfHeaderSize)
        fail("truncated WMF header");
    const quint16 type = u16(d, at);
    const quint16 headerWords = u16(d, at + 2);
    const quint16 version = u16(d, at + 4);
    if ((type != 1 && type != 2) || headerWords != 9 || (version != 0x0100 && version != 0x0300))
        fail("not a WMF file");
    const quint64 maxRecordWords = u32(d, at + 12);
    at += WmfHeaderSize;

    bool drawing = false;
    for (;;) {
        if (d.size() - at < 6)
            fail("truncated WMF data (no end record)");
        const quint64 words = u32(d, at);
        const quint16 function = u16(d, at + 4);
        if (words < 3 || words * 2 > quint64(d.size() - at))
            fail("damaged WMF record");
        if (words - 3 > maxRecordWords)
            fail("damaged WMF record (larger than the header allows)");
        if (function == 0 && words == 3) {
            layout.length = at + 6;
            break;
        }
        if (!drawing) {
            drawing = drawsSomething(function);
            const qsizetype p = at + 6;
            const bool two = words >= 5;
            switch (function) {
            case 0x0103: if (words >= 4) mapping.mode = u16(d, p); break;
            case 0x020B: if (two) { mapping.windowOrgY = s16(d, p); mapping.windowOrgX = s16(d, p + 2); } break;
            case 0x020C: if (two) { mapping.windowExtY = s16(d, p); mapping.windowExtX = s16(d, p + 2); } break;
            case 0x020D: if (two) { mapping.viewportOrgY = s16(d, p); mapping.viewportOrgX = s16(d, p + 2); } break;
            case 0x020E: if (two) { mapping.viewportExtY = s16(d, p); mapping.viewportExtX = s16(d, p + 2); } break;
            default: break;
            }
        }
        at += qsizetype(words * 2);
    }
    // Judged on the part up to the end record, the bytes that the converter gets.
    if (maxRecordWords * 2 > quint64(layout.length))
        fail("damaged WMF header (largest record bigger than the file)");

    if (layout.placeable) {
        if (mapping.mode < 1 || mapping.mode > 8)
            mapping.mode = 0; // libwmf treats any other mode of a placeable file as its own
        layout.width = std::abs(double(right) - left) * 96 / mapping.inch;
        layout.height = std::abs(double(bottom) - top) * 96 / mapping.inch;
        const double x1 = mapping.x(left), x2 = mapping.x(right);
        const double y1 = mapping.y(top), y2 = mapping.y(bottom);
        layout.frameLeft = std::min(x1, x2);
        layout.frameRight = std::max(x1, x2);
        layout.frameTop = std::min(y1, y2);
        layout.frameBottom = std::max(y1, y2);
    }
    return layout;
}

// In the conversion child: libwmf's SVG device writes the drawing into memory.
QByteArray wmfToSvg(const QByteArray &data, const WmfLayout &layout)
{
    std::setlocale(LC_NUMERIC, "C"); // the SVG numbers need a decimal point

    wmfAPI *api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        fail("libwmf could not start");
    }
    wmf_svg_t *device = WMF_SVG_GetData(api);
    QByteArray copy = data.left(layout.length);
    wmfD_Rect box{};
    wmf_error_t error = wmf_mem_open(api, reinterpret_cast<unsigned char *>(copy.data()), long(copy.size()));
    if (error == wmf_E_None)
        error = wmf_scan(api, 0, &box);
    if (error != wmf_E_None) {
        wmf_api_destroy(api);
        fail(error == wmf_E_InsMem ? "WMF needs too much memory" : "damaged WMF data");
    }
    double width;
    double height;
    if (layout.placeable) {
        box.TL.x = float(layout.frameLeft);
        box.TL.y = float(layout.frameTop);
        box.BR.x = float(layout.frameRight);
        box.BR.y = float(layout.frameBottom);
        width = layout.width;
        height = layout.height;
    } else {
        width = double(box.BR.x) - box.TL.x;
        height = double(box.BR.y) - box.TL.y;
    }
    const QSize size = metafileRenderSize(width, height);
    if (size.isEmpty() || !(box.BR.x > box.TL.x) || !(box.BR.y > box.TL.y)) {
        wmf_api_destroy(api);
        fail("WMF picture has no size");
    }
    // libwmf's own memory stream grows its buffer in small steps, copying it each time (seconds
    // for a large picture under a sanitizer's allocator): a file in memory grows by pages.
    const int outFd = ::memfd_create("wmf-svg", MFD_CLOEXEC);
    FILE *out = outFd >= 0 ? ::fdopen(outFd, "w+") : nullptr;
    if (!out && outFd >= 0)
        ::close(outFd);
    device->out = out ? wmf_stream_create(api, out) : nullptr;
    if (!device->out) {
        if (out)
            std::fclose(out);
        wmf_api_destroy(api);
        fail("libwmf could not open its output");
    }
    device->bbox = box;
    device->width = unsigned(size.width());
    device->height = unsigned(size.height());
    device->flags |= WMF_SVG_INLINE_IMAGES;
    error = wmf_play(api, 0, &box);
    device->out = nullptr;
    wmf_api_destroy(api); // frees a file stream too (its destroy call is for memory streams)
    QByteArray text;
    const long length = std::fflush(out) == 0 ? std::ftell(out) : -1;
    if (length > 0 && std::fseek(out, 0, SEEK_SET) == 0) {
        text.resize(length);
        if (std::fread(text.data(), 1, size_t(length), out) != size_t(length))
            text.clear();
    }
    std::fclose(out);
    if (error != wmf_E_None || text.isEmpty())
        fail("damaged WMF data");
    return text;
}

// libwmf writes text strings into the SVG as they stand in the file: 8-bit Windows text, and
// without escaping. Read the whole output as Windows-1252 (the rest of it is ASCII), and in the
// text elements, which libwmf always writes as "\n\t>" ... "</text>\n", drop control characters
// and escape the markup ones.
QByteArray repairWmfSvg(const QByteArray &raw)
{
    QString svg = QStringDecoder("windows-1252")(raw);
    qsizetype from = 0;
    for (;;) {
        const qsizetype element = svg.indexOf(QLatin1String("<text "), from);
        if (element < 0)
            break;
        const qsizetype start = svg.indexOf(QLatin1String("\n\t>"), element);
        if (start < 0)
            break;
        const qsizetype end = svg.indexOf(QLatin1String("</text>\n"), start + 3);
        if (end < 0)
            break;
        QString text = svg.mid(start + 3, end - start - 3);
        text.removeIf([](QChar c) { return c.unicode() < 0x20; }); // not allowed in XML
        const QString escaped = text.toHtmlEscaped();
        svg.replace(start + 3, end - start - 3, escaped);
        from = start + 3 + escaped.size();
    }
    return svg.toUtf8();
}

// ---- Enhanced metafile ------------------------------------------------------------------------

constexpr quint32 EmfSignature = 0x464D4520; // " EMF"
constexpr qsizetype EmfHeaderMinimum = 88;

struct EmfLayout {
    qsizetype length = 0; // up to and including the end record
    double width = 0, height = 0; // natural size in pixels, 0 when the header gives none
};

// What the converter reads of a record's bitmap.
enum class BitmapReads {
    None,           // nothing: it does not draw the record's bitmap
    UnlessNoPixels, // nothing when the record has no pixels, else as Always (bit-block transfer)
    // The header at its offset, announced or not, then a colour for each index that the pixels hold
    Always,
    AlwaysButMonochromeColours // the same, but a brush of two colours takes them from the drawing
};

// Largest width or height of a bitmap that the converter draws: it gives up on a larger one
// before it reads the pixels (a negative width is a huge one to it).
constexpr quint64 ConverterBitmapSide = 4096;

// One EMF record as the converter will read it: `at` is where it starts, `size` its length.
struct EmfRecord {
    const QByteArray &d;
    qsizetype at;
    quint64 size;
    quint64 u(quint64 offset) const { return offset + 4 <= size ? u32(d, at + qsizetype(offset)) : 0; }
    quint64 w(quint64 offset) const { return offset + 2 <= size ? u16(d, at + qsizetype(offset)) : 0; }
    quint8 b(quint64 offset) const { return quint8(d[at + qsizetype(offset)]); }
    bool holds(quint64 end) const { return end <= size; }
    // A part given by its offset and length inside the record; absent when the length is 0.
    bool holdsPart(quint64 offset, quint64 length) const { return length == 0 || (offset >= 8 && holds(offset + length)); }
    // A device-independent bitmap given by its header's and its pixels' offsets and lengths (at
    // `headerField`) and by how its colour table is stored (at `usageField`; 0 when the record
    // has none, as the extended pen): the header whole with the colour table that it announces,
    // and the rows that it announces when they are not compressed. Costs no more than the bytes
    // of the record, whatever sizes the header declares.
    bool holdsBitmap(quint64 headerField, quint64 usageField, BitmapReads reads) const
    {
        const quint64 offBmi = u(headerField), cbBmi = u(headerField + 4);
        const quint64 offBits = u(headerField + 8), cbBits = u(headerField + 12);
        if (!holds(headerField + 16) || !holdsPart(offBmi, cbBmi) || !holdsPart(offBits, cbBits))
            return false;
        const bool drawn = reads == BitmapReads::Always || reads == BitmapReads::AlwaysButMonochromeColours
            || (reads == BitmapReads::UnlessNoPixels && cbBits != 0);
        if (cbBmi == 0) {
            if (!drawn)
                return cbBits == 0;
            // The converter reads a header there all the same.
            if (!holds(offBmi + 40))
                return false;
        } else if (cbBmi < 40) {
            return false;
        }
        const qint32 width = qint32(u(offBmi + 4)), height = qint32(u(offBmi + 8));
        const quint64 bitCount = w(offBmi + 14), compression = u(offBmi + 16), used = u(offBmi + 32);
        const quint64 usage = usageField != 0 ? u(usageField) : 0;
        // No table for a JPEG or PNG picture inside (bit count 0) nor for palette indices
        // (DIB_PAL_INDICES); 16-bit palette indices for DIB_PAL_COLORS, colours otherwise. A header
        // that counts no colours leaves the table's length to the bit count, but writers store as
        // many entries as the bitmap has pixels when that is fewer: what the converter reads of
        // such a table is checked below instead.
        const bool embedded = bitCount == 0 || compression == 4 || compression == 5;
        const quint64 entrySize = embedded || usage == 2 ? 0 : usage == 1 ? 2 : 4;
        if (cbBmi != 0 && (used > 65536 || 40 + entrySize * used + (compression == 3 ? 12 : 0) > cbBmi))
            return false;
        if (compression != 0 && compression != 3)
            return true; // run-length and embedded pictures: the processor limit bounds them
        const quint64 columns = quint64(std::abs(qint64(width))), rows = quint64(std::abs(qint64(height)));
        const quint64 stride = (columns * bitCount + 31) / 32 * 4;
        if (stride != 0 && rows > cbBits / stride)
            return false;
        if (!drawn || compression != 0 || (bitCount != 1 && bitCount != 4 && bitCount != 8)
            || (reads == BitmapReads::AlwaysButMonochromeColours && bitCount == 1))
            return true;
        // From here the rows lie in the pixel bytes, so the scan costs what they hold.
        if (width <= 0 || quint64(width) > ConverterBitmapSide || rows == 0 || rows > ConverterBitmapSide)
            return true; // no pixel to read, or the converter gives up first
        return coloursReadInside(offBmi, offBits, columns, rows, stride, int(bitCount));
    }
    // libemf2svg reads a 4-byte colour at 40 bytes past the header's start plus 4 for each index
    // that the pixels hold, whatever the table's length and storage.
    bool coloursReadInside(quint64 offBmi, quint64 offBits, quint64 columns, quint64 rows, quint64 stride, int bitCount) const
    {
        const quint64 table = offBmi + 40;
        const quint64 all = quint64(1) << bitCount;
        if (holds(table + 4 * all))
            return true;
        quint64 highest = 0;
        for (quint64 y = 0; y < rows; ++y) {
            const quint64 row = offBits + y * stride;
            for (quint64 x = 0; x < columns; ++x) {
                const quint64 index = bitCount == 8 ? b(row + x)
                    : bitCount == 4                 ? (b(row + x / 2) >> (x % 2 ? 0 : 4)) & 0x0F
                                                    : (b(row + x / 8) >> (7 - x % 8)) & 1;
                highest = std::max(highest, index);
            }
            if (!holds(table + 4 * (highest + 1)))
                return false;
        }
        return true;
    }
};

// The length a record needs for what its type and its own counts and offsets say it holds; a
// record shorter than that would make the converter read past it. Types the converter ignores
// need only their header.
bool emfRecordComplete(const EmfRecord &r, quint32 type)
{
    switch (type) {
    case 1: { // header, with its description text and pixel format
        // The header's fixed part ends where the description begins (writers of the original
        // 88-byte header put it right there): the pixel format's extension exists only when that
        // point is at 100 or beyond. The second extension (micrometres) holds no offsets.
        const quint64 characters = r.u(60), description = r.u(64);
        const quint64 fixedEnd = characters != 0 && description != 0 ? description : r.size;
        return r.holds(88) && r.holdsPart(description, 2 * characters)
            && (fixedEnd < 100 || r.holdsPart(r.u(92), r.u(88)));
    }
    case 2: case 3: case 4: case 5: case 6: // poly-lines and Béziers, 32-bit points
        return r.holds(28 + 8 * r.u(24));
    case 85: case 86: case 87: case 88: case 89: // the same, 16-bit points
        return r.holds(28 + 4 * r.u(24));
    case 7: case 8: case 90: case 91: { // poly-polylines and poly-polygons
        const quint64 polygons = r.u(24), points = r.u(28), pointSize = type < 90 ? 8 : 4;
        if (!r.holds(32 + 4 * polygons + pointSize * points))
            return false;
        quint64 counted = 0;
        for (quint64 i = 0; i < polygons; ++i)
            counted += r.u(32 + 4 * i);
        return counted <= points;
    }
    case 56: return r.holds(28 + 9 * r.u(24)); // poly-draw
    case 92: return r.holds(28 + 5 * r.u(24));
    case 14: return r.holds(20) && r.holdsPart(r.u(12), 4 * r.u(8)); // end, with its palette
    case 28: case 33: case 52: case 59: case 60: case 61: case 65: case 66: case 68: return true;
    case 16: case 17: case 18: case 19: case 20: case 21: case 22: case 24: case 25: case 34: case 37:
    case 40: case 48: case 57: case 58: case 67: case 98: case 100: case 101: case 115:
        return r.holds(12);
    case 9: case 10: case 11: case 12: case 13: case 26: case 27: case 51: case 54: case 109: case 120:
        return r.holds(16);
    case 15: return r.holds(20);
    case 29: case 30: case 31: case 32: case 39: case 42: case 43: case 53: case 62: case 63: case 64:
    case 111:
        return r.holds(24);
    case 38: case 41: return r.holds(28); // pen, angle arc
    case 23: case 35: case 44: return r.holds(32);
    case 36: return r.holds(36);
    case 45: case 46: case 47: case 55: return r.holds(40); // arc, chord, pie, arc-to
    case 49: return r.holds(16 + 4 * r.w(14)); // palette
    case 50: return r.holds(20 + 4 * r.u(16));
    case 70: return r.holds(12 + r.u(8)); // comment
    case 71: case 72: case 73: case 74: case 75: { // regions
        const quint64 field = type == 75 ? 8 : 24;
        const quint64 fixed = type == 71 ? 32 : type == 72 ? 40 : type == 75 ? 16 : 28;
        const quint64 length = r.u(field); // the region data follows the fixed part
        return r.holds(fixed + length) && (length == 0 || (length >= 32 && 32 + 16 * r.u(fixed + 8) <= length));
    }
    // Bitmaps: the converter draws those of bit-block transfers (76, 77, 114), of stretched
    // device-independent bitmaps (81) and of pattern brushes (93, 94), reading a header where the
    // record says it is even when it announces none (a plain transfer without pixels aside); the
    // others it skips.
    case 76: return r.holds(100) && r.holdsBitmap(84, 80, BitmapReads::UnlessNoPixels);
    case 77: case 114: return r.holds(108) && r.holdsBitmap(84, 80, BitmapReads::Always);
    case 116: return r.holds(108) && r.holdsBitmap(84, 80, BitmapReads::None); // transparent
    case 78: // with a mask
        return r.holds(128) && r.holdsBitmap(84, 80, BitmapReads::None) && r.holdsBitmap(112, 108, BitmapReads::None);
    case 79: return r.holds(140) && r.holdsBitmap(96, 92, BitmapReads::None) && r.holdsBitmap(124, 120, BitmapReads::None);
    case 80: return r.holds(76) && r.holdsBitmap(48, 64, BitmapReads::None);
    case 81: return r.holds(80) && r.holdsBitmap(48, 64, BitmapReads::Always);
    case 93: case 94: // pattern brushes; the converter also compares and copies as many bytes
                      // from the header's start as the pixels have
        return r.holds(32) && r.holdsBitmap(16, 12, BitmapReads::AlwaysButMonochromeColours) && r.holds(r.u(16) + r.u(28));
    case 95: return r.holds(52 + 4 * r.u(48)) && r.holdsBitmap(12, 0, BitmapReads::None); // extended pen
    case 82: return r.holds(104); // font: at least the plain logical font
    case 83: case 84: { // text
        const quint64 chars = r.u(44), charSize = type == 84 ? 2 : 1;
        const bool noRectangle = r.u(52) & 0x100;
        const quint64 dx = r.u(noRectangle ? 56 : 72);
        return r.holds(noRectangle ? 60 : 76) && r.holdsPart(r.u(48), charSize * chars) && r.holdsPart(dx, dx ? 4 * chars : 0);
    }
    case 96: case 97: return r.holds(40 + 40 * r.u(36));
    case 99: return r.holds(340);
    case 102: return r.holds(12 + r.u(8));
    case 103: return r.holds(28 + r.u(24));
    case 104: return r.holds(48);
    case 105: case 106: return r.holds(16 + r.u(12));
    case 108: { // small text
        const quint64 options = r.u(20);
        const quint64 fixed = 36 + (options & 0x100 ? 0 : 16);
        return r.holds(fixed + r.u(16) * (options & 0x200 ? 1 : 2));
    }
    case 110: return r.holds(20 + r.u(12) + r.u(16));
    case 112: case 113: return r.holds(20 + r.u(12) + r.u(16));
    case 118: return r.holds(36 + 16 * r.u(24) + (r.u(32) == 2 ? 12 : 8) * r.u(28)); // gradient
    case 119: return r.holds(12 + 8 * r.u(8));
    case 121: return r.holds(24 + r.u(16) + r.u(20));
    case 122: return r.holds(608 + r.u(604));
    default: return true;
    }
}

// Checks the record chain before libemf2svg sees it: it trusts record sizes, reads past the data
// on a chain without an end record, and past a record that holds less than its contents.
EmfLayout inspectEmf(const QByteArray &d)
{
    if (d.size() < EmfHeaderMinimum)
        fail("truncated EMF header");
    if (u32(d, 0) != 1 || u32(d, 40) != EmfSignature)
        fail("not an EMF file");
    EmfLayout layout;
    // The frame is in hundredths of a millimetre; the bounds in the reference device's pixels.
    const double frameWidth = std::abs(double(s32(d, 32)) - s32(d, 24));
    const double frameHeight = std::abs(double(s32(d, 36)) - s32(d, 28));
    if (frameWidth > 0 && frameHeight > 0) {
        layout.width = frameWidth * 96 / 2540;
        layout.height = frameHeight * 96 / 2540;
    }
    qsizetype at = 0;
    bool first = true;
    for (;;) {
        if (d.size() - at < 8)
            fail("truncated EMF data (no end record)");
        const quint32 type = u32(d, at);
        const quint64 size = u32(d, at + 4);
        if (size < 8 || size % 4 != 0 || size > quint64(d.size() - at))
            fail("damaged EMF record");
        if (first && size < EmfHeaderMinimum)
            fail("damaged EMF header");
        if (!first && type == 1)
            fail("damaged EMF data (second header)");
        if (!emfRecordComplete(EmfRecord{d, at, size}, type))
            fail("damaged EMF record (shorter than its contents)");
        first = false;
        at += qsizetype(size);
        if (type == 14) { // EMR_EOF
            layout.length = at;
            break;
        }
    }
    return layout;
}

// In the conversion child: libemf2svg's SVG of the records up to the end record.
QByteArray emfToSvg(const QByteArray &data, const EmfLayout &layout)
{
    std::setlocale(LC_NUMERIC, "C");
    QByteArray copy = data.left(layout.length);
    char nameSpace[] = "";
    generatorOptions options;
    std::memset(&options, 0, sizeof options);
    options.nameSpace = nameSpace;
    options.verbose = false;
    options.emfplus = false; // dual files carry plain records for every EMF+ drawing
    options.svgDelimiter = true;
    char *svg = nullptr;
    size_t svgLength = 0;
    const int ok = emf2svg(copy.data(), size_t(copy.size()), &svg, &svgLength, &options);
    const QByteArray text = ok && svg ? QByteArray(svg, qsizetype(svgLength)) : QByteArray();
    std::free(svg);
    if (text.isEmpty())
        fail("damaged EMF data");
    return text;
}

// ---- Drawing --------------------------------------------------------------------------------

// The converters' SVG can be tiny and still cost QtSvg seconds (paths of enormous extent), and a
// large one costs seconds too; so it is drawn in the conversion child, under its processor limit,
// and only pixels come back: width and height (32 bits each), then the premultiplied ARGB rows.
constexpr qsizetype PixelHeader = 8;

// In the conversion child: draws `svg` at `size` (its own size when empty) into the pixels that go
// back to the program.
QByteArray drawSvg(const QByteArray &svg, QSize size)
{
    QSvgRenderer renderer;
    if (!renderer.load(svg) || !renderer.isValid())
        fail("the converted drawing is not readable");
    const QSizeF own = renderer.viewBoxF().size();
    if (size.isEmpty()) {
        size = metafileRenderSize(own.width(), own.height());
        if (size.isEmpty())
            fail("the picture has no size");
    }
    // libemf2svg sizes its drawing from the bounds less one pixel: a drawing that close to the
    // picture's size is drawn at its own scale, since a scale just off 1 makes QtSvg stroke every
    // line the slow way.
    QSizeF target = size;
    if (own.width() > 0 && own.height() > 0 && std::abs(own.width() - size.width()) <= 2
        && std::abs(own.height() - size.height()) <= 2)
        target = own;
    QByteArray pixels(PixelHeader + qsizetype(size.width()) * size.height() * 4, Qt::Uninitialized);
    const qint32 header[2] = {size.width(), size.height()};
    std::memcpy(pixels.data(), header, sizeof header);
    // 32-bit rows have no padding: the pixels are one block, drawn where they are sent from
    QImage image(reinterpret_cast<uchar *>(pixels.data() + PixelHeader), size.width(), size.height(),
                 size.width() * 4, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), target));
    painter.end();
    return pixels;
}

// The picture in the bytes that a conversion sent, kept in them rather than copied.
QImage imageFromPixels(QByteArray bytes, const char *what)
{
    const auto fail = [what] {
        return PictureError(QStringLiteral("%1: the converter's picture is damaged").arg(QLatin1String(what)).toStdString());
    };
    if (bytes.size() < PixelHeader)
        throw fail();
    const qint32 width = s32(bytes, 0);
    const qint32 height = s32(bytes, 4);
    if (width < 1 || height < 1 || width > MaxMetafileSide || height > MaxMetafileSide
        || bytes.size() != PixelHeader + qsizetype(width) * height * 4)
        throw fail();
    auto *kept = new QByteArray(std::move(bytes));
    return QImage(reinterpret_cast<uchar *>(kept->data() + PixelHeader), width, height, width * 4,
                  QImage::Format_ARGB32_Premultiplied, [](void *p) { delete static_cast<QByteArray *>(p); }, kept);
}

// The processor time follows the file's size: a photograph inside costs the converters up to
// 0.45 s per MiB (they re-encode its pixels), so a machine three times slower still has room.
ChildLimits metafileLimits()
{
    ChildLimits limits;
    limits.cpuMillisecondsPerMiB = 1500;
    limits.outputBytes = PixelHeader + qint64(MaxMetafileSide) * MaxMetafileSide * 4;
    return limits;
}

// The input of a conversion: a letter for the kind ('W' or 'E'), then the metafile as it was read.
// Its records are checked here, in the child, under its limits.
QByteArray convert(const QByteArray &input)
{
    const QByteArray data = QByteArray::fromRawData(input.constData() + 1, std::max<qsizetype>(input.size() - 1, 0));
    if (input.startsWith('W')) {
        // libwmf draws at the natural size already; its SVG says which (capped again on reading)
        return drawSvg(repairWmfSvg(wmfToSvg(data, inspectWmf(data))), QSize());
    }
    if (input.startsWith('E')) {
        const EmfLayout layout = inspectEmf(data);
        return drawSvg(emfToSvg(data, layout), metafileRenderSize(layout.width, layout.height));
    }
    fail("unknown conversion");
}

// The conversion as children do it, one started in advance. This is the last object made in this
// file: the child runs it as it is made, and ends there.
const ChildJob metafileJob("metafile", convert, ChildJob::Start::InAdvance);

// Converts the metafile in a child or in this process. Only its first bytes are looked at here:
// the record checks read the whole file, and a check that costs more than it should then costs
// the child's limits, never the program's window.
QImage decodeMetafile(char kind, const QByteArray &data, bool inChild)
{
    const char *what = kind == 'W' ? "WMF" : "EMF";
    if (!(kind == 'W' ? looksLikeWmf(data) : looksLikeEmf(data)))
        fail(kind == 'W' ? "not a WMF file" : "not an EMF file");
    const QByteArray input = kind + data;
    return imageFromPixels(inChild ? runInChild(metafileJob, input, what, metafileLimits())
                                   : runInThisProcess(metafileJob, input),
                           what);
}

} // namespace

QSize metafileRenderSize(double width, double height)
{
    if (!(width > 0) || !(height > 0) || !std::isfinite(width) || !std::isfinite(height))
        return {};
    const double longest = std::max(width, height);
    if (longest > MaxMetafileSide) {
        width = width * MaxMetafileSide / longest;
        height = height * MaxMetafileSide / longest;
    }
    return QSize(std::max(1, int(std::lround(width))), std::max(1, int(std::lround(height))));
}

bool looksLikeWmf(const QByteArray &data)
{
    if (data.size() >= 4 && u32(data, 0) == PlaceableKey)
        return true;
    if (data.size() < WmfHeaderSize)
        return false;
    const quint16 type = u16(data, 0);
    const quint16 version = u16(data, 4);
    return (type == 1 || type == 2) && u16(data, 2) == 9 && (version == 0x0100 || version == 0x0300);
}

bool looksLikeEmf(const QByteArray &data)
{
    return data.size() >= EmfHeaderMinimum && u32(data, 0) == 1 && u32(data, 40) == EmfSignature;
}

QImage decodeWmf(const QByteArray &data)
{
    return decodeMetafile('W', data, true);
}

QImage decodeEmf(const QByteArray &data)
{
    return decodeMetafile('E', data, true);
}

void prepareMetafileConversion()
{
    prepareChild(metafileJob);
}

QImage decodeMetafileInThisProcess(const QByteArray &data)
{
    return decodeMetafile(looksLikeEmf(data) ? 'E' : 'W', data, false);
}

} // namespace platform::pictures
