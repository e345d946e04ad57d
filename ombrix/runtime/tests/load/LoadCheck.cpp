// Loads the package the way a designer or an application that chooses it at run time does:
// dlopen with every symbol resolved at once, its components found by class name, made on a
// form and given their properties through the type information. Loading registers the
// classes, unloading takes them away again, and the form keeps working with its own window
// procedure. The designer's Register fills the palette page, and unloading empties it. Prints
// what is wrong and exits 1 on a failure.
#include <dlfcn.h>

#include <cstdio>
#include <memory>

#include "platform/backend/HeadlessBackend.h"
#include "platform/core/TypeInfo.h"
#include "platform/design/Palette.h"
#include "platform/user/Desktop.h"
#include "platform/user/WindowPos.h"
#include "platform/vcl/forms/Forms.h"

namespace {

const char* const kClasses[] = {"TFormRegion", "TOXManager"};

bool AllRegistered(bool expected) {
  bool ok = true;
  for (const char* name : kClasses)
    if ((GetClass(name) != nullptr) != expected) {
      std::fprintf(stderr, "%s is %sregistered\n", name, expected ? "not " : "still ");
      ok = false;
    }
  return ok;
}

bool Check(bool condition, const char* what) {
  if (!condition) std::fprintf(stderr, "%s\n", what);
  return condition;
}

// A form region made by name on a form: the form's window takes its shape, and the form has its
// own window procedure back once the region is gone.
bool ShapeAForm() {
  Desktop desktop(std::make_unique<HeadlessBackend>());
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetBoundsRect({10, 10, 210, 110});
  form->Show();
  const LONG_PTR ownProc = GetWindowLongPtr(form->Handle(), GWL_WNDPROC);
  const TClassInfo& info = FindClass("TFormRegion");
  TComponent* region = info.Factory()(form.get());
  info.FindProperty("Region")->Set(*region, std::string("E0,0,W,H"));
  bool ok = Check(GetWindowRgn(form->Handle()) == Region::Ellipse({0, 0, 200, 100}), "the form was not shaped");
  ok &= Check(GetWindowLongPtr(form->Handle(), GWL_WNDPROC) != ownProc, "the form was not hooked");
  delete region;
  ok &= Check(GetWindowLongPtr(form->Handle(), GWL_WNDPROC) == ownProc, "the form's procedure was not restored");
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: ombrix_load_check LIBRARY\n");
    return 2;
  }
  if (!AllRegistered(false)) return 1;
  void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  auto* registration = reinterpret_cast<void (*)()>(dlsym(library, "Register"));
  if (!Check(registration != nullptr, "the package has no Register")) return 1;
  registration();
  const bool loaded = AllRegistered(true) && ShapeAForm() &&
                      Check(PaletteClasses("Ombrix").size() == 10, "Register did not fill the palette page");
  if (dlclose(library) != 0) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 1;
  }
  return loaded && AllRegistered(false) && Check(PaletteEntries().empty(), "the palette kept the unloaded package")
             ? 0 : 1;
}
