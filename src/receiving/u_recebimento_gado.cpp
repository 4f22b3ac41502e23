/*
 * Shows the purchase orders to receive for one production line and slaughter date, with totals
 * due, received and still missing. Opening the window picks a line and tomorrow's date and runs
 * B_LocalizaClick, the single search that the line, the date and the return from the detail window
 * also use. Each search reloads the list, the totals and the scale parameters of the current
 * company. A chosen order is edited in one shared detail window, which works on the list's own
 * dataset and current row.
 */
#include "receiving/u_recebimento_gado.h"

#include <QLabel>
#include <QMetaObject>

#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/dialogs.h"
#include "receiving/u_recebimento_gado_detalhe.h"

namespace zelta::receiving {

TF_RecebimentoGado* F_RecebimentoGado = nullptr;

namespace {

// An invalid date is sent as a null that still carries the DateTime type, instead of leaving the
// previous search's value in the parameter.
void setDateParam(zelta::db::Query& q, const QString& name, const QDateTime& date) {
  if (date.isValid()) q.paramByName(name).setAsDateTime(date);
  else q.paramByName(name).clear(zelta::db::ParamType::DateTime);
}

// The amount to receive minus the amount received, as plain decimal text (nothing counts as 0).
QString diferenca(const zelta::db::Query& aReceber, const QString& campoAReceber, const zelta::db::Query& recebidas,
                  const QString& campoRecebido) {
  // Either side may have no row: 120 due with nothing received gives 120. A negative result means
  // more arrived than was due, so 80 due and 95 received gives -15.
  const double a = aReceber.isEmpty() ? 0 : aReceber.fieldByName(campoAReceber).asFloat();
  const double r = recebidas.isEmpty() ? 0 : recebidas.fieldByName(campoRecebido).asFloat();
  return zelta::floatToStr(a - r);
}

// Uses the field's display text, so the totals show its format, while diferenca works on the raw
// numbers.
QString textoTotal(const zelta::db::Query& q, const QString& campo) {
  return q.isEmpty() ? QString() : q.fieldByName(campo).displayText();
}

}  // namespace

TF_RecebimentoGado::TF_RecebimentoGado(QWidget* owner) : TCF_RecebimentoGado(owner) {
  // While this is false, recusaPorConfiguracao applies the configuration checks to this window.
  vTelaRecebimentoNova = false;
  // One detail window for every order, living as long as the list.
  detalhe_ = new TF_RecebimentoGadoDetalhe(this);
  F_RecebimentoGadoDetalhe = detalhe_;

  DBLookupComboBox1->OnClick = [this] { B_LocalizaClick(); };
  // The change can start a search that throws, and Qt does not support exceptions leaving a slot,
  // hence the guard.
  connect(DateAbate, &QLineEdit::textChanged, this, [this] { zelta::guarded([this] { DateAbateChange(); }); });
  DBGridOrdens->OnTitleClick = [this](zelta::ui::DBGridColumn& c) { CliqueTitulo(c); };
  DBGridOrdens->OnDblClick = [this] { B_AlteraClick(); };
  DBGridOrdens->OnDrawColumnCell = [this](const zelta::ui::CellInfo& c, zelta::ui::CellStyle& s) {
    DBGridOrdensDrawColumnCell(c, s);
  };
}

// Cleared only if it still points to this window, so destroying one instance does not blank the
// pointer to another.
TF_RecebimentoGado::~TF_RecebimentoGado() {
  if (F_RecebimentoGado == this) F_RecebimentoGado = nullptr;
}

// Returns true when the window is refused, so the caller can stop its own work; the close itself
// is only queued.
bool TF_RecebimentoGado::recusaPorConfiguracao(const QString& coluna, const QString& mensagem) {
  if (vTelaRecebimentoNova) return false;
  const QVariant valor = zelta::data::BuscaConfig(coluna);
  // Only the value 1 refuses the window. A missing or null setting, like 0, lets it go on.
  if (valor.isNull() || !valor.isValid() || valor.toDouble() != 1) return false;
  zelta::ui::dialogs().error(mensagem);
  // Closed once the show step has finished, as a posted close would.
  QMetaObject::invokeMethod(this, &QWidget::close, Qt::QueuedConnection);
  return true;
}

// The first check runs before any query, so a refused window loads nothing. The second comes last,
// so its result needs no handling.
void TF_RecebimentoGado::FormShow() {
  TCF_RecebimentoGado::FormShow();
  if (recusaPorConfiguracao(QStringLiteral("LOTES_ABATE_MANUAL_RESERVADOS"),
                            tr("Operação não permitida! O sistema está configurado para utilizar lotes "
                               "reservados por pecuarista e para isso é preciso utilizar o novo cadastro "
                               "de Recebimentos de Animais!")))
    return;
  Q_Empresa.close();
  Q_Empresa.open();
  Q_Empresa.first();
  // The first company row supplies the starting production line; it must be set before the search
  // below, which reads it from the combo.
  DBLookupComboBox1->setKeyValue(Q_Empresa.isEmpty() ? QVariant()
                                                     : Q_Empresa.fieldByName(QStringLiteral("ID_LINHA_PRODUCAO")).value());
  // Tomorrow by the server's clock, not the workstation's.
  {
    // Without the blocker, setting the date would fire textChanged and run a search of its own
    // just before the one below.
    const QSignalBlocker quiet(DateAbate);
    DateAbate->setDate(zelta::data::DataHoraServidor().date().addDays(1));
  }
  B_LocalizaClick();
  recusaPorConfiguracao(QStringLiteral("UTILIZA_ORDEM_RECEBIMENTO"),
                        tr("Atenção! Para utilizar esta tela é necessario que o parametro \"Utiliza Ordem "
                           "Recebimento\" nas Configurações do Sistema seja igual a zero\"!"));
}

// Reads the line and date from the controls, so callers set those first. The order list and both
// totals get the same two values and therefore describe the same day.
void TF_RecebimentoGado::B_LocalizaClick() {
  TCF_RecebimentoGado::B_LocalizaClick();
  const QVariant linha = DBLookupComboBox1->keyValue();
  const zelta::Id idLinha = zelta::db::toId(linha, QStringLiteral("ID_LINHA_PRODUCAO"));
  const QDateTime dataAbate = DateAbate->dateTime();

  // The totals of the previous search go first: a search that fails half-way must not leave
  // another day's figures under this day's date.
  for (QLabel* l : {DBText_BoiAReceber, DBText_VacaAReceber, DBText_GeralAReceber, DBText_BoiRecebido, DBText_VacaRecebido,
                    DBText_GeralRecebido, DBText_BoiDiferenca, DBText_VacaDiferenca, DBText_GeralDiferenca})
    l->clear();
  MainTable.close();
  // Closed before the list is reopened, so an error there does not leave the old totals open.
  for (zelta::db::Query* q : {&Q_TotalAReceber, &Q_TotalRecebidas}) q->close();
  MainTable.paramByName(QStringLiteral("ID_LINHA_PRODUCAO")).setAsId(idLinha);
  setDateParam(MainTable, QStringLiteral("DATA_ABATE"), dataAbate);
  MainTable.open();

  for (zelta::db::Query* q : {&Q_TotalAReceber, &Q_TotalRecebidas}) {
    q->close();
    q->paramByName(QStringLiteral("id_linha_producao")).setAsId(idLinha);
    setDateParam(*q, QStringLiteral("data_abate"), dataAbate);
    q->open();
  }
  DBText_BoiAReceber->setText(textoTotal(Q_TotalAReceber, QStringLiteral("Total Boi a Receber")));
  DBText_VacaAReceber->setText(textoTotal(Q_TotalAReceber, QStringLiteral("Total Vaca a Receber")));
  DBText_GeralAReceber->setText(textoTotal(Q_TotalAReceber, QStringLiteral("Total Geral a Receber")));
  DBText_BoiRecebido->setText(textoTotal(Q_TotalRecebidas, QStringLiteral("Total Boi Recebido")));
  DBText_VacaRecebido->setText(textoTotal(Q_TotalRecebidas, QStringLiteral("Total Vaca Recebido")));
  DBText_GeralRecebido->setText(textoTotal(Q_TotalRecebidas, QStringLiteral("Total Geral Recebido")));
  DBText_BoiDiferenca->setText(
      diferenca(Q_TotalAReceber, QStringLiteral("Total Boi a Receber"), Q_TotalRecebidas, QStringLiteral("Total Boi Recebido")));
  DBText_VacaDiferenca->setText(diferenca(Q_TotalAReceber, QStringLiteral("Total Vaca a Receber"), Q_TotalRecebidas,
                                          QStringLiteral("Total Vaca Recebido")));
  DBText_GeralDiferenca->setText(diferenca(Q_TotalAReceber, QStringLiteral("Total Geral a Receber"), Q_TotalRecebidas,
                                           QStringLiteral("Total Geral Recebido")));

  // Comes after the list and totals are shown, and reads the scale setup again with each search.
  carregaParametroPeriferico();
}

// Looks for the parameters of this workstation and company, with company 0 when there is no
// company row. In the fallback only the scale model is filled in, in upper case; Parametrizado
// stays false.
void TF_RecebimentoGado::carregaParametroPeriferico() {
  const zelta::Id empresa = Q_Empresa.hasRows() ? Q_Empresa.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asId() : 0;
  parametroPeriferico =
      zelta::scale::carregarParametrizacaoPeriferico(*MainTable.database(), empresa, zelta::data::NomeEstacao(), 0);
  if (parametroPeriferico.Parametrizado) return;
  // Without parameters for this workstation the company's default scale model still applies.
  Q_BalancaPec.close();
  Q_BalancaPec.paramByName(QStringLiteral("codigo_empresa")).setAsId(empresa);
  Q_BalancaPec.open();
  if (!Q_BalancaPec.isEmpty())
    parametroPeriferico.Balanca = Q_BalancaPec.fieldByName(QStringLiteral("balanca")).asString().toUpper();
  Q_BalancaPec.close();
}

void TF_RecebimentoGado::DateAbateChange() {
  // A date being typed digit by digit is searched once it is whole.
  if (DateAbate->text().trimmed().size() <= 7) return;
  // Eight characters can be a whole date, as in "1/1/2025", or an unfinished one, as in
  // "01/01/20", so the length alone does not decide.
  if (!DateAbate->dateTime().isValid()) return;
  B_LocalizaClick();
}

void TF_RecebimentoGado::MainTableAfterOpen(zelta::db::Query& q) {
  TCF_RecebimentoGado::MainTableAfterOpen(q);
  for (const QString& campo : {QStringLiteral("Valor Total"), QStringLiteral("Valor Total Geral")})
    if (zelta::db::Field* f = q.findField(campo)) f->displayFormat = QStringLiteral("##,###,##0.00");
  // The purchase date is a day; its time of entry does not help anyone at the scale.
  if (zelta::db::Field* f = q.findField(QStringLiteral("Data"))) f->displayFormat = QStringLiteral("dd/mm/yyyy");
}

void TF_RecebimentoGado::B_AlteraClick() {
  TCF_RecebimentoGado::B_AlteraClick();
  // A double click on an empty list has no order to open.
  if (!MainTable.hasRows()) return;
  // The detail window gets the list's own dataset, so it starts on the order selected here and
  // must have it before it is shown.
  detalhe_->MainTable = &MainTable;
  zelta::ui::dialogs().execModal(detalhe_);
  // Searches again whatever the outcome, so that changes made in the detail reach the list and the
  // totals.
  B_LocalizaClick();
}

void TF_RecebimentoGado::B_PrintClick() {
  // Set before the base handler runs, so that it works on this grid.
  Grid = DBGridOrdens;
  TCF_RecebimentoGado::B_PrintClick();
}

void TF_RecebimentoGado::DBGridOrdensDrawColumnCell(const zelta::ui::CellInfo& cell, zelta::ui::CellStyle& style) {
  // The focused selected cell takes white text and skips the status colour; a cell that is
  // selected but not focused still gets it.
  if (cell.selected && cell.focused) {
    style.foreground = Qt::white;
    return;
  }
  // The status is read by the row being painted, not from the current record, because painting
  // covers other rows without moving the dataset. Only "RE" changes the colour.
  const zelta::db::Field* situacao = MainTable.findField(QStringLiteral("Situação"));
  if (situacao && MainTable.valueAt(cell.row, situacao->index()).toString() == QLatin1String("RE"))
    style.foreground = corRecebida();
}

}  // namespace zelta::receiving
