#pragma once
// The quiz state shared by the quiz window's handlers: one instance lives as long as the program.
// Tables indexed from 1 (Ordre, Erreurs) keep an unused entry 0 so that k is entry k.
#include "quiz_player/QuizRecord.h"

#include <QString>
#include <array>
#include <cstdint>

namespace engine {

constexpr int MaxQuestions = 100;

// Over 200 kB: own it on the heap (or inside a heap object), not on the stack.
struct QuizState {
    // Slot 0 is the read buffer; slots 1..100 hold the records of the loaded quiz, still scrambled.
    std::array<TEnregistrementQCM, MaxQuestions + 1> Enregistrements{};
    // While reading, the next slot; then the record count; after preparing, the current position.
    int32_t Compteur = 0;
    int32_t NbQuestions = 0;
    // Entry k: the record asked at position k (1..NbQuestions).
    std::array<int32_t, MaxQuestions + 1> Ordre{};
    // The program-wide generator; only the question order draws from it.
    uint32_t Graine = 0;

    int32_t NbBonnes = 0;
    int32_t NbErreurs = 0;
    // Entries 1..NbErreurs: record numbers of the wrongly answered questions, in correction order.
    std::array<int32_t, MaxQuestions + 1> Erreurs{};
    ShortString<2> ReponseUtilisateur;
    ShortString<2> CleCourante;
    ShortString<2> ConditionCourante;

    QString FichierQCM; // local path of the quiz file
    QString DossierQCM;
    QString DossierDomaine;
    QString NomFichierQCM;
    QString UniteProgramme;
    QString TitreQCM;
};

} // namespace engine
