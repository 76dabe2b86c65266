#pragma once
#include "tools/quizwriter/QuizWriter.h"

namespace helpshots {

// The example quiz that the help pages show: twenty questions of aerodynamics.
QList<quizwriter::Question> tibrane();

} // namespace helpshots
