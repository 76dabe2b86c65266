// Writes the sample quizzes below the given source folder:  make-examples <source folder>
#include "tools/quizwriter/QuizWriter.h"

#include <QDir>
#include <cstdio>
#include <exception>

int main(int argc, char **argv)
{
    // Exactly one argument is accepted; a wrong count exits with 2, which keeps it apart from the
    // 1 returned for a failed write.
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-examples <source folder>\n");
        return 2;
    }
    const QDir racine(QString::fromLocal8Bit(argv[1]));
    // The first quiz that throws, through bad text or an unwritable file, stops the run, and
    // quizzes written before it stay on disk.
    try {
        for (const quizwriter::Exemple &e : quizwriter::exemples()) {
            quizwriter::ecrireFichier(racine.filePath(e.chemin), quizwriter::fichierQCM(e.questions));
            std::printf("%s: %d questions\n", qPrintable(e.chemin), int(e.questions.size()));
        }
    } catch (const std::exception &erreur) {
        std::fprintf(stderr, "make-examples: %s\n", erreur.what());
        return 1;
    }
    return 0;
}
