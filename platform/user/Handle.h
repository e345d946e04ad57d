#pragma once
// Window handles. A handle is a slot index paired with the slot's generation, so a handle kept
// after its window died never reaches the window that later reuses the slot.

#include <cstddef>
#include <cstdint>
#include <functional>

class HWND {
public:
  constexpr HWND() = default;
  constexpr HWND(std::nullptr_t) {}
  // The handle packed into a message parameter, and back.
  static constexpr HWND FromValue(std::uintptr_t value) { return HWND(value); }
  constexpr std::uintptr_t Value() const { return value_; }

  static constexpr HWND Make(std::uint32_t slot, std::uint32_t generation) {
    return HWND((static_cast<std::uintptr_t>(generation) << 32) | slot);
  }
  constexpr std::uint32_t Slot() const { return static_cast<std::uint32_t>(value_ & 0xFFFFFFFFu); }
  constexpr std::uint32_t Generation() const { return static_cast<std::uint32_t>(value_ >> 32); }

  constexpr explicit operator bool() const { return value_ != 0; }
  friend constexpr bool operator==(HWND, HWND) = default;

private:
  constexpr explicit HWND(std::uintptr_t value) : value_(value) {}
  std::uintptr_t value_ = 0;
};

static_assert(sizeof(std::uintptr_t) == 8, "handles pack a slot and a generation into 64 bits");

// The z-order places of SetWindowPos. Generations of real windows start at 1 and stay below
// 0xFFFFFFFF, so these never name a window.
inline constexpr HWND HWND_TOP = nullptr;
inline constexpr HWND HWND_BOTTOM = HWND::FromValue(1);
inline constexpr HWND HWND_TOPMOST = HWND::FromValue(~std::uintptr_t{0});
inline constexpr HWND HWND_NOTOPMOST = HWND::FromValue(~std::uintptr_t{0} - 1);

template <>
struct std::hash<HWND> {
  std::size_t operator()(HWND h) const noexcept { return std::hash<std::uintptr_t>{}(h.Value()); }
};
