#include "qt/ValuePanel.h"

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
  setTextFormat(Qt::PlainText);
  setAutoFillBackground(true);
  QPalette colours = palette();
  colours.setColor(QPalette::Window, ToQColor(clBtnFace));
  setPalette(colours);
  Refresh();
}

void TValuePanel::Refresh() {
  ShowRoleColour(*this, QPalette::WindowText, ToQColor(Panel_.FontColor()));
  setText(QString::fromStdString(Panel_.Caption()));
}
