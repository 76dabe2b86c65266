// Pictures of Talvero's two small shaped windows: the answer feedback window (background and close
// button) and the notice shown while the quiz folders are created.
#include "Artwork.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>
#include <cstdint>
#include <iterator>

namespace {

using namespace artwork;

// Rectangle from inclusive pixel corners.
QRectF px(int x0, int y0, int x1, int y1) { return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1); }

QPainterPath roundRect(const QRectF &r, qreal radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

QPainterPath rectPath(const QRectF &r)
{
    QPainterPath p;
    p.addRect(r);
    return p;
}

// The outline as keyOutside() rasterises it, to find the pixels along the edge.
QImage insideMask(QSize size, const QPainterPath &outline)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter mp(&mask);
    mp.setRenderHint(QPainter::Antialiasing, false);
    mp.fillPath(outline, Qt::white);
    return mask;
}

// Tints the pixels along the outline: `edge(c, d, lit, shaded)` gets the colour of a pixel `d`
// pixels in from the edge and which sides face outwards (lit: left or top; shaded: right or bottom).
template <typename Edge>
void rims(QImage &img, const QPainterPath &outline, int depth, Edge edge)
{
    const QImage mask = insideMask(img.size(), outline);
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && mask.constScanLine(y)[x];
    };
    const QImage before = img.copy();
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (!inside(x, y))
                continue;
            for (int d = 1; d <= depth; ++d) {
                const bool lit = !inside(x - d, y) || !inside(x, y - d);
                const bool shaded = !inside(x + d, y) || !inside(x, y + d);
                if (lit || shaded) {
                    line[x] = edge(QColor::fromRgb(before.pixel(x, y)), d, lit, shaded).rgb();
                    break;
                }
            }
        }
    }
}

// Small deterministic noise for textures, the same on every run.
struct Noise {
    std::uint32_t state;
    qreal next()
    {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) / qreal(1u << 24);
    }
};

// ---- the answer feedback window -----------------------------------------------------------------

constexpr int FW = 313, FH = 201;
const QColor kNavy(0, 0, 128);
const QColor kFrameLight(224, 244, 255);

// A rounded frame: the top band over almost the whole width, the lower part narrower, so the
// upper right sticks out as a tab. A small fillet softens the inner corner below the tab; each row
// still crosses the frame once.
QPainterPath feedbackOutline()
{
    const QPainterPath band = roundRect(px(2, 3, 308, 63), 9);
    const QPainterPath body = roundRect(px(2, 3, 247, 197), 9);
    QPainterPath fillet = rectPath(px(248, 64, 253, 69));
    QPainterPath round;
    round.addEllipse(QPointF(254, 70), 6, 6);
    fillet = fillet.subtracted(round);
    return band.united(body).united(fillet).simplified();
}

// The white panel in the shape of a file folder: a tab at the upper left and the body below.
QPainterPath panelShape()
{
    QPainterPath tab;
    tab.moveTo(16, 63);
    tab.lineTo(16, 27);
    tab.quadTo(16, 20, 23, 20);
    tab.lineTo(119, 20);
    tab.quadTo(124, 20, 126, 25);
    tab.lineTo(130, 36);
    tab.lineTo(130, 63);
    tab.closeSubpath();
    return tab.united(roundRect(px(16, 62, 232, 176), 3)).united(rectPath(px(16, 62, 24, 176))).simplified();
}

QImage feedbackBackground()
{
    QImage img = canvas(FW, FH, Qt::white);
    const QPainterPath outline = feedbackOutline();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        QLinearGradient sky(0, 3, 0, 198);
        sky.setColorAt(0.0, QColor(196, 232, 254));
        sky.setColorAt(0.12, QColor(164, 214, 250));
        sky.setColorAt(0.32, QColor(104, 170, 236));
        sky.setColorAt(0.7, QColor(44, 104, 204));
        sky.setColorAt(1.0, QColor(14, 52, 156));
        p.fillRect(QRect(0, 0, FW, FH), sky);
        // a soft sheen along the top of the band
        QLinearGradient sheen(0, 4, 0, 16);
        sheen.setColorAt(0, QColor(255, 255, 255, 110));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 4, FW, 12), sheen);
    }
    // Raised frame: light line on the top and left edges, black then navy along the right and
    // bottom edges, and a thin light line just inside.
    rims(img, outline, 3, [](const QColor &c, int d, bool lit, bool shaded) {
        if (d == 1 && shaded)
            return QColor(8, 8, 24);
        if (d == 1)
            return mix(c, kFrameLight, 0.85);
        if (d == 2 && shaded)
            return QColor(10, 22, 96);
        if (lit)
            return mix(c, kFrameLight, d == 2 ? 0.35 : 0.15);
        return mix(c, kFrameLight, 0.3);
    });
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath panel = panelShape();
        // Sunken panel: light edge below and to the right, navy then black above and to the left.
        p.fillPath(panel.translated(1, 1), QColor(208, 234, 255));
        p.fillPath(panel.translated(-2, -2), QColor(0, 0, 100));
        p.fillPath(panel.translated(-1, -1), QColor(0, 0, 0));
        p.fillPath(panel, Qt::white);
        // the panel exactly to the pixel where the texts go
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(16, 28, 108, 35), Qt::white);
        p.fillRect(QRect(16, 63, 214, 114), Qt::white);
    }
    keyOutside(img, outline);
    return opaque(img);
}

enum class Look { Idle, Hover, Pressed, Disabled };

// A glossy ball bearing a red diagonal cross, drawn on the frame under the button.
QImage closeButton(const QImage &bg, Look look)
{
    QImage img = bg.copy(256, 16, 38, 39).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = look == Look::Pressed ? QPointF(0.8, 0.8) : QPointF();
    const QPointF c = QPointF(18.5, 19) + shift;
    const qreal r = 15.5;
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    if (look != Look::Pressed)
        softShadow(p, ball, {1.5, 1.8}, QColor(0, 20, 60, 150), 1);

    struct Tones { QColor light, base, rim; };
    const Tones tones = look == Look::Hover     ? Tones{QColor(190, 224, 255), QColor(64, 132, 230), QColor(18, 60, 150)}
                        : look == Look::Pressed ? Tones{QColor(130, 170, 232), QColor(48, 98, 196), QColor(16, 44, 120)}
                                                : Tones{QColor(96, 132, 214), QColor(18, 38, 132), QColor(4, 10, 58)};
    QRadialGradient body(c + QPointF(-4, -5), r * 1.35, c + QPointF(-5, -6));
    body.setColorAt(0.0, tones.light);
    body.setColorAt(0.55, tones.base);
    body.setColorAt(1.0, tones.rim);
    p.fillPath(ball, body);

    if (look == Look::Pressed) { // mottled: blotches of lighter and darker blue
        p.save();
        p.setClipPath(ball);
        Noise n{7};
        for (int i = 0; i < 46; ++i) {
            const QPointF at = c + QPointF((n.next() - 0.5) * 2 * r, (n.next() - 0.5) * 2 * r);
            const qreal s = 1.2 + 2.6 * n.next();
            const bool light = n.next() < 0.5;
            p.setPen(Qt::NoPen);
            p.setBrush(light ? QColor(150, 190, 245, 90) : QColor(10, 40, 120, 90));
            p.drawEllipse(at, s, s * 0.8);
        }
        p.restore();
    }
    // reflected light along the lower rim
    p.save();
    p.setClipPath(ball);
    QRadialGradient bounce(c + QPointF(3, 10), 10);
    bounce.setColorAt(0, QColor(170, 210, 255, look == Look::Disabled ? 30 : 80));
    bounce.setColorAt(1, QColor(170, 210, 255, 0));
    p.fillRect(QRectF(0, 0, 38, 39), bounce);
    p.restore();

    // the cross; on the disabled ball it is faded into the blue
    const QColor red = look == Look::Disabled ? QColor(120, 70, 110) : QColor(232, 22, 22);
    const QColor redInk = look == Look::Disabled ? QColor(40, 30, 70) : QColor(96, 0, 0);
    const qreal a = 6.6;
    for (const auto &[w, colour] : {std::pair<qreal, QColor>{6.8, redInk}, {4.6, red}}) {
        p.setPen(QPen(colour, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
        p.drawLine(c + QPointF(a, -a), c + QPointF(-a, a));
    }
    if (look != Look::Disabled) {
        p.setPen(QPen(QColor(255, 150, 140, 200), 1.1, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-a + 0.5, -a - 0.6), c + QPointF(a - 1.5, a - 2.6));
        p.drawLine(c + QPointF(a - 0.6, -a - 0.5), c + QPointF(-a + 2.6, a - 1.5));
    }

    // gloss: a bright cap on the upper half
    QPainterPath cap;
    cap.addEllipse(QRectF(c.x() - 10, c.y() - 14, 18, 11));
    QLinearGradient shine(0, c.y() - 14, 0, c.y() - 3);
    const int glow = look == Look::Disabled ? 90 : look == Look::Pressed ? 110 : 200;
    shine.setColorAt(0, QColor(255, 255, 255, glow));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(cap, shine);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 8, 40, 200), 1));
    p.drawPath(ball);
    p.end();
    return opaque(img);
}

// ---- the folder-creation notice -----------------------------------------------------------------

constexpr int NW = 346, NH = 220;
const QColor kOlive(128, 128, 0);

QPainterPath noticeOutline() { return roundRect(px(2, 2, 343, 217), 16); }

// A keyboard seen at a slant, as in a photograph: rows of key caps in perspective.
void keyboard(QPainter &p)
{
    p.save();
    QTransform persp;
    QTransform::quadToQuad(QPolygonF({QPointF(0, 0), QPointF(600, 0), QPointF(600, 280), QPointF(0, 280)}),
                           QPolygonF({QPointF(-40, -20), QPointF(400, -60), QPointF(440, 250), QPointF(-110, 270)}),
                           persp);
    p.setTransform(persp, true);
    p.fillRect(QRectF(-20, -20, 640, 320), QColor(70, 70, 80));
    const qreal unit = 30, gap = 4;
    // widths of the keys of each row, in key units
    const std::vector<std::vector<qreal>> rows = {
        {1, 0.5, 1, 1, 1, 1, 0.5, 1, 1, 1, 1, 0.5, 1, 1, 1, 1, 0.5, 1, 1, 1},
        {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.0, 0.5, 1, 1, 1},
        {1.5, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1.5, 0.5, 1, 1, 1},
        {1.8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.2},
        {1.3, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2.7, 0.5, 1.5, 1},
        {1.5, 1.2, 1.5, 6.4, 1.5, 1.2, 1.5, 1.3, 0.5, 1, 1, 1},
    };
    qreal y = 8;
    for (const auto &row : rows) {
        qreal x = 6;
        for (qreal k : row) {
            if (k < 1) { // a gap between groups of keys
                x += k * unit;
                continue;
            }
            const QRectF key(x, y, k * unit + (k - 1) * gap, unit);
            // skirt of the key, then its slightly smaller top lit from the upper left
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(150, 150, 162));
            p.drawRoundedRect(key, 5, 5);
            QLinearGradient top(key.topLeft(), key.bottomRight());
            top.setColorAt(0, QColor(250, 250, 255));
            top.setColorAt(1, QColor(196, 196, 208));
            p.setBrush(top);
            p.drawRoundedRect(key.adjusted(4, 3, -5, -7), 4, 4);
            x += k * unit + k * gap;
        }
        y += unit + gap;
    }
    p.restore();
}

void folderIcon(QPainter &p, QPointF at, bool open)
{
    // at: top-left of a 14 x 11 icon
    p.save();
    p.translate(at);
    p.setPen(QPen(QColor(40, 40, 0), 0.9));
    QPainterPath back;
    back.moveTo(0.5, 2);
    back.lineTo(5, 2);
    back.lineTo(6.5, 0.5);
    back.lineTo(12.5, 0.5);
    back.lineTo(12.5, 10.5);
    back.lineTo(0.5, 10.5);
    back.closeSubpath();
    p.setBrush(open ? kOlive.darker(125) : kOlive);
    p.drawPath(back);
    if (open) {
        QPolygonF flap;
        flap << QPointF(3, 4.5) << QPointF(14.5, 4.5) << QPointF(12.5, 10.5) << QPointF(0.5, 10.5);
        p.setBrush(QColor(170, 170, 40));
        p.drawPolygon(flap);
    } else {
        p.setPen(QPen(QColor(196, 196, 90), 0.9));
        p.drawLine(QPointF(1.5, 3.2), QPointF(11.8, 3.2));
    }
    p.restore();
}

void documentIcon(QPainter &p, QPointF at, const QColor &paper, const QColor &ink, qreal w = 9, qreal h = 12)
{
    p.save();
    p.translate(at);
    QPainterPath page;
    page.moveTo(0.5, 0.5);
    page.lineTo(w - 3, 0.5);
    page.lineTo(w - 0.5, 3);
    page.lineTo(w - 0.5, h - 0.5);
    page.lineTo(0.5, h - 0.5);
    page.closeSubpath();
    p.setPen(QPen(ink, 0.9));
    p.setBrush(paper);
    p.drawPath(page);
    p.setPen(QPen(ink, 0.6));
    for (qreal y = 4; y < h - 1.5; y += 2)
        p.drawLine(QPointF(2, y), QPointF(w - 2, y));
    p.restore();
}

void expander(QPainter &p, QPointF centre, bool open)
{
    const QRectF box(centre.x() - 4, centre.y() - 4, 8, 8);
    p.setPen(QPen(QColor(110, 110, 120), 1));
    p.setBrush(Qt::white);
    p.drawRect(box);
    p.setPen(QPen(Qt::black, 1));
    p.drawLine(QPointF(box.left() + 2, centre.y()), QPointF(box.right() - 2, centre.y()));
    if (!open)
        p.drawLine(QPointF(centre.x(), box.top() + 2), QPointF(centre.x(), box.bottom() - 2));
}

// Where the tree's open folder sits, the arrow's target.
constexpr qreal kRow0 = 56.5, kRowStep = 17, kIndent = 15, kLine0 = 18.5;

QPointF rowAnchor(int level, int row) { return {kLine0 + level * kIndent, kRow0 + row * kRowStep}; }

void folderTree(QPainter &p)
{
    struct Item { int level; bool folder, open, expander; };
    const Item items[] = {
        {0, true, false, true},  {0, true, true, true},    {1, true, false, true}, {1, true, true, true},
        {2, true, true, true},   {3, false, false, false}, {2, true, false, true}, {0, true, false, true},
    };
    const int n = int(std::size(items));
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(QColor(120, 120, 132), 1, Qt::DotLine));
    // each level's vertical line runs from its parent down to its last child
    for (int i = 0; i < n; ++i) {
        int last = -1;
        for (int j = i + 1; j < n && items[j].level > items[i].level; ++j)
            if (items[j].level == items[i].level + 1)
                last = j;
        if (last < 0)
            continue;
        const QPointF top = rowAnchor(items[i].level + 1, i), bottom = rowAnchor(items[i].level + 1, last);
        p.drawLine(top + QPointF(0, 6), bottom);
    }
    p.drawLine(rowAnchor(0, 0) + QPointF(0, -8), rowAnchor(0, n - 1));
    for (int i = 0; i < n; ++i)
        p.drawLine(rowAnchor(items[i].level, i), rowAnchor(items[i].level, i) + QPointF(9, 0));
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < n; ++i) {
        const QPointF a = rowAnchor(items[i].level, i);
        if (items[i].expander)
            expander(p, a, items[i].open);
        if (items[i].folder)
            folderIcon(p, a + QPointF(9, -6), items[i].open);
        else
            documentIcon(p, a + QPointF(10, -6), Qt::white, QColor(40, 40, 60), 9, 12);
    }
}

// A thick black arrow sweeping down from the upper right into the open folder, a fan of documents
// riding on its back.
void arrowWithDocuments(QPainter &p)
{
    const QPointF target = rowAnchor(2, 4) + QPointF(27, 0);
    QPainterPath shaft;
    shaft.moveTo(150, 60);
    shaft.cubicTo(176, 92, 160, 128, 126, 130);
    shaft.cubicTo(112, 131, 102, target.y() + 1, target.x() + 12, target.y());
    QPainterPathStroker stroker;
    stroker.setWidth(7);
    stroker.setCapStyle(Qt::FlatCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    QPainterPath arrow = stroker.createStroke(shaft);
    QPolygonF head;
    head << target << target + QPointF(13, -9) << target + QPointF(13, 9);
    arrow.addPolygon(head);
    arrow = arrow.simplified();
    softShadow(p, arrow, {2, 2}, QColor(40, 30, 70, 120), 2);
    p.fillPath(arrow, QColor(12, 12, 16));
    p.setPen(QPen(QColor(110, 110, 130), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shaft.translated(-1.2, -1.2));

    // the fan, pivoting at its foot on the arrow's tail
    const QPointF pivot(146, 100);
    for (int i = 0; i < 4; ++i) {
        p.save();
        p.translate(pivot);
        p.rotate(-30 + i * 15);
        documentIcon(p, QPointF(-6.5, -46), QColor(0, 232, 240), QColor(0, 70, 90), 13, 16);
        p.restore();
    }
}

QImage noticeBackground()
{
    QImage img = canvas(NW, NH, QColor(226, 224, 236));
    const QPainterPath outline = noticeOutline();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // faded photograph: the keyboard under a pale grey-lavender gradient
        keyboard(p);
        QLinearGradient veil(0, 0, NW * 0.3, NH);
        veil.setColorAt(0, QColor(240, 238, 248, 205));
        veil.setColorAt(1, QColor(208, 204, 226, 205));
        p.fillRect(QRect(0, 0, NW, NH), veil);
        // calmer still where the texts lie
        for (const QRectF &r : {QRectF(36, 21, 274, 27), QRectF(172, 58, 160, 110), QRectF(100, 181, 168, 22)}) {
            QPainterPath calm = roundRect(r, 6);
            softShadow(p, calm, {}, QColor(234, 232, 244, 110), 5);
        }
        // darker bevelled left edge
        QLinearGradient edge(2, 0, 16, 0);
        edge.setColorAt(0, QColor(128, 122, 160));
        edge.setColorAt(0.7, QColor(170, 165, 198));
        edge.setColorAt(1, QColor(196, 192, 220));
        p.save();
        p.setClipPath(outline);
        p.fillRect(QRectF(0, 0, 16, NH), edge);
        p.setPen(QPen(QColor(250, 248, 255), 1));
        p.drawLine(QPointF(16.5, 16), QPointF(16.5, NH - 16));
        p.setPen(QPen(QColor(120, 114, 150), 1));
        p.drawLine(QPointF(15.5, 16), QPointF(15.5, NH - 16));
        p.restore();

        folderTree(p);
        arrowWithDocuments(p);
    }
    rims(img, outline, 2, [](const QColor &c, int d, bool lit, bool shaded) {
        if (d == 1)
            return QColor(96, 90, 126);
        if (shaded && !lit)
            return mix(c, QColor(90, 84, 120), 0.35);
        return mix(c, Qt::white, 0.6);
    });
    keyOutside(img, outline);
    return opaque(img);
}

void save(const QDir &root, const QString &name, const QImage &img)
{
    savePng(img, root.filePath(QStringLiteral("resources/talvero/pictures/") + name));
}

void drawAll(const QDir &root)
{
    const QImage feedback = feedbackBackground();
    save(root, "feedback_background.png", feedback);
    save(root, "btn_feedback_close_idle.png", closeButton(feedback, Look::Idle));
    save(root, "btn_feedback_close_hover.png", closeButton(feedback, Look::Hover));
    save(root, "btn_feedback_close_pressed.png", closeButton(feedback, Look::Pressed));
    save(root, "btn_feedback_close_disabled.png", closeButton(feedback, Look::Disabled));
    save(root, "notice_background.png", noticeBackground());
}

const Registrar reg("talvero_small_windows", drawAll);

} // namespace
