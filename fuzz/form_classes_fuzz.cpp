// Reads arbitrary bytes as the design of a form on the headless screen, with every class of the
// standard controls, Kellib and OmbrixPack known, as the designer opens a form file (handlers
// are kept by name). A design that reads is shown and painted, then written; the text must read
// back to itself. A macro's fault is dropped rather than shown in a message box, which would
// wait for a click. The seeds are the tree's form files (demo/Main.dfm,
// platform/examples/gallery/Gallery.form) with TForm as the root's class, a shaped form of
// OmbrixPack's components, and a broken design with buttons inside a label ("settling").

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "kellib/controls/KelCtrls.h"
#include "ombrix/runtime/OXCoordinator.h"
#include "ombrix/runtime/RegionParts.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/core/FormReader.h"
#include "platform/core/FormWriter.h"
#include "platform/user/Desktop.h"
#include "platform/vcl/forms/Application.h"
#include "platform/vcl/forms/Forms.h"

namespace {

std::unique_ptr<TForm> ReadDesign(const std::string& text) {
  std::unique_ptr<TForm> form(TCustomForm::CreateNew<TForm>(nullptr));
  form->SetDesigning(true);
  ReadComponent(text, *form);
  return form;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Desktop screen(std::make_unique<HeadlessBackend>());
  static const bool prepared = [] {
    // The libraries register their classes when loaded; using one class of each links them.
    TKelLabel::StaticClass();
    TFormRegion::StaticClass();
    SetMacroMessageHandler([](const std::string&) {});
    return true;
  }();
  (void)prepared;
  std::string text(reinterpret_cast<const char*>(data), size);

  std::string written;
  try {
    std::unique_ptr<TForm> form = ReadDesign(text);
    form->Show();
    Application->ProcessMessages();
    written = WriteComponent(*form);
  } catch (const Exception&) {
    // A clean refusal is what bad input gets; anything else escapes and is a finding.
  }
  if (written.empty()) return 0;
  if (WriteComponent(*ReadDesign(written)) != written) std::abort();
  return 0;
}
