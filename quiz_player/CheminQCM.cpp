#include "quiz_player/CheminQCM.h"

namespace engine {

namespace {
constexpr QChar separateur = QLatin1Char('/');

// The index of the separator at or before `depuis`, going towards the start; -1 when none.
qsizetype separateurAvant(const QString &texte, qsizetype depuis)
{
    for (qsizetype i = qMin(depuis, texte.size() - 1); i >= 0; --i)
        if (texte[i] == separateur)
            return i;
    return -1;
}
} // namespace

CheminQCM DecomposeChemin(const QString &fichier)
{
    CheminQCM c;
    c.DossierQCM = fichier.left(fichier.lastIndexOf(separateur) + 1);

    // From the last character of the quiz folder's name, past its trailing separator.
    const qsizetype p = separateurAvant(c.DossierQCM, c.DossierQCM.size() - 2);
    if (p >= 0) {
        const QString domaine = c.DossierQCM.left(p);
        const qsizetype q = separateurAvant(domaine, domaine.size() - 1);
        if (q >= 0) {
            c.DossierDomaine = domaine;
            c.Domaine = domaine.mid(q + 1);
        }
    }

    c.NomFichierQCM = fichier.mid(separateurAvant(fichier, fichier.size() - 1) + 1);
    c.Titre = c.NomFichierQCM.left(qMax<qsizetype>(0, c.NomFichierQCM.size() - 4));
    return c;
}

} // namespace engine
