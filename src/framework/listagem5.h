#pragma once
// TF_Listagem5: the printed listing of a grid — one column per grid column (its title and width,
// numbers right-aligned), one line per row of the grid's query. A4 portrait; a grid too wide
// turns the page to landscape once, and columns that still do not fit are left out.
#include "framework/relatorio_default5.h"

namespace zelta::ui {
class DBGrid;
}

namespace zelta::framework {

class TF_Listagem5 : public TF_Relatorio_Default5 {
public:
  TF_Listagem5();

  zelta::report::Band& ColumnHeaderBand1 = ColumnHeader;
  zelta::report::Band& DetailBand1 = Detail;

  void CriaRelatorio(const zelta::ui::DBGrid& grid);
  void Preview();
};

}  // namespace zelta::framework
