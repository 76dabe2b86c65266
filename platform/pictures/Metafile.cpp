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
#include <cstring>
#include <functional>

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
    if (maxRecordWords * 2 > quint64(d.size()))
        fail("damaged WMF header (largest record bigger than the file)");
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

using DrawSvg = std::function<int(const QByteArray &svg)>;

// Runs in the conversion child: libwmf's SVG device writes into memory, the text goes to `draw`.
int wmfToSvgInChild(const QByteArray &data, const WmfLayout &layout, int fd, const DrawSvg &draw)
{
    const auto reason = [fd](const char *text) {
        writeAll(fd, text, std::strlen(text));
        return 1;
    };
    std::setlocale(LC_NUMERIC, "C"); // the SVG numbers need a decimal point

    wmfAPI *api = nullptr;
    wmfAPI_Options options;
    std::memset(&options, 0, sizeof options);
    options.function = wmf_svg_function;
    const unsigned long flags = WMF_OPT_FUNCTION | WMF_OPT_IGNORE_NONFATAL | WMF_OPT_NO_ERROR | WMF_OPT_NO_DEBUG;
    if (wmf_api_create(&api, flags, &options) != wmf_E_None) {
        if (api)
            wmf_api_destroy(api);
        return reason("libwmf could not start");
    }
    wmf_svg_t *device = WMF_SVG_GetData(api);
    QByteArray copy = data.left(layout.length);
    wmfD_Rect box{};
    wmf_error_t error = wmf_mem_open(api, reinterpret_cast<unsigned char *>(copy.data()), long(copy.size()));
    if (error == wmf_E_None)
        error = wmf_scan(api, 0, &box);
    if (error != wmf_E_None) {
        wmf_api_destroy(api);
        return reason(error == wmf_E_InsMem ? "WMF needs too much memory" : "damaged WMF data");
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
        return reason("WMF picture has no size");
    }
    device->out = wmf_stream_create(api, nullptr);
    if (!device->out) {
        wmf_api_destroy(api);
        return reason("libwmf could not open its output");
    }
    device->bbox = box;
    device->width = unsigned(size.width());
    device->height = unsigned(size.height());
    device->flags |= WMF_SVG_INLINE_IMAGES;
    error = wmf_play(api, 0, &box);
    char *svg = nullptr;
    unsigned long svgLength = 0;
    wmf_stream_destroy(api, device->out, &svg, &svgLength);
    device->out = nullptr;
    if (error != wmf_E_None || !svg) {
        wmf_api_destroy(api);
        return reason("damaged WMF data");
    }
    const QByteArray text(svg, qsizetype(svgLength));
    wmf_api_destroy(api);
    return draw(text);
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

// Checks the record chain before libemf2svg sees it: it trusts record sizes and reads past the
// data on a chain without an end record.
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
        first = false;
        at += qsizetype(size);
        if (type == 14) { // EMR_EOF
            layout.length = at;
            break;
        }
    }
    return layout;
}

int emfToSvgInChild(const QByteArray &data, const EmfLayout &layout, int fd, const DrawSvg &draw)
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
    if (!ok || !svg) {
        static const char text[] = "damaged EMF data";
        writeAll(fd, text, sizeof text - 1);
        std::free(svg);
        return 1;
    }
    const QByteArray text(svg, qsizetype(svgLength));
    std::free(svg);
    return draw(text);
}

// ---- Drawing --------------------------------------------------------------------------------

// The converters' SVG can be tiny and still cost QtSvg minutes (paths of enormous extent), and a
// large one costs seconds; so it is drawn in the conversion child too, and only pixels come back.
// Pixels travel as width and height (32 bits each) followed by the premultiplied ARGB rows.
constexpr qsizetype PixelHeader = 8;

// CPU time the drawing itself may take: the setting up, then a few passes over the whole image
// per element (measured: 80 large filled shapes at 4096 x 3072 cost 4 ns per pixel and element).
// A drawing of a few elements that runs for seconds is stuck on geometry far outside the picture.
qint64 drawingBudgetMilliseconds(const QByteArray &svg, QSize size)
{
    qint64 elements = 0;
    for (qsizetype i = svg.indexOf('<'); i >= 0 && i + 1 < svg.size(); i = svg.indexOf('<', i + 1))
        elements += svg[i + 1] != '/' && svg[i + 1] != '?' && svg[i + 1] != '!';
    const qint64 pixels = qint64(size.width()) * size.height();
    return 100 + std::max<qint64>(elements, 1) * pixels / 100'000; // 10 ns per pixel and element
}

// Runs in the conversion child: draws `svg` at `size` (its own size when empty) and writes the
// pixels to `fd`, or a short reason and 1.
int drawInChild(const QByteArray &svg, QSize size, const char *what, int fd)
{
    const auto reason = [fd](const QByteArray &text) {
        writeAll(fd, text.constData(), size_t(text.size()));
        return 1;
    };
    QSvgRenderer renderer;
    if (!renderer.load(svg) || !renderer.isValid())
        return reason(QByteArray(what) + ": the converted drawing is not readable");
    if (size.isEmpty()) {
        const QSizeF natural = renderer.viewBoxF().size();
        size = metafileRenderSize(natural.width(), natural.height());
        if (size.isEmpty())
            return reason(QByteArray(what) + " picture has no size");
    }
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return reason("not enough memory for the picture");
    image.fill(Qt::transparent);
    limitProcessorTime(drawingBudgetMilliseconds(svg, size));
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
    painter.end();
    limitProcessorTime(0);
    const qint32 header[2] = {size.width(), size.height()};
    if (!writeAll(fd, header, sizeof header))
        return 1;
    for (int y = 0; y < size.height(); ++y)
        if (!writeAll(fd, image.constScanLine(y), size_t(size.width()) * 4))
            return 1;
    return 0;
}

QImage pixelsFromChild(const QByteArray &bytes, const char *what)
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
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        throw PictureError("not enough memory for the picture");
    for (int y = 0; y < height; ++y)
        std::memcpy(image.scanLine(y), bytes.constData() + PixelHeader + qsizetype(y) * width * 4, size_t(width) * 4);
    return image;
}

ChildLimits metafileLimits()
{
    ChildLimits limits;
    limits.outputBytes = PixelHeader + qint64(MaxMetafileSide) * MaxMetafileSide * 4;
    return limits;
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
    const WmfLayout layout = inspectWmf(data);
    const QByteArray pixels = runInChild([&](int fd) {
        // libwmf drew at the natural size already; its SVG says which (capped again on reading).
        return wmfToSvgInChild(data, layout, fd, [fd](const QByteArray &svg) {
            return drawInChild(repairWmfSvg(svg), QSize(), "WMF", fd);
        });
    }, "WMF", metafileLimits());
    return pixelsFromChild(pixels, "WMF");
}

QImage decodeEmf(const QByteArray &data)
{
    const EmfLayout layout = inspectEmf(data);
    const QSize size = metafileRenderSize(layout.width, layout.height);
    const QByteArray pixels = runInChild([&](int fd) {
        return emfToSvgInChild(data, layout, fd, [&](const QByteArray &svg) { return drawInChild(svg, size, "EMF", fd); });
    }, "EMF", metafileLimits());
    return pixelsFromChild(pixels, "EMF");
}

} // namespace platform::pictures
