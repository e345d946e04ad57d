// A component package as the designer loads it: Register puts one class on a page of its own,
// and unloading takes it away again.
#include "platform/core/ClassBuilder.h"
#include "platform/design/Palette.h"

namespace {

class TPackagedPart : public TComponent {
public:
  using TComponent::TComponent;
  static const TClassInfo& StaticClass() {
    static const TClassInfo info = TClassBuilder<TPackagedPart>("TPackagedPart", TComponent::StaticClass()).Build();
    return info;
  }
  const TClassInfo& ClassType() const override { return StaticClass(); }
};

struct TRegistrationLifetime {
  ~TRegistrationLifetime() { UnRegisterModule(HInstance()); }
} lifetime;

}  // namespace

extern "C" [[gnu::visibility("default")]] void Register() {
  RegisterComponents("Testing", {&TPackagedPart::StaticClass()});
}
