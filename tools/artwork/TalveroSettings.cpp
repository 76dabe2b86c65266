// Pictures of the quiz window's exam and training pages: the validation button, a white pill with
// a tick, on the white page.
#include "Artwork.h"
#include "Paint.h"

#include <QLinearGradient>

namespace {

using namespace artwork;

enum class State { Idle, Hover, Pressed };

const QColor kGreenTick(0, 150, 0);
const QColor kRedTick(230, 0, 0);
const QColor kShade(110, 180, 176); // teal shading at the foot, as the other pills on white
const QColor kRim(0, 96, 100);

QImage validerButton(State s)
{
    QImage img = canvas(53, 30, Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r(4.5, 3.5, 43, 22);
    QPainterPath body;
    body.addRoundedRect(r, r.height() / 2, r.height() / 2);
    softShadow(p, body, {1.5, 1.5}, QColor(0, 40, 44, 120), 1);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Qt::white);
    g.setColorAt(0.45, Qt::white);
    g.setColorAt(1, kShade);
    p.fillPath(body, g);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(kRim, 1));
    p.drawPath(body);

    const QPointF shift = s == State::Pressed ? QPointF(1, 1) : QPointF();
    const QPointF c = r.center() + shift;
    QPainterPath tick;
    tick.moveTo(c + QPointF(-7, 0));
    tick.lineTo(c + QPointF(-2, 5));
    tick.lineTo(c + QPointF(7, -6));
    p.setPen(QPen(s == State::Idle ? kGreenTick : kRedTick, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.end();
    return opaque(img);
}

void drawAll(const QDir &root)
{
    const std::pair<const char *, State> states[] = {
        {"idle", State::Idle}, {"hover", State::Hover}, {"pressed", State::Pressed}};
    for (const auto &[name, s] : states)
        savePng(validerButton(s),
                root.filePath(QStringLiteral("resources/talvero/pictures/btn_valider_%1.png").arg(QLatin1String(name))));
}

const Registrar reg("talvero_settings", drawAll);

} // namespace
