#include "platform/user/ObjectInstance.h"

#include <array>
#include <memory>
#include <utility>

#include "platform/user/WindowErrors.h"

namespace {

constexpr std::size_t kInstances = 1024;

// Shared so that a method freed while it runs lives until it returns. The table is never
// destroyed: objects that outlive main (a program's hint window) free their procedures at exit,
// and the order in which the statics of a process go is not theirs to choose.
std::array<std::shared_ptr<const WindowMethod>, kInstances>& Methods() {
  static auto* const methods = new std::array<std::shared_ptr<const WindowMethod>, kInstances>;
  return *methods;
}

template <std::size_t N>
LRESULT Thunk(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  const std::shared_ptr<const WindowMethod> method = Methods()[N];
  return method ? (*method)(hwnd, msg, wParam, lParam) : 0;
}

template <std::size_t... I>
constexpr std::array<WNDPROC, sizeof...(I)> MakeThunks(std::index_sequence<I...>) {
  return {&Thunk<I>...};
}

constexpr std::array<WNDPROC, kInstances> kThunks = MakeThunks(std::make_index_sequence<kInstances>{});

}  // namespace

// Slots are handed out round the ring, so a freed procedure is given to a new object as late as
// possible: a window that wrongly kept it then reaches nothing for as long as can be.
WNDPROC MakeObjectInstance(WindowMethod method) {
  if (!method) throw EWindowError("A window procedure needs a method to call");
  auto& methods = Methods();
  static std::size_t next = 0;
  for (std::size_t tried = 0; tried < kInstances; ++tried) {
    const std::size_t i = (next + tried) % kInstances;
    if (!methods[i]) {
      methods[i] = std::make_shared<const WindowMethod>(std::move(method));
      next = (i + 1) % kInstances;
      return kThunks[i];
    }
  }
  throw EWindowError("Too many window procedures bound to objects");
}

void FreeObjectInstance(WNDPROC instance) {
  for (std::size_t i = 0; i < kInstances; ++i)
    if (kThunks[i] == instance) Methods()[i].reset();
}
