/*
 * Turns Question values into the scrambled, fixed-size records the quiz player reads, and writes
 * them to disk. Each text goes through versWindows1252 and is then fitted into its ShortString
 * field and scrambled with engine::Crypt. enregistrement fills one zeroed TEnregistrementQCM and
 * returns its raw bytes, and fichierQCM puts the records one after another. Text the encoding
 * cannot hold, or text longer than its field, throws before fichierQCM returns any bytes.
 */
#include "tools/quizwriter/QuizWriter.h"

#include "quiz_player/QuizRecord.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <cstring>
#include <stdexcept>

namespace quizwriter {

using engine::ShortString;
using engine::TEnregistrementQCM;

QByteArray versWindows1252(const QString &texte)
{
    // The inverse of the player's own decoding table, so writer and reader cannot disagree.
    static const QHash<char16_t, char> table = [] {
        QHash<char16_t, char> t;
        // The table is built on first use from all 256 byte values, so any character the player
        // decodes maps back to its byte.
        for (int b = 0; b < 256; ++b) {
            const QString c = engine::DepuisWindows1252(QByteArray(1, char(b)));
            t.insert(c.at(0).unicode(), char(b));
        }
        return t;
    }();
    QByteArray octets;
    octets.reserve(texte.size());
    for (const QChar c : texte) {
        const auto trouve = table.constFind(c.unicode());
        if (trouve == table.constEnd())
            throw std::invalid_argument("not a Windows-1252 character in: " + texte.toStdString());
        octets.append(*trouve);
    }
    return octets;
}

namespace {
template <int C>
void remplir(ShortString<C> &champ, const QString &texte)
{
    const QByteArray octets = versWindows1252(texte);
    // C is the field's capacity in bytes; each QChar becomes exactly one byte, so a text of length
    // C still fits.
    if (octets.size() > C)
        throw std::length_error("text longer than its field: " + texte.toStdString());
    champ = ShortString<C>::depuis(octets);
    // Scrambles the field in place, over the bytes the text occupies.
    engine::Crypt(champ, champ.longueur());
}
} // namespace

QByteArray enregistrement(const Question &q)
{
    if (q.propositions.size() > 5)
        throw std::length_error("more than five propositions");
    TEnregistrementQCM rec; // all zero, Entete included
    remplir(rec.Question, q.question);
    ShortString<255> *propositions[5] = {&rec.Proposition1, &rec.Proposition2, &rec.Proposition3,
                                         &rec.Proposition4, &rec.Proposition5};
    // Propositions past those given keep the record's zero fill, so a two-item list leaves
    // Proposition3 to Proposition5 empty.
    for (qsizetype k = 0; k < q.propositions.size(); ++k)
        remplir(*propositions[k], q.propositions[k]);
    remplir(rec.TexteBonneReponse, q.texteBonneReponse);
    remplir(rec.TexteMauvaiseReponse, q.texteMauvaiseReponse);
    remplir(rec.NomImage, q.nomImage);
    remplir(rec.CleReponses, q.cleReponses);
    remplir(rec.Condition, q.condition);
    return QByteArray(reinterpret_cast<const char *>(&rec), sizeof rec);
}

QByteArray fichierQCM(const QList<Question> &questions)
{
    QByteArray octets;
    octets.reserve(questions.size() * qsizetype(sizeof(TEnregistrementQCM)));
    for (const Question &q : questions)
        octets += enregistrement(q);
    return octets;
}

void ecrireFichier(const QString &chemin, const QByteArray &octets)
{
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    QFile fichier(chemin);
    // A short write or a failed flush also counts as failure, and the message carries QFile's own
    // reason.
    if (!fichier.open(QIODevice::WriteOnly | QIODevice::Truncate) || fichier.write(octets) != octets.size()
        || !fichier.flush())
        throw std::runtime_error("cannot write " + chemin.toStdString() + ": "
                                 + fichier.errorString().toStdString());
}

} // namespace quizwriter
