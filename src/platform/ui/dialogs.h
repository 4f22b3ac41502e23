#pragma once
// The one service that shows every message box and runs every modal window of the module, so a
// test can install a scripted double that records what was shown and answers as the test chose.
#include <QFlags>
#include <QString>

class QDialog;
class QWidget;

namespace zelta::ui {

enum class MessageKind { Warning, Information, Error, Plain, Question };

enum class Button { None = 0, Ok = 1, Yes = 2, No = 4, Cancel = 8 };
Q_DECLARE_FLAGS(Buttons, Button)

class Dialogs {
public:
  virtual ~Dialogs() = default;

  // Shows a message box and returns the button chosen.
  virtual Button message(MessageKind kind, const QString& title, const QString& text, Buttons buttons, Button defaultButton) = 0;
  // Runs a window modally and returns its result code (QDialog::Accepted/Rejected or the
  // window's own modal result).
  virtual int execModal(QWidget* window) = 0;

  // The boxes the screens use.
  void warning(const QString& text);      // "Atenção", warning icon, OK
  void advertencia(const QString& text);  // ".:: Advertência ::.", the scale routines'
  void information(const QString& text, const QString& title = QStringLiteral("Informação"));
  void error(const QString& text, const QString& title = QStringLiteral("Erro"));
  void showMessage(const QString& text);  // plain box with the application's title
  bool confirm(const QString& text, const QString& title = QStringLiteral("Confirmação"));  // Yes/No
  Button confirmYesNoCancel(const QString& text, const QString& title = QStringLiteral("Confirmação"));
};

// The service in use: the real boxes unless a test installed another.
Dialogs& dialogs();
// Installs a service (not owned); nullptr restores the real boxes. Returns the previous one.
Dialogs* setDialogs(Dialogs* service);

// The real message boxes and modal windows.
class WidgetDialogs : public Dialogs {
public:
  Button message(MessageKind kind, const QString& title, const QString& text, Buttons buttons, Button defaultButton) override;
  int execModal(QWidget* window) override;
};

}  // namespace zelta::ui

Q_DECLARE_OPERATORS_FOR_FLAGS(zelta::ui::Buttons)
