/*
 * Shows modal Qt boxes and returns once the user has answered. Alerts and questions share one
 * helper, while the prompt builds its own input dialog. Both paths start the event queue before
 * exec() runs Qt's nested loop, and both force plain text.
 */
#include "platform/carbon/Alerts.h"

#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>

#include "platform/carbon/core/EventQueue.h"
#include "platform/carbon/core/StartUp.h"
#include "platform/carbon/qt/FontSpec.h"

namespace {

// The box runs a loop of Qt's, which fires the event loop's timers only through the queue's alarm.
void startQueue() { carbon::EventQueue::instance(); }

QString toPlainText(std::u16string_view text) {
  return carbon::withPlainLineBreaks(QStringView(text.data(), text.size()).toString());
}

int runMessageBox(QMessageBox::Icon icon, std::u16string_view title, std::u16string_view text,
                  QMessageBox::StandardButtons buttons, QMessageBox::StandardButton byDefault) {
  startQueue();
  QMessageBox box(icon, toPlainText(title), QString(), buttons);
  // Without this, closing the box as the last open window could make Qt quit the application.
  box.setAttribute(Qt::WA_QuitOnClose, false);
  box.setTextFormat(Qt::PlainText);
  // Set only after the format, so that markup in the text is never interpreted.
  box.setText(toPlainText(text));
  box.setDefaultButton(byDefault);
  return box.exec();
}

}  // namespace

bool IsDisplayAvailable() { return carbon::hasDisplay(); }

void StandardAlert(AlertType type, std::u16string_view title, std::u16string_view text) {
  runMessageBox(type == kAlertStopAlert ? QMessageBox::Critical : QMessageBox::Information, title,
                text, QMessageBox::Ok, QMessageBox::Ok);
}

// Escape counts as No whatever the default, because Qt takes the only button with the No role as
// the escape button.
bool StandardQuestion(std::u16string_view title, std::u16string_view text, bool yesIsDefault) {
  return runMessageBox(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::No,
                       yesIsDefault ? QMessageBox::Yes : QMessageBox::No) == QMessageBox::Yes;
}

std::optional<std::u16string> StandardPrompt(std::u16string_view title, std::u16string_view text,
                                             std::u16string_view value) {
  startQueue();
  QInputDialog box;
  box.setAttribute(Qt::WA_QuitOnClose, false);
  box.setWindowTitle(toPlainText(title));
  box.setLabelText(toPlainText(text));
  box.setTextValue(toPlainText(value));
  // QInputDialog has no text format of its own, so its label, created by the setters above, gets
  // it directly.
  for (QLabel* label : box.findChildren<QLabel*>()) label->setTextFormat(Qt::PlainText);
  // Accepting an empty field gives an empty string, which differs from nullopt.
  if (box.exec() != QDialog::Accepted) return std::nullopt;
  return box.textValue().toStdU16String();
}
