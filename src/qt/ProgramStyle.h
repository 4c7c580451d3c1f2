#pragma once

#include <QProxyStyle>

// The desktop's style, with the chevron of a menu bar too narrow for its menus drawn by the
// program. The style reads its own chevron from an image file, and reading the first image file
// loads every image format plug-in on the system, with the libraries behind them: a tenth of the
// time the window takes to appear, for a chevron that the fixed-width window never shows.
class TProgramStyle : public QProxyStyle {
 public:
  // Over the style of that name, which the desktop or the user's -style chose.
  explicit TProgramStyle(const QString& baseStyle) : QProxyStyle(baseStyle) {}

  QIcon standardIcon(StandardPixmap icon, const QStyleOption* option = nullptr,
                     const QWidget* widget = nullptr) const override;
};
