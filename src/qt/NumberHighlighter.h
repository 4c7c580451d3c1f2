#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QSyntaxHighlighter>
#include <QTextFormat>
#include <QTextLayout>
#include <vector>

class QTextBlock;
class QTextDocument;

// A start-stop rule: the span runs from the start text up to and including the stop text and
// any repeats of it that follow at once; to the end of the line when the stop never comes, and
// over the start text alone when the rule has no stop.
struct THighlightRule {
  QString Start;
  QString Stop;
  bool Blue = false;  // otherwise the span keeps the memo's normal colours
};

// The output log's rules, in the order they are tried: labels from "Bit" to "=" and runs of
// dashes stay plain, a minus sign up to the next space and the hexadecimal letters turn blue.
const std::vector<THighlightRule>& OutputLogRules();

// One flag per character of the line, true where it is painted blue. At each position the rules
// are tried in order; where none starts, a run of digits between two of " ,.;" (or the line's
// ends) is a number and blue.
std::vector<bool> BlueCharacters(const QString& line, const std::vector<THighlightRule>& rules);

// Characters whose format carries this property (the output-log mark) keep their own colours:
// the number colouring never paints over them.
constexpr int KeepColorsProperty = QTextFormat::UserProperty + 1;

// The blue spans of the block's text, as format ranges of its layout; characters that keep their
// own colours are left out.
QList<QTextLayout::FormatRange> NumberFormats(const QTextBlock& block,
                                              const std::vector<THighlightRule>& rules);

class TNumberHighlighter : public QSyntaxHighlighter {
  Q_OBJECT

 public:
  // The notes' highlighter: numbers only, with no rules. The log colours its lines itself.
  explicit TNumberHighlighter(QTextDocument* document);

  // Blue, or its counterpart under a dark palette.
  static QColor NumberColor();

 protected:
  void highlightBlock(const QString& text) override;
};
