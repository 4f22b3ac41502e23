#include "receiving/u_recebimento_gado.h"

#include <QLabel>
#include <QVBoxLayout>

namespace zelta::receiving {

TF_RecebimentoGado* F_RecebimentoGado = nullptr;

TF_RecebimentoGado::TF_RecebimentoGado(QWidget* owner) : QDialog(owner) {
  setObjectName(QStringLiteral("F_RecebimentoGado"));
  setWindowTitle(QStringLiteral("Recebimento do Gado"));
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(QStringLiteral("Recebimento do Gado"), this));
  resize(1000, 640);
}

TF_RecebimentoGado::~TF_RecebimentoGado() {
  if (F_RecebimentoGado == this) F_RecebimentoGado = nullptr;
}

}  // namespace zelta::receiving
