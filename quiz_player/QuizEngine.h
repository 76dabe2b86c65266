#pragma once
// Reading a quiz file into the state and preparing the order of its questions.
#include "quiz_player/QuizState.h"

#include <cstdint>

namespace engine {

// Reads the file named by q.FichierQCM into slots 1..100 (at most 100 records; trailing bytes
// and further records are ignored), then Compteur = NbQuestions = records read.
// - empty name: shows "QCM absent de cette unité." and changes nothing;
// - a file that cannot be opened (missing, refused, not a regular file): Compteur = 1, nothing
//   else changes, no message;
// - no whole record: throws platform::forms::EInOutError("Lecture au-delà de la fin de fichier")
//   with Compteur = 1 and everything else unchanged; a failed read, at the first record or
//   later, throws it with the system's message, likewise changing nothing but Compteur = 1.
void Lecture_des_enregistrements(QuizState &q);

// Recounts the questions (the leading records whose question is not empty), then fills
// Ordre[1..NbQuestions] with the file order, or with a random order when `aleatoire` (the exam
// icon is visible), and sets Compteur to 0.
void Preparation_des_questions(QuizState &q, bool aleatoire);

// One value of the generator: graine := graine * 134775813 + 1 (mod 2^32), returns graine / 2^32.
double Tirage(uint32_t &graine);

// The position that a generator state draws among n: round(graine / 2^32 * (n - 1)) + 1, a value
// exactly halfway going to the even integer; 1 when n <= 1.
int PositionTiree(uint32_t graine, int n);

} // namespace engine
