#pragma once
// Answer masks, answer keys and the verdict. Texts are compared as bytes.
#include "quiz_player/ShortString.h"

#include <QByteArray>
#include <QList>
#include <array>

namespace engine {

// The decimal text of the mask of five ticks (proposition k counts 1, 2, 4, 8, 16).
ShortString<2> TexteMasque(const std::array<bool, 5> &cochees);

// A key text read as a number: leading blanks skipped, then the decimal digits up to the first
// other byte (a sign or "$" ends them at once); no digit gives 0. Very long numbers saturate.
int ValeurCle(const QByteArray &cle);

// The right propositions of a key text, in the order 5, 4, 3, 2, 1 (16, 8, 4, 2 taken off in
// turn, then 1 when anything is left): any key of 31 or more gives all five.
QList<int> PropositionsJustes(const QByteArray &cle);

// Whether a condition text is exactly "ET": then the whole set of right propositions is needed.
bool ConditionET(const QByteArray &condition);

// The verdict on the mask text `reponse`: under "ET" it must equal the key text byte for byte;
// under any other condition at least one ticked proposition must be a right one.
bool ReponseJuste(const QByteArray &reponse, const QByteArray &cle, const QByteArray &condition);

} // namespace engine
