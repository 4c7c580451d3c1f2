#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

// The least a Qt Widgets program of this kind shows: a window with a label and a line edit.
int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  layout->addWidget(new QLabel(QStringLiteral("Value")));
  layout->addWidget(new QLineEdit(QStringLiteral("255")));
  window.show();
  return QApplication::exec();
}
