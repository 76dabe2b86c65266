#include "quiz_player/UnitTalvero.h"

#include "ui_UnitTalvero.h"

void TFormQCM::ToolButton1Click() {}

void TFormQCM::ToolButton2Click() {}
