#pragma once
// Writes quiz files the way the quiz editor stores them, for tests and sample quizzes.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace quizwriter {

struct Question {
    // Fields left out of a brace list stay empty.
    QString question = {};
    QStringList propositions = {}; // up to five; the missing ones stay empty
    QString cleReponses = {};      // decimal text of the mask of the right propositions, e.g. "5"
    QString condition = {};        // "ET" or "OU"
    QString texteBonneReponse = {};
    QString texteMauvaiseReponse = {};
    QString nomImage = {};
};

// A text in Windows-1252; throws std::invalid_argument for a character it cannot hold.
QByteArray versWindows1252(const QString &texte);

// One 2108-byte record: zeros in the three leading bytes, every text scrambled.
// Throws std::length_error for a text longer than its field or more than five propositions.
QByteArray enregistrement(const Question &q);

// The records of `questions`, one after the other.
QByteArray fichierQCM(const QList<Question> &questions);

// Writes `octets` to `chemin`, creating its folders; throws std::runtime_error on failure.
void ecrireFichier(const QString &chemin, const QByteArray &octets);

// A sample quiz: where it goes below the source folder, and its questions.
struct Exemple {
    QString chemin; // relative, e.g. "examples/QCM/Histoire/Revolution/La Révolution française.qcm"
    QList<Question> questions;
};
QList<Exemple> exemples();

} // namespace quizwriter
