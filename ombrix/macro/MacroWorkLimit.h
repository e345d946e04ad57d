#pragma once
// How much work one translation may do. The limits lie far above what the shape of any window
// needs (hundreds of lines of overlapping shapes over a screen-sized window); past them a few
// lines of text could ask for minutes of work or gigabytes of rectangles. Translations nested
// through "T" lines draw on the budget of the outermost one, so macro regions that place one
// another many times over cannot multiply it.
//
// Work is counted in units of about one rectangle made, combined or copied, one character read,
// or one polygon edge followed across one row.

#include <cstddef>
#include <cstdint>

class TMacroHost;

// The most work a single shape may ask for; a larger one is not built and its line adds nothing.
constexpr std::int64_t kMacroShapeWorkLimit = std::int64_t{1} << 26;
// The most work one outermost translation, with everything nested in it, may do.
constexpr std::int64_t kMacroWorkLimit = std::int64_t{1} << 28;
// The most rectangles a region of a translation may hold: one for every two pixels of a window
// filling a screen of 7680 x 4320.
constexpr std::int64_t kMacroRegionRectLimit = std::int64_t{1} << 24;

// Thrown inside a translation when its budget is spent.
struct TMacroWorkSpent {};

// The budget of a translation on the host's form: the outermost translation opens it, the ones
// nested in it share it. A translation of another form that starts meanwhile (from a message
// box's loop, say) has its own. Translations run on the forms' thread only.
class TMacroWork {
public:
  explicit TMacroWork(const TMacroHost& host);
  ~TMacroWork();
  TMacroWork(const TMacroWork&) = delete;
  TMacroWork& operator=(const TMacroWork&) = delete;

  // Whether a translation on the host's form is under way, so that a new one is nested in it.
  static bool InProgress(const TMacroHost& host) { return current && &current->host_ == &host; }

  // Raises TMacroWorkSpent once the outermost translation's budget is used up.
  void Charge(std::int64_t units);
  // Raises TMacroWorkSpent for a region larger than a translation may hold.
  static void CheckHeld(std::size_t rects);

private:
  static thread_local TMacroWork* current;
  const TMacroHost& host_;
  TMacroWork* const previous_;
  TMacroWork* const outermost_;
  std::int64_t left_ = kMacroWorkLimit;
};
