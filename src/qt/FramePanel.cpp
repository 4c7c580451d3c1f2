/*
 * Fills a panel's area and outlines it in black, repainting whenever the observed panel reports a
 * change.
 */
#include "qt/FramePanel.h"

#include <QPainter>

#include "qt/QtColors.h"
#include "shell/Controls.h"

TFramePanel::TFramePanel(TPanel& panel, QWidget* parent)
    : QWidget(parent), Observation_(panel, [this](TChange) { update(); }) {
  setObjectName(QString::fromStdString(panel.Name()));
}

void TFramePanel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), FillColour(clBtnFace));
  painter.setPen(ToQColor(clBlack));
  // A one-pixel outline reaches one pixel past the rectangle's size, so the shrunk one keeps the
  // right and bottom edges visible.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
