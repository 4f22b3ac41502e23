/*
 * Shows recorded accounting inconsistencies in a read-only grid and prints the same rows as a
 * banded report. The constructor loads the query text, builds grid and report around that single
 * query and reads the company name and the day for the report header, but does not open the query.
 * MostraInconsistencias opens it and shows the window only when rows came back; printing then
 * works from the same open query. installErrorHandling passes that function to the error dialog,
 * which is how the window gets reached.
 */
#include "accounting/processar_contabilizacao_inconsistencia.h"

#include <memory>
#include <string_view>
#include <QPrinterInfo>
#include <QVBoxLayout>

#include "data/u_zelta.h"
#include "framework/app_database.h"
#include "framework/erro.h"
#include "platform/core/format.h"
#include "platform/db/field.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"

namespace zelta::accounting {

using zelta::report::ReportItem;

TF_ProcessarContabilizacaoInconsistencia::TF_ProcessarContabilizacaoInconsistencia(QWidget* parent)
    : TF_Single_Form5(parent),
      Q_Inconsistencia(zelta::framework::appDatabase(), QStringLiteral("Q_Inconsistencia"), this),
      DS_Inconsistencia(&Q_Inconsistencia, this, QStringLiteral("DS_Inconsistencia")) {
  setObjectName(QStringLiteral("F_ProcessarContabilizacaoInconsistencia"));
  setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint);
  resize(885, 560);
  Divider1 = addToolDivider(QStringLiteral("Divider1"));
  B_Imprime = addToolButton(QStringLiteral("B_Imprime"), QStyle::SP_DialogSaveButton);
  zelta::ui::onClicked(B_Imprime, [this] { B_ImprimeClick(); });

  Q_Inconsistencia.loadSql(QStringLiteral(":/accounting/inconsistencia.sql"));
  Q_Inconsistencia.cachedUpdates = false;
  Q_Inconsistencia.fieldDef(QStringLiteral("DATA")).displayFormat = QStringLiteral("dd/mm/yyyy");

  cxGrid1 = new zelta::ui::DBGrid(Panel_Client, QStringLiteral("cxGrid1"));
  cxGrid1->setReadOnly(true);
  cxGrid1->setRowSelect(true);
  cxGrid1->setDataSource(&DS_Inconsistencia);
  const struct {
    const char* field;
    int width;
  } columns[] = {{"CODIGO_EMPRESA", 70}, {"DATA", 80}, {"CHAVE", 120}, {"ESPECIE", 100}, {"DOCUMENTO", 110}, {"DESCRICAO", 360}};
  // The titles are left empty here and filled in by position in retranslateUi, so the order of
  // this table and of the titles there must agree. A further column also needs the loop bound
  // there raised.
  for (const auto& c : columns) cxGrid1->addColumn(QString::fromLatin1(c.field), {}, c.width).TitleAlignment = Qt::AlignCenter;
  cxGrid1->column(0).Footer = zelta::ui::FooterKind::Count;
  cxGrid1->column(0).FooterFormat = QStringLiteral("Total:,0");
  cxGrid1->setFooterVisible(true);
  clientLayout()->addWidget(cxGrid1, 1);

  sEmpresaContabil = zelta::data::NomeEmpresa(zelta::db::toId(zelta::data::EmpresaAtual(), QStringLiteral("CODIGO_EMPRESA")));
  const QString hoje = zelta::formatDateTime(QStringLiteral("dd/mm/yyyy"), zelta::data::DataHoraServidor());
  // Both ends of the period are the same day, read from the database server's clock, so a
  // workstation with a wrong date does not affect the printed header.
  sPeriodoContabil = hoje + QStringLiteral(" a ") + hoje;
  buildReport();
  // Has to come after the button and the grid exist, because it writes to both. Called from a
  // constructor, it runs this class's own version even if a subclass overrides it.
  retranslateUi();
}

// The data source and the query are members, destroyed before the base class takes down the child
// widgets. Detaching the grid first keeps it from holding a pointer to a data source that is
// already gone.
TF_ProcessarContabilizacaoInconsistencia::~TF_ProcessarContabilizacaoInconsistencia() { cxGrid1->setDataSource(nullptr); }

void TF_ProcessarContabilizacaoInconsistencia::retranslateUi() {
  TF_Single_Form5::retranslateUi();
  setWindowTitle(tr("Inconsistências Contábeis"));
  B_Imprime->setText(tr("&Imprime"));
  B_Imprime->setToolTip(tr("Imprimir o relatório"));
  // QT_TR_NOOP only marks the texts for extraction; the translation itself happens in the loop
  // below. The same marks serve the report's column headings, which buildReport passes to tr()
  // from a table.
  const char* titles[] = {QT_TR_NOOP("Empresa"), QT_TR_NOOP("Data"),      QT_TR_NOOP("Chave"),
                          QT_TR_NOOP("Espécie"), QT_TR_NOOP("Documento"), QT_TR_NOOP("Descrição")};
  for (int i = 0; i < 6; ++i) cxGrid1->column(i).Title = tr(titles[i]);
  cxGrid1->refreshColumns();
}

void TF_ProcessarContabilizacaoInconsistencia::buildReport() {
  Relatorio.dataSet = &Q_Inconsistencia;
  Relatorio.marginsMm = QMarginsF(10, 10, 10, 10);
  // Adds a label to a band and returns the stored item, so the caller can set bold or keep its
  // address. The height follows the font: size 14 gives 24, the default size 8 gives 15.
  auto label = [](zelta::report::Band& band, const QString& name, const QString& caption, int left, int top, int width,
                  int size = 8) -> ReportItem& {
    ReportItem& i = band.add(ReportItem::Kind::Label, name);
    i.caption = caption;
    i.left = left;
    i.top = top;
    i.width = width;
    i.height = size > 8 ? 24 : 15;
    i.fontSize = size;
    return i;
  };
  // The header repeats on every page.
  zelta::report::Band& header = Relatorio.PageHeader;
  header.height = 96;
  label(header, QStringLiteral("ppTitulo"), tr("Relação Inconsistências Contabilização"), 0, 0, 718, 14).bold = true;
  label(header, QStringLiteral("ppLabelEmpresa"), tr("Empresa:"), 0, 32, 60).bold = true;
  // Created without text; the pointer is kept so that BeforePrint can fill in the company just
  // before printing. The period label works the same way.
  pplbEmpresa = &label(header, QStringLiteral("pplbEmpresa"), {}, 62, 32, 400);
  label(header, QStringLiteral("ppLabelPeriodo"), tr("Período:"), 0, 50, 60).bold = true;
  pplbPeriodo = &label(header, QStringLiteral("pplbPeriodo"), {}, 62, 50, 300);
  ReportItem& top = header.add(ReportItem::Kind::Shape, QStringLiteral("ppLine1"));
  top.top = 68;
  top.width = 718;
  top.height = 4;
  const struct {
    const char* caption;
    const char* field;
    int left, width;
  } cols[] = {{"Empresa", "CODIGO_EMPRESA", 0, 50}, {"Data", "DATA", 54, 64},
              {"Chave", "CHAVE", 122, 110},         {"Espécie", "ESPECIE", 236, 90},
              {"Documento", "DOCUMENTO", 330, 100}, {"Descrição", "DESCRICAO_ERRO", 434, 284}};
  for (const auto& c : cols) {
    label(header, QStringLiteral("ppHead") + QString::fromLatin1(c.field), tr(c.caption), c.left, 74, c.width).bold = true;
    // The string_view makes this a comparison of text; comparing the two char pointers directly
    // would compare addresses.
    ReportItem& d =
        Relatorio.Detail.add(std::string_view(c.field) == "DESCRICAO_ERRO" ? ReportItem::Kind::Memo : ReportItem::Kind::DBText,
                             QStringLiteral("ppDB") + QString::fromLatin1(c.field));
    d.dataField = QString::fromLatin1(c.field);
    d.left = c.left;
    d.top = 1;
    d.width = c.width;
    d.height = 15;
  }
  ReportItem& bottom = header.add(ReportItem::Kind::Shape, QStringLiteral("ppLine2"));
  bottom.top = 90;
  bottom.width = 718;
  bottom.height = 4;
  Relatorio.Detail.height = 17;

  zelta::report::Band& footer = Relatorio.PageFooter;
  footer.height = 30;
  label(footer, QStringLiteral("ppRodape"), QStringLiteral("Zelta - Sistemas Corporativos - RB"), 0, 2, 300);
  ReportItem& rule = footer.add(ReportItem::Kind::Shape, QStringLiteral("ppLine3"));
  rule.top = 14;
  rule.width = 718;
  rule.height = 4;
  label(footer, QStringLiteral("ppLabelEmissao"), tr("Emissão:"), 0, 16, 50);
  ReportItem& when = footer.add(ReportItem::Kind::SysDate, QStringLiteral("ppSystemVariable1"));
  when.left = 52;
  when.top = 16;
  when.width = 120;
  label(footer, QStringLiteral("ppLabelPagina"), tr("Pag.:"), 640, 16, 36);
  ReportItem& page = footer.add(ReportItem::Kind::PageNumber, QStringLiteral("ppSystemVariable2"));
  page.left = 678;
  page.top = 16;
  page.width = 40;

  // The captions are copied at print time, so a change made to sEmpresaContabil or
  // sPeriodoContabil after construction still reaches the paper.
  Relatorio.BeforePrint = [this] {
    pplbEmpresa->caption = sEmpresaContabil;
    pplbPeriodo->caption = sPeriodoContabil;
  };
}

void TF_ProcessarContabilizacaoInconsistencia::B_ImprimeClick() {
  // Printed straight to the default printer; a workstation without one is told so instead of
  // believing the list went out.
  if (QPrinterInfo::defaultPrinter().isNull()) {
    zelta::ui::dialogs().warning(tr("Nenhuma impressora padrão instalada nesta estação: o relatório não foi impresso."));
    return;
  }
  Relatorio.printToDefaultPrinter();
}

void MostraInconsistencias() {
  auto screen = std::make_unique<TF_ProcessarContabilizacaoInconsistencia>();
  // The close before the open makes sure the statement runs now and the list shows current rows.
  // With an empty result no window appears, and the unique_ptr destroys the screen in both cases.
  screen->Q_Inconsistencia.close();
  screen->Q_Inconsistencia.open();
  if (!screen->Q_Inconsistencia.isEmpty()) zelta::ui::dialogs().execModal(screen.get());
}

void installErrorHandling() {
  zelta::framework::TF_Erro::setInconsistencyViewer(&MostraInconsistencias);
  zelta::framework::installErrorDialog();
}

}  // namespace zelta::accounting
