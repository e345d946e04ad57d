/*
 * Supplies the check list's scroll range to the shared auto-scroll template and publishes its two
 * settings.
 */
#include <algorithm>

#include "kellib/controls/KelChLst.h"
#include "platform/core/ClassBuilder.h"

WPARAM TKelCheckListBox::ScrollRange() const {
  // Summed in 64 bits, because two large 32-bit parts could wrap to a small range. A negative
  // check width counts as 0; 300 + 80 + 13 gives 393, and anything above 65535 is cut to that.
  const std::uint64_t range = std::uint64_t{HorzScrollExtent()} + MeasuredPart() +
                              static_cast<std::uint64_t>(std::max(0, GetCheckWidth()));
  return static_cast<WPARAM>(std::min<std::uint64_t>(range, 0xFFFF));
}

const TClassInfo& TKelCheckListBox::StaticClass() {
  static const TClassInfo info =
      TClassBuilder<TKelCheckListBox>("TKelCheckListBox", TCheckListBox::StaticClass())
          .Property("AutoHorzScroll", &TKelCheckListBox::AutoHorzScroll, &TKelCheckListBox::SetAutoHorzScroll)
            .Default(true)
          .Property("HorzScrollExtent", &TKelCheckListBox::HorzScrollExtent,
                    &TKelCheckListBox::SetHorzScrollExtent)
          .Build();
  return info;
}
