#pragma once
// The window shown while an HTTP call waits for its peer.
//  - Application-modal: the user sees that the module is waiting and cannot start another action
//    meanwhile; the interface keeps running (the call waits in the event loop, never in a sleep).
//  - Names the peer being called and how long it has waited, in whole seconds, refreshed several
//    times a second: "Aguardando resposta de <peer>… <n> s".
//  - "Cancelar" (B_Cancelar), Esc and the window's close button ask to end the call at once:
//    cancelRequested() is emitted, once; the call's owner ends it and the window goes with it.
//    Enter does not cancel: a clerk who presses Enter out of habit must not abort a call.
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>

class QLabel;
class QPushButton;

namespace zelta::net {

class HttpWaitIndicator : public QDialog {
  Q_OBJECT
public:
  explicit HttpWaitIndicator(const QString& peer, QWidget* parent = nullptr);

  // The indicator of the call in progress, if any (tests and the demo look at it while a peer delays).
  static HttpWaitIndicator* current();

  const QString& peer() const { return peer_; }
  // Whole seconds since the window was made, as it shows them.
  int elapsedSeconds() const;
  // What the user reads: the peer and the time waited.
  QString message() const;
  bool cancelled() const { return cancelled_; }

  // Ends the wait as the user's "Cancelar" does.
  void cancel();

signals:
  void cancelRequested();

protected:
  void reject() override;                        // Esc
  void closeEvent(QCloseEvent* event) override;  // the window's close button

private:
  void refresh();

  QString peer_;
  QLabel* L_Mensagem = nullptr;
  QPushButton* B_Cancelar = nullptr;
  QElapsedTimer clock_;
  QTimer tick_;
  bool cancelled_ = false;
};

}  // namespace zelta::net
