#include "qt/ReadingsView.h"

#include <QEvent>
#include <QScrollBar>

#include "qt/HandlerGuard.h"
#include "qt/QtColors.h"
#include "shell/ReadingList.h"

namespace {
QString Escaped(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }
}  // namespace

TReadingsView::TReadingsView(TReadingList& list, QWidget* parent)
    : QTextBrowser(parent), List_(list), Observation_(list, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(list.Name()));
  setAccessibleName(QStringLiteral("Readings"));
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard |
                          Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
  setOpenLinks(false);
  connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    bool isLine = false;
    const int line = link.fragment().toInt(&isLine);
    if (!isLine) return;
    RunHandler([&] {
      if (List_.OnCopyLine) List_.OnCopyLine(line);
    });
  });
  Refresh();
}

// The whole table is laid out anew: it has a few short lines, and it is only written while
// its page is shown. The reader keeps the place it scrolled to.
void TReadingsView::Refresh() {
  // The labels are quieter than the values, in the palette's own colours.
  const QString labels =
      MutedTextColour(palette().color(QPalette::Text), palette().color(QPalette::Base)).name();
  const QString links = AccentColour(palette()).name();
  QString html = QStringLiteral("<table cellspacing='0' cellpadding='2' width='100%'>");
  int index = 0;
  for (const TReading& line : List_.Lines())
    html +=
        QStringLiteral(
            "<tr><td style='color:%1; white-space:pre'>%2</td>"
            "<td style=\"font-family:'Courier New'\">%3</td>"
            "<td align='right'><a href='#%4' style='color:%5'>Copy</a></td></tr>")
            .arg(labels, Escaped(line.Label), Escaped(line.Value), QString::number(index++), links);
  html += QStringLiteral("</table>");
  const int scrolled = verticalScrollBar()->value();
  setHtml(html);
  verticalScrollBar()->setValue(scrolled);
}

void TReadingsView::changeEvent(QEvent* event) {
  QTextEdit::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) Refresh();
}
