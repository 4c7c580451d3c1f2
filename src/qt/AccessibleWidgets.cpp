/*
 * Describes digit cells and panes to assistive tools and carries their actions back. Qt asks the
 * installed factory for an interface to a widget, and the factory picks one by the widget's type.
 * The interfaces keep no copy of the model: names, states and values are read from the cell or
 * pane at each query, so they follow it without a refresh. Actions on a cell go through its
 * widget, while a pane's press is played on the pane itself.
 */
#include "qt/AccessibleWidgets.h"

#include <QAccessibleWidget>
#include <QString>
#include <algorithm>

#include "number/HexDigits.h"
#include "panels/MaStaticText.h"
#include "qt/CellWidget.h"
#include "qt/HandlerGuard.h"
#include "qt/PaneWidget.h"
#include "shell/Controls.h"

namespace {
// The number at the end of a cell's name: the bit of "Bit5", the digit of "hex3".
QString NumberOf(const TMaStaticText& cell) {
  const QString name = QString::fromStdString(cell.Name());
  // Walks back over the trailing digits: for "hex3" start goes from 4 to 3 and mid(3) gives "3". A
  // name that ends in no digit gives an empty string.
  int start = name.size();
  while (start > 0 && name.at(start - 1).isDigit()) --start;
  return name.mid(start);
}

// A digit cell: a bit cell is a check box, checked when set; a hexadecimal or octal cell a
// button that steps its digit. The value is the digit the cell shows.
class TAccessibleCell : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  // The role is chosen once, when the interface is made; the state and the action names ask IsBit
  // again at each query.
  explicit TAccessibleCell(TCellWidget* widget)
      : QAccessibleWidget(widget,
                          IsBit(widget->Cell()) ? QAccessible::CheckBox : QAccessible::Button) {}

  QString text(QAccessible::Text kind) const override {
    const TMaStaticText& cell = Cell();
    switch (kind) {
      case QAccessible::Name:
        if (IsBit(cell)) return QStringLiteral("Bit ") + NumberOf(cell);
        // A cell that is no bit and has no menu shows "-", and is named by that caption.
        if (cell.PopupMenu == nullptr) return QString::fromStdString(cell.Caption());
        return (cell.PopupMenu->Name() == "PopupMenuHex" ? QStringLiteral("Hexadecimal digit ")
                                                         : QStringLiteral("Octal digit ")) +
               NumberOf(cell);
      case QAccessible::Value:
        return QString::fromStdString(cell.Caption());
      case QAccessible::Description:
        return QString::fromStdString(cell.Hint());
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    if (IsBit(Cell())) {
      state.checkable = true;
      state.checked = Cell().Caption() == "1";
    }
    state.hasPopup = Cell().PopupMenu != nullptr;
    return state;
  }

  // Qt reaches the value methods through this cast. The pointer must be that of the second base,
  // not of the object's start, since the caller turns the void pointer straight back into that
  // interface.
  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
  }

  QStringList actionNames() const override {
    if (!Cell().Enabled()) return {};
    return {IsBit(Cell()) ? toggleAction() : pressAction(), setFocusAction()};
  }

  void doAction(const QString& action) override {
    // Checked again here, as the cell may have been disabled since the tool read the action names.
    if (!Cell().Enabled()) return;
    // Toggle and press lead to the same click, so either name works on either kind of cell.
    if (action == toggleAction() || action == pressAction())
      static_cast<TCellWidget*>(widget())->ClickForAssistiveTool();
    else
      QAccessibleWidget::doAction(action);
  }

  QVariant currentValue() const override { return Number(); }
  void setCurrentValue(const QVariant& value) override {
    bool isNumber = false;
    const int digit = value.toInt(&isNumber);
    if (isNumber) static_cast<TCellWidget*>(widget())->SetDigitForAssistiveTool(digit);
  }
  QVariant maximumValue() const override { return IsBit(Cell()) ? 1 : Cell().MaxVal; }
  QVariant minimumValue() const override { return 0; }
  QVariant minimumStepSize() const override { return 1; }

 private:
  static bool IsBit(const TMaStaticText& cell) {
    return cell.PopupMenu == nullptr && cell.Caption() != "-";
  }
  const TMaStaticText& Cell() const { return static_cast<TCellWidget*>(widget())->Cell(); }
  // The caption "7" gives 7. An empty or longer caption gives 0, and so does a character for which
  // DigitValue is negative, which keeps the value from falling below the reported minimum.
  int Number() const {
    const std::string& caption = Cell().Caption();
    if (caption.size() != 1) return 0;
    return std::max(0, DigitValue(caption[0]));
  }
};

// A toolbar or status pane: a toolbar button by its hint ("16 Bit"; the caption "16" says
// little when read aloud), pressed as it shows; the status pane and the spacers are text.
class TAccessiblePane : public QAccessibleWidget {
 public:
  explicit TAccessiblePane(TPaneWidget* widget)
      : QAccessibleWidget(widget, widget->Look() == TPaneWidget::TLook::Button
                                      ? QAccessible::Button
                                      : QAccessible::StaticText) {}

  QString text(QAccessible::Text kind) const override {
    const TPane& pane = Pane();
    switch (kind) {
      case QAccessible::Name:
        return QString::fromStdString(pane.Hint().empty() ? pane.Caption() : pane.Hint());
      case QAccessible::Description:
        return QString::fromStdString(pane.Caption());
      default:
        return QAccessibleWidget::text(kind);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    state.pressed = static_cast<TPaneWidget*>(widget())->ShowsPressed();
    return state;
  }

  QStringList actionNames() const override {
    if (role() != QAccessible::Button) return {};
    return {pressAction()};
  }

  void doAction(const QString& action) override {
    if (action != pressAction() || role() != QAccessible::Button) return;
    // The press and release of a click, as the pointer gives them.
    TPane& pane = Pane();
    RunHandler([&pane] {
      pane.MouseDown();
      pane.Click();
      pane.MouseUp();
    });
  }

 private:
  TPane& Pane() const { return static_cast<TPaneWidget*>(widget())->Pane(); }
};

// The class name Qt passes is ignored; the cast decides, so subclasses match too. Null leaves the
// object to Qt's other factories, and an interface returned here becomes Qt's to delete.
QAccessibleInterface* AccessibleFor(const QString&, QObject* object) {
  if (auto* cell = qobject_cast<TCellWidget*>(object)) return new TAccessibleCell(cell);
  if (auto* pane = qobject_cast<TPaneWidget*>(object)) return new TAccessiblePane(pane);
  return nullptr;
}
}  // namespace

void InstallAccessibleWidgets() {
  static bool installed = false;
  if (installed) return;
  installed = true;
  QAccessible::installFactory(AccessibleFor);
}
