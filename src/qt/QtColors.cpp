#include "qt/QtColors.h"

#include <QApplication>
#include <QPalette>
#include <QWidget>

namespace {
struct TSystemColor {
  int Index;
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The system colour indexes the model can carry, mapped to their nearest palette roles.
constexpr TSystemColor SystemColors[] = {
    {0, QPalette::Active, QPalette::Button},            // scroll bar
    {1, QPalette::Active, QPalette::Window},            // desktop
    {2, QPalette::Active, QPalette::Highlight},         // active caption
    {3, QPalette::Inactive, QPalette::Highlight},       // inactive caption
    {4, QPalette::Active, QPalette::Window},            // menu
    {5, QPalette::Active, QPalette::Base},              // window
    {6, QPalette::Active, QPalette::Shadow},            // window frame
    {7, QPalette::Active, QPalette::WindowText},        // menu text
    {8, QPalette::Active, QPalette::WindowText},        // window text
    {9, QPalette::Active, QPalette::HighlightedText},   // caption text
    {10, QPalette::Active, QPalette::Button},           // active border
    {11, QPalette::Inactive, QPalette::Button},         // inactive border
    {12, QPalette::Active, QPalette::Dark},             // application workspace
    {13, QPalette::Active, QPalette::Highlight},        // highlight
    {14, QPalette::Active, QPalette::HighlightedText},  // highlighted text
    {15, QPalette::Active, QPalette::Button},           // button face
    {16, QPalette::Active, QPalette::Dark},             // button shadow
    {17, QPalette::Disabled, QPalette::Text},           // grey text
    {18, QPalette::Active, QPalette::ButtonText},       // button text
    {19, QPalette::Inactive, QPalette::WindowText},     // inactive caption text
    {20, QPalette::Active, QPalette::Light},            // button highlight
    {21, QPalette::Active, QPalette::Shadow},           // dark 3D shadow
    {22, QPalette::Active, QPalette::Midlight},         // 3D light
    {23, QPalette::Active, QPalette::ToolTipText},      // tool-tip text
    {24, QPalette::Active, QPalette::ToolTipBase},      // tool-tip background
    {26, QPalette::Active, QPalette::Link},             // hot light
    {27, QPalette::Active, QPalette::Highlight},        // gradient of the active caption
    {28, QPalette::Inactive, QPalette::Highlight},      // gradient of the inactive caption
    {29, QPalette::Active, QPalette::Highlight},        // menu highlight
    {30, QPalette::Active, QPalette::Window},           // menu bar
};
}  // namespace

QColor ToQColor(TColor color) {
  if (!IsSystemColor(color))
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
  const int index = static_cast<int>(color & 0xFFFF);
  const QPalette palette = QApplication::palette();
  for (const TSystemColor& system : SystemColors)
    if (system.Index == index) return palette.color(system.Group, system.Role);
  return palette.color(QPalette::WindowText);
}

void ShowRoleColour(QWidget& widget, QPalette::ColorRole role, const QColor& colour) {
  QPalette palette = widget.palette();
  bool changed = false;
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
    if (palette.color(group, role) != colour) {
      palette.setColor(group, role, colour);
      changed = true;
    }
  if (changed) widget.setPalette(palette);
}
