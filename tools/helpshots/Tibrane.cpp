// The example quiz of the help pages.
#include "Shots.h"

#include <QPainter>
#include <QPainterPath>

namespace helpshots {

using namespace Qt::StringLiterals;

// Builds the quiz from a table of UTF-16 literals, one row per question, converting each field to
// QString and appending the questions in table order. The key, the condition and the two feedback
// texts are copied unchanged, and their meaning is left to quizwriter. Only the second question
// gets a picture name, after the loop, so every other question keeps the Question's default
// nomImage.
QList<quizwriter::Question> tibrane()
{
    // Raw char16_t pointers keep the table a plain constant aggregate, and nothing is converted or
    // allocated until the loop below.
    struct Row {
        const char16_t *question;
        std::initializer_list<const char16_t *> propositions;
        const char16_t *key, *condition, *right, *wrong;
    };
    // Reordering the rows changes which question index 1 names further down, so the figure
    // question must stay second.
    const Row rows[] = {
        {u"Quelles forces s'exercent sur un avion en vol ?", {u"La portance", u"La traînée", u"Le poids", u"La traction"},
         u"15", u"ET", u"Oui : portance, traînée, poids et traction.", u"Les quatre forces agissent ensemble."},
        {u"Quelle figure montre un profil symétrique ?", {u"La figure A", u"La figure B", u"La figure C", u"La figure D"},
         u"1", u"ET", u"Oui : la figure A.", u"Le profil symétrique est la figure A : l'extrados et l'intrados ont la même courbure."},
        {u"L'angle d'incidence est l'angle entre :", {u"la corde et le vent relatif", u"l'aile et le fuselage", u"l'horizon et le fuselage", u"la corde et l'horizon"},
         u"1", u"ET", u"Exact.", u"C'est l'angle entre la corde du profil et le vent relatif."},
        {u"Quand l'incidence augmente trop, l'aile :", {u"décroche", u"porte davantage", u"givre", u"vibre toujours"},
         u"1", u"ET", u"Oui : c'est le décrochage.", u"Au-delà de l'incidence maximale, l'écoulement décolle : l'aile décroche."},
        {u"La traînée augmente avec :", {u"la vitesse", u"la surface frontale", u"la masse volumique de l'air", u"la couleur de l'avion"},
         u"7", u"ET", u"Oui.", u"Vitesse, surface et masse volumique de l'air font croître la traînée."},
        {u"Les volets hypersustentateurs servent à :", {u"voler plus lentement", u"monter plus vite", u"virer", u"freiner au sol"},
         u"1", u"ET", u"Oui : ils abaissent la vitesse de décrochage.", u"Ils augmentent la portance et permettent de voler plus lentement."},
        {u"L'extrados est :", {u"le dessus de l'aile", u"le dessous de l'aile", u"le bord d'attaque", u"le bord de fuite"},
         u"1", u"ET", u"Oui.", u"L'extrados est le dessus de l'aile, l'intrados le dessous."},
        {u"Sur l'extrados, la pression est :", {u"plus faible", u"plus forte", u"égale", u"nulle"},
         u"1", u"ET", u"Oui : c'est la dépression de l'extrados.", u"L'air y va plus vite : la pression est plus faible."},
        {u"La finesse est le rapport :", {u"portance sur traînée", u"poids sur traction", u"vitesse sur altitude", u"envergure sur corde"},
         u"1", u"ET", u"Exact.", u"La finesse est le rapport de la portance à la traînée."},
        {u"Le facteur de charge augmente :", {u"en virage", u"en palier rectiligne", u"en ressource", u"moteur coupé"},
         u"5", u"OU", u"Oui.", u"Il augmente en virage comme en ressource."},
        {u"Quel gouverne commande le roulis ?", {u"Les ailerons", u"La profondeur", u"La direction", u"Les volets"},
         u"1", u"ET", u"Oui : les ailerons.", u"Le roulis est commandé par les ailerons."},
        {u"Quel gouverne commande le tangage ?", {u"La profondeur", u"Les ailerons", u"La direction", u"Le compensateur"},
         u"1", u"ET", u"Oui : la gouverne de profondeur.", u"Le tangage est commandé par la gouverne de profondeur."},
        {u"Le lacet inverse est dû :", {u"aux ailerons", u"à l'hélice", u"au train", u"aux volets"},
         u"1", u"ET", u"Oui.", u"L'aileron baissé traîne davantage : l'avion part en lacet inverse."},
        {u"La vitesse de décrochage augmente avec :", {u"la masse", u"le facteur de charge", u"la sortie des volets", u"la baisse de la masse"},
         u"3", u"ET", u"Exact.", u"Masse et facteur de charge l'augmentent ; les volets la réduisent."},
        {u"Le centre de poussée est le point d'application :", {u"de la résultante aérodynamique", u"du poids", u"de la traction", u"du train"},
         u"1", u"ET", u"Oui.", u"C'est le point d'application de la résultante aérodynamique."},
        {u"L'effet de sol se fait sentir :", {u"près du sol", u"en altitude", u"en virage serré", u"en piqué"},
         u"1", u"ET", u"Oui.", u"Près du sol, la traînée induite diminue : l'avion flotte."},
        {u"Les tourbillons marginaux naissent :", {u"en bout d'aile", u"au bord d'attaque", u"sous le fuselage", u"derrière l'hélice"},
         u"1", u"ET", u"Oui.", u"Ils naissent en bout d'aile, où l'air passe de l'intrados vers l'extrados."},
        {u"Un profil symétrique à incidence nulle donne :", {u"une portance nulle", u"une forte portance", u"une portance négative", u"un décrochage"},
         u"1", u"ET", u"Exact.", u"À incidence nulle, un profil symétrique ne porte pas."},
        {u"Le dièdre de l'aile améliore :", {u"la stabilité en roulis", u"la vitesse", u"la montée", u"le freinage"},
         u"1", u"ET", u"Oui.", u"Le dièdre rend l'avion stable en roulis."},
        {u"La vrille suit :", {u"un décrochage dissymétrique", u"un excès de vitesse", u"une panne de train", u"un virage lent"},
         u"1", u"ET", u"Oui.", u"Une vrille suit un décrochage dissymétrique."},
    };
    QList<quizwriter::Question> questions;
    for (const Row &r : rows) {
        quizwriter::Question q;
        // fromUtf16 reads up to the terminating zero, so the accented letters pass through without
        // any codec.
        q.question = QString::fromUtf16(r.question);
        for (const char16_t *p : r.propositions)
            q.propositions << QString::fromUtf16(p);
        q.cleReponses = QString::fromUtf16(r.key);
        q.condition = QString::fromUtf16(r.condition);
        q.texteBonneReponse = QString::fromUtf16(r.right);
        q.texteMauvaiseReponse = QString::fromUtf16(r.wrong);
        questions << q;
    }
    // Index 1 is the figure question, and main.cpp saves the image from profils() under this same
    // name beside the quiz file.
    questions[1].nomImage = QStringLiteral("Profils.bmp");
    return questions;
}

// Draws four panels stacked in one image, each a navy frame with its letter at top left and a grey
// wing profile on a dashed chord line. Each profile is two cubic curves: one from the leading edge
// over the top to the trailing edge, then one back under it, with the control heights set by that
// figure's upper and lower curvature.
QImage profils()
{
    // Taller than the question's picture panel, so that the panel shows its scroll bar.
    const int w = 280, h = 160;
    // 280 by 640 pixels, one 160-pixel band per figure.
    QImage image(w, 4 * h, QImage::Format_RGB888);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(20);
    f.setBold(true);
    p.setFont(f);
    // Upper and lower curvature of each profile, as a fraction of the chord.
    const struct {
        char lettre;
        // A negative intrados bulges below the chord, and a positive one lifts the lower side
        // above it, as in D. A and C have opposite equal values, so their two sides mirror each
        // other.
        double extrados, intrados;
    } figures[] = {{'A', 0.12, -0.12}, {'B', 0.16, -0.04}, {'C', 0.03, -0.03}, {'D', 0.14, 0.06}};
    for (int i = 0; i < 4; ++i) {
        // Each frame is inset 8 pixels inside its band, so for i = 1 it spans x 8 to 272 and y 168
        // to 312.
        const QRectF cadre(8, i * h + 8, w - 16, h - 16);
        p.setPen(QPen(QColor(0, 0, 128), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(cadre);
        p.drawText(cadre.adjusted(8, 4, 0, 0), Qt::AlignLeft | Qt::AlignTop, QString(QLatin1Char(figures[i].lettre)));
        // For the first panel, x0 = 38, corde = 264 - 60 = 204 and y0 = 80 + 10 = 90. With A's
        // 0.12, the upper control points rise to 90 - 39.2 and 90 - 31.8, and the lower ones drop
        // by the same amounts.
        const double x0 = cadre.left() + 30, corde = cadre.width() - 60, y0 = cadre.center().y() + 10;
        QPainterPath profil(QPointF(x0, y0));
        profil.cubicTo(x0, y0 - corde * figures[i].extrados * 1.6, x0 + corde * 0.3, y0 - corde * figures[i].extrados * 1.3,
                       x0 + corde, y0);
        // Ending at (x0, y0) closes the outline, so the brush set below fills the whole profile.
        profil.cubicTo(x0 + corde * 0.3, y0 - corde * figures[i].intrados * 1.3, x0, y0 - corde * figures[i].intrados * 1.6,
                       x0, y0);
        p.setPen(QPen(Qt::black, 2));
        p.setBrush(QColor(200, 200, 200));
        p.drawPath(profil);
        // Drawn after the profile, so the dashed chord shows over the grey fill and runs 10 pixels
        // past each edge.
        p.setPen(QPen(QColor(128, 128, 128), 1, Qt::DashLine));
        p.drawLine(QPointF(x0 - 10, y0), QPointF(x0 + corde + 10, y0));
    }
    return image;
}

} // namespace helpshots
