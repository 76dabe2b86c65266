/*
 * Defines the quiz window's start, navigation, question display and results members and slots.
 */
#include "quiz_player/UnitTalvero.h"

#include "ui_UnitTalvero.h"

void TFormQCM::Commencer() {}

void TFormQCM::Question_Suivante() {}

void TFormQCM::Precedente() {}

void TFormQCM::Suivant() {}

void TFormQCM::Affiche(int) {}

void TFormQCM::Affiche_Bilan() {}

void TFormQCM::EzRgnBtn15Click() {}
