#include "quiz_player/UnitFenetreMessage.h"
#include "quiz_player/UnitTalvero.h"

#include "platform/forms/TApplication.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    platform::forms::TApplication Application(QStringLiteral(":/pictures/talvero_icon.png"));
    Application.CreateForm<TFormQCM>();
    Application.CreateForm<TFormFenetreMessage>();
    return Application.Run();
}
