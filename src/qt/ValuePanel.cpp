/*
 * Mirrors a panel's caption and font colour in a label. A change of the panel refreshes text and
 * colours, a change of the palette the colours alone.
 */
#include "qt/ValuePanel.h"

#include <QEvent>

#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "shell/Controls.h"

namespace {
constexpr int CaptionFontPixels = 11;
}

TValuePanel::TValuePanel(TPanel& panel, QWidget* parent)
    : QLabel(parent), Panel_(panel), Observation_(panel, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(panel.Name()));
  setFont(LayoutFont(QStringLiteral("Tahoma"), CaptionFontPixels));
  setFrameStyle(QFrame::Panel | QFrame::Sunken);
  setLineWidth(1);
  setAlignment(Qt::AlignCenter);
  // A caption holding "<" or "&lt;" is shown as it stands, not read as markup.
  setTextFormat(Qt::PlainText);
  // A label doesn't paint its background by itself; without this the Window colour set in
  // ShowColours() would not be filled in.
  setAutoFillBackground(true);
  Refresh();
}

void TValuePanel::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) ShowColours();
  QLabel::changeEvent(event);
}

void TValuePanel::ShowColours() {
  ShowRoleColour(*this, QPalette::Window, FillColour(clBtnFace));
  ShowRoleColour(*this, QPalette::WindowText, TextColour(Panel_.FontColor()));
}

void TValuePanel::Refresh() {
  ShowColours();
  setText(QString::fromStdString(Panel_.Caption()));
}
