#include "quiz_player/UnitTalvero.h"

#include "ui_UnitTalvero.h"

void TFormQCM::DRLabel4Click() {}

void TFormQCM::DRLabel5Click() {}

void TFormQCM::ComboBox1Change() {}

void TFormQCM::ToolButton5Click() {}

void TFormQCM::ToolButton6Click() {}

void TFormQCM::EzRgnBtn10Click() {}

void TFormQCM::EzRgnBtn13Click() {}
