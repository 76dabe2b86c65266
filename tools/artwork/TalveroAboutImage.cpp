// Pictures of Talvero's about box (an aircraft and its maker's name embossed in grey) and of the
// image window (a teal folder frame with a white panel, and its close button).
#include "Artwork.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <QTransform>
#include <memory>

namespace {

using namespace artwork;

const QString kSerif = QStringLiteral("Liberation Serif");
const QString kMaker = QStringLiteral("TARNIS");

// Rectangle from inclusive pixel corners.
QRectF px(int x0, int y0, int x1, int y1) { return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1); }

QPainterPath roundRect(const QRectF &r, qreal radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// Which pixels keyOutside() keeps for an outline.
QImage insideMask(QSize size, const QPainterPath &outline)
{
    QImage mask(size, QImage::Format_Grayscale8);
    mask.fill(0);
    QPainter mp(&mask);
    mp.setRenderHint(QPainter::Antialiasing, false);
    mp.fillPath(outline, Qt::white);
    return mask;
}

// How far in from the outline each kept pixel lies, counted in steps to a left, right, upper or
// lower neighbour outside it (1 on the outermost pixels, 0 outside, `depth + 1` beyond `depth`).
std::vector<int> depthFromEdge(const QImage &mask, int depth)
{
    const int w = mask.width(), h = mask.height();
    auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < w && y < h && mask.constScanLine(y)[x]; };
    std::vector<int> d(size_t(w) * size_t(h), 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            if (!inside(x, y))
                continue;
            int k = 1;
            while (k <= depth && inside(x - k, y) && inside(x + k, y) && inside(x, y - k) && inside(x, y + k))
                ++k;
            d[size_t(y) * size_t(w) + size_t(x)] = k;
        }
    return d;
}

// ---- the about box -------------------------------------------------------------------------------

constexpr int AW = 400, AH = 400;
const QColor kNavy(0, 0, 128);
constexpr int kGrey = 218;

QPainterPath aboutOutline() { return roundRect(px(6, 6, 392, 394), 22); }

// A height map of the relief: 0 is the flat ground, 1 the highest point. Shapes are painted into
// it in grey levels, then softened so that the light catches rounded edges.
class Relief {
public:
    explicit Relief(QSize size) : img_(canvas(size.width(), size.height(), Qt::black)) {}

    QPainter *begin()
    {
        painter_ = std::make_unique<QPainter>(&img_);
        painter_->setRenderHint(QPainter::Antialiasing);
        return painter_.get();
    }
    void end() { painter_.reset(); }

    static QColor level(qreal h) { return QColor::fromRgbF(float(h), float(h), float(h)); }

    // Grey ground lit from the upper left: slopes facing the light brighten towards white, the
    // others darken; both ease off so that steep edges do not flatten into one tone.
    void shade(QImage &target, qreal strength, int softness) const
    {
        const QImage h = softness > 0 ? blurred(img_, softness, 2) : img_;
        auto at = [&](int x, int y) {
            x = std::clamp(x, 0, h.width() - 1);
            y = std::clamp(y, 0, h.height() - 1);
            return qRed(reinterpret_cast<const QRgb *>(h.constScanLine(y))[x]) / 255.0;
        };
        for (int y = 0; y < target.height(); ++y) {
            auto *line = reinterpret_cast<QRgb *>(target.scanLine(y));
            for (int x = 0; x < target.width(); ++x) {
                const qreal slope = strength * (at(x + 1, y + 1) - at(x - 1, y - 1));
                const qreal tone = slope > 0 ? (255 - kGrey) * (1 - std::exp(-slope / 30))
                                             : -150 * (1 - std::exp(slope / 40));
                const int g = std::clamp(int(std::lround(kGrey + tone)), 0, 255);
                line[x] = qRgb(g, g, g);
            }
        }
    }

private:
    QImage img_;
    std::unique_ptr<QPainter> painter_;
};

// A small aerobatic monoplane from above, nose up, its centre at the origin: about 250 long and
// 270 across the wings. Each part is painted at its own height.
void paintAircraft(QPainter &p)
{
    const auto at = Relief::level;
    p.setPen(Qt::NoPen);

    // wings: straight leading edge, tapering to rounded tips
    QPainterPath wing;
    wing.moveTo(0, -58);
    wing.lineTo(126, -50);
    wing.quadTo(136, -48, 135, -38);
    wing.lineTo(133, -24);
    wing.quadTo(131, -17, 122, -17);
    wing.lineTo(0, -8);
    wing.lineTo(-122, -17);
    wing.quadTo(-131, -17, -133, -24);
    wing.lineTo(-135, -38);
    wing.quadTo(-136, -48, -126, -50);
    wing.closeSubpath();
    p.setBrush(at(0.42));
    p.drawPath(wing);

    // tailplane with its elevators
    QPainterPath tail;
    tail.moveTo(0, 88);
    tail.lineTo(44, 96);
    tail.quadTo(52, 98, 51, 106);
    tail.lineTo(50, 112);
    tail.lineTo(0, 114);
    tail.lineTo(-50, 112);
    tail.lineTo(-51, 106);
    tail.quadTo(-52, 98, -44, 96);
    tail.closeSubpath();
    p.setBrush(at(0.38));
    p.drawPath(tail);

    // fuselage: round cowling behind the spinner, tapering to the tail
    QPainterPath body;
    body.moveTo(0, -112);
    body.cubicTo(14, -112, 18, -100, 18, -80);
    body.cubicTo(18, -40, 16, 10, 6, 118);
    body.lineTo(-6, 118);
    body.cubicTo(-16, 10, -18, -40, -18, -80);
    body.cubicTo(-18, -100, -14, -112, 0, -112);
    p.setBrush(at(0.6));
    p.drawPath(body);
    // the top of the fuselage rounds up towards its spine
    p.setBrush(at(0.72));
    p.drawPath(QTransform().scale(0.55, 0.97).map(body));

    // fin seen edge-on, a ridge along the tail
    QPainterPath fin;
    fin.moveTo(0, 70);
    fin.lineTo(3, 80);
    fin.lineTo(2.5, 126);
    fin.lineTo(-2.5, 126);
    fin.lineTo(-3, 80);
    fin.closeSubpath();
    p.setBrush(at(0.95));
    p.drawPath(fin);

    // bubble canopy
    p.setBrush(at(0.82));
    p.drawEllipse(QPointF(0, -20), 11, 30);
    p.setBrush(at(0.95));
    p.drawEllipse(QPointF(-2, -26), 6, 18);

    // spinner and the two-bladed propeller
    QPainterPath blade;
    blade.moveTo(0, -118);
    blade.cubicTo(14, -123, 34, -122, 44, -118);
    blade.cubicTo(34, -114, 14, -113, 0, -116);
    blade.cubicTo(-14, -119, -34, -122, -44, -118);
    blade.cubicTo(-34, -114, -14, -113, 0, -118);
    p.setBrush(at(0.7));
    p.drawPath(blade);
    p.setBrush(at(0.85));
    p.drawEllipse(QPointF(0, -117), 8, 10);

    // engraved lines: cowling seam, ailerons, elevators, cockpit rim
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(at(0.48), 1.4));
    p.drawArc(QRectF(-18, -86, 36, 14), 200 * 16, 140 * 16);
    p.setPen(QPen(at(0.3), 1.4));
    for (int side : {-1, 1}) {
        p.drawLine(QPointF(side * 60, -20), QPointF(side * 121, -25));
        p.drawLine(QPointF(side * 60, -20), QPointF(side * 60, -13));
        p.drawLine(QPointF(side * 8, 104), QPointF(side * 49, 105));
    }
    p.setPen(QPen(at(0.55), 1.2));
    p.drawEllipse(QPointF(0, -20), 12.5, 31.5);
}

QImage aboutBackground()
{
    Relief relief(QSize(AW, AH));
    {
        QPainter *p = relief.begin();
        // the aircraft crosses the square from lower left to upper right, seen a little from the
        // side, so the far wing is foreshortened
        QTransform place;
        place.translate(192, 210);
        place.rotate(45);
        place.shear(0.12, 0);
        place.scale(1.0, 1.1);
        p->setTransform(place);
        paintAircraft(*p);
        p->resetTransform();

        // the name of the maker that issues the program, as the quiz window's logo shows it, once
        // right of the nose and once below the aircraft
        p->setPen(Qt::NoPen);
        p->setBrush(Relief::level(0.55));
        p->drawPath(textPath(kMaker, font(kSerif, 28, true, true), QPointF(284, 121)));
        p->drawPath(textPath(kMaker, font(kSerif, 40, true, true), QPointF(206, 306)));
        relief.end();
    }

    QImage ground = canvas(AW, AH, QColor(kGrey, kGrey, kGrey));
    relief.shade(ground, 320, 2);

    const QPainterPath outline = aboutOutline();
    QImage img = canvas(AW, AH, kMagenta);
    {
        // the navy line, three pixels in from the outline, drawn pixel by pixel so it stays crisp
        const QImage mask = insideMask(img.size(), outline);
        const std::vector<int> depth = depthFromEdge(mask, 3);
        for (int y = 0; y < AH; ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            const auto *g = reinterpret_cast<const QRgb *>(ground.constScanLine(y));
            for (int x = 0; x < AW; ++x) {
                const int d = depth[size_t(y) * AW + size_t(x)];
                if (d > 0)
                    line[x] = d <= 3 ? kNavy.rgb() : g[x];
            }
        }
    }
    keyOutside(img, outline);
    return opaque(img);
}

// ---- the image window ----------------------------------------------------------------------------

constexpr int IW = 539, IH = 430;
const QColor kTealTop(54, 190, 161);
const QColor kTealBottom(8, 135, 153);
const QColor kFrameInk(0, 52, 56);

// A file folder: the body, and a strip along the top reaching further right.
QPainterPath imageOutline()
{
    const QPainterPath body = roundRect(px(2, 2, 473, 426), 12);
    QPainterPath strip;
    strip.moveTo(12, 2);
    strip.lineTo(520, 2);
    strip.quadTo(535, 2, 535, 17);
    strip.lineTo(535, 57);
    strip.quadTo(535, 64, 528, 64);
    strip.lineTo(12, 64);
    strip.closeSubpath();
    return body.united(strip).simplified();
}

// The white sheet: its tab along the top left, the rest of its top edge lower down.
QPainterPath panelShape()
{
    QPainterPath p;
    p.moveTo(15, 29);
    p.quadTo(15, 21, 23, 21);
    p.lineTo(262, 21);
    p.cubicTo(276, 21, 278, 36, 284, 48);
    p.cubicTo(289, 59, 294, 64, 306, 64);
    p.lineTo(452, 64);
    p.quadTo(460, 64, 460, 72);
    p.lineTo(460, 392);
    p.quadTo(460, 400, 452, 400);
    p.lineTo(23, 400);
    p.quadTo(15, 400, 15, 392);
    p.closeSubpath();
    return p;
}

QImage imageBackground()
{
    const QPainterPath outline = imageOutline();
    QImage img = canvas(IW, IH);
    {
        QPainter p(&img);
        QLinearGradient shade(0, 2, 0, 426);
        shade.setColorAt(0, kTealTop);
        shade.setColorAt(1, kTealBottom);
        p.fillRect(QRect(0, 0, IW, IH), shade);
        // a soft sheen along the strip
        QLinearGradient sheen(0, 3, 0, 18);
        sheen.setColorAt(0, QColor(255, 255, 255, 90));
        sheen.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(QRectF(0, 3, IW, 15), sheen);
    }
    {
        // dark outline, then a light line inside it on the sides facing the light
        const QImage mask = insideMask(img.size(), outline);
        const std::vector<int> depth = depthFromEdge(mask, 2);
        auto inside = [&](int x, int y) { return x >= 0 && y >= 0 && x < IW && y < IH && mask.constScanLine(y)[x]; };
        for (int y = 0; y < IH; ++y) {
            auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
            for (int x = 0; x < IW; ++x) {
                const int d = depth[size_t(y) * IW + size_t(x)];
                if (d == 1)
                    line[x] = kFrameInk.rgb();
                else if (d == 2 && (!inside(x - 2, y) || !inside(x, y - 2)))
                    line[x] = mix(QColor::fromRgb(line[x]), Qt::white, 0.45).rgb();
            }
        }
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QPainterPath panel = panelShape();
        // sunken: dark above and to the left, light below and to the right
        p.fillPath(panel.translated(1, 1), QColor(170, 230, 220));
        p.fillPath(panel.translated(-1, -1), QColor(0, 70, 74));
        p.fillPath(panel, Qt::white);
        // exactly white where the scroll box and the title lie
        p.setRenderHint(QPainter::Antialiasing, false);
        p.fillRect(QRect(16, 65, 444, 334), Qt::white);
        p.fillRect(QRect(16, 22, 246, 43), Qt::white);
    }
    keyOutside(img, outline);
    return opaque(img);
}

enum class Look { Idle, Hover, Pressed };

// A glossy ball bearing a red cross, on the frame's teal where the button lies.
QImage closeButton(const QImage &bg, Look look)
{
    QImage img = bg.copy(480, 16, 38, 39).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = look == Look::Pressed ? QPointF(0.6, 0.6) : QPointF();
    const QPointF c = QPointF(18.5, 19) + shift;
    const qreal r = 15.5;
    QPainterPath ball;
    ball.addEllipse(c, r, r);
    if (look != Look::Pressed)
        softShadow(p, ball, {1.5, 1.8}, QColor(0, 40, 44, 150), 1);

    struct Tones { QColor light, base, rim; };
    const Tones tones = look == Look::Hover     ? Tones{QColor(196, 255, 214), QColor(34, 184, 112), QColor(6, 84, 52)}
                        : look == Look::Pressed ? Tones{QColor(120, 196, 140), QColor(18, 116, 68), QColor(2, 48, 26)}
                                                : Tones{QColor(176, 240, 246), QColor(16, 146, 160), QColor(2, 60, 76)};
    QRadialGradient body(c + QPointF(-4, -5), r * 1.35, c + QPointF(-5, -6));
    body.setColorAt(0.0, tones.light);
    body.setColorAt(0.55, tones.base);
    body.setColorAt(1.0, tones.rim);
    p.fillPath(ball, body);

    // reflected light along the lower rim
    p.save();
    p.setClipPath(ball);
    QRadialGradient bounce(c + QPointF(3, 10), 10);
    bounce.setColorAt(0, QColor(200, 255, 240, 80));
    bounce.setColorAt(1, QColor(200, 255, 240, 0));
    p.fillRect(QRectF(0, 0, 38, 39), bounce);
    p.restore();

    const qreal a = look == Look::Pressed ? 5.2 : 6.6;
    const qreal w = look == Look::Pressed ? 0.8 : 1.0;
    for (const auto &[width, colour] : {std::pair<qreal, QColor>{6.8 * w, QColor(96, 0, 0)}, {4.6 * w, QColor(232, 22, 22)}}) {
        p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(c + QPointF(-a, -a), c + QPointF(a, a));
        p.drawLine(c + QPointF(a, -a), c + QPointF(-a, a));
    }
    p.setPen(QPen(QColor(255, 150, 140, 200), 1.1, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-a + 0.5, -a - 0.6), c + QPointF(a - 1.5, a - 2.6));
    p.drawLine(c + QPointF(a - 0.6, -a - 0.5), c + QPointF(-a + 2.6, a - 1.5));

    // gloss: a bright cap on the upper half
    QPainterPath cap;
    cap.addEllipse(QRectF(c.x() - 10, c.y() - 14, 18, 11));
    QLinearGradient shine(0, c.y() - 14, 0, c.y() - 3);
    shine.setColorAt(0, QColor(255, 255, 255, look == Look::Pressed ? 110 : 200));
    shine.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillPath(cap, shine);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 36, 40, 200), 1));
    p.drawPath(ball);
    p.end();
    return opaque(img);
}

void save(const QDir &root, const QString &name, const QImage &img)
{
    savePng(img, root.filePath(QStringLiteral("resources/talvero/pictures/") + name));
}

void drawAll(const QDir &root)
{
    save(root, "about_background.png", aboutBackground());
    const QImage frame = imageBackground();
    save(root, "image_background.png", frame);
    const QImage hover = closeButton(frame, Look::Hover);
    save(root, "btn_image_close_idle.png", closeButton(frame, Look::Idle));
    save(root, "btn_image_close_hover.png", hover);
    save(root, "btn_image_close_pressed.png", closeButton(frame, Look::Pressed));
    save(root, "btn_image_close_disabled.png", hover);
}

const Registrar reg("talvero_about_image", drawAll);

} // namespace
