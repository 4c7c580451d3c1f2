#pragma once

#include <QDialog>
#include <string>

class QLineEdit;
class QListWidget;
struct TDevice;

// The registers of a device in one list, "PERIPHERAL.REGISTER  description", narrowed to
// those holding the words typed in the search box.
class TRegisterChooser : public QDialog {
  Q_OBJECT

 public:
  TRegisterChooser(const TDevice& device, QWidget* parent);

  // "PERIPHERAL.REGISTER" of the current entry; empty when none is.
  std::string Choice() const;

 private:
  void Narrow(const QString& words);

  QLineEdit* Search_ = nullptr;
  QListWidget* List_ = nullptr;
};
