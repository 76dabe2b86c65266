#include "quiz_player/QuizEngine.h"

#include "platform/forms/Dialogs.h"
#include "platform/forms/FileRead.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

void Lecture_des_enregistrements(QuizState &q)
{
    if (q.FichierQCM.isEmpty()) {
        platform::forms::ShowMessage(QStringLiteral("QCM absent de cette unité."));
        return;
    }
    QFile fichier(q.FichierQCM);
    q.Compteur = 1;
    // Only a regular file counts as openable: a named pipe would block the program at the open.
    if (!QFileInfo(q.FichierQCM).isFile() || !fichier.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return;

    // Up to the store's capacity or the end of the file, every read checked. The slots are written
    // only once the whole read has succeeded, so a failure partway leaves them as they were.
    constexpr qint64 taille = sizeof(TEnregistrementQCM);
    constexpr qint64 capacite = MaxQuestions * taille;
    const auto tampon = std::make_unique_for_overwrite<char[]>(capacite);
    const qint64 lus = platform::forms::ReadFully(fichier.handle(), tampon.get(), capacite);
    const int n = int(lus / taille);
    if (n == 0)
        throw platform::forms::EInOutError("Lecture au-delà de la fin de fichier");

    std::memcpy(static_cast<void *>(&q.Enregistrements[1]), tampon.get(), size_t(n * taille));
    q.Enregistrements[0] = q.Enregistrements[n];
    q.Compteur = n;
    q.NbQuestions = n;
}

double Tirage(uint32_t &graine)
{
    graine = graine * 134775813u + 1u;
    return graine / 4294967296.0;
}

int PositionTiree(uint32_t graine, int n)
{
    if (n <= 1)
        return 1;
    // graine * (n - 1) / 2^32 computed exactly: whole part and the remainder out of 2^32.
    const uint64_t produit = uint64_t(graine) * uint64_t(n - 1);
    uint64_t entier = produit >> 32;
    const uint64_t reste = produit & 0xFFFFFFFFu;
    constexpr uint64_t moitie = uint64_t(1) << 31;
    if (reste > moitie || (reste == moitie && (entier & 1)))
        ++entier;
    return int(entier) + 1;
}

void Preparation_des_questions(QuizState &q, bool aleatoire)
{
    // Recount: stops at the first empty question and never looks past what was just read.
    const int lus = std::min(q.NbQuestions, MaxQuestions);
    for (int p = 1; p <= lus && q.Enregistrements[p].Question.longueur() != 0; ++p)
        q.NbQuestions = p;

    const int n = std::clamp(q.NbQuestions, 0, MaxQuestions);
    auto &ordre = q.Ordre;
    for (int k = 1; k <= n; ++k)
        ordre[k] = k;
    // The order step runs twice, whole; in random order the second draw is the one kept.
    for (int passe = 0; passe < 2; ++passe) {
        if (aleatoire) {
            std::fill(ordre.begin() + 1, ordre.begin() + 1 + n, 0);
            for (int v = 1; v <= n; ++v) {
                int i;
                do {
                    Tirage(q.Graine);
                    i = PositionTiree(q.Graine, n);
                } while (ordre[i] != 0);
                ordre[i] = v;
            }
        } else {
            for (int k = 1; k <= n; ++k)
                ordre[k] = k;
        }
        q.Compteur = 0;
    }
}

} // namespace engine
