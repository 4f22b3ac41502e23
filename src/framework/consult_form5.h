#pragma once
// TF_Consult_Form5: the base of consult windows — the close button of TF_Single_Form5 plus
// Localizar (its base action completes the pending edit of the active control), Detalhes,
// Imprime and Gráfico (hidden), which the windows bind.
#include "framework/single_form5.h"

namespace zelta::ui {
struct DBGridColumn;
}

namespace zelta::framework {

class TF_Consult_Form5 : public TF_Single_Form5 {
  Q_OBJECT
public:
  explicit TF_Consult_Form5(QWidget* parent = nullptr);

  QFrame* Divider1;
  zelta::ui::SpeedButton *B_Localiza, *b_detalhe, *b_imprime, *b_grafico;

  virtual void B_LocalizaClick();
  void CliqueTitulo(zelta::ui::DBGridColumn& column);

protected:
  void retranslateUi() override;
};

}  // namespace zelta::framework
