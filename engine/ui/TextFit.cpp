/*
 * Fits text to a given room by breaking lines, lowering the font size or cutting the end off. Most
 * of it works by trial: a text or size is put on the label, preferredWidth is read, and the next
 * try follows from the answer. Measure puts the label's text back when it goes out of scope, while
 * the functions that choose a size leave it set on the label. BestFitSize and EvenAdvanceLayout
 * leave the label alone and work on laid-out sizes instead.
 */
#include "engine/ui/TextFit.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

// Gives at least one part, and an empty one between neighbouring marks, so Joined with the same
// mark restores the text exactly.
std::vector<std::string> Split(const std::string& text, char mark) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t end = text.find(mark, start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

std::string Joined(const std::vector<std::string>& parts, char mark) {
  std::string text;
  for (size_t i = 0; i < parts.size(); ++i) text += (i ? std::string(1, mark) : std::string()) + parts[i];
  return text;
}

// Measures texts on the label, which keeps its own text in the end.
class Measure {
 public:
  // Copies the text before any measuring overwrites it. The label must outlive this object, which
  // holds a reference to it.
  Measure(TextLabel& label, float widen) : label_(label), kept_(label.text), widen_(widen) {}
  ~Measure() { label_.text = kept_; }
  Measure(const Measure&) = delete;
  Measure& operator=(const Measure&) = delete;

  float operator()(const std::string& text) {
    label_.text = text;
    return label_.preferredWidth() * widen_;
  }

  float Widest(const std::vector<std::string>& words) {
    float widest = 0;
    for (const std::string& word : words) widest = std::max(widest, (*this)(word));
    return widest;
  }

  // The words laid line by line, each line taking words while it stays
  // within `width`.
  std::vector<std::string> Fill(const std::vector<std::string>& words, float width) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& word : words) {
      const std::string longer = line.empty() ? word : line + " " + word;
      // An empty line takes any word, so a word wider than `width` gets a line to itself instead
      // of being lost. Leading spaces, which arrive as empty words, vanish here.
      if (line.empty() || (*this)(longer) <= width) {
        line = longer;
      } else {
        lines.push_back(line);
        line = word;
      }
    }
    lines.push_back(line);
    return lines;
  }

 private:
  TextLabel& label_;
  std::string kept_;
  float widen_;
};

}  // namespace

// Returns the broken text and leaves the label's own text as it was. Existing line breaks are
// kept, as each paragraph is filled separately.
std::string BreakToWidth(TextLabel& label, float room, float widen) {
  Measure width(label, widen);
  std::string text = label.text;
  if (width(text) <= room) return text;
  std::vector<std::string> lines;
  for (const std::string& paragraph : Split(text, '\n')) {
    const std::vector<std::string> words = Split(paragraph, ' ');
    std::vector<std::string> filled = width.Fill(words, room);
    if (filled.size() > 1) {
      // The narrowest width that keeps as few lines: the lines even out.
      float low = width.Widest(words), high = room;
      // `high` is always a width known to keep the line count, so it is the one used afterwards.
      // From 100..500 the gap drops below one unit after 9 halvings. If a word is wider than the
      // room, the loop does not run and the room itself is used.
      for (int step = 0; step < 12 && high - low > 1; ++step) {
        const float mid = (low + high) / 2;
        if (width.Fill(words, mid).size() <= filled.size()) high = mid;
        else low = mid;
      }
      filled = width.Fill(words, high);
    }
    lines.insert(lines.end(), filled.begin(), filled.end());
  }
  return Joined(lines, '\n');
}

int BreakToLines(TextLabel& label, float room, int lines, int largest, int smallest, float widen) {
  const std::string text = label.text;
  std::string broken = text;
  int size = largest;
  for (; size >= smallest; --size) {
    label.fontSize = size;
    // BreakToWidth reads the label's text, so each size must start again from the unbroken
    // original.
    label.text = text;
    broken = BreakToWidth(label, room, widen);
    // The smallest size is accepted even with too many lines.
    if (static_cast<int>(Split(broken, '\n').size()) <= lines || size == smallest) break;
  }
  // Needed when `largest` is below `smallest`: the loop never runs and the text stays unbroken.
  size = std::max(size, smallest);
  label.fontSize = size;
  // Best fit draws from resizeTextMaxSize and ignores fontSize, so the limit has to come down too.
  if (label.resizeTextForBestFit) label.resizeTextMaxSize = size;
  label.text = broken;
  return size;
}

// Steps down one size at a time and leaves the result on the label. At `smallest` it stops, even
// if the text is still too wide.
int ShrinkToWidth(TextLabel& label, float room, int largest, int smallest, float widen) {
  label.fontSize = largest;
  while (label.fontSize > smallest && label.preferredWidth() * widen > room) --label.fontSize;
  return label.fontSize;
}

std::string CutToWidth(TextLabel& label, const std::string& lead, const std::string& text, float room, float widen) {
  Measure measure(label, widen);
  if (measure(lead + text) <= room) return lead + text;
  static const std::string kMark = "\u2026";
  // Where each letter starts (UTF-8), so a cut never splits one.
  std::vector<size_t> starts;
  for (size_t i = 0; i < text.size(); ++i)
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  auto cut = [&](size_t letters) {
    // For "héllo" the letters start at bytes 0, 1, 3, 4 and 5, so two letters take the first 3
    // bytes. Trailing spaces go so that the mark follows a letter.
    std::string head = text.substr(0, letters < starts.size() ? starts[letters] : text.size());
    while (!head.empty() && head.back() == ' ') head.pop_back();
    return lead + head + kMark;
  };
  // The most letters that fit, found by halving: a longer head is never narrower.
  size_t lo = 0, hi = starts.size();
  while (lo < hi) {
    // Rounded up, so that with lo = 3 and hi = 4 the middle is 4 and the search advances; rounded
    // down it would stay at 3 forever.
    const size_t mid = (lo + hi + 1) / 2;
    if (measure(cut(mid)) <= room) lo = mid;
    else hi = mid - 1;
  }
  // If no letter fits, this is the lead and the mark alone, even when they are wider than the
  // room.
  return cut(lo);
}

int BestFitSize(const TextLabel& label, float width, float height, const LayoutAtSize& layout) {
  if (!label.resizeTextForBestFit) return label.fontSize;
  // Bounds given in reverse are tolerated, and the size never falls below 1.
  const int smallest = std::max(1, std::min(label.resizeTextMinSize, label.resizeTextMaxSize));
  const int largest = std::max(smallest, label.resizeTextMaxSize);
  // The drawer keeps a line that passes the foot by a unit (rounding).
  constexpr float kSlack = 1;
  const bool cut = label.verticalOverflow == VerticalWrapMode::Truncate;
  // From the top down, not halving: wrapping makes fitting not quite monotone.
  for (int size = largest; size > smallest; --size) {
    const LaidText laid = layout(size);
    if (laid.width <= width + kSlack && (!cut || laid.height <= height + kSlack)) return size;
  }
  // Returned without a layout, as there is nothing smaller to try.
  return smallest;
}

// The current font size becomes the upper limit, so best fit can only shrink the text.
void ShrinkToFitBox(TextLabel& label, int smallest) {
  label.resizeTextForBestFit = true;
  label.resizeTextMaxSize = label.fontSize;
  label.resizeTextMinSize = std::min(smallest, label.fontSize);
}

LaidText EvenAdvanceLayout(const TextLabel& label, int fontSize, float wrapWidth) {
  const float advance = TextLabel::kAdvancePerUnit * static_cast<float>(fontSize);
  const float space = advance;
  LaidText laid;
  int lines = 0;
  for (const std::string& paragraph : Split(label.PlainText(), '\n')) {
    float line = -1;  // none begun
    for (const std::string& word : Split(paragraph, ' ')) {
      const float w = static_cast<float>(Utf16Length(word)) * advance;
      // A line's first word is placed whatever its width. At size 20 a unit is 10 wide, so "ab cd"
      // needs 20 + 10 + 20 = 50 and breaks in two at a wrap width of 45. Zero or less turns
      // wrapping off.
      if (line >= 0 && (wrapWidth <= 0 || line + space + w <= wrapWidth)) {
        line += space + w;
        continue;
      }
      if (line >= 0) {
        laid.width = std::max(laid.width, line);
        ++lines;
      }
      line = w;
    }
    laid.width = std::max(laid.width, line);
    // Counts the paragraph's last line, so an empty paragraph still takes up a line's height.
    ++lines;
  }
  laid.height = static_cast<float>(lines) * static_cast<float>(fontSize) * label.lineSpacing;
  return laid;
}

float WidestWord(TextLabel& label, const std::string& text, float widen) {
  // The temporary Measure restores the label's text at the end of this statement.
  return Measure(label, widen).Widest(Split(text, ' '));
}

}  // namespace engine
