#pragma once
// What a load derives from the full path of a quiz file.
#include <QString>

namespace engine {

struct CheminQCM {
    QString DossierQCM;     // up to and including the last separator: where the pictures are
    QString DossierDomaine; // the folder that holds the quiz's folder, no trailing separator
    QString Domaine;        // the last folder name of DossierDomaine
    QString NomFichierQCM;  // the file name with its extension
    QString Titre;          // the file name less its last four characters
};

// Splits `fichier` on '/'. Each search walks towards the start of the text and stops at the first
// separator; one that reaches the start without finding any (a quiz less than two folders below
// the root) leaves DossierDomaine and Domaine empty. A name of four characters or fewer has an
// empty title.
CheminQCM DecomposeChemin(const QString &fichier);

} // namespace engine
