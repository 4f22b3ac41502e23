#pragma once
// TF_Single_Form5: a window with only a close button (consult windows, the accounting
// inconsistencies). Esc closes; Enter moves to the next control (not in grids and memos).
#include "framework/global_form5.h"

namespace zelta::framework {

class TF_Single_Form5 : public TF_Global_Form5 {
  Q_OBJECT
public:
  explicit TF_Single_Form5(QWidget* parent = nullptr);

  zelta::ui::SpeedButton* B_Sair;
  QMenu* PopupMenu3;
  QAction* Sair1;

protected:
  void retranslateUi() override;
};

}  // namespace zelta::framework
