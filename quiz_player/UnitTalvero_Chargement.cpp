#include "quiz_player/UnitTalvero.h"

#include "ui_UnitTalvero.h"

void TFormQCM::ToolButton9Click() {}

void TFormQCM::ToolButton10Click() {}

void TFormQCM::LectureFichier() {}

void TFormQCM::temporise(int) {}

void TFormQCM::Lecture_des_enregistrements() {}

void TFormQCM::Preparation_des_questions() {}
