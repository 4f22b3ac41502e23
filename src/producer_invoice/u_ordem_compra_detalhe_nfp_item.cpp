/*
 * Edits one line of a producer invoice directly in the current row of the invoice form's item
 * query, so there is nothing to copy back when the dialog closes. The work happens as the user
 * leaves a field: the code brings the species name, the total brings the unit price and the ICMS
 * base, and a changed total or base, or the rate, brings the ICMS value. Amounts noted on entering
 * the total or the base are compared on leaving it, so that merely passing through keeps ICMS
 * figures typed by hand. The invoice form decides whether the operation is taxed and calculates
 * the ICMS, so it must outlive this dialog.
 */
#include "producer_invoice/u_ordem_compra_detalhe_nfp_item.h"

#include <memory>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>

#include "framework/app_database.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/abort.h"
#include "platform/db/query.h"
#include "platform/ui/keyboard.h"
#include "platform/ui/actions.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_text.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/speed_button.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp.h"

namespace zelta::producer_invoice {

using zelta::Decimal;
using zelta::db::Field;
using zelta::db::Query;

namespace {

Decimal dec(const Field& f) { return Decimal::fromVariant(f.value()); }
void setDec(Field& f, const Decimal& d) { f.setAsFloat(d.toDouble()); }

}  // namespace

// 100.25 for 2 heads is 50.125 and gives 50.12, while 100.75 for 2 heads is 50.375 and gives
// 50.38. Zero heads return before the division, so callers must test the result before using it.
std::optional<Decimal> TF_OrdemCompraDetalheNFPItem::unitario(const Decimal& valor, const Decimal& quantidade) {
  if (quantidade.isZero()) return std::nullopt;
  return valor.divided(quantidade, 2, Decimal::Rounding::HalfEven);
}

TF_OrdemCompraDetalheNFPItem::TF_OrdemCompraDetalheNFPItem(TF_OrdemCompraDetalheNFP* nota)
    : TF_DetailGrid5(nota), DS_Item(&nota->Q_ItemNotaFiscal, this, QStringLiteral("DS_Item")), nota_(nota) {
  using namespace zelta::ui;
  setObjectName(QStringLiteral("F_OrdemCompraDetalheNFPItem"));
  setWindowTitle(tr("Itens das Notas Fiscais dos Produtores"));
  auto* g = new QGridLayout;
  auto edit = [this](const char* name, const QString& field) {
    auto* e = new DBEdit(Panel_Client, QString::fromLatin1(name));
    e->bind(&DS_Item, field);
    return e;
  };
  auto text = [this](const char* name, const QString& field) {
    auto* t = new DBText(Panel_Client, QString::fromLatin1(name));
    t->bind(&DS_Item, field);
    t->setFrameShape(QFrame::StyledPanel);
    return t;
  };
  DBEditEspecie = edit("DBEditEspecie", QStringLiteral("Código"));
  b_especie = new SpeedButton(Panel_Client, QStringLiteral("b_especie"), QStyle::SP_FileDialogContentsView);
  b_especie->setToolTip(tr("Pesquisa Código dos Produtos"));
  b_especie->setToolButtonStyle(Qt::ToolButtonIconOnly);
  DBText_Especie = text("DBText_Especie", QStringLiteral("Espécie"));
  DBText_Especie->setMinimumTextWidth(220);
  DBEditQuantidade = edit("DBEditQuantidade", QStringLiteral("Quantidade"));
  DBEditValorTotal = edit("DBEditValorTotal", QStringLiteral("Valor Total"));
  DBText_Unitario = text("DBText_Unitario", QStringLiteral("Unitário"));
  DBText_Unitario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  DBEditBaseCalculoIcms = edit("DBEditBaseCalculoIcms", QStringLiteral("BASE_CALCULO_ICMS"));
  DBEditAliquotaIcms = edit("DBEditAliquotaIcms", QStringLiteral("ALIQUOTA_ICMS"));
  DBEditValorIcms = edit("DBEditValorIcms", QStringLiteral("VALOR_ICMS"));
  DBEditObservacao = edit("DBEditObservacao", QStringLiteral("OBSERVACAO"));
  for (DBEdit* e : {DBEditQuantidade, DBEditValorTotal, DBEditBaseCalculoIcms, DBEditAliquotaIcms, DBEditValorIcms})
    e->setAlignment(Qt::AlignRight);
  int row = 0;
  auto line = [&](const QString& caption, QWidget* a, QWidget* b = nullptr, QWidget* c = nullptr) {
    g->addWidget(new QLabel(caption, Panel_Client), row, 0);
    g->addWidget(a, row, 1);
    if (b) g->addWidget(b, row, 2);
    if (c) g->addWidget(c, row, 3);
    ++row;
  };
  line(tr("Código"), DBEditEspecie, b_especie, DBText_Especie);
  line(tr("Quantidade"), DBEditQuantidade);
  line(tr("Valor Total"), DBEditValorTotal);
  line(tr("Unitário"), DBText_Unitario);
  line(tr("Base Cálculo ICMS"), DBEditBaseCalculoIcms);
  line(tr("Alíquota ICMS"), DBEditAliquotaIcms);
  line(tr("Valor ICMS"), DBEditValorIcms);
  line(tr("Observação"), DBEditObservacao);
  // line() has already moved row on, so row - 1 is the Observação line; its edit spans columns 1
  // to 3, the width the species line uses for edit, button and name.
  g->addWidget(DBEditObservacao, row - 1, 1, 1, 3);
  g->setColumnStretch(3, 1);
  clientLayout()->addLayout(g);
  clientLayout()->addStretch();
  FirstTabField = DBEditEspecie;

  DBEditEspecie->link->OnExit = [this](QWidget*) { DBEditEspecieExit(); };
  // The total is noted on entry so that DBEditValorTotalExit can tell a real change from a mere
  // pass through the field.
  DBEditValorTotal->link->OnEnter = [this](QWidget*) {
    v_ValorTotalOld = dec(DS_Item.dataSet()->fieldByName(QStringLiteral("Valor Total")));
  };
  DBEditValorTotal->link->OnExit = [this](QWidget*) { DBEditValorTotalExit(); };
  DBEditBaseCalculoIcms->link->OnEnter = [this](QWidget*) {
    v_BaseICMSOld = dec(DS_Item.dataSet()->fieldByName(QStringLiteral("BASE_CALCULO_ICMS")));
  };
  DBEditBaseCalculoIcms->link->OnExit = [this](QWidget*) { DBEditBaseCalculoIcmsExit(); };
  DBEditAliquotaIcms->link->OnExit = [this](QWidget*) { DBEditAliquotaIcmsExit(); };
  zelta::ui::onClicked(b_especie, [this] { b_especieClick(); });
  zelta::ui::bindSearchKey(DBEditEspecie, b_especie);
  resize(640, 330);
}

bool TF_OrdemCompraDetalheNFPItem::editando() const { return DS_Item.dataSet() && DS_Item.dataSet()->editing(); }

// Callers that switch the fields off zero them first, as this touches only state and colour.
// DBEditValorTotalExit later reads the enabled state of the base edit, so this call also decides
// whether the base follows the total.
void TF_OrdemCompraDetalheNFPItem::habilitaIcms(bool habilitar) {
  for (zelta::ui::DBEdit* e : {DBEditBaseCalculoIcms, DBEditAliquotaIcms, DBEditValorIcms}) {
    e->setEnabled(habilitar);
    TCF_OrdemCompraDetalheNFP::pinta(e,
                                     habilitar ? TCF_OrdemCompraDetalheNFP::corJanela() : TCF_OrdemCompraDetalheNFP::corMenu());
  }
}

void TF_OrdemCompraDetalheNFPItem::FormShow() {
  TF_DetailGrid5::FormShow();
  Query& q = *DS_Item.dataSet();
  // Old and new start out equal, so showing an existing line does not count as a change and its
  // stored ICMS stays.
  v_ValorTotalNew = v_ValorTotalOld = dec(q.fieldByName(QStringLiteral("Valor Total")));
  v_BaseICMSNew = v_BaseICMSOld = dec(q.fieldByName(QStringLiteral("BASE_CALCULO_ICMS")));
  if (nota_->DBEditNatureza->isReadOnly()) return;  // the invoice is locked
  if (nota_->VerificaTributacao()) {
    habilitaIcms(true);
  } else {
    // An untaxed line must not keep ICMS from an earlier nature of operation. The zeros are
    // written only while the row is being edited, so just viewing a line leaves it unchanged.
    if (editando())
      for (const char* f : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS"})
        q.fieldByName(QString::fromUtf8(f)).setAsFloat(0);
    habilitaIcms(false);
  }
}

// A null or zero code is accepted as not filled in yet: the name is cleared and no lookup is made.
// Any other code must belong to an active species, or the exit ends in an abort.
void TF_OrdemCompraDetalheNFPItem::DBEditEspecieExit() {
  Query& q = *DS_Item.dataSet();
  Field& codigo = q.fieldByName(QStringLiteral("Código"));
  Field& especie = q.fieldByName(QStringLiteral("Espécie"));
  if (codigo.isNull() || codigo.asFloat() == 0) {
    if (editando()) especie.clear();
    return;
  }
  Query e(zelta::framework::appDatabase());
  e.cachedUpdates = false;
  e.loadSql(QStringLiteral(":/producer_invoice/ordem_compra_detalhe_nfp_especie.sql"));
  e.paramByName(QStringLiteral("id_especie_gado")).setAsFloat(codigo.asFloat());
  e.open();
  const QString nome = e.isEmpty() ? QString() : e.fieldByName(QStringLiteral("descricao")).asString();
  const bool ativo = !e.isEmpty() && e.fieldByName(QStringLiteral("ativo")).asFloat() != 0;
  // A code that is not found counts as inactive and gives the same message, with an empty name in
  // it. The code itself stays in the row for correction. Clearing the name and returning the focus
  // must come before Abort, because nothing after it runs.
  if (!ativo) {
    zelta::ui::dialogs().information(tr("Atenção! Esta espécie ") + nome + tr(" está inativado no sistema!"));
    if (editando()) especie.clear();
    if (DBEditEspecie->isVisible() && DBEditEspecie->isEnabled()) DBEditEspecie->setFocus(Qt::OtherFocusReason);
    zelta::Abort();
  }
  if (editando()) especie.setAsString(nome);
}

// The unit price is recalculated on every exit while editing, even with an unchanged total, so a
// corrected quantity is picked up when the user passes through this field. The ICMS base and value
// follow only a changed total.
void TF_OrdemCompraDetalheNFPItem::DBEditValorTotalExit() {
  Query& q = *DS_Item.dataSet();
  const Decimal valor = dec(q.fieldByName(QStringLiteral("Valor Total")));
  if (editando()) {
    // No heads, no unit price: the field is left as it is.
    if (const auto u = unitario(valor, dec(q.fieldByName(QStringLiteral("Quantidade")))))
      setDec(q.fieldByName(QStringLiteral("Unitário")), *u);
  }
  // A locked invoice is treated as taxed, which skips the tax check and leaves its ICMS figures
  // and fields as they are.
  const bool tributado = nota_->DBEditNatureza->isReadOnly() || nota_->VerificaTributacao();
  if (!tributado) {
    if (editando())
      for (const char* f : {"BASE_CALCULO_ICMS", "ALIQUOTA_ICMS", "VALOR_ICMS"})
        q.fieldByName(QString::fromUtf8(f)).setAsFloat(0);
    habilitaIcms(false);
  }
  v_ValorTotalNew = valor;
  // With a rate of 12, changing the total from 1000.00 to 1200.00 sets the base to 1200.00 and the
  // ICMS to 144.00. If the total is still 1000.00, a reduced base typed earlier survives.
  if (editando() && DBEditBaseCalculoIcms->isEnabled() && v_ValorTotalNew != v_ValorTotalOld) {
    setDec(q.fieldByName(QStringLiteral("BASE_CALCULO_ICMS")), valor);
    setDec(q.fieldByName(QStringLiteral("VALOR_ICMS")),
           nota_->Valor_ICMS(valor, dec(q.fieldByName(QStringLiteral("ALIQUOTA_ICMS")))));
  }
}

// Recalculates only if the base differs from the one noted on entry. The result is truncated: a
// base of 999.99 at 12 gives 119.9988, stored as 119.99.
void TF_OrdemCompraDetalheNFPItem::DBEditBaseCalculoIcmsExit() {
  Query& q = *DS_Item.dataSet();
  v_BaseICMSNew = dec(q.fieldByName(QStringLiteral("BASE_CALCULO_ICMS")));
  if (editando() && v_BaseICMSNew != v_BaseICMSOld)
    setDec(q.fieldByName(QStringLiteral("VALOR_ICMS")),
           nota_->Valor_ICMS(v_BaseICMSNew, dec(q.fieldByName(QStringLiteral("ALIQUOTA_ICMS")))));
}

// No old rate is noted, so each exit while editing recalculates the ICMS value and replaces one
// typed by hand; a manual correction has to come after the rate.
void TF_OrdemCompraDetalheNFPItem::DBEditAliquotaIcmsExit() {
  Query& q = *DS_Item.dataSet();
  if (editando())
    setDec(q.fieldByName(QStringLiteral("VALOR_ICMS")),
           nota_->Valor_ICMS(dec(q.fieldByName(QStringLiteral("BASE_CALCULO_ICMS"))),
                             dec(q.fieldByName(QStringLiteral("ALIQUOTA_ICMS")))));
}

void TF_OrdemCompraDetalheNFPItem::b_especieClick() {
  const QVariant codigo = zelta::framework::pesquisaGlobal(
      zelta::db::sqlResource(QStringLiteral(":/producer_invoice/ordem_compra_detalhe_nfp_pesquisa_especie.sql")), 1, 2);
  // A null code means nothing was chosen, and the row is left alone.
  if (codigo.isNull()) return;
  Query& q = *DS_Item.dataSet();
  if (!q.editing()) q.edit();
  q.fieldByName(QStringLiteral("Código")).setValue(codigo);
  // Setting the field from code does not leave the edit, so the exit check is called directly to
  // fill in the name and to refuse an inactive species.
  DBEditEspecieExit();
}

}  // namespace zelta::producer_invoice
