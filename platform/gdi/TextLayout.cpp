#include "platform/gdi/TextLayout.h"

#include <algorithm>

#include "platform/core/Utf8.h"

namespace {
// The text as shown: "&x" marks x as the accelerator, "&&" shows one ampersand.
struct PrefixedText {
  std::string shown;
  std::vector<std::size_t> marks;  // byte offsets in `shown`
};

PrefixedText StripPrefixes(std::string_view text) {
  PrefixedText result;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '&') {
      result.shown += text[i];
      continue;
    }
    if (++i >= text.size()) break;  // a closing lone ampersand shows nothing
    if (text[i] != '&') result.marks.push_back(result.shown.size());
    result.shown += text[i];
  }
  return result;
}

struct Range {
  std::size_t begin, end;
};

class LineBreaker {
public:
  // Each character is measured once: the width of a stretch of text is the sum of its
  // characters' widths, so wrapping long text stays linear.
  LineBreaker(std::string_view text, unsigned format, const TextMeasure& measure)
      : text_(text), format_(format), tabWidth_(std::max(1, 8 * measure.averageCharWidth)),
        before_(text.size() + 1, 0) {
    for (std::size_t pos = 0; pos < text.size();) {
      const std::size_t start = pos, end = NextCodePointOffset(text, pos);
      const int width = measure.width(text.substr(start, end - start));
      for (std::size_t i = start + 1; i <= end; ++i) before_[i] = before_[start];
      before_[end] += width;
      pos = end;
    }
  }

  // The width of text[r), tabs expanded to the next stop when the format asks for it.
  int Width(Range r) const {
    return Expanding() ? ForEachStretch(r, [](std::size_t, std::size_t, int) {}) : Plain(r);
  }

  // The stretches between expanded tabs, each at its offset from the start of the line.
  std::vector<LaidOutRun> Runs(Range r) const {
    if (!Expanding()) return {{std::string(text_.substr(r.begin, r.end - r.begin)), 0}};
    std::vector<LaidOutRun> runs;
    ForEachStretch(r, [&](std::size_t begin, std::size_t end, int x) {
      runs.push_back({std::string(text_.substr(begin, end - begin)), x});
    });
    return runs;
  }

  // Lines of the text: hard breaks at CR LF, CR or LF, then wrapping at blanks when asked.
  std::vector<Range> Lines(int maxWidth) const {
    std::vector<Range> lines;
    std::size_t start = 0;
    while (start < text_.size()) {
      std::size_t end = text_.size(), next = end;
      if (!(format_ & DT_SINGLELINE)) {
        end = std::min(text_.find('\r', start), text_.find('\n', start));
        if (end == std::string_view::npos) end = next = text_.size();
        else next = end + (text_.compare(end, 2, "\r\n") == 0 ? 2 : 1);
      }
      if ((format_ & DT_WORDBREAK) && !(format_ & DT_SINGLELINE)) Wrap({start, end}, maxWidth, lines);
      else lines.push_back({start, end});
      start = next;
    }
    return lines;
  }

private:
  bool Blank(std::size_t i) const { return text_[i] == ' '; }

  void Wrap(Range paragraph, int maxWidth, std::vector<Range>& lines) const {
    std::size_t start = paragraph.begin;
    if (start == paragraph.end) lines.push_back(paragraph);  // an empty line keeps its place
    while (start < paragraph.end) {
      if (Width({start, paragraph.end}) <= maxWidth) {
        lines.push_back({start, paragraph.end});
        return;
      }
      // The longest run of whole words that fits; blanks at the break belong to no line.
      std::size_t best = std::string_view::npos, i = start;
      while (i < paragraph.end && Blank(i)) ++i;  // leading blanks stay with the first word
      for (; i < paragraph.end; ++i) {
        if (!Blank(i)) continue;
        if (Width({start, i}) > maxWidth) break;
        best = i;
        while (i + 1 < paragraph.end && Blank(i + 1)) ++i;
      }
      std::size_t resume;
      if (best != std::string_view::npos) {
        resume = best;
        while (resume < paragraph.end && Blank(resume)) ++resume;
      } else {
        // A word wider than the line: cut it after the last character that fits, keeping at
        // least one character so the text always advances.
        best = NextCodePointOffset(text_, start);
        for (std::size_t next; best < paragraph.end &&
                               Width({start, next = NextCodePointOffset(text_, best)}) <= maxWidth;)
          best = next;
        resume = best;
      }
      lines.push_back({start, best});
      start = resume;
    }
  }

  bool Expanding() const { return format_ & DT_EXPANDTABS; }
  int Plain(Range r) const { return before_[r.end] - before_[r.begin]; }
  // Calls f(begin, end, x) for each stretch of r between tabs; returns the width of r.
  template <class F>
  int ForEachStretch(Range r, F&& f) const {
    int x = 0;
    for (std::size_t start = r.begin;;) {
      const std::size_t tab = std::min(text_.find('\t', start), r.end);
      f(start, tab, x);
      x += Plain({start, tab});
      if (tab == r.end) return x;
      x = x / tabWidth_ * tabWidth_ + tabWidth_;
      start = tab + 1;
    }
  }

  std::string_view text_;
  unsigned format_;
  int tabWidth_;
  std::vector<int> before_;  // before_[i]: the width of text_[0, i) without tab stops
};

constexpr std::string_view kEllipsis = "...";
}  // namespace

TextLayout LayOutText(std::string_view utf8, const TRect& rect, unsigned format, const TextMeasure& measure) {
  const PrefixedText text = format & DT_NOPREFIX ? PrefixedText{std::string(utf8), {}} : StripPrefixes(utf8);
  const LineBreaker breaker(text.shown, format, measure);
  const int maxWidth = rect.Width();
  TextLayout layout;
  int y = rect.Top, widest = 0;
  const std::vector<Range> lines = breaker.Lines(maxWidth);
  if (format & DT_SINGLELINE) {  // vertical placement is for single lines only
    if (format & DT_VCENTER) y = rect.Top + (rect.Height() - measure.lineHeight) / 2;
    else if (format & DT_BOTTOM) y = rect.Bottom - measure.lineHeight;
  }
  for (Range line : lines) {
    LaidOutLine out;
    out.top = y;
    int width = breaker.Width(line);
    const bool ellipsis = (format & DT_END_ELLIPSIS) && width > maxWidth;
    if (ellipsis) {
      // Drop characters from the end until the rest and the ellipsis fit.
      const int dots = measure.width(kEllipsis);
      while (line.end > line.begin && breaker.Width(line) + dots > maxWidth) {
        do --line.end;
        while (line.end > line.begin && (text.shown[line.end] & 0xC0) == 0x80);
      }
    }
    out.runs = breaker.Runs(line);
    if (ellipsis) {
      out.runs.back().text += kEllipsis;
      width = out.runs.back().x + measure.width(out.runs.back().text);
    }
    int x = rect.Left;
    if (format & DT_CENTER) x = rect.Left + (maxWidth - width) / 2;
    else if (format & DT_RIGHT) x = rect.Right - width;
    for (LaidOutRun& run : out.runs) run.x += x;
    for (std::size_t mark : text.marks) {
      if (mark < line.begin || mark >= line.end) continue;
      if (measure.cell) {
        const auto [left, right] = measure.cell(std::string_view(text.shown).substr(line.begin, line.end - line.begin),
                                                mark - line.begin);
        if (right > left) out.underlines.push_back({x + left, right - left});
        continue;
      }
      const int w = measure.width(std::string_view(text.shown).substr(mark, NextCodePointOffset(text.shown, mark) - mark));
      if (w > 0) out.underlines.push_back({x + breaker.Width({line.begin, mark}), w});
    }
    layout.lines.push_back(std::move(out));
    widest = std::max(widest, width);
    y += measure.lineHeight;
  }
  if (lines.empty() && (format & DT_SINGLELINE)) y += measure.lineHeight;
  layout.calculated = {rect.Left, rect.Top, rect.Left + widest, y};
  layout.height = y - rect.Top;
  return layout;
}
