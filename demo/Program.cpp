#include "demo/Program.h"

#include "demo/Main.h"
#include "platform/vcl/Application.h"

int RunKelDem32() {
  Application->Initialize();
  Application->SetTitle("Kellib Demo");
  Application->CreateForm(MainForm);
  Application->Run();
  Application->DestroyComponents();  // the windows go while the desktop is still there
  MainForm = nullptr;
  return 0;
}
