/*
 * Table-driven checks of DecomposeChemin, which splits a quiz file's path into CheminQCM fields.
 * The rows fix the rules. Only '/' separates. DossierQCM keeps everything up to and including the
 * last '/', and NomFichierQCM keeps the rest. Titre drops the name's last four characters,
 * whatever they are. DossierDomaine is the folder above the quiz folder, without its trailing '/',
 * and Domaine is that folder's last name; both are empty when no separator comes before the quiz
 * folder's name.
 */
#include "quiz_player/CheminQCM.h"

#include <QtTest>

using engine::CheminQCM;
using engine::DecomposeChemin;

class TestLoadingPaths : public QObject {
    Q_OBJECT
private slots:
    void decomposition_data()
    {
        QTest::addColumn<QString>("fichier");
        QTest::addColumn<QString>("dossierQCM");
        QTest::addColumn<QString>("dossierDomaine");
        QTest::addColumn<QString>("domaine");
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("titre");

        QTest::newRow("quiz folder in the home's QCM")
            << "/home/eleve/QCM/Histoire/Quiz1.qcm" << "/home/eleve/QCM/Histoire/" << "/home/eleve/QCM"
            << "QCM" << "Quiz1.qcm" << "Quiz1";
        // "/x/Cours/Histoire/Empire/Quiz2.qcm" is cut after its last '/'. The folder above
        // "Empire/" is "/x/Cours/Histoire", and its last name, "Histoire", is the domain.
        QTest::newRow("deeper: the subject is the folder above the quiz's")
            << "/x/Cours/Histoire/Empire/Quiz2.qcm" << "/x/Cours/Histoire/Empire/" << "/x/Cours/Histoire"
            << "Histoire" << "Quiz2.qcm" << "Quiz2";
        QTest::newRow("two folders below the root")
            << "/Histoire/Empire/Quiz2.qcm" << "/Histoire/Empire/" << "/Histoire" << "Histoire" << "Quiz2.qcm"
            << "Quiz2";
        // Only the root's '/' comes before "Empire", so both domain fields are empty.
        QTest::newRow("one folder below the root")
            << "/Empire/Quiz2.qcm" << "/Empire/" << "" << "" << "Quiz2.qcm" << "Quiz2";
        QTest::newRow("in the root") << "/Quiz2.qcm" << "/" << "" << "" << "Quiz2.qcm" << "Quiz2";
        QTest::newRow("relative, one folder: no separator before the domain")
            << "Histoire/Empire/Quiz2.qcm" << "Histoire/Empire/" << "" << "" << "Quiz2.qcm" << "Quiz2";
        QTest::newRow("bare name") << "Quiz2.qcm" << "" << "" << "" << "Quiz2.qcm" << "Quiz2";
        // ".qcm" has exactly four characters, so the title is empty; the three-character "x.q"
        // also gives an empty title.
        QTest::newRow("name of four characters") << "/a/b/c/.qcm" << "/a/b/c/" << "/a/b" << "b" << ".qcm" << "";
        QTest::newRow("name of three characters") << "/a/b/c/x.q" << "/a/b/c/" << "/a/b" << "b" << "x.q" << "";
        QTest::newRow("name of five characters") << "/a/b/c/x.qcm" << "/a/b/c/" << "/a/b" << "b" << "x.qcm" << "x";
        QTest::newRow("extension not of three letters loses four all the same")
            << "/a/b/c/Examen.qz" << "/a/b/c/" << "/a/b" << "b" << "Examen.qz" << "Exame";
        QTest::newRow("no extension") << "/a/b/c/Revisions" << "/a/b/c/" << "/a/b" << "b" << "Revisions"
                                      << "Revis";
        QTest::newRow("backslash and colon are plain characters here")
            << "/a/C:\\QCM/H\\x/Qu:iz.qcm" << "/a/C:\\QCM/H\\x/" << "/a/C:\\QCM" << "C:\\QCM" << "Qu:iz.qcm"
            << "Qu:iz";
        QTest::newRow("accents and blanks")
            << "/home/é/QCM/Géographie/Les fleuves de France.qcm" << "/home/é/QCM/Géographie/" << "/home/é/QCM"
            << "QCM" << "Les fleuves de France.qcm" << "Les fleuves de France";
        // The empty name between the two slashes counts as the quiz folder's, so "/a" becomes the
        // domain folder.
        QTest::newRow("doubled separator: an empty folder name")
            << "/a//Quiz.qcm" << "/a//" << "/a" << "a" << "Quiz.qcm" << "Quiz";
        QTest::newRow("a folder name given, no file") << "/a/b/c/" << "/a/b/c/" << "/a/b" << "b" << "" << "";
    }
    void decomposition()
    {
        QFETCH(QString, fichier);
        const CheminQCM c = DecomposeChemin(fichier);
        QTEST(c.DossierQCM, "dossierQCM");
        QTEST(c.DossierDomaine, "dossierDomaine");
        QTEST(c.Domaine, "domaine");
        QTEST(c.NomFichierQCM, "nom");
        QTEST(c.Titre, "titre");
    }
};

// No QApplication is created, since these tests only handle strings.
QTEST_APPLESS_MAIN(TestLoadingPaths)
#include "TestLoadingPaths.moc"
