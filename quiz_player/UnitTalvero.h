#pragma once
#include "platform/forms/Binder.h"
#include "platform/forms/TForm.h"

#include <QString>
#include <memory>

class QTimer;
namespace platform::forms {
class TImageList;
class TOpenDialog;
class TStopWatch;
} // namespace platform::forms
namespace Ui {
class TFormQCM;
}
namespace engine {
struct QuizState;
}

// The quiz window: the main window of Talvero. Its components are those of its window
// definition (resources/talvero/UnitTalvero.ui), reached by name through `ui`; the handlers
// named by the definition's event bindings are its slots.
class TFormQCM : public platform::forms::TForm {
    Q_OBJECT
public:
    explicit TFormQCM(QWidget *parent = nullptr);
    ~TFormQCM() override;

    std::unique_ptr<Ui::TFormQCM> ui;
    // The quiz state (records, order, counts, file names), alive as long as the window.
    std::unique_ptr<engine::QuizState> Etat;

    // Non-visual components.
    QTimer *Timer;
    platform::forms::TStopWatch *StopWatch1;
    platform::forms::TOpenDialog *OpenDialog1;
    platform::forms::TImageList *ImageList1;
    platform::forms::TImageList *ImageList2;
    platform::forms::TImageList *ImageList3;

    // Elapsed time.
    void AfficheTemps();
    void StartTimer();
    void StopTimer();
    void ResetTimer();

    // Loading.
    void LectureFichier();
    void temporise(int n);
    void Lecture_des_enregistrements();
    void Preparation_des_questions();

    // Grading.
    void Tester_les_reponses();
    void Corrige();

    // Questions and results.
    void Suivant();
    void Affiche(int k);
    void Affiche_Bilan();

public slots:
    void FormCreate();
    void Image1MouseDown(const platform::forms::MouseData &mouse);
    void EzRgnBtn1Click();
    void EzRgnBtn7Click();
    void EzRgnBtn8Click();
    void EzRgnBtn9Click();
    void ToolButton13Click();
    void ToolButton8Click();
    void ToolButton4Click();
    void ToolButton11Click();
    void EzRgnBtn6Click();
    void TimerTimer();

    void ToolButton9Click();
    void ToolButton10Click();

    void FenetreCorrection();
    void SelectReponse1();
    void SelectReponse2();
    void SelecReponse3();
    void SelectReponse4();
    void SelectReponse5();

    void Commencer();
    void Question_Suivante();
    void Precedente();
    void EzRgnBtn15Click();

    void DRLabel4Click();
    void DRLabel5Click();
    void ComboBox1Change();
    void ToolButton5Click();
    void ToolButton6Click();
    void EzRgnBtn10Click();
    void EzRgnBtn13Click();

    void ToolButton1Click();
    void ToolButton2Click();

private:
    void hideToolBars();
};

// The quiz window, set as soon as it exists (before its creation handler runs).
extern TFormQCM *FormQCM;

// The folder where quizzes live: QCM in the user's home folder.
QString DossierDesQCM();
