/*
 * Turns the five tick boxes into a decimal mask text and reads key texts back into propositions by
 * taking off powers of two. Answers and keys use the same coding, so one decoding yields both the
 * ticked and the right propositions, and the verdict compares those two lists.
 */
#include "quiz_player/Grading.h"

#include <algorithm>
#include <climits>

namespace engine {

ShortString<2> TexteMasque(const std::array<bool, 5> &cochees)
{
    int masque = 0;
    // For example, ticks on propositions 1 and 4 give 1 + 8 = 9, written "9", and all five ticks
    // give 31.
    for (int k = 0; k < 5; ++k)
        if (cochees[size_t(k)])
            masque += 1 << k;
    return ShortString<2>::depuis(QByteArray::number(masque));
}

int ValeurCle(const QByteArray &cle)
{
    qsizetype i = 0;
    while (i < cle.size() && cle[i] == ' ')
        ++i;
    long long valeur = 0;
    for (; i < cle.size() && cle[i] >= '0' && cle[i] <= '9'; ++i)
        valeur = std::min<long long>(valeur * 10 + (cle[i] - '0'), INT_MAX);
    return int(valeur);
}

QList<int> PropositionsJustes(const QByteArray &cle)
{
    int k = ValeurCle(cle);
    QList<int> justes;
    // For example, key "11": 16 is not taken, 8 is taken at 4 leaving 3, 4 is not taken, 2 is
    // taken at 2 leaving 1, then 1 is added, giving {4, 2, 1}.
    for (int proposition = 5; proposition >= 2; --proposition) {
        const int bit = 1 << (proposition - 1);
        if (k >= bit) {
            justes.append(proposition);
            k -= bit;
        }
    }
    if (k >= 1)
        justes.append(1);
    return justes;
}

bool ConditionET(const QByteArray &condition) { return condition == "ET"; }

bool ReponseJuste(const QByteArray &reponse, const QByteArray &cle, const QByteArray &condition)
{
    if (ConditionET(condition))
        return reponse == cle;
    // An empty or non-digit answer decodes to no proposition and so falls through to false.
    const QList<int> cochees = PropositionsJustes(reponse);
    const QList<int> justes = PropositionsJustes(cle);
    for (int p : cochees)
        if (justes.contains(p))
            return true;
    return false;
}

} // namespace engine
