#pragma once
// The receiving detail of one purchase order, opened from the receiving list with the list's
// order query; one instance lives as long as the list.
#include <QLabel>

#include "framework/global_form5.h"
#include "platform/db/query.h"

namespace zelta::receiving {

class TF_RecebimentoGadoDetalhe : public zelta::framework::TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_RecebimentoGadoDetalhe(QWidget* owner = nullptr);
  ~TF_RecebimentoGadoDetalhe() override;

  // The receiving list's order query; its current row is the order being received.
  zelta::db::Query* MainTable = nullptr;

protected:
  void FormShow() override;

private:
  QLabel* Label_Ordem;
};

extern TF_RecebimentoGadoDetalhe* F_RecebimentoGadoDetalhe;

}  // namespace zelta::receiving
