#pragma once
// The receiving list: the module's main window, opened by the host.
#include <QDialog>

namespace zelta::receiving {

class TF_RecebimentoGado : public QDialog {
  Q_OBJECT
public:
  explicit TF_RecebimentoGado(QWidget* owner = nullptr);
  ~TF_RecebimentoGado() override;
};

// The current receiving list; the detail windows read the selected order through it.
extern TF_RecebimentoGado* F_RecebimentoGado;

}  // namespace zelta::receiving
