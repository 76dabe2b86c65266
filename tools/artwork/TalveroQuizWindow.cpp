// Pictures of Talvero's quiz window: the shaped background, its picture buttons, icons, toolbar
// images, the default question picture and the program icon.
#include "Artwork.h"
#include "Paint.h"

#include <QLinearGradient>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

namespace {

using namespace artwork;

// Paints the picture set for a quiz window and saves each image as a PNG: a teal, folder-shaped
// background, button images in idle, hover and pressed variants, band icons, 16-pixel toolbar
// images, a default question picture and a 32-pixel program icon. drawAll paints the background
// first, because the band captions, the band icons, the chevrons and two of the nav-row pill
// buttons start from cut() rectangles of it, so their surroundings match it pixel for pixel. The
// background is painted in two QPainter passes around bevel(), which edits scanlines directly.
// Every image goes through save() into resources/talvero/pictures under the given root. drawAll is
// handed to a Registrar under the name "talvero_quiz_window".
constexpr int W = 843, H = 524;
const QColor kTeal(0, 128, 128);
const QColor kPaleTeal(0xA7, 0xCD, 0xC9);
const QColor kPanelRim(0, 84, 88);
const QColor kNavyInk(0, 0, 128);
const QString kSans = QStringLiteral("Liberation Sans"); // metrics of Arial
const QString kScript = QStringLiteral("Z003");

// Rectangle from inclusive pixel corners.
QRectF px(int x0, int y0, int x1, int y1) { return QRectF(x0, y0, x1 - x0 + 1, y1 - y0 + 1); }

// The same radius is used on both axes in absolute pixels, which is the default mode of
// addRoundedRect; pill() relies on this when it passes half the height.
QPainterPath roundRect(const QRectF &r, qreal radius)
{
    QPainterPath p;
    p.addRoundedRect(r, radius, radius);
    return p;
}

// The folder-shaped frame: the top band over the full width, the left sheet hanging below it and
// the right part reaching lower. Each row crosses it once, so the window region is one run a row.
QPainterPath frameOutline()
{
    // px(3, 3, 839, 110) is QRectF(3, 3, 837, 108), so the band spans x 3..839 and y 3..110, and
    // both sheets start at y 60, inside the band.
    const QPainterPath band = roundRect(px(3, 3, 839, 110), 14);
    const QPainterPath left = roundRect(px(19, 60, 839, 506), 3);
    const QPainterPath right = roundRect(px(328, 60, 839, 520), 9);
    // simplified() merges the three overlapping rounded rectangles into a single outline with no
    // inner edges, so bevel() and keyOutside() see one shape.
    return band.united(left).united(right).simplified();
}

// Light and dark rims along the outline, worked on whole pixels so the border stays crisp.
void bevel(QImage &img, const QPainterPath &outline)
{
    // Filled without antialiasing, every mask pixel is either 0 or 255, so inside() is a crisp yes
    // or no. A blended edge pixel would count as inside as soon as it is non-zero.
    QImage mask(img.size(), QImage::Format_Grayscale8);
    mask.fill(0);
    {
        QPainter mp(&mask);
        mp.setRenderHint(QPainter::Antialiasing, false);
        mp.fillPath(outline, Qt::white);
    }
    // Points off the image count as outside, so a shape touching the image edge would be rimmed
    // there as well. The outline keeps a 3-pixel margin.
    auto inside = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < mask.width() && y < mask.height() && mask.constScanLine(y)[x];
    };
    // Each colour is read from this untouched snapshot before it is blended.
    const QImage before = img.copy();
    // Index 0 is never used, because d runs from 1 to 2. The first ring in from the edge gets
    // weight 0.55 (light) or 0.45 (dark), and the second ring gets 0.25 or 0.2.
    const qreal light[] = {0.0, 0.55, 0.25}, dark[] = {0.0, 0.45, 0.2};
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (!inside(x, y))
                continue;
            // The nearest ring wins because of the break. Light is tested first, so a pixel that
            // has an outside neighbour both above-left and below-right, as in thin parts, takes
            // the light rim. Example: a band pixel at x = 3 has (2, y) outside, so it is lit at d
            // = 1.
            for (int d = 1; d <= 2; ++d) {
                // Outside neighbours to the left or above give light, and those to the right or
                // below give shade, so the light seems to fall from the top left.
                const bool lit = !inside(x - d, y) || !inside(x, y - d);
                const bool shaded = !inside(x + d, y) || !inside(x, y + d);
                if (lit || shaded) {
                    const QColor c = QColor::fromRgb(before.pixel(x, y));
                    line[x] = (lit ? mix(c, QColor(170, 235, 230), light[d])
                                   : mix(c, QColor(0, 30, 32), dark[d])).rgb();
                    break;
                }
            }
        }
    }
}

// Lays six lines of text as a faint, tilted watermark in the top-left corner of the band. The
// gradient fades to fully transparent at x = 262, the right edge of the clip.
void drawScriptLines(QPainter &p)
{
    const QStringList lines = {
        QStringLiteral("Quelle est la bonne réponse ? Cochez la case"),
        QStringLiteral("des propositions exactes, puis validez..."),
        QStringLiteral("Vrai ou faux ? Relisez bien la question"),
        QStringLiteral("avant de répondre. Une ou plusieurs réponses"),
        QStringLiteral("peuvent être justes : réfléchissez bien !"),
        QStringLiteral("Question suivante, question précédente..."),
    };
    // Brackets the clip so it does not leak into the later band drawing.
    p.save();
    p.setClipRect(px(3, 3, 262, 64));
    QLinearGradient fade(0, 0, 262, 0);
    fade.setColorAt(0.0, QColor(210, 250, 245, 44));
    fade.setColorAt(0.7, QColor(210, 250, 245, 30));
    fade.setColorAt(1.0, QColor(210, 250, 245, 0));
    const QFont f = font(kScript, 17);
    QPainterPath all;
    // Each line moves 4 px right and 12.5 px down from the one before. Example: i = 5 is
    // translated to (14, 76.5), below the clip's bottom edge at 64, so only the part that the -9
    // degree rotation lifts upward is shown. All lines are gathered into one path and filled once
    // with the gradient.
    for (int i = 0; i < lines.size(); ++i) {
        QTransform t;
        t.translate(-6 + 4 * i, 14 + 12.5 * i);
        t.rotate(-9);
        all.addPath(t.map(textPath(lines[i], f, QPointF(0, -12))));
    }
    p.fillPath(all, fade);
    p.restore();
}

// Paints the logo in the top-left corner of the band: a small bevelled box with an orange tick
// sweeping out of it, followed by three tilted red question marks.
void drawLogo(QPainter &p)
{
    // The .5 coordinates put the 1-pixel pens on pixel centres, which keeps the frame lines sharp.
    const QRectF box = QRectF(11.5, 8.5, 24, 24);
    QPainterPath boxPath;
    boxPath.addRect(box);
    // The shadow goes down first so the box fill covers its inner part.
    softShadow(p, boxPath, {2, 2}, QColor(0, 0, 0, 120), 2);
    QLinearGradient g(box.topLeft(), box.bottomRight());
    g.setColorAt(0, QColor(255, 255, 255));
    g.setColorAt(1, QColor(214, 226, 228));
    p.fillRect(box, g);
    p.setPen(QPen(QColor(28, 40, 44), 1));
    p.drawRect(box);
    p.setPen(QPen(QColor(150, 160, 162), 1));
    // Grey lines one pixel inside the top and left edges give the box an inset look.
    p.drawLine(QPointF(12.5, 9.5), QPointF(34.5, 9.5));
    p.drawLine(QPointF(12.5, 9.5), QPointF(12.5, 31.5));

    QPainterPath tick;
    // The tick is stroked three times: a wide dark stroke, a narrower orange one on top to leave a
    // dark outline, and a thin light line nudged up-left as a highlight.
    tick.moveTo(15.5, 19.5);
    tick.lineTo(22.5, 28);
    tick.cubicTo(27.5, 18, 34, 11, 42, 7.5);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(120, 50, 0), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(255, 146, 20), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(255, 200, 120), 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick.translated(-0.8, -0.8));

    struct Mark { qreal x, y, size, angle; };
    // Each mark is {x, y, font size, rotation in degrees}. The size shrinks from 21 to 15 moving
    // right.
    const Mark marks[] = {{46, 8, 21, -10}, {64, 12, 18, 6}, {80, 8, 15, -4}};
    for (const Mark &m : marks) {
        QTransform t;
        t.translate(m.x, m.y);
        t.rotate(m.angle);
        const QPainterPath q = t.map(textPath(QStringLiteral("?"), font(kSans, m.size, true), {}));
        // A dark copy offset by (1, 1) is drawn before the red glyph to act as its drop shadow.
        p.fillPath(q.translated(1, 1), QColor(20, 10, 10, 200));
        p.fillPath(q, QColor(236, 24, 24));
    }
}

// Little red and white aerobatic aircraft climbing out of a trail of smoke.
void drawAircraft(QPainter &p)
{
    // Paired with the restore at the end, so the translate, rotate and scale below do not leak
    // into later drawing.
    p.save();
    // smoke puffs, growing and fading away from the tail
    for (int i = 0; i < 9; ++i) {
        // t runs from 0 to 1 over the nine puffs. Example: i = 8 gives a puff at (212, 103) with
        // radius 4.4, pen alpha 40 and fill alpha 120. The puffs are painted before the plane so
        // the tail sits over the first one.
        const qreal t = i / 8.0;
        const QPointF at(225 - 13 * t, 97 + 8 * t - 2 * t * t);
        const qreal r = 1.8 + 2.6 * t;
        p.setPen(QPen(QColor(120, 150, 150, int(150 - 110 * t)), 0.7));
        p.setBrush(QColor(255, 255, 255, int(240 - 120 * t)));
        p.drawEllipse(at, r, r * 0.85);
    }

    // The plane is modelled with its tail at the origin and its nose toward +x, ending at 36.5.
    // This transform puts the tail at (227, 95), climbs 36 degrees and enlarges the plane by 18%.
    p.translate(227, 95);
    p.rotate(-36);
    p.scale(1.18, 1.18);
    const QColor red(222, 20, 28), ink(70, 20, 20);
    QPainterPath body;
    body.moveTo(0, -1.2);
    body.lineTo(10, -2.4);
    body.cubicTo(18, -3.6, 26, -3.8, 31, -3.4);
    body.cubicTo(34.5, -3, 36.5, -1.5, 36.5, 0);
    body.cubicTo(36.5, 1.5, 34.5, 3, 31, 3.2);
    body.cubicTo(24, 3.6, 12, 2.6, 0, 1.2);
    body.closeSubpath();

    QPainterPath fin;
    fin.moveTo(0.5, -1);
    fin.lineTo(1.2, -8.5);
    fin.lineTo(4.6, -8.5);
    fin.lineTo(9.5, -2.2);
    fin.closeSubpath();
    // The far wing and the fin are painted before the fuselage so the fuselage hides their roots.
    QPainterPath farWing; // seen over the fuselage while banked
    farWing.moveTo(15, -2.5);
    farWing.lineTo(24, -2.8);
    farWing.lineTo(23, -7.5);
    farWing.lineTo(17.5, -7.5);
    farWing.closeSubpath();
    QPainterPath wing;
    wing.moveTo(13, 1.5);
    wing.lineTo(26, 1.8);
    wing.lineTo(22.5, 11);
    wing.lineTo(13.5, 11);
    wing.closeSubpath();
    QPainterPath tailplane;
    tailplane.addEllipse(QPointF(4, 1.8), 4.5, 1.4);

    p.setPen(QPen(ink, 0.8));
    p.setBrush(red);
    p.drawPath(farWing);
    p.drawPath(fin);
    p.setBrush(Qt::white);
    p.drawPath(body);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    // The cowling rectangle and the stripe are clipped to the fuselage, so they take its curved
    // outline. The outline is then stroked again because these fills cover it.
    p.save();
    p.setClipPath(body);
    p.drawRect(QRectF(29.5, -5, 8, 10)); // cowling
    QPolygonF stripe;
    stripe << QPointF(2, 0.2) << QPointF(29.5, -1.2) << QPointF(29.5, 1.4) << QPointF(2, 1.4);
    p.drawPolygon(stripe);
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 0.8));
    p.drawPath(body);
    p.setBrush(Qt::white);
    // The tailplane and the near wing come after the fuselage and overlap it.
    p.drawPath(tailplane);
    p.setBrush(red);
    p.drawPath(wing);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // The white band is filled without a pen, and the wing outline is then redrawn over it.
    QPolygonF wingBand;
    wingBand << QPointF(17.5, 1.6) << QPointF(21, 1.7) << QPointF(19.5, 11) << QPointF(16, 11);
    p.drawPolygon(wingBand);
    p.setPen(QPen(ink, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wing);
    // canopy
    QPainterPath canopy;
    canopy.moveTo(17, -3.2);
    canopy.cubicTo(18, -7, 24, -7, 26, -3.5);
    canopy.closeSubpath();
    QLinearGradient glass(18, -7, 24, -3);
    glass.setColorAt(0, QColor(170, 210, 240));
    glass.setColorAt(1, QColor(30, 50, 100));
    p.setBrush(glass);
    p.drawPath(canopy);
    // propeller disc
    p.setPen(Qt::NoPen);
    // A translucent tall ellipse at the nose suggests the spinning propeller. The solid dot drawn
    // after it is the hub.
    p.setBrush(QColor(60, 60, 60, 110));
    p.drawEllipse(QPointF(37.4, 0), 0.9, 6.5);
    p.setBrush(QColor(30, 30, 30));
    p.drawEllipse(QPointF(36.8, 0), 1.2, 1.2);
    p.restore();
}

void drawMakerPlate(QPainter &p)
{
    // The plate spans y 60.5..109.5, overlapping the lower edge of the band, which ends at y 110.
    const QRectF plate = QRectF(210.5, 60.5, 131, 49);
    const QPainterPath path = roundRect(plate, 7);
    softShadow(p, path, {2, 2}, QColor(0, 20, 24, 150), 2);
    QLinearGradient sky(plate.topLeft(), plate.bottomLeft());
    sky.setColorAt(0, QColor(246, 252, 252));
    sky.setColorAt(0.6, QColor(222, 240, 238));
    sky.setColorAt(1, QColor(186, 220, 216));
    p.fillPath(path, sky);
    p.setPen(QPen(QColor(0, 66, 70), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(QColor(255, 255, 255, 200), 1));
    // A second white outline, inset by 1 px with the radius reduced by 1, gives the plate a raised
    // edge.
    p.drawPath(roundRect(plate.adjusted(1, 1, -1, -1), 6));
}

QImage drawBackground()
{
    // Builds the full window picture. The band and the watermark are painted before bevel() so
    // that they receive its rim. The panels, plate, logo and aircraft come after it, so the rim
    // never touches them. keyOutside() is given the same outline.
    QImage img = canvas(W, H, kTeal);
    const QPainterPath outline = frameOutline();
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // The gradient runs over y 3..111, matching the band, and ends in kTeal, so the band
        // merges into the teal canvas below it.
        QLinearGradient band(0, 3, 0, 111);
        band.setColorAt(0.0, QColor(0, 46, 54));
        band.setColorAt(0.35, QColor(0, 88, 96));
        band.setColorAt(0.7, QColor(0, 118, 121));
        band.setColorAt(1.0, kTeal);
        p.fillRect(QRectF(0, 0, W, 111), band);
        // a soft sheen along the top of the band
        QLinearGradient sheen(0, 3, 0, 20);
        sheen.setColorAt(0, QColor(120, 200, 200, 70));
        sheen.setColorAt(1, QColor(120, 200, 200, 0));
        p.fillRect(QRectF(0, 3, W, 17), sheen);
        drawScriptLines(p);
    }
    bevel(img, outline);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);

        // Right panel: the sheet with its tab at the top right, and the pale strip below it.
        QPainterPath sheet;
        // px gives QRectF(346, 85, 478, 396). The tab path adds a folder tab from x 636 to 824
        // that rises to y 39, with rounded shoulders, and it is united with the sheet.
        sheet.addRect(px(346, 85, 823, 480));
        QPainterPath tab;
        tab.moveTo(636, 86);
        tab.quadTo(650, 86, 650, 72);
        tab.lineTo(650, 52);
        tab.quadTo(650, 39, 663, 39);
        tab.lineTo(811, 39);
        tab.quadTo(824, 39, 824, 52);
        tab.lineTo(824, 86);
        tab.closeSubpath();
        sheet = sheet.united(tab);
        // The strip covers y 470..515 with rounded corners. Removing the rectangle over y 460..480
        // leaves y 481..515 with only the bottom corners rounded, just under the sheet.
        const QPainterPath strip = roundRect(px(346, 470, 823, 515), 4).subtracted(
            [] { QPainterPath r; r.addRect(px(340, 460, 830, 480)); return r; }());
        QPainterPath whole = sheet.united(strip);
        // The shadow is drawn first. The 2-pixel rim is centred on the path and drawn before the
        // fills, which then cover its inner half, so 1 px of rim is left outside the shapes.
        softShadow(p, whole, {3, 3}, QColor(0, 30, 34, 170), 3);
        p.setPen(QPen(kPanelRim, 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(whole);
        p.fillPath(sheet, Qt::white);
        p.fillPath(strip, kPaleTeal);
        p.setPen(QPen(QColor(120, 170, 166), 1));
        // A mid-tone line at y 481 marks the join between the white sheet and the pale strip.
        p.drawLine(QPointF(346, 481.5), QPointF(824, 481.5));

        // Left panel.
        QPainterPath leftPanel;
        // px gives QRectF(21, 121, 305, 384). The rim rectangle at 20.5..326.5 lies one pixel
        // outside it on every side, and the fill comes after the rim.
        leftPanel.addRect(px(21, 121, 325, 504));
        softShadow(p, leftPanel, {3, 3}, QColor(0, 30, 34, 150), 3);
        p.setPen(QPen(kPanelRim, 1));
        p.drawRect(QRectF(20.5, 120.5, 306, 385));
        p.fillPath(leftPanel, Qt::white);

        drawMakerPlate(p); // its shadow must not fall on the panels
        // the panels exactly to the pixel, whatever the smoothing did at their corners
        p.setRenderHint(QPainter::Antialiasing, false);
        // Without antialiasing these rectangles repeat the panel areas exactly. The sheet matches
        // px(346, 85, 823, 480), and the strip row y 482..515 is inset 4 px on each side (x
        // 350..819), which leaves its rounded corners as they were filled above.
        p.fillRect(QRect(21, 121, 305, 384), Qt::white);
        p.fillRect(QRect(346, 85, 478, 396), Qt::white);
        p.fillRect(QRect(346, 482, 478, 34).adjusted(4, 0, -4, 0), kPaleTeal);
        p.setRenderHint(QPainter::Antialiasing);

        // The logo and the aircraft are painted after the refill, so the white panels cannot cover
        // them.
        drawLogo(p);
        drawAircraft(p);
    }
    keyOutside(img, outline);
    return opaque(img);
}

QImage cut(const QImage &bg, int x, int y, int w, int h)
{
    // The cut keeps the background pixels under a button, so the button's corners and shadow blend
    // with the spot it covers. The premultiplied format is the one QPainter works on fastest.
    return bg.copy(x, y, w, h).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// Every button image is painted once per value, and saveStates saves the three results with the
// suffixes _idle, _hover and _pressed.
enum class State { Idle, Hover, Pressed };

// Letters straight on the band (the toolbar openers): white, yellow under the mouse, and one pixel
// lower-right while pressed.
QImage bandCaption(const QImage &bg, int x, int y, int w, int h, const QString &text, QPointF at,
                   State s)
{
    // Hover and Pressed share the yellow. Pressed also moves both the letters and their shadow.
    // Example: for "Fichier" at (6, 2), the idle letters sit at (6, 2) with the shadow at (7, 3),
    // and the pressed letters sit at (7, 3) with the shadow at (8, 4).
    QImage img = cut(bg, x, y, w, h);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont f = font(kSans, 15, true, true);
    QPainterPath letters = textPath(text, f, at);
    if (s == State::Pressed)
        letters.translate(1, 1);
    p.fillPath(letters.translated(1, 1), QColor(0, 28, 32));
    p.fillPath(letters, s == State::Idle ? QColor(Qt::white) : QColor(255, 255, 0));
    p.end();
    return opaque(img);
}

// Colours shared by every pill in one setting. shade ends the gradient at the foot of a raised
// pill, or starts it at the top of a sunken one.
struct PillLook {
    QColor shade; // colour at the foot of the pill
    QColor rim;
};

void pill(QPainter &p, const QRectF &r, const PillLook &look, bool sunken)
{
    // A radius of half the height makes each end a full semicircle.
    const QPainterPath path = roundRect(r, r.height() / 2);
    if (!sunken)
        softShadow(p, path, {1.5, 1.5}, QColor(0, 20, 24, 140), 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    // A sunken pill casts no shadow, has no inner highlight and uses a reversed gradient that is
    // dark at the top, so it looks pressed in.
    if (sunken) {
        g.setColorAt(0, look.shade);
        g.setColorAt(0.5, QColor(246, 248, 248));
        g.setColorAt(1, Qt::white);
    } else {
        g.setColorAt(0, Qt::white);
        g.setColorAt(0.45, Qt::white);
        g.setColorAt(1, look.shade);
    }
    p.fillPath(path, g);
    p.setBrush(Qt::NoBrush);
    if (!sunken) {
        p.setPen(QPen(QColor(255, 255, 255, 220), 1));
        p.drawPath(roundRect(r.adjusted(1, 1, -1, -1), r.height() / 2 - 1));
    }
    p.setPen(QPen(look.rim, 1));
    p.drawPath(path);
}

const PillLook kOnTeal{QColor(176, 214, 210), QColor(0, 52, 56)};
const PillLook kOnWhite{QColor(110, 180, 176), QColor(0, 96, 100)};

QImage pillButton(QImage base, const QRectF &r, const PillLook &look, State s, const QString &text,
                  qreal size, const QColor &ink, bool shiftWhenPressed)
{
    // The base arrives by value, so converting it and painting on it leaves the caller's image
    // unchanged.
    base = base.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&base);
    p.setRenderHint(QPainter::Antialiasing);
    // A pressed pill moves 1 px down and right only when shiftWhenPressed is set. Otherwise only
    // its gradient changes.
    const QPointF shift = s == State::Pressed && shiftWhenPressed ? QPointF(1, 1) : QPointF();
    pill(p, r.translated(shift), look, s == State::Pressed);
    // the caption keeps clear of the rounded ends
    while (size > 9 && QFontMetricsF(font(kSans, size, true, true)).tightBoundingRect(text).width() >
                           r.width() - r.height() * 0.5)
        size -= 0.5;
    // The caption is centred in the same shifted rectangle, so it moves together with the pill.
    p.fillPath(centredText(text, font(kSans, size, true, true), r.translated(shift)), ink);
    p.end();
    return opaque(base);
}

QImage chevronButton(const QImage &bg, int x, int y, bool pointsRight, State s)
{
    // Each chevron button is a 53×30 cut of the strip. The pill never shifts, so a press shows
    // only in the sunken gradient and the paler chevron.
    QImage img = cut(bg, x, y, 53, 30);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(5.5, 2.5, 42, 23);
    pill(p, r, kOnTeal, s == State::Pressed);
    // d mirrors the chevron. With pointsRight the tip is at cx + 3.5 and the open ends at cx -
    // 3.5, and the other case swaps them. Each arm runs 7 px above and below the centre.
    const qreal cx = r.center().x(), cy = r.center().y(), d = pointsRight ? 1 : -1;
    QPainterPath chevron;
    chevron.moveTo(cx - 3.5 * d, cy - 7);
    chevron.lineTo(cx + 3.5 * d, cy);
    chevron.lineTo(cx - 3.5 * d, cy + 7);
    const QColor ink = s == State::Idle ? kTeal : QColor(92, 196, 192);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(chevron);
    p.end();
    return opaque(img);
}

// ---- icons on the band --------------------------------------------------------------------------

QImage clockIcon(const QImage &bg)
{
    // Cut from the band at (112, 70). A dark disc offset by (1, 1) goes down first as the dial's
    // shadow.
    QImage img = cut(bg, 112, 70, 20, 19);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(9.5, 9.5);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(c + QPointF(1, 1), 8.6, 8.6);
    QRadialGradient dial(c - QPointF(3, 3), 12);
    dial.setColorAt(0, QColor(255, 255, 190));
    dial.setColorAt(1, QColor(250, 214, 0));
    p.setBrush(dial);
    p.setPen(QPen(QColor(214, 0, 0), 1.6));
    p.drawEllipse(c, 7.8, 7.8);
    p.setPen(QPen(QColor(0, 0, 220), 1.3, Qt::SolidLine, Qt::FlatCap));
    // An angle of h·π/6 turns clockwise from twelve o'clock as the point (sin a, -cos a). Example:
    // h = 3 gives a = π/2 and (1, 0), which is three o'clock. The four quarter hours get strokes
    // from radius 6.6 in to 4.6, and the other eight hours get dots at 5.8.
    for (int h = 0; h < 12; h += 3) {
        const qreal a = h * M_PI / 6;
        p.drawLine(c + QPointF(std::sin(a), -std::cos(a)) * 6.6, c + QPointF(std::sin(a), -std::cos(a)) * 4.6);
    }
    p.setPen(QPen(QColor(0, 0, 220), 1.0));
    for (int h = 0; h < 12; ++h) {
        if (h % 3 == 0)
            continue;
        const qreal a = h * M_PI / 6;
        p.drawPoint(c + QPointF(std::sin(a), -std::cos(a)) * 5.8);
    }
    p.setPen(QPen(Qt::black, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(-3.2, -1.6)); // hour hand near ten
    p.setPen(QPen(Qt::black, 1.1, Qt::SolidLine, Qt::RoundCap));
    // The minute hand points almost straight up, at (0.4, -5.6).
    p.drawLine(c, c + QPointF(0.4, -5.6));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, 1, 1);
    p.end();
    return opaque(img);
}

// Draws a book open at its middle into r. The cover is a shape with a dipped lower edge, and the
// page lambda builds one page for side -1 (left) or +1 (right), ending 1.2 px inside the cover.
// rule is the spacing of the curved lines written on each page, and a value of 0 or less leaves
// the pages blank.
void openBook(QPainter &p, const QRectF &r, const QColor &edge, qreal rule)
{
    // r: the whole book; pages curve up from the spine in the middle.
    const qreal mx = r.center().x(), top = r.top(), bottom = r.bottom(), l = r.left(), rr = r.right();
    QPainterPath cover;
    cover.moveTo(l, top + r.height() * 0.22);
    cover.lineTo(l, bottom - r.height() * 0.1);
    cover.quadTo(mx - r.width() * 0.2, bottom - r.height() * 0.2, mx, bottom);
    cover.quadTo(mx + r.width() * 0.2, bottom - r.height() * 0.2, rr, bottom - r.height() * 0.1);
    cover.lineTo(rr, top + r.height() * 0.22);
    cover.closeSubpath();
    p.setPen(QPen(edge.darker(170), 0.8));
    p.setBrush(edge);
    p.drawPath(cover);
    auto page = [&](qreal side) {
        const qreal outer = side < 0 ? l + 1.2 : rr - 1.2;
        QPainterPath pg;
        pg.moveTo(mx, top + r.height() * 0.16);
        pg.quadTo((mx + outer) / 2, top - r.height() * 0.06, outer, top + r.height() * 0.08);
        pg.lineTo(outer, bottom - r.height() * 0.2);
        pg.quadTo((mx + outer) / 2, bottom - r.height() * 0.34, mx, bottom - r.height() * 0.1);
        pg.closeSubpath();
        return pg;
    };
    for (qreal side : {-1.0, 1.0}) {
        const QPainterPath pg = page(side);
        // Each page is grey at the spine and turns white a quarter of the way to its outer edge.
        QLinearGradient g(mx, 0, side < 0 ? l : rr, 0);
        g.setColorAt(0, QColor(214, 220, 228));
        g.setColorAt(0.25, Qt::white);
        g.setColorAt(1, Qt::white);
        p.setPen(QPen(QColor(70, 80, 100), 0.7));
        p.setBrush(g);
        p.drawPath(pg);
        if (rule > 0) {
            p.save();
            p.setClipPath(pg);
            p.setPen(QPen(QColor(120, 140, 190), 0.8));
            const qreal outer = side < 0 ? l + 1.2 : rr - 1.2;
            // Lines run from 30% down r to 25% above its bottom. Example for trainingIcon: r.top =
            // 3, height 17 and bottom 20 give y = 8.1, 10.7 and 13.3, after which 15.9 fails the
            // 15.75 limit, so each page gets three lines.
            for (qreal y = top + r.height() * 0.3; y < bottom - r.height() * 0.25; y += rule) {
                QPainterPath line;
                line.moveTo(mx + side * 2, y);
                line.quadTo((mx + outer) / 2, y - r.height() * 0.16, outer - side * 1.5, y - r.height() * 0.08);
                p.drawPath(line);
            }
            p.restore();
        }
    }
}

QImage trainingIcon(const QImage &bg)
{
    // trainingIcon and examIcon cut the same 27×23 rectangle of the band.
    QImage img = cut(bg, 165, 36, 27, 23);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    openBook(p, QRectF(1.5, 3, 24, 17), QColor(20, 70, 210), 2.6);
    p.end();
    return opaque(img);
}

// Laurel wreath: two branches of leaves open at the top, tied at the foot.
void wreath(QPainter &p, const QPointF &c, qreal rx, qreal ry, qreal leaf, const QColor &fill,
            const QColor &ink, qreal inkWidth)
{
    // Angles grow downward on screen, so 80 degrees lies just right of the bottom centre. The 21
    // stem points run from 80 down to -70 degrees in steps of 7.5 degrees, leaving the top open.
    for (int side : {1, -1}) {
        p.save();
        p.translate(c);
        p.scale(side, 1); // the left branch mirrors the right one
        p.setPen(QPen(ink, inkWidth));
        QPainterPath stem;
        for (int i = 0; i <= 20; ++i) {
            const qreal a = (80 - i * 7.5) * M_PI / 180;
            const QPointF at(std::cos(a) * rx, std::sin(a) * ry);
            i == 0 ? stem.moveTo(at) : stem.lineTo(at);
        }
        p.setBrush(Qt::NoBrush);
        p.drawPath(stem);
        p.setBrush(fill);
        for (int i = 0; i < 6; ++i) {
            // Six leaf sites run from 78 down to -52 degrees. heading is the direction of the stem
            // as the angle falls, so leaves point up along the branch. Each site gets two
            // lens-shaped leaves splayed 38 degrees to either side, each leaf long and at most
            // 0.2·leaf wide on each side.
            const qreal a = (78 - i * 26) * M_PI / 180;
            const QPointF at(std::cos(a) * rx, std::sin(a) * ry);
            const qreal heading = std::atan2(-std::cos(a) * ry, std::sin(a) * rx) * 180 / M_PI;
            for (int out : {1, -1}) {
                p.save();
                p.translate(at);
                p.rotate(heading + out * 38);
                QPainterPath l;
                l.moveTo(0, 0);
                l.quadTo(leaf * 0.5, -leaf * 0.4, leaf, 0);
                l.quadTo(leaf * 0.5, leaf * 0.4, 0, 0);
                p.drawPath(l);
                p.restore();
            }
        }
        p.restore();
    }
}

QImage examIcon(const QImage &bg)
{
    QImage img = cut(bg, 165, 36, 27, 23);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    wreath(p, QPointF(13.5, 11.2), 7.2, 7.6, 6.2, QColor(255, 226, 0), QColor(120, 84, 0), 0.7);
    // A short red bar under the wreath, at its foot.
    p.setPen(QPen(QColor(200, 0, 0), 1.4));
    p.drawLine(QPointF(11.2, 20.2), QPointF(15.8, 20.2));
    p.end();
    return opaque(img);
}

// ---- small pictures of the image page ---------------------------------------------------------

void landscape(QPainter &p, const QRectF &r)
{
    // Everything is clipped to r. The sun sits 72% across and 30% down, with a radius of 13% of
    // r's width. The hill rises from 70% down on the left to a crest and ends 64% down on the
    // right.
    p.save();
    p.setClipRect(r);
    QLinearGradient sky(r.topLeft(), r.bottomLeft());
    sky.setColorAt(0, QColor(90, 160, 255));
    sky.setColorAt(1, QColor(200, 230, 255));
    p.fillRect(r, sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 0));
    p.drawEllipse(QPointF(r.right() - r.width() * 0.28, r.top() + r.height() * 0.3), r.width() * 0.13, r.width() * 0.13);
    QPainterPath hill;
    hill.moveTo(r.left(), r.bottom());
    hill.lineTo(r.left(), r.top() + r.height() * 0.7);
    hill.quadTo(r.left() + r.width() * 0.35, r.top() + r.height() * 0.35, r.left() + r.width() * 0.7, r.top() + r.height() * 0.68);
    hill.quadTo(r.right() - r.width() * 0.1, r.top() + r.height() * 0.6, r.right(), r.top() + r.height() * 0.64);
    hill.lineTo(r.right(), r.bottom());
    hill.closeSubpath();
    p.setBrush(QColor(40, 150, 40));
    p.drawPath(hill);
    p.restore();
}

void yellowTile(QPainter &p)
{
    // A yellow 22×22 tile. The 1-pixel red border at the .5 offset stays fully inside the tile.
    p.fillRect(QRect(0, 0, 22, 22), QColor(255, 255, 0));
    p.setPen(QPen(QColor(220, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, 21, 21));
}

// The tip is at the origin and the head points along +x before the rotation. The base lies size
// pixels back and is 1.5·size wide. In y-down coordinates, 90 degrees points down and 180 points
// left.
void arrowHead(QPainter &p, QPointF tip, qreal angleDeg, qreal size)
{
    p.save();
    p.translate(tip);
    p.rotate(angleDeg);
    QPolygonF head;
    head << QPointF(0, 0) << QPointF(-size, -size * 0.75) << QPointF(-size, size * 0.75);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawPolygon(head);
    p.restore();
}

QImage landscapeSmall()
{
    QImage img = canvas(22, 22);
    QPainter p(&img);
    yellowTile(p);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, QRectF(7, 7, 8, 8));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(6.5, 6.5, 9, 9));
    // four arrows pointing inwards
    p.setPen(QPen(Qt::black, 1.2));
    p.drawLine(QPointF(11, 1.5), QPointF(11, 4));
    // Each shaft ends at the back of its head. Example: the top head's tip at y 5.8 minus 2.4 puts
    // its base at 3.4, just past the shaft end at 4. All four heads point at the framed picture.
    arrowHead(p, QPointF(11, 5.8), 90, 2.4);
    p.drawLine(QPointF(11, 20.5), QPointF(11, 18));
    arrowHead(p, QPointF(11, 16.2), -90, 2.4);
    p.drawLine(QPointF(1.5, 11), QPointF(4, 11));
    arrowHead(p, QPointF(5.8, 11), 0, 2.4);
    p.drawLine(QPointF(20.5, 11), QPointF(18, 11));
    arrowHead(p, QPointF(16.2, 11), 180, 2.4);
    p.end();
    return opaque(img);
}

QImage landscapeLarge()
{
    QImage img = canvas(22, 22);
    QPainter p(&img);
    yellowTile(p);
    p.setRenderHint(QPainter::Antialiasing);
    landscape(p, QRectF(4, 4, 14, 14));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(3.5, 3.5, 15, 15));
    // The corner heads point outward. For example, 225 degrees gives the direction (-0.71, -0.71),
    // toward the top-left corner, whereas landscapeSmall points its heads inward.
    arrowHead(p, QPointF(1.6, 1.6), 225, 2.6);
    arrowHead(p, QPointF(20.4, 1.6), 315, 2.6);
    arrowHead(p, QPointF(1.6, 20.4), 135, 2.6);
    arrowHead(p, QPointF(20.4, 20.4), 45, 2.6);
    p.end();
    return opaque(img);
}

QImage loupeButton(State s)
{
    QImage img = canvas(34, 35, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF shift = s == State::Pressed ? QPointF(1, 1) : QPointF();
    // A press moves the whole drawing 1 px down and right. Hover and pressed also make the lens
    // glass more opaque.
    p.translate(shift);
    const QRectF pic(3, 13, 20, 16);
    landscape(p, pic);
    p.setPen(QPen(QColor(60, 60, 60), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pic.adjusted(-0.5, -0.5, 0.5, 0.5));
    // handle
    p.setPen(QPen(QColor(60, 30, 10), 4.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24, 21), QPointF(30, 28));
    p.setPen(QPen(QColor(150, 90, 40), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(24.5, 21.5), QPointF(29.5, 27.5));
    // lens
    const QPointF c(18.5, 13.5);
    QRadialGradient glass(c - QPointF(2.5, 2.5), 9);
    glass.setColorAt(0, QColor(255, 255, 255, s == State::Idle ? 90 : 140));
    glass.setColorAt(1, QColor(150, 200, 255, s == State::Idle ? 110 : 170));
    p.setBrush(glass);
    p.setPen(QPen(QColor(30, 30, 30), 2.2));
    p.drawEllipse(c, 7.5, 7.5);
    p.setPen(QPen(QColor(255, 255, 255, 230), 1.2, Qt::SolidLine, Qt::RoundCap));
    // drawArc takes sixteenths of a degree counter-clockwise from three o'clock, so this highlight
    // spans 100 to 170 degrees, on the lens's upper left.
    p.drawArc(QRectF(c.x() - 5, c.y() - 5, 10, 10), 100 * 16, 70 * 16);
    p.end();
    return opaque(img);
}

// ---- toolbar images -----------------------------------------------------------------------------

QImage toolRestart()
{
    // The toolbar images are returned without passing through opaque(), unlike the pictures drawn
    // on the band and the panels.
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF ring(2.5, 2.5, 11, 11);
    // Arcs start at 100 degrees and sweep 290 degrees counter-clockwise to 30 degrees, which
    // leaves a 70-degree gap at the upper right near the arrowhead. The wide dark stroke under the
    // narrow red one gives the ring its outline.
    p.setPen(QPen(QColor(110, 0, 0), 3.6, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, 100 * 16, 290 * 16);
    p.setPen(QPen(QColor(235, 20, 20), 2.2, Qt::SolidLine, Qt::FlatCap));
    p.drawArc(ring, 100 * 16, 290 * 16);
    QPolygonF head;
    head << QPointF(6.2, 0.2) << QPointF(11, 2.9) << QPointF(6.4, 6.4);
    p.setPen(QPen(QColor(110, 0, 0), 0.8));
    p.setBrush(QColor(235, 20, 20));
    p.drawPolygon(head);
    p.end();
    return img;
}

QImage toolLoad()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath page;
    page.moveTo(5.5, 0.5);
    page.lineTo(12, 0.5);
    page.lineTo(15.5, 4);
    page.lineTo(15.5, 15.5);
    page.lineTo(5.5, 15.5);
    page.closeSubpath();
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::white);
    p.drawPath(page);
    p.setBrush(QColor(200, 200, 200));
    QPolygonF fold;
    fold << QPointF(12, 0.5) << QPointF(12, 4) << QPointF(15.5, 4);
    p.drawPolygon(fold);
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (qreal y = 7.5; y < 14; y += 2)
        p.drawLine(QPointF(11, y), QPointF(14, y));
    // arrow going into the page
    QPolygonF arrow;
    // The arrow's shaft starts at the left edge, and its head runs into the page, which begins at
    // x 5.5.
    arrow << QPointF(0.5, 7) << QPointF(5.5, 7) << QPointF(5.5, 4) << QPointF(10.5, 9) << QPointF(5.5, 14)
          << QPointF(5.5, 11) << QPointF(0.5, 11);
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.setBrush(QColor(235, 20, 20));
    p.drawPolygon(arrow);
    p.end();
    return img;
}

QImage toolGlobe()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(8, 8);
    QRadialGradient sea(c - QPointF(2.5, 2.5), 9);
    sea.setColorAt(0, QColor(120, 170, 255));
    sea.setColorAt(1, QColor(0, 40, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(sea);
    p.drawEllipse(c, 7.2, 7.2);
    QPainterPath globe;
    globe.addEllipse(c, 7.2, 7.2);
    // The land is clipped to the globe so the land shapes may run past the disc. Clipping is then
    // turned off so the rim stroke is drawn whole.
    p.setClipPath(globe);
    p.setBrush(QColor(128, 128, 0));
    QPainterPath land;
    land.moveTo(3, 3);
    land.cubicTo(6, 1.5, 9, 3, 8, 5.5);
    land.cubicTo(7, 7.5, 4, 7, 4.5, 10);
    land.cubicTo(4.8, 12, 3, 12, 1.5, 10);
    land.closeSubpath();
    land.moveTo(10, 7);
    land.cubicTo(13, 6, 15, 8, 14, 11);
    land.cubicTo(13, 14, 10.5, 15, 10, 12.5);
    land.cubicTo(9.6, 10.5, 8.8, 8.5, 10, 7);
    land.closeSubpath();
    p.drawPath(land);
    p.setClipping(false);
    p.setPen(QPen(QColor(0, 20, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, 7.2, 7.2);
    p.end();
    return img;
}

QImage toolClose()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QRadialGradient disc(QPointF(6, 5.5), 9);
    disc.setColorAt(0, QColor(255, 110, 100));
    disc.setColorAt(1, QColor(200, 0, 0));
    p.setPen(QPen(QColor(110, 0, 0), 1));
    p.setBrush(disc);
    p.drawEllipse(QPointF(8, 8), 7, 7);
    p.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(5.2, 5.2), QPointF(10.8, 10.8));
    p.drawLine(QPointF(10.8, 5.2), QPointF(5.2, 10.8));
    p.end();
    return img;
}

QImage toolExam()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    wreath(p, QPointF(8, 7.6), 5, 5.8, 4.6, QColor(128, 128, 0), QColor(50, 50, 0), 0.6);
    p.end();
    return img;
}

QImage toolTraining()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    openBook(p, QRectF(0.5, 2.5, 15, 12), QColor(20, 70, 210), 2.2);
    p.end();
    return img;
}

// Builds a gear with teeth × 4 corners spaced evenly. The radius pattern outer, outer, inner,
// inner gives square-cut teeth. Example: 8 teeth give 32 corners 11.25 degrees apart. A hole of
// radius 0.38·inner is cut from the centre.
QPainterPath cog(QPointF c, qreal outer, qreal inner, int teeth)
{
    QPainterPath path;
    for (int i = 0; i < teeth * 4; ++i) {
        const qreal a = i * 2 * M_PI / (teeth * 4);
        const qreal r = (i % 4 < 2) ? outer : inner;
        const QPointF pt = c + QPointF(std::cos(a), std::sin(a)) * r;
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    QPainterPath hole;
    hole.addEllipse(c, inner * 0.38, inner * 0.38);
    return path.subtracted(hole);
}

QImage toolAbout()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 0.9));
    p.setBrush(QColor(128, 128, 0));
    p.drawPath(cog(QPointF(6, 6.3), 5.6, 4.0, 8));
    p.setBrush(QColor(160, 160, 30));
    // The smaller gear is painted after the larger one and overlaps it at the lower right.
    p.drawPath(cog(QPointF(11.4, 11.4), 4.2, 3.0, 7));
    p.end();
    return img;
}

QImage toolHelp()
{
    QImage img = canvas(16, 16);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A rule of 0 leaves the pages unlined, and the shallow rectangle flattens the book beneath
    // the bubble.
    openBook(p, QRectF(0.5, 9, 15, 7), QColor(20, 60, 220), 0);
    QPainterPath bubble;
    bubble.addEllipse(QRectF(2.5, 0.5, 11, 8.5));
    QPolygonF tail;
    tail << QPointF(5, 7) << QPointF(4, 10.5) << QPointF(8, 8.2);
    bubble.addPolygon(tail);
    // simplified() merges the ellipse and the tail triangle into one outline, so the stroke does
    // not cross the join.
    bubble = bubble.simplified();
    p.setPen(QPen(QColor(90, 80, 0), 0.8));
    p.setBrush(QColor(255, 240, 40));
    p.drawPath(bubble);
    // The mark is centred in the bubble's ellipse, not in the bubble with its tail.
    const QPainterPath q = centredText(QStringLiteral("?"), font(kSans, 10, true), QRectF(2.5, 0.5, 11, 8.5));
    p.setPen(QPen(QColor(120, 0, 0), 0.6));
    p.setBrush(QColor(230, 0, 0));
    p.drawPath(q);
    p.end();
    return img;
}

// ---- the program icon and the default question picture -----------------------------------------

QPainterPath fitted(const QPainterPath &path, const QRectF &box)
{
    // Scales the path uniformly by the smaller of the two box-to-bounds ratios and centres it in
    // box. Example: bounds of 25×36 in a 20×29 box give s = min(0.8, 0.806) = 0.8.
    const QRectF b = path.boundingRect();
    const qreal s = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s, s);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

QImage programIcon()
{
    QImage img = canvas(32, 32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, false); // a 16-colour icon has no blended pixels
    const QPainterPath q =
        fitted(textPath(QStringLiteral("?"), font(kSans, 40, true), {}), QRectF(5, 1, 20, 29));
    // The layers are a black shadow at (2, 2), a dark red copy at (1, 1) outlined with a 2-pixel
    // black pen, and the bright red face on top.
    p.fillPath(q.translated(2, 2), QColor(0, 0, 0));
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QColor(128, 0, 0));
    p.drawPath(q.translated(1, 1));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 0, 0));
    p.drawPath(q);
    p.setBrush(Qt::white);
    p.drawRect(QRect(9, 5, 2, 3)); // glint on the hook
    p.end();
    // keep to the 16-colour palette: anything half-covered becomes clear or solid
    for (int y = 0; y < img.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) < 255)
                line[x] = 0;
    }
    return img;
}

QImage defaultQuestion()
{
    QImage img = canvas(170, 230, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPainterPath q =
        fitted(textPath(QStringLiteral("?"), font(QStringLiteral("C059"), 200, true), {}),
               QRectF(24, 10, 116, 186));

    // shadow on the floor below the mark
    QPainterPath floor;
    // Two blurred ellipses below the mark serve as its cast shadow: a wide one on the floor and a
    // smaller, darker one just under the dot.
    floor.addEllipse(QPointF(96, 208), 58, 9);
    softShadow(p, floor, {}, QColor(40, 50, 70, 120), 5);
    QPainterPath under;
    under.addEllipse(QPointF(90, 203), 22, 5);
    softShadow(p, under, {}, QColor(20, 30, 50, 120), 3);

    // extruded depth, darker further back
    const int depth = 9;
    // Layers are painted from the deepest to the nearest so nearer ones cover farther ones.
    // Example: i = 9 sits at offset (7.2, 6.3) with t = 1, and i = 1 sits at (0.8, 0.7) with t ≈
    // 0.11.
    for (int i = depth; i >= 1; --i) {
        const qreal t = qreal(i) / depth;
        p.fillPath(q.translated(i * 0.8, i * 0.7), mix(QColor(120, 136, 170), QColor(58, 70, 104), t));
    }
    QLinearGradient face(QPointF(30, 10), QPointF(140, 190));
    face.setColorAt(0.0, QColor(246, 249, 255));
    face.setColorAt(0.45, QColor(190, 202, 226));
    face.setColorAt(0.7, QColor(150, 166, 200));
    face.setColorAt(1.0, QColor(200, 210, 232));
    p.fillPath(q, face);
    p.save();
    // Clipped to the glyph, a white stroke shifted down-right and a dark stroke shifted up-left
    // show only inside the face, giving it a rounded edge before the final outline.
    p.setClipPath(q);
    p.setPen(QPen(QColor(255, 255, 255, 210), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q.translated(2.2, 2.2));
    p.setPen(QPen(QColor(70, 86, 124, 120), 3));
    p.drawPath(q.translated(-2, -2));
    p.restore();
    p.setPen(QPen(QColor(70, 84, 118), 1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(q);
    p.end();
    return opaque(img);
}

void save(const QDir &root, const QString &name, const QImage &img)
{
    // Every picture goes into resources/talvero/pictures below root, under the given file name.
    savePng(img, root.filePath(QStringLiteral("resources/talvero/pictures/") + name));
}

// Calls draw once per State and saves each result as stem plus _idle, _hover or _pressed.
void saveStates(const QDir &root, const QString &stem, const std::function<QImage(State)> &draw)
{
    save(root, stem + "_idle.png", draw(State::Idle));
    save(root, stem + "_hover.png", draw(State::Hover));
    save(root, stem + "_pressed.png", draw(State::Pressed));
}

void drawAll(const QDir &root)
{
    // The background is painted first, because many of the pictures below cut their base from it.
    const QImage bg = drawBackground();
    save(root, "quiz_background.png", bg);
    save(root, "default_question.png", defaultQuestion());
    save(root, "icon_clock.png", clockIcon(bg));
    save(root, "icon_training.png", trainingIcon(bg));
    save(root, "icon_exam.png", examIcon(bg));
    save(root, "icon_landscape_small.png", landscapeSmall());
    save(root, "icon_landscape_large.png", landscapeLarge());

    saveStates(root, "btn_quitter", [&](State s) {
        // The Quitter pill is the only pill that moves when pressed. Its ink is black at rest and
        // red for hover and pressed.
        return pillButton(cut(bg, 16, 64, 85, 44), QRectF(4.5, 8.5, 74, 26), kOnTeal, s, QStringLiteral("Quitter"),
                          17, s == State::Idle ? QColor(Qt::black) : QColor(230, 0, 0), true);
    });
    saveStates(root, "btn_fichier", [&](State s) {
        return bandCaption(bg, 11, 39, 57, 20, QStringLiteral("Fichier"), {6, 2}, s);
    });
    saveStates(root, "btn_parametrer", [&](State s) {
        return bandCaption(bg, 76, 35, 90, 25, QStringLiteral("Paramétrer"), {5, 6}, s);
    });
    // The Aide states are saved one by one instead of through saveStates, so the pressed image can
    // be cut 45 px wide rather than 44.
    save(root, "btn_aide_idle.png", bandCaption(bg, 96, 38, 44, 21, QStringLiteral("Aide"), {7, 3}, State::Idle));
    save(root, "btn_aide_hover.png", bandCaption(bg, 96, 38, 44, 21, QStringLiteral("Aide"), {7, 3}, State::Hover));
    save(root, "btn_aide_pressed.png",
         bandCaption(bg, 96, 38, 45, 21, QStringLiteral("Aide"), {7, 3}, State::Pressed));

    // Both chevrons are cut from the pale strip at y 488, which lies inside its y 481..515 span.
    saveStates(root, "btn_precedent", [&](State s) { return chevronButton(bg, 528, 488, false, s); });
    saveStates(root, "btn_suivant", [&](State s) { return chevronButton(bg, 632, 488, true, s); });
    const QRectF navPill(1.5, 2.5, 84, 23);
    saveStates(root, "btn_correction", [&](State s) {
        return pillButton(cut(bg, 560, 488, 89, 30), navPill, kOnTeal, s, QStringLiteral("Correction"), 13.5,
                          s == State::Idle ? QColor(Qt::black) : QColor(128, 128, 128), false);
    });
    saveStates(root, "btn_commencer", [&](State s) {
        return pillButton(cut(bg, 704, 488, 89, 30), navPill, kOnTeal, s, QStringLiteral("Commencer"), 13.5,
                          s == State::Idle ? QColor(Qt::black) : QColor(230, 0, 0), false);
    });
    const QRectF wide(5.5, 3.5, 104, 23);
    const QColor greyBlue(100, 116, 156);
    // These pills are painted on a plain white 116×31 canvas instead of a cut of the background,
    // using the kOnWhite colours.
    const std::pair<const char *, QString> onWhite[] = {{"btn_bilan", QStringLiteral("Bilan")},
                                                         {"btn_impression", QStringLiteral("Impression")},
                                                         {"btn_retour", QStringLiteral("Retour au QCM")}};
    for (const auto &[stem, text] : onWhite) {
        // The lambda holds text by reference. This works because saveStates calls it at once,
        // within this loop pass.
        saveStates(root, QString::fromLatin1(stem), [&](State s) {
            return pillButton(canvas(116, 31, Qt::white), wide, kOnWhite, s, text, 14,
                              s == State::Idle ? QColor(Qt::black) : greyBlue, false);
        });
    }
    // loupeButton already takes a State, so it is passed directly as the draw function.
    saveStates(root, "btn_loupe", loupeButton);

    save(root, "tool_restart.png", toolRestart());
    save(root, "tool_load.png", toolLoad());
    save(root, "tool_globe.png", toolGlobe());
    save(root, "tool_close.png", toolClose());
    save(root, "tool_exam.png", toolExam());
    save(root, "tool_training.png", toolTraining());
    save(root, "tool_about.png", toolAbout());
    save(root, "tool_help.png", toolHelp());
    save(root, "talvero_icon.png", programIcon());
}

// A namespace-scope object, so it is constructed during the program's static initialisation,
// before main runs.
const Registrar reg("talvero_quiz_window", drawAll);

} // namespace
