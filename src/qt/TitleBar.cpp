/*
 * Paints a panel's caption over a horizontal gradient. Each change the panel reports, and each
 * palette change, goes through Refresh(), which stores the caption and its colour and asks for a
 * repaint; painting then works from these stored values.
 */
#include "qt/TitleBar.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include "qt/QtColors.h"
#include "qt/QtFonts.h"
#include "shell/Controls.h"

namespace {
constexpr int CaptionFontPixels = 11;
}

TTitleBar::TTitleBar(TPanel& panel, QWidget* parent)
    : QWidget(parent), Panel_(panel), Observation_(panel, [this](TChange) { Refresh(); }) {
  setObjectName(QString::fromStdString(panel.Name()));
  setFont(LayoutFont(QStringLiteral("Tahoma"), CaptionFontPixels));
  Refresh();
}

void TTitleBar::Refresh() {
  Text_ = QString::fromStdString(Panel_.Caption());
  TextColor_ = TextColour(Panel_.FontColor());
  update();
}

// The text colour is stored, so a new palette needs it worked out again; the gradient's colours
// are looked up at each painting.
void TTitleBar::changeEvent(QEvent* event) {
  if (event->type() == QEvent::PaletteChange) Refresh();
  QWidget::changeEvent(event);
}

void TTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().topRight());
  gradient.setColorAt(0, FillColour(clMedGray));
  gradient.setColorAt(1, FillColour(cl3DDkShadow));
  painter.fillRect(rect(), gradient);
  painter.setPen(TextColor_);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, Text_);
}
