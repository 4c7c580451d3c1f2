/*
 * Decides which characters of a line are painted blue and turns them into format ranges.
 * BlueCharacters walks a line from left to right, trying the rules and then the number test at
 * each position, and jumps over whatever span it finds. NumberFormats takes those flags for a
 * block, clears them on fragments that keep their own colours and joins the rest into ranges. The
 * highlighter applies such ranges with an empty rule list, so there the number test alone decides.
 */
#include "qt/NumberHighlighter.h"

#include <QTextBlock>
#include <QTextCharFormat>
#include <algorithm>

#include "qt/QtColors.h"

namespace {

bool IsSeparator(QChar c) {
  return c == QLatin1Char(' ') || c == QLatin1Char(',') || c == QLatin1Char('.') ||
         c == QLatin1Char(';');
}

bool IsAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// The end of the rule's span when the rule starts at position, or -1 when it does not.
int SpanEnd(const QString& line, int position, const THighlightRule& rule) {
  if (!QStringView(line).mid(position).startsWith(rule.Start)) return -1;
  const int afterStart = position + static_cast<int>(rule.Start.size());
  // An empty stop has to leave here: every text starts with an empty one, so the loop below would
  // never end.
  if (rule.Stop.isEmpty()) return afterStart;
  const int stop = static_cast<int>(line.indexOf(rule.Stop, afterStart));
  if (stop < 0) return static_cast<int>(line.size());
  int end = stop + static_cast<int>(rule.Stop.size());
  // With the rule from "--" to "-", the line "-----" finds its stop at 2 and runs on to 5, leaving
  // no dash for the minus rule.
  while (QStringView(line).mid(end).startsWith(rule.Stop))
    end += static_cast<int>(rule.Stop.size());
  return end;
}

// The end of the number starting at position, or -1 when no number starts there.
int NumberEnd(const QString& line, int position) {
  // A digit inside a longer word starts no number: in "x12" the 1 follows a letter and the 2
  // follows a digit.
  if (position > 0 && !IsSeparator(line[position - 1])) return -1;
  int end = position;
  while (end < line.size() && IsAsciiDigit(line[end])) ++end;
  if (end == position) return -1;
  // In "12h, 7" the run 12 meets a letter and is refused, while the 7 reaches the line's end and
  // gives 6.
  if (end < line.size() && !IsSeparator(line[end])) return -1;
  return end;
}

}  // namespace

const std::vector<THighlightRule>& OutputLogRules() {
  // The first rule that matches wins, so "Bit" must stand before "B" and "--" before "-";
  // otherwise a label's first letter and a run of dashes would turn blue.
  static const std::vector<THighlightRule> rules = {
      {QStringLiteral("Bit"), QStringLiteral("="), false},
      {QStringLiteral("--"), QStringLiteral("-"), false},
      {QStringLiteral("-"), QStringLiteral(" "), true},
      {QStringLiteral("A"), QString(), true},
      {QStringLiteral("B"), QString(), true},
      {QStringLiteral("C"), QString(), true},
      {QStringLiteral("D"), QString(), true},
      {QStringLiteral("E"), QString(), true},
      {QStringLiteral("F"), QString(), true},
  };
  return rules;
}

std::vector<bool> BlueCharacters(const QString& line, const std::vector<THighlightRule>& rules) {
  const int length = static_cast<int>(line.size());
  std::vector<bool> blue(static_cast<size_t>(length), false);
  int position = 0;
  while (position < length) {
    int end = -1;
    bool isBlue = false;
    for (const THighlightRule& rule : rules) {
      end = SpanEnd(line, position, rule);
      if (end >= 0) {
        isBlue = rule.Blue;
        break;
      }
    }
    // The end is still negative when the last rule failed too, or when there are no rules. A plain
    // span has an end, so its digits never reach the number test.
    if (end < 0) {
      end = NumberEnd(line, position);
      isBlue = true;
    }
    if (end < 0) {
      ++position;
      continue;
    }
    std::fill(blue.begin() + position, blue.begin() + end, isBlue);
    // In "Bit 3 =" the 3 stands between spaces and would be blue by itself; going on behind the
    // span keeps it plain.
    position = end;
  }
  return blue;
}

TNumberHighlighter::TNumberHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

QColor TNumberHighlighter::NumberColor() { return TextColour(clBlue); }

QList<QTextLayout::FormatRange> NumberFormats(const QTextBlock& block,
                                              const std::vector<THighlightRule>& rules) {
  std::vector<bool> blue = BlueCharacters(block.text(), rules);
  for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
    const QTextFragment fragment = it.fragment();
    if (!fragment.charFormat().hasProperty(KeepColorsProperty)) continue;
    // Fragments count from the start of the document, the flags from the start of the block.
    const int start = fragment.position() - block.position();
    const int end = std::min(start + fragment.length(), static_cast<int>(blue.size()));
    for (int column = std::max(start, 0); column < end; ++column)
      blue[static_cast<size_t>(column)] = false;
  }

  QList<QTextLayout::FormatRange> ranges;
  QTextCharFormat number;
  number.setForeground(TNumberHighlighter::NumberColor());
  const int length = static_cast<int>(blue.size());
  // Neighbouring flags become one range: blue at 1, 2 and 4 gives a range of length 2 at 1 and one
  // of length 1 at 4.
  for (int start = 0; start < length;) {
    if (!blue[static_cast<size_t>(start)]) {
      ++start;
      continue;
    }
    int end = start;
    while (end < length && blue[static_cast<size_t>(end)]) ++end;
    ranges.push_back({start, end - start, number});
    start = end;
  }
  return ranges;
}

void TNumberHighlighter::highlightBlock(const QString&) {
  for (const QTextLayout::FormatRange& range : NumberFormats(currentBlock(), {}))
    setFormat(range.start, range.length, range.format);
}
