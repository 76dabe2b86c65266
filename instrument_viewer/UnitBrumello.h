#pragma once
#include "platform/forms/Binder.h"
#include "platform/forms/TForm.h"
#include "platform/scene/MaterialLibrary.h"
#include "platform/scene/SceneObjects.h"
#include "platform/scene/SceneViewer.h"
#include "ui_UnitBrumello.h"

// The folder of the running program file, ending with the path separator.
QString DossierApplication();

// The viewer window: the attitude instrument in 3D, orbited with the mouse, its ball turned by
// the six buttons. The view, buttons and edit boxes come from the window definition
// (resources/brumello/UnitBrumello.ui), which also binds their events to the slots below; the
// scene graph is built from the table in UnitBrumello.cpp.
class TForm1 : public platform::forms::TForm, public Ui::UnitBrumello {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    platform::scene::TGLScene *GLScene1;
    platform::scene::TGLDummyCube *GLDummyCube1;
    platform::scene::TGLSphere *GLSphere1;
    platform::scene::TGLCamera *GLCamera1;
    platform::scene::TGLMaterialLibrary *GLMaterialLibrary1;
    platform::scene::TGLLightSource *GLLightSource1;
    platform::scene::TGLPlane *GLPlane1;
    platform::scene::TGLLightSource *GLLightSource2;
    platform::scene::TGLLightSource *GLLightSource3;
    platform::scene::TGLLightSource *GLLightSource4;

    // Adds a texture material read from the program's folder; it starts in decal mode.
    platform::scene::TGLLibMaterial *LoadTexture(const QString &MaterialName, const QString &FileName);

public slots:
    void GLSceneViewer1MouseDown(const platform::forms::MouseData &mouse);
    void GLSceneViewer1MouseMove(const platform::forms::MouseData &mouse);
    void FormCreate();
    void BitBtn1Click();
    void BitBtn2Click();
    void BitBtn3Click();
    void BitBtn4Click();
    void BitBtn5Click();
    void BitBtn6Click();

private:
    // Last mouse position in the view, the origin of the next orbit step.
    qint32 mx = 0;
    qint32 my = 0;
};

// The window that the program creates at start.
extern TForm1 *Form1;
