/*
 * Adds a colour list to a QFontDialog and reads the choice back. AddColourChoice places the list
 * among the dialog's effects and selects the current colour. Each entry carries its TColor as item
 * data, which ChosenColour returns, so the shown names serve only the reader.
 */
#include "qt/FontColourChoice.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QPixmap>

#include "appearance/ColorNames.h"
#include "qt/QtColors.h"

namespace {

constexpr TColor BasicColours[] = {
    0x00000000, 0x00000080, 0x00008000, 0x00008080, 0x00800000, 0x00800080, 0x00808000, 0x00808080,
    0x00C0C0C0, 0x000000FF, 0x0000FF00, 0x0000FFFF, 0x00FF0000, 0x00FF00FF, 0x00FFFF00, 0x00FFFFFF};
constexpr int SwatchSize = 12;

// "clMoneyGreen" reads "Money Green"; a colour without a name is its hexadecimal value.
QString ShownName(TColor colour) {
  const QString name = QString::fromStdString(TColorNames::NameOf(colour));
  // Padded to eight digits: 0x0012ab34 reads "#0012AB34".
  if (name.isEmpty()) return QStringLiteral("#%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
  QString shown;
  for (const QChar c : name.mid(2)) {
    if (c.isUpper() && !shown.isEmpty()) shown += QLatin1Char(' ');
    shown += c;
  }
  return shown;
}

void AddColour(QComboBox& colours, TColor colour) {
  QPixmap swatch(SwatchSize, SwatchSize);
  swatch.fill(TextColour(colour));
  colours.addItem(QIcon(swatch), ShownName(colour), QVariant::fromValue(colour));
}

}  // namespace

QComboBox* AddColourChoice(QFontDialog& dialog, TColor current) {
  // The effects' group holds the dialog's check boxes; the list goes under them.
  const QList<QCheckBox*> effects = dialog.findChildren<QCheckBox*>();
  // A dialog without check boxes has no such group, so the dialog itself becomes the parent.
  QWidget* group = effects.isEmpty() ? &dialog : effects.constFirst()->parentWidget();
  auto* colours = new QComboBox(group);
  colours->setObjectName(QStringLiteral("FontColour"));
  AddColour(*colours, clWindowText);
  for (const TColor colour : BasicColours) AddColour(*colours, colour);
  int shown = colours->findData(QVariant::fromValue(current));
  // The search compares exact values. A colour not found is appended after the seventeen fixed
  // entries, at index 17.
  if (shown < 0) {
    AddColour(*colours, current);
    shown = colours->count() - 1;
  }
  colours->setCurrentIndex(shown);
  // The buddy lets Alt+R on the label move the focus to the list.
  auto* label = new QLabel(QStringLiteral("Colo&r"), group);
  label->setBuddy(colours);
  if (auto* column = qobject_cast<QBoxLayout*>(group->layout())) {
    // Above the stretch that closes the group.
    const int at = column->count() > 0 && column->itemAt(column->count() - 1)->spacerItem()
                       ? column->count() - 1
                       : column->count();
    // With four items of which the last is the stretch, the label goes in at 3 and the list at 4,
    // and the stretch moves to 5.
    column->insertWidget(at, label);
    column->insertWidget(at + 1, colours);
  }
  return colours;
}

TColor ChosenColour(const QComboBox& colours) { return colours.currentData().value<TColor>(); }
