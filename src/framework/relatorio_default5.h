#pragma once
// TF_Relatorio_Default5: the look every report of the module shares — a title band with the
// title (QRLabel1), the company logo (QRImage1) and a rule (QRShape2), and a page footer with the
// system's name, the printing date and time and the page number.
#include "platform/report/banded_report.h"

namespace zelta::framework {

class TF_Relatorio_Default5 : public zelta::report::BandedReport {
public:
  TF_Relatorio_Default5();

  zelta::report::Band& QRBand2 = Title;
  zelta::report::ReportItem* QRLabel1;
  zelta::report::ReportItem* QRImage1;
  zelta::report::ReportItem* QRShape2;
  zelta::report::Band& QRBand4 = PageFooter;
  zelta::report::ReportItem *QRLabel4, *QRLabel5, *QRSysData1, *QRLabel6, *QRSysData2, *ShapeRodape;

  // Loads the company's logo once per report (none when the company has none; errors ignored).
  void CarregaLogotipo();

private:
  bool logoLoaded_ = false;
};

}  // namespace zelta::framework
