#pragma once
// TF_Erro: where every error that escapes a user action ends (Translate is the action guard's
// handler once the module is bound). It shows the suite's wording of the error, asked of the
// database (ZELTA.PKG_ERRO.MENSAGEM_ERRO), and keeps the raw text, which "Copiar informações
// técnicas" puts on the clipboard with the wording for support.
//
// A refused accounting posting (the text holds "CTB_ONLINE") is not a message: the inconsistencies
// it carried are recorded for this connection, the inconsistency screen lists them
// (InconsistencyViewer), and they are cleared afterwards whatever happened. A refusal that carried
// none is shown as a message like any other error.
#include <exception>
#include <functional>
#include <QDialog>

class QLabel;
class QMenu;
class QAction;
class QPlainTextEdit;
class QPushButton;

namespace zelta::framework {

class TF_Erro : public QDialog {
  Q_OBJECT
public:
  explicit TF_Erro(QWidget* parent = nullptr);
  ~TF_Erro() override;

  QLabel* Image1;
  QLabel* Image2;
  QPlainTextEdit* Memo1;
  QPushButton* B_Ok;
  QMenu* PopupMenu1;
  QAction *Copiarinformaestcnicas1, *Fechar1;
  QString sMensagemTecnica;

  // Shows the screen that lists the recorded inconsistencies (modally, when there are any).
  using InconsistencyViewer = std::function<void()>;
  static void setInconsistencyViewer(InconsistencyViewer viewer);

  void Translate(const std::exception_ptr& error);
  void Copiarinformaestcnicas1Click();
  // The suite's wording of a raw message; the raw message itself when it cannot be asked for.
  static QString mensagemErro(const QString& raw);

protected:
  void changeEvent(QEvent* e) override;

private:
  void showMessage(const QString& raw);
  // Records the inconsistencies a refusal carried and lists them; false when there were none.
  bool processInconsistencies(const QString& inconsistencias);
  void retranslateUi();
};

// The module's instance and the guard's handler: created when the library loads; installed as
// the handler of every unhandled error by DBSync.
extern TF_Erro* F_Erro;
void installErrorDialog();

}  // namespace zelta::framework
