/*
 * Reads back the colours a text view ends up drawing for one line, as a string the tests can
 * compare. Each column's format starts from the document fragment that covers it, takes on the
 * block layout's ranges, and is then turned into one letter by Classify.
 */
#include "MemoFormats.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace {

char Classify(const QTextCharFormat& format) {
  const bool hasForeground = format.hasProperty(QTextFormat::ForegroundBrush);
  const bool hasBackground = format.hasProperty(QTextFormat::BackgroundBrush);
  const QColor foreground = format.foreground().color();
  if (hasForeground && foreground == QColor(Qt::red) && hasBackground &&
      format.background().color() == QColor(Qt::white))
    return 'm';
  if (hasBackground) return '?';
  if (!hasForeground) return '.';
  return foreground == QColor(Qt::blue) ? 'b' : '?';
}

}  // namespace

std::string ShownColors(const QPlainTextEdit& view, int line) {
  const QTextBlock block = view.document()->findBlockByNumber(line);
  std::string shown;
  if (!block.isValid()) return shown;
  // A block's length counts its closing separator, so the loop stops one short and an empty line
  // gives an empty string.
  for (int column = 0; column < block.length() - 1; ++column) {
    QTextCharFormat format;
    for (QTextBlock::iterator it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const int start = fragment.position() - block.position();
      if (column >= start && column < start + fragment.length()) format = fragment.charFormat();
    }
    // merge() replaces just the properties a range sets: a blue foreground laid over a
    // red-on-white fragment leaves blue on white, which reads '?'.
    for (const QTextLayout::FormatRange& range : block.layout()->formats())
      if (column >= range.start && column < range.start + range.length) format.merge(range.format);
    shown += Classify(format);
  }
  return shown;
}
