#include "ombrix/macro/MacroWorkLimit.h"

thread_local TMacroWork* TMacroWork::current = nullptr;

TMacroWork::TMacroWork(const TMacroHost& host)
    : host_(host), previous_(current), outermost_(InProgress(host) ? current->outermost_ : this) {
  current = this;
}

TMacroWork::~TMacroWork() { current = previous_; }

void TMacroWork::Charge(std::int64_t units) {
  std::int64_t& left = outermost_->left_;
  left -= units;
  if (left < 0) throw TMacroWorkSpent{};
}

void TMacroWork::CheckHeld(std::size_t rects) {
  if (static_cast<std::int64_t>(rects) > kMacroRegionRectLimit) throw TMacroWorkSpent{};
}
