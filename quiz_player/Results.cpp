/*
 * Computes the success percentage with exact integer rounding and builds the end-of-quiz texts
 * from the shared state. The summary draws on NbQuestions, NbErreurs and the title. The correction
 * report adds one block per recorded error, and each stored field is unscrambled and decoded
 * before display. Records are only read here, never changed.
 */
#include "quiz_player/Results.h"

#include "quiz_player/Grading.h"

#include <algorithm>
#include <cstdint>

namespace engine {

namespace {
const QString kSeparation(66, QLatin1Char('-'));
}

int PourcentageReussite(int nbQuestions, int nbErreurs)
{
    if (nbQuestions <= 0) // no question: nothing to rate, and no division by zero
        return 0;
    const int64_t n = nbQuestions;
    // Done in 64 bits because the difference times 100 can exceed the range of int.
    const int64_t numerateur = int64_t(nbQuestions - int64_t(nbErreurs)) * 100;
    // Floor division, so the remainder is in [0, n) whatever the sign.
    int64_t quotient = numerateur / n;
    int64_t reste = numerateur % n;
    if (reste < 0) {
        --quotient;
        reste += n;
    }
    // For example, 8 questions with 1 error give 700 / 8 = 87 remainder 4; 2 × 4 equals 8 and 87
    // is odd, so the result is 88. With 3 questions and 1 error, 200 / 3 = 66 remainder 2; 4 > 3,
    // so the result is 67.
    if (2 * reste > n || (2 * reste == n && (quotient % 2 != 0)))
        ++quotient;
    return int(quotient);
}

// A run at exactly 70 fails, since the percentage must be strictly above the threshold.
bool Reussite(int pourcentage) { return pourcentage > SeuilReussite; }

QString TexteVerdict(int pourcentage)
{
    return Reussite(pourcentage) ? QStringLiteral("Ce QCM est terminé avec succès.")
                                 : QStringLiteral("Reportez-vous à la correction : cliquez sur BILAN.");
}

QStringList LignesBilan(const QuizState &q)
{
    const int n = q.NbQuestions;
    if (n <= 0)
        return {QStringLiteral("Pas de QCM !! "), QString(), kSeparation};
    const int w = q.NbErreurs;
    return {
        QStringLiteral("Résultats du QCM : ") + q.TitreQCM,
        QString(),
        kSeparation,
        QStringLiteral("Ce QCM comporte %1 questions. ").arg(n),
        QString(),
        QStringLiteral("Vous n'avez pas répondu "),
        QStringLiteral("correctement à %1 questions.").arg(w),
        kSeparation,
        QString(),
        QStringLiteral("Votre pourcentage de réussite"),
        QStringLiteral("est donc de %1 %.").arg(PourcentageReussite(n, w)),
    };
}

QStringList LignesCorrection(const QuizState &q)
{
    QStringList lignes{kSeparation, QStringLiteral("Correction des questions "), kSeparation, QString()};
    // Capped at 100 so a larger error count cannot index past the Erreurs table.
    const int w = std::min(q.NbErreurs, MaxQuestions);
    for (int e = 1; e <= w; ++e) {
        const int r = q.Erreurs[size_t(e)];
        if (r < 1 || r > MaxQuestions) // never read outside the store
            continue;
        const TEnregistrementQCM &rec = q.Enregistrements[size_t(r)];
        // An empty question gets no block.
        if (rec.Question.longueur() == 0)
            continue;
        lignes << QStringLiteral("Question N° %1").arg(r) << kSeparation << QString()
               << QStringLiteral("Question :") + TexteAffiche(rec.Question) << QString()
               << QStringLiteral("Bonne(s) réponse(s) :");
        // The key is unscrambled before decoding; for example, key "11" lists propositions 4, 2
        // and 1, in that order.
        for (int k : PropositionsJustes(TexteClair(rec.CleReponses)))
            lignes << QStringLiteral("Proposition %1 :").arg(k) + TexteAffiche(rec.Proposition(k));
        // Decoded once and used both for the displayed condition and for choosing the sentence
        // that explains it.
        const QByteArray condition = TexteClair(rec.Condition);
        lignes << QString()
               << QStringLiteral("Condition de validité : ") + DepuisWindows1252(condition)
               << (ConditionET(condition)
                       ? QStringLiteral("Toutes les bonnes propositions doivent être sélectionnées.")
                       : QStringLiteral("Au moins une des bonne propositions doit être sélectionnée."))
               << QString() << kSeparation;
    }
    return lignes;
}

} // namespace engine
