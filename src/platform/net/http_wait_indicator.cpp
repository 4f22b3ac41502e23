#include "platform/net/http_wait_indicator.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

namespace zelta::net {

namespace {
QPointer<HttpWaitIndicator>& currentSlot() {
  static QPointer<HttpWaitIndicator> slot;
  return slot;
}
}  // namespace

HttpWaitIndicator::HttpWaitIndicator(const QString& peer, QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("HttpWaitIndicator"));
  setWindowTitle(QStringLiteral("Aguarde"));
  setWindowModality(Qt::ApplicationModal);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  auto* layout = new QVBoxLayout(this);
  auto* label = new QLabel(QStringLiteral("Comunicando com %1. Aguarde...").arg(peer), this);
  label->setObjectName(QStringLiteral("L_Mensagem"));
  layout->addWidget(label);
  auto* bar = new QProgressBar(this);
  bar->setRange(0, 0);  // busy: how long the peer takes is unknown
  bar->setTextVisible(false);
  layout->addWidget(bar);
  setMinimumWidth(360);
  currentSlot() = this;
}

HttpWaitIndicator* HttpWaitIndicator::current() { return currentSlot().data(); }

void HttpWaitIndicator::closeEvent(QCloseEvent* event) { event->ignore(); }

}  // namespace zelta::net
