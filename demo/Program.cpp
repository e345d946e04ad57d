#include "demo/Program.h"

#include "demo/Btns.h"
#include "demo/GrdColor.h"
#include "demo/Images.h"
#include "demo/Labels.h"
#include "demo/LstBoxes.h"
#include "demo/Main.h"
#include "demo/Panels.h"
#include "platform/vcl/forms/Application.h"

void CreateKelDem32Forms() {
  Application->CreateForm(MainForm);
  Application->CreateForm(LabelsForm);
  Application->CreateForm(ListBoxesForm);
  Application->CreateForm(PanelsForm);
  Application->CreateForm(ColorGridForm);
  Application->CreateForm(ButtonsForm);
  Application->CreateForm(ImagesForm);
}

void DestroyKelDem32Forms() {
  Application->DestroyComponents();
  MainForm = nullptr;
  LabelsForm = nullptr;
  ListBoxesForm = nullptr;
  PanelsForm = nullptr;
  ColorGridForm = nullptr;
  ButtonsForm = nullptr;
  ImagesForm = nullptr;
}

int RunKelDem32() {
  Application->Initialize();
  Application->SetTitle("Kellib Demo");
  CreateKelDem32Forms();
  Application->Run();
  DestroyKelDem32Forms();  // the windows go while the desktop is still there
  return 0;
}
