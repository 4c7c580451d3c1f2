/*
 * Lets the user pick one register of a device from a searchable list. The constructor fills the
 * list once; typing then only hides and shows its rows, moving the current row when it no longer
 * matches. The caller reads the choice from the current row after the dialog is accepted, and must
 * take an empty string as no register.
 */
#include "qt/RegisterChooser.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "device/Device.h"

namespace {
// The register's name is kept apart from the shown text, which carries the description.
constexpr int NameRole = Qt::UserRole;
}  // namespace

TRegisterChooser::TRegisterChooser(const TDevice& device, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("RegisterChooser"));
  setWindowTitle(tr("Import Registers"));
  auto* column = new QVBoxLayout(this);
  column->addWidget(
      new QLabel(tr("Registers of %1:").arg(QString::fromStdString(device.Name)), this));
  Search_ = new QLineEdit(this);
  Search_->setObjectName(QStringLiteral("RegisterSearch"));
  Search_->setPlaceholderText(tr("Search"));
  Search_->setClearButtonEnabled(true);
  column->addWidget(Search_);
  List_ = new QListWidget(this);
  List_->setObjectName(QStringLiteral("RegisterList"));
  List_->setUniformItemSizes(true);
  for (const TDevicePeripheral& peripheral : device.Peripherals)
    for (const TDeviceRegister& reg : peripheral.Registers) {
      // Peripheral "UART0" with path "CTRL" gives "UART0.CTRL", the string the caller gets back.
      const QString name = QString::fromStdString(peripheral.Name + "." + reg.Path);
      auto* item = new QListWidgetItem(
          reg.Description.empty()
              ? name
              : name + QStringLiteral("  \u2014  ") + QString::fromStdString(reg.Description),
          List_);
      item->setData(NameRole, name);
    }
  List_->setCurrentRow(0);
  column->addWidget(List_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  column->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(List_, &QListWidget::itemActivated, this, &QDialog::accept);
  connect(Search_, &QLineEdit::textChanged, this, &TRegisterChooser::Narrow);
  resize(520, 420);
}

void TRegisterChooser::Narrow(const QString& words) {
  const QStringList wanted = words.split(QLatin1Char(' '), Qt::SkipEmptyParts);
  QListWidgetItem* first = nullptr;
  for (int row = 0; row < List_->count(); ++row) {
    QListWidgetItem* item = List_->item(row);
    bool shown = true;
    // Each word must occur somewhere in the name or description, in whatever order: "ctrl uart"
    // finds "UART0.CTRL". A blank search shows every row.
    for (const QString& word : wanted)
      shown = shown && item->text().contains(word, Qt::CaseInsensitive);
    item->setHidden(!shown);
    if (shown && first == nullptr) first = item;
  }
  // A current row that still matches is kept. With no match first is null, which clears the
  // current row.
  if (List_->currentItem() == nullptr || List_->currentItem()->isHidden())
    List_->setCurrentItem(first);
}

std::string TRegisterChooser::Choice() const {
  const QListWidgetItem* item = List_->currentItem();
  // OK stays enabled with an empty list or a search that matches nothing, so an accepted dialog
  // can end here too.
  if (item == nullptr || item->isHidden()) return {};
  return item->data(NameRole).toString().toStdString();
}
