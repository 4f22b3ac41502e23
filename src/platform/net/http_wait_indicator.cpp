/*
 * Shows a modal window while a call waits and turns every way of dismissing it into one cancel
 * request. A timer rereads the elapsed clock and rewrites the label; the button, Esc and the close
 * button all end in cancel(), which emits the signal but leaves the window open. Whoever owns the
 * call has to end it and destroy the window.
 */
#include "platform/net/http_wait_indicator.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelta::net {

namespace {
// The QPointer empties itself when the indicator is destroyed, so current() gives null afterwards,
// not a dangling pointer.
QPointer<HttpWaitIndicator>& currentSlot() {
  static QPointer<HttpWaitIndicator> slot;
  return slot;
}

// Often enough that the seconds shown never lag a second behind the clock.
constexpr int kRefreshMs = 250;
}  // namespace

HttpWaitIndicator::HttpWaitIndicator(const QString& peer, QWidget* parent) : QDialog(parent), peer_(peer) {
  clock_.start();
  setObjectName(QStringLiteral("HttpWaitIndicator"));
  setWindowTitle(tr("Aguarde"));
  setWindowModality(Qt::ApplicationModal);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  L_Mensagem = new QLabel(this);
  L_Mensagem->setObjectName(QStringLiteral("L_Mensagem"));
  layout->addWidget(L_Mensagem);
  auto* bar = new QProgressBar(this);
  bar->setRange(0, 0);  // busy: how long the peer takes is unknown
  bar->setTextVisible(false);
  layout->addWidget(bar);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  B_Cancelar = new QPushButton(tr("Cancelar"), this);
  B_Cancelar->setObjectName(QStringLiteral("B_Cancelar"));
  B_Cancelar->setAutoDefault(false);  // Enter is no cancel
  B_Cancelar->setDefault(false);
  buttons->addWidget(B_Cancelar);
  layout->addLayout(buttons);
  connect(B_Cancelar, &QPushButton::clicked, this, &HttpWaitIndicator::cancel);
  setMinimumWidth(420);

  tick_.setInterval(kRefreshMs);
  connect(&tick_, &QTimer::timeout, this, &HttpWaitIndicator::refresh);
  tick_.start();
  // Fills the label at once, without waiting for the first tick; clock_ has to be running by then.
  refresh();
  currentSlot() = this;
}

HttpWaitIndicator* HttpWaitIndicator::current() { return currentSlot().data(); }

int HttpWaitIndicator::elapsedSeconds() const { return static_cast<int>(clock_.elapsed() / 1000); }

QString HttpWaitIndicator::message() const { return L_Mensagem->text(); }

void HttpWaitIndicator::refresh() {
  const QString text = tr("Aguardando resposta de %1… %2 s").arg(peer_).arg(elapsedSeconds());
  if (L_Mensagem->text() != text) L_Mensagem->setText(text);
}

void HttpWaitIndicator::cancel() {
  // The flag is set before the signal goes out, so a second click, or a slot that calls back in
  // here, emits nothing more.
  if (cancelled_) return;
  cancelled_ = true;
  B_Cancelar->setEnabled(false);
  emit cancelRequested();
}

// QDialog's own reject() would hide the window while the call is still running.
void HttpWaitIndicator::reject() { cancel(); }

void HttpWaitIndicator::closeEvent(QCloseEvent* event) {
  // The window lasts as long as the call: closing it is asking to end the call.
  event->ignore();
  cancel();
}

}  // namespace zelta::net
