#pragma once
// The window shown while an HTTP call waits for its peer: application-modal, so the user sees that
// the module is waiting and cannot start another action meanwhile, and without a way to close it
// (the call ends by itself, at the latest when its time-out runs out).
#include <QDialog>

namespace zelta::net {

class HttpWaitIndicator : public QDialog {
public:
  explicit HttpWaitIndicator(const QString& peer, QWidget* parent = nullptr);

  // The indicator of the call in progress, if any (tests look at it while a peer delays).
  static HttpWaitIndicator* current();

protected:
  void reject() override {}                      // Esc does not close it
  void closeEvent(QCloseEvent* event) override;  // nor does the window's close button
};

}  // namespace zelta::net
