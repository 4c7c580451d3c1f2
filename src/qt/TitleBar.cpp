#include "qt/TitleBar.h"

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
  TextColor_ = ToQColor(Panel_.FontColor());
  update();
}

void TTitleBar::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  QLinearGradient gradient(rect().topLeft(), rect().topRight());
  gradient.setColorAt(0, ToQColor(clMedGray));
  gradient.setColorAt(1, ToQColor(cl3DDkShadow));
  painter.fillRect(rect(), gradient);
  painter.setPen(TextColor_);
  painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, Text_);
}
