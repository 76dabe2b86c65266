#include "quiz_player/Unit1.h"
#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitProjecteurImages.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/TApplication.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::forms::TApplication Application(QStringLiteral(":/pictures/talvero_icon.png"));
    // The order matters: later windows reach the quiz window from their creation handlers.
    Application.CreateForm<TFormQCM>();
    Application.CreateForm<TFormProjImages>();
    Application.CreateForm<TFormFenetreMessage>();
    Application.CreateForm<TForm1>();
    return Application.Run();
}
