// Without arguments, an empty Qt program. With one, it prints the seconds that building, laying out
// and painting the dialog of WindowBench.cpp take in plain widgets, at best.

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <cstdio>

namespace {

double timeDialog() {
  QElapsedTimer timer;
  timer.start();
  QWidget dialog;
  auto* rows = new QVBoxLayout(&dialog);
  for (int row = 0; row < 20; ++row) {
    auto* group = new QWidget;
    auto* cells = new QHBoxLayout(group);
    cells->setContentsMargins({});
    for (int half = 0; half < 2; ++half) {
      cells->addWidget(new QLabel("Label"));
      cells->addWidget(new QLineEdit("Text"));
      cells->addWidget(new QCheckBox("Check"));
      cells->addWidget(new QRadioButton("Radio"));
      cells->addWidget(new QPushButton("Button"));
    }
    rows->addWidget(group);
  }
  dialog.show();
  QApplication::processEvents();
  return timer.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qputenv("QT_LOGGING_RULES", "default.warning=false");
  const QApplication application(argc, argv);
  if (argc < 2) return 0;

  double best = timeDialog();
  for (int round = 1; round < 10; ++round) best = std::min(best, timeDialog());
  std::puts(QByteArray::number(best));
}
