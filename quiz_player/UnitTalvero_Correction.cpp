#include "quiz_player/UnitTalvero.h"

#include "ui_UnitTalvero.h"

void TFormQCM::FenetreCorrection() {}

void TFormQCM::Corrige() {}

void TFormQCM::Tester_les_reponses() {}

void TFormQCM::SelectReponse1() {}

void TFormQCM::SelectReponse2() {}

void TFormQCM::SelecReponse3() {}

void TFormQCM::SelectReponse4() {}

void TFormQCM::SelectReponse5() {}
