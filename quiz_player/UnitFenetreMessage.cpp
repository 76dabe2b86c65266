/*
 * Drives the answer feedback window. It shapes the window from its picture, lets the picture drag
 * it, and ties its close button to the quiz window's buttons. The quiz window must exist first,
 * because the creation and close handlers reach its buttons through quizWindow, which throws a
 * logic_error otherwise.
 */
#include "quiz_player/UnitFenetreMessage.h"

#include "quiz_player/FormeFenetre.h"
#include "quiz_player/UnitTalvero.h"
#include "ui_UnitFenetreMessage.h"
#include "ui_UnitTalvero.h"

#include "platform/forms/WindowDrag.h"

#include <stdexcept>

using namespace platform::forms;

TFormFenetreMessage *FormFenetreMessage = nullptr;

namespace {
// The window works on the quiz window's buttons, so that window must be made first.
TFormQCM &quizWindow()
{
    if (!FormQCM)
        throw std::logic_error("La fenêtre du QCM doit être créée avant la fenêtre de correction");
    return *FormQCM;
}
} // namespace

TFormFenetreMessage::TFormFenetreMessage(QWidget *parent) : TForm(parent), ui(new Ui::TFormFenetreMessage)
{
    FormFenetreMessage = this;
    create([this] { ui->setupUi(this); });
}

TFormFenetreMessage::~TFormFenetreMessage()
{
    if (FormFenetreMessage == this)
        FormFenetreMessage = nullptr;
}

void TFormFenetreMessage::FormCreate()
{
    FormeFenetre(this, ui->Image1->image(), qRgb(255, 0, 255));
    TFormQCM &quiz = quizWindow();
    // Both quiz buttons start hidden once this window exists; closing the feedback brings
    // EzRgnBtn3 back.
    quiz.ui->EzRgnBtn5->hide();
    quiz.ui->EzRgnBtn3->hide();
}

void TFormFenetreMessage::EzRgnBtn1Click()
{
    // Shows again the quiz button that creation hid, then hides rather than closes, so the same
    // window can be shown for the next correction.
    quizWindow().ui->EzRgnBtn3->show();
    hide();
}

// Bound to nothing: the window has no Button1.
void TFormFenetreMessage::Button1Click() {}

void TFormFenetreMessage::Image1MouseDown(const MouseData &mouse)
{
    beginWindowDrag(this, mouse.button, mouse.globalPos);
}
