#pragma once
// The texts written at the end of a quiz: the summary and the correction report.
#include "quiz_player/QuizState.h"

#include <QString>
#include <QStringList>

namespace engine {

// A run succeeds when its percentage is above this.
constexpr int SeuilReussite = 70;

// (nbQuestions - nbErreurs) * 100 / nbQuestions rounded to the nearest integer, exactly
// halfway going to the even one. nbQuestions must be above 0.
int PourcentageReussite(int nbQuestions, int nbErreurs);

bool Reussite(int pourcentage);

// The verdict line of the window's frame for a percentage.
QString TexteVerdict(int pourcentage);

// The summary: eleven lines, or three ("Pas de QCM !! ", empty, separator) when NbQuestions <= 0.
QStringList LignesBilan(const QuizState &q);

// The correction report appended below the summary: four opening lines, then one block for each
// of Erreurs[1..NbErreurs] whose question is not empty.
QStringList LignesCorrection(const QuizState &q);

} // namespace engine
