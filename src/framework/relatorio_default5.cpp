/*
 * Lays out the title band and page footer that derived reports start from, and fills in the logo
 * when printing begins. The constructor creates the items and installs two print hooks that both
 * lead to CarregaLogotipo. The flag logoLoaded_ lets them share a single load. Derived classes can
 * restyle the items through the public pointers, which are valid once this constructor has run.
 */
#include "framework/relatorio_default5.h"

#include "data/u_zelta.h"

namespace zelta::framework {

using zelta::report::ReportItem;

TF_Relatorio_Default5::TF_Relatorio_Default5() {
  Title.height = 64;
  QRImage1 = &Title.add(ReportItem::Kind::Image, QStringLiteral("QRImage1"));
  QRImage1->left = 0;
  QRImage1->top = 4;
  QRImage1->width = 110;
  QRImage1->height = 50;
  QRLabel1 = &Title.add(ReportItem::Kind::Label, QStringLiteral("QRLabel1"));
  QRLabel1->caption = QStringLiteral("Título do Relatório");
  QRLabel1->left = 120;
  QRLabel1->top = 18;
  QRLabel1->width = 580;
  QRLabel1->height = 26;
  QRLabel1->bold = true;
  QRLabel1->fontSize = 12;
  QRShape2 = &Title.add(ReportItem::Kind::Shape, QStringLiteral("QRShape2"));
  QRShape2->top = 58;
  QRShape2->width = 718;
  QRShape2->height = 4;

  PageFooter.height = 24;
  ShapeRodape = &PageFooter.add(ReportItem::Kind::Shape, QStringLiteral("ShapeRodape"));
  ShapeRodape->width = 718;
  ShapeRodape->height = 4;
  QRLabel4 = &PageFooter.add(ReportItem::Kind::Label, QStringLiteral("QRLabel4"));
  QRLabel4->caption = QStringLiteral(" ZELTA - Sistemas Corporativos");
  QRLabel4->top = 5;
  QRLabel4->width = 300;
  QRLabel5 = &PageFooter.add(ReportItem::Kind::Label, QStringLiteral("QRLabel5"));
  QRLabel5->caption = QStringLiteral("Emissão:");
  // The footer items sit side by side without overlapping: this label ends at 490, the date runs
  // from 492 to 612, the page label from 625 to 677 and the page number from 680 to 716, inside
  // the 718 of the rule.
  QRLabel5->left = 430;
  QRLabel5->top = 5;
  QRLabel5->width = 60;
  QRSysData1 = &PageFooter.add(ReportItem::Kind::SysDate, QStringLiteral("QRSysData1"));
  QRSysData1->left = 492;
  QRSysData1->top = 5;
  QRSysData1->width = 120;
  QRLabel6 = &PageFooter.add(ReportItem::Kind::Label, QStringLiteral("QRLabel6"));
  QRLabel6->caption = QStringLiteral("Página:");
  QRLabel6->left = 625;
  QRLabel6->top = 5;
  QRLabel6->width = 52;
  QRSysData2 = &PageFooter.add(ReportItem::Kind::PageNumber, QStringLiteral("QRSysData2"));
  QRSysData2->left = 680;
  QRSysData2->top = 5;
  QRSysData2->width = 36;

  BeforePrint = [this] { CarregaLogotipo(); };
  BeforeBandPrint = [this](zelta::report::Band& band) {
    if (&band == &Title) CarregaLogotipo();
  };
}

void TF_Relatorio_Default5::CarregaLogotipo() {
  // A disabled image returns before the flag is set, so enabling it later still allows the load.
  if (!QRImage1->enabled || logoLoaded_) return;
  // Set before the attempt, so a failed load is not tried again at the next title band.
  logoLoaded_ = true;
  try {
    const std::optional<QImage> logo = zelta::data::LogotipoEmpresa();
    QRImage1->picture = logo ? *logo : QImage();
  } catch (...) {
    // A report prints without its logo rather than not at all.
    QRImage1->picture = QImage();
  }
}

}  // namespace zelta::framework
