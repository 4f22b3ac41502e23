#pragma once
// The producer-invoice form on the demo plant, opened as the receiving detail opens it: the
// setters, then NovoRegistro, AlteraRegistro or ExcluiRegistro with the form's own Q_NotaFiscal.
// Order 1001 of company 1 (Mato Grosso): producer 1001 (CPF 723.662.998-77), farm 1 in Barra do
// Garças (MT), receipt 2001, invoice 6001 with one item. Order 1022's settlement is closed
// (invoice 6009). Nature 1101 (inside the state) is deferred, 2101 (from outside) taxed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>

#include "data/u_zelta.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/speed_button.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp_item.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

namespace zelta::test {

using zelta::producer_invoice::TCF_OrdemCompraDetalheNFP;
using zelta::producer_invoice::TF_OrdemCompraDetalheNFP;
using zelta::producer_invoice::TF_OrdemCompraDetalheNFPItem;

inline const QDate kEmissao(2026, 11, 20);
inline const QString kChaveCpf = "51261100072366299877550010000123451400000010";

class InvoiceFormTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    dialogs.onModal = [this](QWidget* w) {
      if (auto* item = qobject_cast<TF_OrdemCompraDetalheNFPItem*>(w)) {
        showActive(item);
        if (onItem) onItem(*item);
        return item->result();
      }
      if (auto* pesquisa = qobject_cast<zelta::framework::TF_PesquisaGlobal5*>(w)) {
        showActive(pesquisa);
        return onPesquisa ? onPesquisa(*pesquisa) : 0;
      }
      showActive(w);
      if (onForm) onForm();
      return static_cast<QDialog*>(w)->result();
    };
  }
  void TearDown() override {
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // The form as the receiving detail prepares it.
  std::unique_ptr<TF_OrdemCompraDetalheNFP> prepara(zelta::Id nota = 0, zelta::Id ordem = 1001, const QString& uf = "MT",
                                                    double pecuarista = 1001, double propriedade = 1) {
    auto f = std::make_unique<TF_OrdemCompraDetalheNFP>();
    f->SetCodigo_Empresa(1);
    f->SetId_Ordem_Compra_Gado(ordem);
    f->SetCodigo_Pecuarista(pecuarista);
    f->SetData_Emissao(QDateTime(QDate(2020, 1, 2), QTime(0, 0)));
    f->SetId_Recebimento_Gado(0);
    f->SetUf_Propriedade(uf);
    f->SetId_Propriedade_Rural(propriedade);
    f->SetId_Nota_Fiscal_Produtor(nota);
    form = f.get();
    return f;
  }

  static void digita(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
    typeText(edit, text);
  }
  // Leaves the focused control of a window the way Enter does, running its exit handler.
  template <class Form>
  static void sai(Form& f) {
    zelta::guarded([&] { f.ExecutaOnExit(); });
  }
  // The user picks a model in the lookup.
  static void escolheModelo(TF_OrdemCompraDetalheNFP& f, double modelo) {
    f.DBLookupComboBox1->setKeyValue(modelo);
    emit f.DBLookupComboBox1->activated(f.DBLookupComboBox1->currentIndex());
  }
  zelta::db::Field& campo(const char* name) { return form->Q_NotaFiscal.fieldByName(QString::fromUtf8(name)); }
  // A complete document of model 4 inside the state, ready to save.
  void preencheNota(const QString& numero = "1777", const QString& total = "1.500,50") {
    digita(form->DBEditNumeroNota, numero);
    digita(form->DBEditSerie, "1");
    digita(form->DBEditValorTotal, total);
    sai(*form);
  }
  std::string scalar(const std::string& sql) { return db.scalar(sql); }

  TestDatabase db{demoTemplate()};
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  TF_OrdemCompraDetalheNFP* form = nullptr;
  std::function<void()> onForm;
  std::function<void(TF_OrdemCompraDetalheNFPItem&)> onItem;
  // The search dialog as the user answers it: the dialog's result (0 cancels).
  std::function<int(zelta::framework::TF_PesquisaGlobal5&)> onPesquisa;
};

}  // namespace zelta::test
