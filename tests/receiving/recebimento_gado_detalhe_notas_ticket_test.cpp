// The receiving detail's invoices tab, weighings tab and weighing ticket on the demo plant, on the
// real windows (offscreen): the producer-invoice form opened for each invoice action as the
// order's state allows, deletion refused while a supplies entry refers to the invoice, the invoice
// formats and totals read again after each action, the ticket of the current weighing as its text
// page and its printer bytes, a weighing read back once saved, and the weighing grid's menu.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QTemporaryDir>

#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/report/matrix_report.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_memo.h"
#include "platform/ui/db_text.h"
#include "platform/ui/num_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/speed_button.h"
#include "producer_invoice/u_ordem_compra_detalhe_nfp.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "receiving/u_recebimento_gado_detalhe_pesagem.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::receiving;
using namespace zelta::test;
using zelta::producer_invoice::TF_OrdemCompraDetalheNFP;

namespace {

// Demo orders: 1001 (company 1, line 1, slaughter tomorrow; weighing 3001, invoice 6001 with
// 22 males), 1019 (company 2, line 5; invoice 6006 entered by the supplies department), 1022
// (company 1, line 1, slaughtered yesterday, settlement closed; invoice 6009).
struct Ordem {
  zelta::Id id;
  // Together with the slaughter date, this is what the list window is searched by.
  int linha;
  // Days from today to the slaughter, negative for a past one: -1 for the order slaughtered
  // yesterday.
  int diasAbate;
};
const Ordem k1001{1001, 1, 1}, k1019{1019, 5, 1}, k1022{1022, 1, -1};

// The fixture owns the list window and only points at the detail window, which it takes from
// F_RecebimentoGadoDetalhe. abre joins the two for one order, comForm answers the invoice form,
// and notas reads back the invoice rows.
class DetailInvoicesTicketTest : public ::testing::Test {
protected:
  void SetUp() override {
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    // Taken from the server and not from the workstation's clock, because the demo's dates, such
    // as a slaughter tomorrow, are relative to the database's own day.
    hoje = zelta::data::DataHoraServidor().date();
  }
  void TearDown() override {
    // The detail's MainTable points into the list window, so the detail is hidden first, and the
    // global is cleared before the window it names is destroyed.
    if (detail) detail->hide();
    F_RecebimentoGado = nullptr;
    list.reset();
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // The detail of the order as the list opens it.
  void abre(const Ordem& o) {
    // A test may call abre several times; the earlier detail is taken down before the list behind
    // it is replaced.
    if (detail) detail->hide();
    list = std::make_unique<TF_RecebimentoGado>();
    F_RecebimentoGado = list.get();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(o.linha);
    list->DateAbate->setDate(hoje.addDays(o.diasAbate));
    list->B_LocalizaClick();
    // The search loads the orders of a line and day. The detail works on the one where the list's
    // query stands, so the order has to be located before the detail is shown.
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", o.id));
    detail = F_RecebimentoGadoDetalhe;
    ASSERT_NE(detail, nullptr);
    // Hidden and shown again so that the window opens anew with MainTable already on this list's
    // query. Tests change the database before calling abre and rely on the detail reading it at
    // this point.
    detail->hide();
    detail->MainTable = &list->MainTable;
    showActive(detail);
  }

  // Runs an action of the tab; `onForm` gets the invoice form when it shows. Returns how many
  // times the form showed.
  int comForm(const std::function<void()>& acao, const std::function<void(TF_OrdemCompraDetalheNFP&)>& onForm) {
    int vezes = 0;
    dialogs.onModal = [&](QWidget* w) {
      // Other windows are answered with 0 and not counted. The invoice form is answered with its
      // own result, so the detail carries on as it would after a user saved or left the form.
      auto* f = qobject_cast<TF_OrdemCompraDetalheNFP*>(w);
      if (!f) return 0;
      ++vezes;
      showActive(f);
      if (onForm) onForm(*f);
      const int r = f->result();
      f->hide();
      return r;
    };
    acao();
    // The hook holds references to this call's locals, so it is removed before they go.
    dialogs.onModal = nullptr;
    return vezes;
  }

  static void digita(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    // Typing over the selection replaces the old value: 1778 typed over 1777 gives 1778, not both
    // numbers in a row.
    edit->selectAll();
    typeText(edit, text);
  }

  QStringList notas() const {
    QStringList r;
    // Walks the rows the query already holds without reopening it, which lets the tests tell
    // whether the detail has reread them. It leaves the cursor past the last row, so locate an
    // invoice before acting on the current one.
    zelta::db::Query& q = detail->Q_NotaFiscal;
    for (q.first(); !q.eof(); q.next()) r << q.fieldByName("Número Nota Fiscal").asString();
    return r;
  }

  // Item 0 inserts, 1 changes and 2 deletes an invoice.
  QAction* itemMenu(int i) const { return detail->PopupMenu5->actions().at(i); }

  TestDatabase db{demoTemplate()};
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<TF_RecebimentoGado> list;
  TF_RecebimentoGadoDetalhe* detail = nullptr;
  QDate hoje;
};

}  // namespace

TEST_F(DetailInvoicesTicketTest, InsertChangeAndDeleteGoThroughTheInvoiceFormAndRereadTheList) {
  abre(k1001);
  ASSERT_EQ(notas(), QStringList{"1523"});

  // Insert: the form starts from the order's producer and farm and saves a new invoice.
  int vezes = comForm([&] { detail->b_IncluiNota->click(); },
                      [&](TF_OrdemCompraDetalheNFP& f) {
                        EXPECT_TRUE(f.Q_NotaFiscal.inserting());
                        EXPECT_EQ(f.Q_NotaFiscal.fieldByName("Pecuarista").asString(), "João Batista de Oliveira");
                        EXPECT_EQ(f.Q_NotaFiscal.fieldByName("Propriedade Rural").asString(), "Fazenda Santa Luzia");
                        digita(f.DBEditNumeroNota, "1777");
                        digita(f.DBEditSerie, "1");
                        digita(f.DBEditValorTotal, "1.500,50");
                        // Clicking a button from code does not move the focus, so the exit
                        // handling of the last edit is run by hand before saving.
                        zelta::guarded([&] { f.ExecutaOnExit(); });
                        f.B_Grava->click();
                      });
  EXPECT_EQ(vezes, 1);
  // The total typed as 1.500,50, with a decimal comma, is stored as 1500.50, and the invoice is
  // tied to the order open in the detail.
  EXPECT_EQ(db.scalar("SELECT valor_total || '/' || id_ordem_compra_gado FROM zelta_pec.nota_fiscal_produtor"
                      " WHERE numero_nota_fiscal_produtor = 1777"),
            "1500.50/1001");
  EXPECT_EQ(notas(), (QStringList{"1523", "1777"}));

  // Change through the grid's double click and through the popup item, on the current invoice.
  detail->Q_NotaFiscal.locate("Número Nota Fiscal", 1777);
  vezes = comForm([&] { detail->DBGridNotas->OnDblClick(); },
                  [&](TF_OrdemCompraDetalheNFP& f) {
                    EXPECT_EQ(f.DBEditNumeroNota->text(), "1777");
                    digita(f.DBEditNumeroNota, "1778");
                    f.B_Grava->click();
                  });
  EXPECT_EQ(vezes, 1);
  EXPECT_EQ(notas(), (QStringList{"1523", "1778"}));
  detail->Q_NotaFiscal.locate("Número Nota Fiscal", 1523);
  // The form is opened and left without saving; this part checks that the menu item reaches the
  // current invoice, here 1523.
  vezes = comForm([&] { itemMenu(1)->trigger(); },
                  [&](TF_OrdemCompraDetalheNFP& f) { EXPECT_EQ(f.DBEditNumeroNota->text(), "1523"); });
  EXPECT_EQ(vezes, 1);

  // Delete through the popup item, confirmed.
  detail->Q_NotaFiscal.locate("Número Nota Fiscal", 1778);
  dialogs.clear();
  dialogs.answer(zelta::ui::Button::Yes);
  // A deletion shows no invoice form; the Yes queued above answers its question.
  EXPECT_EQ(comForm([&] { itemMenu(2)->trigger(); }, nullptr), 0);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1001"), "1");
  EXPECT_EQ(notas(), QStringList{"1523"});
}

TEST_F(DetailInvoicesTicketTest, AnInvoiceOfASuppliesEntryIsNotDeletedAndTheListIsReread) {
  // The receipt is reopened so that the delete button is on. The refusal then comes from the
  // supplies entry and not from a closed receipt.
  db.exec("UPDATE zelta_pec.recebimento_gado SET data_fechamento = NULL WHERE id_ordem_compra_gado = 1019");
  abre(k1019);
  ASSERT_EQ(notas(), QStringList{"1190"});
  ASSERT_TRUE(detail->b_ExcluiNota->isEnabled());
  // Another workstation adds an invoice meanwhile: the list after the refusal shows it too.
  db.exec(
      "INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,"
      " codigo_natureza_operacao, numero_nota_fiscal_produtor, serie, valor_total)"
      " SELECT 6100, 1019, id_entidade, codigo_natureza_operacao, 1191, '1', 10 FROM zelta_pec.nota_fiscal_produtor"
      " WHERE id_nota_fiscal_produtor = 6006");
  dialogs.clear();
  dialogs.answer(zelta::ui::Button::Yes);  // would confirm a deletion, were one asked
  EXPECT_EQ(comForm([&] { detail->b_ExcluiNota->click(); }, nullptr), 0);
  const QString entrada = zelta::dateTimeToStr(QDateTime(hoje, QTime(10, 15)));
  // One message in all: the reference is found before any confirmation is asked, so the queued Yes
  // is not used.
  ASSERT_EQ(dialogs.shown().size(), 1u);
  EXPECT_EQ(dialogs.shown()[0].kind, zelta::ui::MessageKind::Error);
  EXPECT_EQ(dialogs.shown()[0].text,
            "Atenção! Operação não Permitida, esta nota de produtor esta referenciada em uma nota de suprimentos. "
            "Nota Entrada: 33012 | Série: 1 | Empresa: 2 | Data Entrada: " +
                entrada + ". Para continuar com a operação, exclua o vinculo pelo programa de Notas de Entrada. ");
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 6006"), "1");
  // The list is reread after a refused deletion as well, which brings in 1191.
  EXPECT_EQ(notas(), (QStringList{"1190", "1191"}));
}

TEST_F(DetailInvoicesTicketTest, AClosedSettlementOnlyShowsTheInvoiceAndLeavesTheListAsItWas) {
  // The receipt open again, the settlement still closed.
  db.exec("UPDATE zelta_pec.recebimento_gado SET data_fechamento = NULL WHERE id_ordem_compra_gado = 1022");
  abre(k1022);
  ASSERT_EQ(notas(), QStringList{"1498"});
  // Changing stays on although the settlement is closed, because the same action serves for
  // viewing: the form then opens read-only, as checked below.
  EXPECT_FALSE(detail->b_IncluiNota->isEnabled());
  EXPECT_FALSE(detail->b_ExcluiNota->isEnabled());
  EXPECT_TRUE(detail->b_AlteraNota->isEnabled());
  const int vezes = comForm(
      [&] { detail->DBGridNotas->OnDblClick(); },
      [&](TF_OrdemCompraDetalheNFP& f) {
        EXPECT_TRUE(f.somenteLeitura());
        EXPECT_EQ(f.DBEditNumeroNota->text(), "1498");
        // Renumbers the invoice behind the open form. Had the detail reread its list afterwards,
        // 1499 would appear in it.
        db.exec(
            "UPDATE zelta_pec.nota_fiscal_produtor SET numero_nota_fiscal_produtor = 1499 WHERE id_nota_fiscal_produtor = 6009");
      });
  EXPECT_EQ(vezes, 1);
  EXPECT_EQ(notas(), QStringList{"1498"});  // not reread
  // The popup's items are off on a settled order.
  EXPECT_EQ(comForm(
                [&] {
                  // In Qt, triggering a disabled action does nothing, so neither a form nor a
                  // deletion may follow.
                  itemMenu(0)->trigger();
                  itemMenu(2)->trigger();
                },
                nullptr),
            0);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1022"), "1");
}

TEST_F(DetailInvoicesTicketTest, TheTotalsBoxShowsWhatTheDatabaseHoldsAfterEachInvoiceAction) {
  abre(k1001);
  ASSERT_EQ(detail->DBText_NotaMachos->text(), "22");
  ASSERT_EQ(detail->DBText_ValorTotal->text(), "114.400,00");
  // The invoice changed in its form: 22 males and 6 cows, its total following its items.
  const int vezes = comForm(
      [&] { detail->b_AlteraNota->click(); },
      [&](TF_OrdemCompraDetalheNFP&) {
        // The change goes straight into the database and the form is left without saving, so the
        // new figures can reach the totals box only by a fresh read.
        db.exec(
            "INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor, id_especie_gado, quantidade, valor)"
            " VALUES (6001, 2, 6, 15600); UPDATE zelta_pec.nota_fiscal_produtor SET valor_total = 130000 WHERE id_nota_fiscal_produtor = 6001");
      });
  EXPECT_EQ(vezes, 1);
  // The invoice now has two item rows, yet it counts once and its total is taken once. Adding up
  // per item row would show 2 invoices and 260.000,00.
  EXPECT_EQ(detail->DBText_TotalNota->text(), "1");
  EXPECT_EQ(detail->DBText_NotaMachos->text(), "22");
  EXPECT_EQ(detail->DBText_NotaFemeas->text(), "6");
  EXPECT_EQ(detail->DBText_ValorTotal->text(), "130.000,00");
  EXPECT_EQ(detail->Q_NotaFiscal.fieldByName("Número Nota Fiscal").asString(), "1523");  // still on the invoice acted on
}

TEST_F(DetailInvoicesTicketTest, InvoiceNumbersFollowTheCompanysDocumentMaskOnlyInParaguay) {
  struct Case {
    const char* pais;
    const char* numero;
  } cases[] = {{"5860", "000001523"}, {"55", "1523"}};
  for (const Case& c : cases) {
    // Set before abre, so that the detail already finds the country when it opens and prepares its
    // formats.
    db.exec(std::string("UPDATE zelta.config_zelta SET codigo_pais_empresa = ") + c.pais);
    abre(k1001);
    const zelta::db::Field& numero = detail->Q_NotaFiscal.fieldByName("Número Nota Fiscal");
    // The mask of nine zeros pads 1523 to 000001523; without a mask the number is shown as it is.
    // Amounts and head counts look the same for both countries.
    EXPECT_EQ(numero.displayText(), c.numero) << c.pais;
    // The std::string makes this a comparison of text; two char pointers would be compared by
    // address.
    EXPECT_EQ(numero.editMask, QString(c.pais == std::string("5860") ? "000000000" : "")) << c.pais;
    EXPECT_EQ(detail->Q_NotaFiscal.fieldByName("Valor Total").displayText(), "114.400,00") << c.pais;
    EXPECT_EQ(detail->Q_TotalNota.fieldByName("Total Boi").displayText(), "22") << c.pais;
    EXPECT_EQ(detail->Q_TotalNota.fieldByName("Valor Total Geral").displayText(), "114.400,00") << c.pais;
  }
}

// --- the weighing ticket -----------------------------------------------------------------------

namespace {

// The set-up window answered with a file as the destination, or cancelled.
std::function<int(QWidget*)> imprimeEm(const QString& arquivo) {
  // The path is captured by copy, because the returned function runs after imprimeEm has ended.
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    auto* destino = w->findChild<QComboBox*>(QStringLiteral("cbDestino"));
    if (!dialog || !destino) return 0;
    // An empty path means cancel: the window is answered with Rejected and nothing in it is set.
    if (arquivo.isEmpty()) return int(QDialog::Rejected);
    // Found by the entry's data, so neither its caption nor its position in the list matters.
    destino->setCurrentIndex(destino->findData(QStringLiteral("file")));
    w->findChild<QLineEdit*>(QStringLiteral("edCaminho"))->setText(arquivo);
    dialog->accept();
    return dialog->result();
  };
}

const QString kRegua(54, QLatin1Char('_'));

}  // namespace

TEST_F(DetailInvoicesTicketTest, TheTicketOfTheCurrentWeighingIsItsPrintedFormLineByLine) {
  abre(k1001);
  ASSERT_TRUE(detail->b_ImprimeTicket->isEnabled());
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("ticket.prn");
  dialogs.onModal = imprimeEm(arquivo);
  detail->b_ImprimeTicket->click();
  dialogs.onModal = nullptr;

  // In the demo the loaded truck is weighed today at 07:10 and the empty one at 08:20. The net
  // weight on the ticket is 29.740 - 17.620 = 12.120.
  const QString bruto = zelta::dateTimeToStr(QDateTime(hoje, QTime(7, 10)));
  const QString tara = zelta::dateTimeToStr(QDateTime(hoje, QTime(8, 20)));
  QStringList esperado(36);
  esperado[11] = "  Pesagem 3001          Data  " + bruto;
  esperado[12] = "Categoria";
  esperado[13] = "    Placa QBX2F41";
  esperado[14] = kRegua;
  esperado[15] = QString(19, ' ') + "Data    Hora      Peso";
  esperado[16] = kRegua;
  esperado[17] = "Peso Bruto  " + bruto + "   29.740,00 Kg";
  esperado[19] = "      Tara  " + tara + "   17.620,00 Kg";
  esperado[20] = kRegua;
  esperado[21] = "Liquido" + QString(26, ' ') + " 12.120,00 Kg";
  esperado[25] = "Primeira carreta da ordem.";
  esperado[30] = QString(11, ' ') + "balanca";
  ASSERT_EQ(detail->RDprint1->pageCount(), 1);
  EXPECT_EQ(detail->RDprint1->pageLines(1), esperado);

  // Captions bold, values and rules in the compressed pitch; the printer got the same page.
  QFile f(arquivo);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  EXPECT_EQ(bytes, detail->RDprint1->bytes());
  // The literal is split because a hex escape takes in every hex digit after it: written together,
  // the E would become part of the escape. The same holds for \x0f in front of 3001.
  EXPECT_TRUE(
      bytes.contains("\x1b"
                     "E  Pesagem"));
  EXPECT_TRUE(
      bytes.contains("\x0f"
                     "3001"));
  EXPECT_TRUE(
      bytes.contains("\x0f"
                     "QBX2F41"));
  // The form feed ejects the page.
  EXPECT_TRUE(bytes.endsWith("\f"));
}

TEST_F(DetailInvoicesTicketTest, TicketObservationWeightsAndPitchAtTheirLimits) {
  // Three lines of 52 hold 156 characters. XYZW brings the remark to 160 and is the part that must
  // not be printed.
  const QString obs = QString("A").repeated(52) + QString("B").repeated(52) + QString("C").repeated(52) + "XYZW";
  struct Case {
    const char* name;
    std::string sql;
    std::function<void(const QStringList&, const zelta::report::MatrixReport&)> check;
  } cases[] = {
      {"160-character observation on three lines", "UPDATE zelta_pec.pesagem_gado SET observacao = '" + obs.toStdString() + "'",
       [&](const QStringList& l, const zelta::report::MatrixReport& r) {
         EXPECT_EQ(l.mid(25, 3), (QStringList{obs.mid(0, 52), obs.mid(52, 52), obs.mid(104, 52)}));
         EXPECT_FALSE(r.text().contains("XYZW"));
       }},
      {"over-long weight printed whole",
       "UPDATE zelta_pec.pesagem_gado SET peso_bruto = 123456789, tara = NULL, data_tara = NULL",
       [&](const QStringList& l, const zelta::report::MatrixReport&) {
         // From index 33 on, a weight and its unit normally take 13 characters, as in " 29.740,00
         // Kg". Here the number alone takes 14: all its digits are printed and the unit is left
         // out.
         EXPECT_EQ(l[17].mid(33), "123.456.789,00");
         EXPECT_EQ(l[19], "      Tara" + QString(29, ' ') + "0,00 Kg");  // a weighing without tare yet: no moment
       }},
      {"METODO_C: net weight bold and compressed", "UPDATE zelta.config_zelta SET calculo_faturamento = 'METODO_C'",
       [&](const QStringList& l, const zelta::report::MatrixReport& r) {
         // The text is the same as in the ordinary ticket; this method changes the font of the net
         // weight.
         EXPECT_TRUE(l[21].endsWith(" 12.120,00 Kg"));
         // cell counts from 1 and pageLines from 0: row 22 is l[21], the net weight, and row 18 is
         // l[17], the gross weight. Column 35 is index 34, the first digit of the number.
         EXPECT_EQ(r.pages()[0].cell(22, 35).font, zelta::report::MatrixFont::BoldCompressed);
         EXPECT_EQ(r.pages()[0].cell(18, 35).font, zelta::report::MatrixFont::Compressed);
       }},
  };
  for (const Case& c : cases) {
    db.exec("BEGIN");
    // Updates of the weighing are limited to 3001; the configuration update takes no condition.
    db.exec(c.sql + (c.sql.find("pesagem_gado") != std::string::npos ? " WHERE id_pesagem_gado = 3001" : ""));
    db.exec("COMMIT");
    abre(k1001);
    QTemporaryDir dir;
    dialogs.onModal = imprimeEm(dir.filePath("t.prn"));
    detail->b_ImprimeTicket->click();
    dialogs.onModal = nullptr;
    ASSERT_EQ(detail->RDprint1->pageCount(), 1) << c.name;
    c.check(detail->RDprint1->pageLines(1), *detail->RDprint1);
    // Puts back the weights and the method, so the next case does not inherit them. The remark
    // becomes NULL and not the demo's text, which the remaining cases do not look at.
    db.exec(
        "UPDATE zelta_pec.pesagem_gado SET peso_bruto = 29740, tara = 17620, data_tara = current_date + time '08:20', observacao = NULL WHERE id_pesagem_gado = 3001;"
        "UPDATE zelta.config_zelta SET calculo_faturamento = 'METODO_A'");
  }
}

TEST_F(DetailInvoicesTicketTest, CancelPrintsNothingAndAWeighingWithoutNetWeightCannotBePrinted) {
  abre(k1001);
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("ticket.prn");
  // The report already points at the file before the window opens, so printing in spite of the
  // cancel would leave the file behind.
  detail->RDprint1->setDestination(zelta::report::PrintDestination::file(arquivo));
  dialogs.onModal = imprimeEm(QString());
  detail->b_ImprimeTicket->click();
  dialogs.onModal = nullptr;
  EXPECT_FALSE(QFile::exists(arquivo));
  EXPECT_TRUE(dialogs.texts().isEmpty());

  db.exec("UPDATE zelta_pec.pesagem_gado SET peso_liquido = 0 WHERE id_pesagem_gado = 3001");
  // The update went past the detail, so its query is reopened here; the button then follows the
  // net weight just read.
  detail->Q_Pesagem.close();
  detail->Q_Pesagem.open();
  EXPECT_FALSE(detail->b_ImprimeTicket->isEnabled());
  int janelas = 0;
  // Counts the window and, through the comma operator, answers it with 0.
  dialogs.onModal = [&](QWidget*) { return ++janelas, 0; };
  // Called directly because click() on a disabled button does nothing. The handler has to stop by
  // itself before it opens the set-up window.
  zelta::guarded([&] { detail->b_ImprimeTicketClick(); });
  dialogs.onModal = nullptr;
  EXPECT_EQ(janelas, 0);
}

TEST_F(DetailInvoicesTicketTest, TheWeighingsTabMarksTypedWeights) {
  struct Case {
    const char* name;
    const char* bruto;
    const char* tara;
    QString marca;
  };
  // An origin of D marks a weight as typed, while B and A leave it unmarked. With D for the gross
  // and B for the tare the mark is "Bruto"; with D for both it is "Bruto e tara".
  const Case cases[] = {
      {"both read from the scale", "B", "B", ""},
      {"gross typed", "D", "B", "Bruto"},
      {"tare typed", "A", "D", "Tara"},
      {"both typed", "D", "D", "Bruto e tara"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    db.exec(std::string("UPDATE zelta_pec.pesagem_gado SET origem_peso_bruto = '") + c.bruto + "', origem_tara = '" + c.tara +
            "' WHERE id_pesagem_gado = 3001");
    abre(k1001);
    ASSERT_TRUE(detail->Q_Pesagem.locate("ID_PESAGEM_GADO", 3001));
    EXPECT_EQ(detail->Q_Pesagem.fieldByName("Peso Digitado").asString(), c.marca);
    // Looked up by field name, so the column may stand anywhere in the grid.
    bool coluna = false;
    for (int i = 0; i < detail->DBGridPesagens->columnCount(); ++i)
      coluna = coluna || detail->DBGridPesagens->column(i).FieldName == "Peso Digitado";
    EXPECT_TRUE(coluna);
  }
}

// --- the weighings tab ----------------------------------------------------------------------------

// Order 1019 of company 2, which weighs trucks on the detail, its receipt open again.
static void reabre1019(TestDatabase& db) {
  // The closing is recorded on the receipt and on the order, so it is undone on both.
  db.exec(
      "UPDATE zelta_pec.recebimento_gado SET data_fechamento = NULL, usuario_fechamento = NULL WHERE id_ordem_compra_gado = 1019;"
      "UPDATE zelta_pec.ordem_compra_gado SET situacao = 'FE', data_fechamento = NULL WHERE id_ordem_compra_gado = 1019");
}

TEST_F(DetailInvoicesTicketTest, AWeighingSavedIsReadBackSoItsTicketAndTheOrdersWeightAreTheStoredOnes) {
  reabre1019(db);
  // The module's role, as at a workstation: the server records the typed weights' source.
  module.database().exec(QStringLiteral("SET ROLE zelta_user"));
  abre(k1019);
  ASSERT_TRUE(detail->PageControlPrincipal->isTabVisible(detail->indicePesagem()));
  // Taken before the new weighing, since the order may have others; the total shown afterwards
  // must be this sum plus 19000.
  const double antes =
      std::stod(db.scalar("SELECT coalesce(sum(peso_liquido), 0) FROM zelta_pec.pesagem_gado WHERE id_ordem_compra_gado = 1019"));
  dialogs.onModal = [&](QWidget* w) {
    auto* f = qobject_cast<TF_RecebimentoGadoDetalhePesagem*>(w);
    if (!f) return 0;
    showActive(f);
    // Both weights typed (the scale of this workstation is not reached here), and a remark.
    f->DBNumEdit1->setFocus(Qt::OtherFocusReason);
    typeText(f->DBNumEdit1, "31000");
    pressKey(f->DBNumEdit1, Qt::Key_Return);
    f->DBNumEdit2->setFocus(Qt::OtherFocusReason);
    typeText(f->DBNumEdit2, "12000");
    pressKey(f->DBNumEdit2, Qt::Key_Return);
    f->DBMemo_Observacao->setFocus(Qt::OtherFocusReason);
    typeText(f->DBMemo_Observacao, "Carreta pesada na balanca velha");
    f->B_Grava->click();
    const int r = f->result();
    f->hide();
    return r;
  };
  detail->b_IncluiPesagem->click();
  dialogs.onModal = nullptr;
  // The highest id of the order belongs to the weighing just saved.
  const std::string id = db.scalar("SELECT max(id_pesagem_gado) FROM zelta_pec.pesagem_gado WHERE id_ordem_compra_gado = 1019");
  // 31000 gross less 12000 tare. The window was given only those two, so the net weight is worked
  // out on the way to the database.
  ASSERT_EQ(db.scalar("SELECT peso_liquido FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = " + id), "19000");

  // The grid is on the weighing just stored, with what the server filled in.
  zelta::db::Query& p = detail->Q_Pesagem;
  EXPECT_EQ(p.fieldByName("ID_PESAGEM_GADO").asString(), QString::fromStdString(id));
  const QDateTime data = p.fieldByName("Data").asDateTime();
  EXPECT_TRUE(data.isValid());
  EXPECT_EQ(p.fieldByName("Peso Digitado").asString(), "Bruto e tara");
  EXPECT_EQ(p.fieldByName("Observação").asString(), "Carreta pesada na balanca velha");
  EXPECT_EQ(detail->DBText_PesoTotal->text(), zelta::formatFloat("###,##0", antes + 19000));
  EXPECT_TRUE(detail->b_ImprimeTicket->isEnabled());

  // A ticket printed straight away carries the weighing's date and remark.
  QTemporaryDir dir;
  dialogs.onModal = imprimeEm(dir.filePath("ticket.prn"));
  detail->b_ImprimeTicket->click();
  dialogs.onModal = nullptr;
  ASSERT_EQ(detail->RDprint1->pageCount(), 1);
  const QStringList linhas = detail->RDprint1->pageLines(1);
  // The number is padded to 14 columns, so Data starts in the same column whatever its length, as
  // on the ticket of weighing 3001.
  EXPECT_EQ(linhas[11], "  Pesagem " + QString::fromStdString(id).leftJustified(14) + "Data  " + zelta::dateTimeToStr(data));
  EXPECT_EQ(linhas[25], "Carreta pesada na balanca velha");
}

TEST_F(DetailInvoicesTicketTest, TheWeighingGridsMenuRunsTheWeighingActionsTheScreenOffers) {
  reabre1019(db);
  // A weighing no receipt refers to yet.
  db.exec(
      "INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido)"
      " VALUES (3999, 1019, 30000, 12000, 18000)");
  abre(k1019);
  const QList<QAction*> itens = detail->PopupMenu4->actions();
  // Fatal, because the items are indexed from here on.
  ASSERT_EQ(itens.size(), 3);
  EXPECT_EQ(itens[0]->shortcut(), QKeySequence(Qt::Key_Insert));
  EXPECT_EQ(itens[1]->shortcut(), QKeySequence(Qt::Key_Return));
  EXPECT_EQ(itens[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Delete));
  struct Case {
    const char* name;
    int item;
    const char* estado;  // of the weighing query while the window is open; empty: no window
    QString pergunta;
  } cases[] = {
      {"Adiciona inserts a weighing", 0, "insert", {}},
      {"Modifica changes the current one", 1, "edit", {}},
      {"Exclui asks and deletes it", 2, "", "Deseja excluir registro?"},
  };
  // The order of the cases matters: the last one deletes 3999, which the first two still need.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Located again for each case, because the action before it may have left the query on another
    // record.
    ASSERT_TRUE(detail->Q_Pesagem.locate("ID_PESAGEM_GADO", 3999));
    ASSERT_TRUE(itens[c.item]->isEnabled());
    QString estado;
    dialogs.clear();
    if (!c.pergunta.isEmpty()) dialogs.answer(zelta::ui::Button::Yes);
    dialogs.onModal = [&](QWidget* w) {
      if (!qobject_cast<TF_RecebimentoGadoDetalhePesagem*>(w)) return 0;
      // The state is read while the window is up, since this is when the query is inserting or
      // editing. Answering 0 leaves the window without saving.
      estado = detail->Q_Pesagem.inserting() ? "insert" : detail->Q_Pesagem.editing() ? "edit" : "browse";
      return 0;
    };
    itens[c.item]->trigger();
    dialogs.onModal = nullptr;
    // It stays empty for the deletion, which opens no weighing window and asks its question
    // instead.
    EXPECT_EQ(estado, QString::fromLatin1(c.estado));
    EXPECT_EQ(dialogs.texts(), c.pergunta.isEmpty() ? QStringList() : QStringList{c.pergunta});
  }
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = 3999"), "0");

  // A closed receipt offers none of them.
  db.exec("UPDATE zelta_pec.recebimento_gado SET data_fechamento = localtimestamp WHERE id_ordem_compra_gado = 1019");
  abre(k1019);
  for (QAction* a : detail->PopupMenu4->actions()) EXPECT_FALSE(a->isEnabled()) << a->text().toStdString();
}

TEST_F(DetailInvoicesTicketTest, ChangingAndDeletingAnInvoiceAreOfferedWhileTheOrderHasOne) {
  // Certificates and items refer to the invoices, so they are deleted first and the invoices last.
  db.exec(
      "DELETE FROM zelta_pec.atestado_sanitario WHERE id_nota_fiscal_produtor IN"
      " (SELECT id_nota_fiscal_produtor FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1001);"
      "DELETE FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor IN"
      " (SELECT id_nota_fiscal_produtor FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1001);"
      "DELETE FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1001");
  abre(k1001);
  struct Case {
    const char* name;
    std::function<void()> acao;
    bool alterar;  // "Altera"/"Exclui Nota Fiscal" and their menu items offered
  } cases[] = {
      {"an order without invoices", [] {}, false},
      {"an invoice added",
       [&] {
         comForm([&] { detail->b_IncluiNota->click(); },
                 [&](TF_OrdemCompraDetalheNFP& f) {
                   digita(f.DBEditNumeroNota, "1777");
                   digita(f.DBEditSerie, "1");
                   digita(f.DBEditValorTotal, "1.500,50");
                   zelta::guarded([&] { f.ExecutaOnExit(); });
                   f.B_Grava->click();
                 });
       },
       true},
      {"the invoice deleted",
       [&] {
         dialogs.answer(zelta::ui::Button::Yes);
         comForm([&] { detail->b_ExcluiNota->click(); }, nullptr);
       },
       false},
  };
  // The cases build on one another: no invoice, one added, that one deleted. The buttons and menu
  // items have to follow each step without the detail being opened again.
  for (const Case& c : cases) {
    c.acao();
    EXPECT_EQ(notas().size(), c.alterar ? 1 : 0) << c.name;
    EXPECT_TRUE(detail->b_IncluiNota->isEnabled()) << c.name;
    // The casts give the braced list a single element type, which the loop needs whatever classes
    // the two buttons have.
    for (QWidget* b : {static_cast<QWidget*>(detail->b_AlteraNota), static_cast<QWidget*>(detail->b_ExcluiNota)})
      EXPECT_EQ(b->isEnabled(), c.alterar) << c.name << " " << b->objectName().toStdString();
    for (int i : {1, 2}) EXPECT_EQ(itemMenu(i)->isEnabled(), c.alterar) << c.name << " menu " << i;
  }
}
