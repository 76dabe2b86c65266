#pragma once
#include "tools/quizwriter/QuizWriter.h"

#include <QImage>

namespace helpshots {

// The example quiz that the help pages show: twenty questions of aerodynamics.
QList<quizwriter::Question> tibrane();

// The picture of its second question: four wing profiles lettered A to D, one above the other.
QImage profils();

} // namespace helpshots
