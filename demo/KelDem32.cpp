// KelDem32: the component library's demonstration program. It takes no arguments and reads no
// files; it runs until its main window closes and then ends with exit code 0.
#include <cstdio>

#include "demo/Program.h"
#include "platform/backend/Backend.h"
#include "platform/core/Exception.h"
#include "platform/user/Desktop.h"

int main() {
  try {
    Desktop desktop(CreateBackend(WithoutDisplay::Refuse));
    return RunKelDem32();
  } catch (const Exception& e) {
    std::fprintf(stderr, "KelDem32: %s\n", e.Message().c_str());
    return 1;
  }
}
