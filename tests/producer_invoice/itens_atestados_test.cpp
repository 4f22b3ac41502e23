// The invoice's items (the item dialog, the unit price and ICMS, the decimals each column keeps,
// the totals written back and checked), the automatic items, and the sanitary certificates (a
// refused one dropped with a message).
#include "fixture.h"

#include <libpq-fe.h>

#include <chrono>
#include <thread>

#include <QAbstractItemModel>
#include <QRegularExpression>

#include "platform/core/decimal.h"
#include "platform/ui/db_text.h"

using namespace zelta::test;
using zelta::Decimal;

namespace {

class InvoiceItemsTest : public InvoiceFormTest {
protected:
  // One item typed in the dialog: species, heads, value and, when given, the rate.
  void incluiItem(const QString& especie, const QString& quantidade, const QString& valor, const QString& aliquota = {}) {
    onItem = [=, this](TF_OrdemCompraDetalheNFPItem& d) {
      digita(d.DBEditEspecie, especie);
      digita(d.DBEditQuantidade, quantidade);
      if (!aliquota.isEmpty()) {
        digita(d.DBEditAliquotaIcms, aliquota);
        sai(d);
      }
      d.DBEditValorTotal->setFocus(Qt::OtherFocusReason);
      digita(d.DBEditValorTotal, valor);
      sai(d);
      d.B_Grava->click();
    };
    form->b_IncluiItem->click();
  }
  std::string nota(const char* columns) {
    return scalar(std::string("SELECT ") + columns + " FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = " +
                  std::to_string(static_cast<long long>(form->idNotaFiscal())));
  }
};

}  // namespace

TEST_F(InvoiceItemsTest, TheUnitPriceIsTheValueOverTheHeadsRoundedHalfToEven) {
  struct Case {
    const char* valor;
    const char* quantidade;
    const char* unitario;
  } cases[] = {
      {"1.000,00", "3", "333,33"}, {"0,25", "2", "0,12"},
      {"0,75", "2", "0,38"},       {"5,35", "2", "2,68"},  // 2.675: a double would give 2.67
      {"2,01", "2", "1,00"},                               // 1.005: the half goes to the even cent
  };
  auto f = prepara();
  onForm = [&] {
    preencheNota();
    for (const auto& c : cases) {
      onItem = [&](TF_OrdemCompraDetalheNFPItem& d) {
        digita(d.DBEditEspecie, "1");
        digita(d.DBEditQuantidade, c.quantidade);
        d.DBEditValorTotal->setFocus(Qt::OtherFocusReason);
        digita(d.DBEditValorTotal, c.valor);
        sai(d);
        EXPECT_EQ(d.DBText_Unitario->text(), c.unitario) << c.valor << " / " << c.quantidade;
        // Not taxed inside the state: the ICMS fields stay 0 and closed.
        EXPECT_FALSE(d.DBEditBaseCalculoIcms->isEnabled());
        EXPECT_EQ(d.DS_Item.dataSet()->fieldByName("VALOR_ICMS").asFloat(), 0);
        dialogs.answer(zelta::ui::Button::No);  // leave without saving the line
        d.B_Sair->click();
      };
      f->b_IncluiItem->click();
    }
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_EQ(TF_OrdemCompraDetalheNFPItem::unitario(Decimal(10), Decimal()), std::nullopt);  // no heads, no price
}

TEST_F(InvoiceItemsTest, TaxedIcmsIsTruncatedOnTheExactProductAndATypedBaseIsKept) {
  // From outside the state (nature 2101) the farm's region is taxed.
  auto f = prepara(0, 1001, "GO");
  onForm = [&] {
    preencheNota();
    onItem = [&](TF_OrdemCompraDetalheNFPItem& d) {
      zelta::db::Query& q = *d.DS_Item.dataSet();
      EXPECT_TRUE(d.DBEditBaseCalculoIcms->isEnabled());
      digita(d.DBEditEspecie, "1");
      digita(d.DBEditQuantidade, "10");
      digita(d.DBEditAliquotaIcms, "12");
      sai(d);
      d.DBEditValorTotal->setFocus(Qt::OtherFocusReason);
      digita(d.DBEditValorTotal, "1.000,00");
      sai(d);
      EXPECT_EQ(q.fieldByName("BASE_CALCULO_ICMS").displayText(), "1.000,00");
      EXPECT_EQ(q.fieldByName("VALOR_ICMS").displayText(), "120,00");
      d.DBEditBaseCalculoIcms->setFocus(Qt::OtherFocusReason);
      digita(d.DBEditBaseCalculoIcms, "999,99");
      sai(d);
      EXPECT_EQ(q.fieldByName("VALOR_ICMS").displayText(), "119,99");  // 119.9988 truncated
      // Passing through the value without changing it leaves the typed base alone.
      d.DBEditValorTotal->setFocus(Qt::OtherFocusReason);
      sai(d);
      EXPECT_EQ(q.fieldByName("BASE_CALCULO_ICMS").displayText(), "999,99");
      d.B_Grava->click();
    };
    f->b_IncluiItem->click();
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_EQ(nota("base_calculo_icms || '|' || valor_icms || '|' || aliquota_icms"), "999.99|119.99|12.0000");
  // Truncation, not rounding, on the exact numbers: 0.125 × 100 ÷ 100 and 2.675 stay below the cent.
  EXPECT_EQ(f->Valor_ICMS(Decimal::fromString("2.675"), Decimal(100)).toString(2), "2.67");
  EXPECT_EQ(f->Valor_ICMS(Decimal::fromString("1.005"), Decimal(100)).toString(2), "1.00");
}

TEST_F(InvoiceItemsTest, ItemsRewriteTheTotalsAndAWrongTotalKeepsTheScreenOnTheInvoice) {
  const QString mismatch = "O Total dos Itens (R$ 1500,50) não confere com o Valor Total da Nota (R$ 1500,00)! ";
  auto f = prepara(0, 1001, "GO");
  onForm = [&] {
    preencheNota("1777", "10,00");
    incluiItem("1", "10", "1.000,00", "12");
    incluiItem("2", "3", "500,50", "7");
    EXPECT_EQ(f->Q_ItemNotaFiscal.recordCount(), 2);
    EXPECT_EQ(nota("valor_total || '|' || base_calculo_icms || '|' || aliquota_icms || '|' || valor_icms"),
              "1500.50|1500.50|7.0000|155.03");  // the last item's rate; 120.00 + 35.03
    EXPECT_EQ(f->Q_NotaFiscal.fieldByName("Valor Total").displayText(), "1.500,50");
    // Deleting a line rewrites the sums too; the line is added back.
    f->Q_ItemNotaFiscal.last();
    f->b_ExcluiItem->click();
    EXPECT_EQ(nota("valor_total || '|' || aliquota_icms || '|' || valor_icms"), "1000.00|12.0000|120.00");
    incluiItem("2", "3", "500,50", "7");
    dialogs.clear();  // the delete's confirmation
    // The document's total typed wrong: saving and leaving is refused, the screen stays open.
    digita(f->DBEditValorTotal, "1.500,00");
    f->B_Grava->click();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(dialogs.texts().value(0), mismatch);
    // "&Novo" is refused too, and the screen stays on this invoice with its own items.
    dialogs.clear();
    const zelta::Id id = f->idNotaFiscal();
    f->B_Novo->click();
    EXPECT_EQ(dialogs.texts(), QStringList{mismatch});
    EXPECT_EQ(f->idNotaFiscal(), id);
    EXPECT_EQ(f->Q_NotaFiscal.fieldByName("ID_NOTA_FISCAL_PRODUTOR").asFloat(), id);
    EXPECT_EQ(f->Q_ItemNotaFiscal.recordCount(), 2);
    EXPECT_TRUE(f->Q_NotaFiscal.editing());
    // Corrected, "&Novo" starts the next invoice with an empty item list.
    dialogs.clear();
    digita(f->DBEditValorTotal, "1.500,50");
    f->B_Novo->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_NE(f->idNotaFiscal(), id);
    EXPECT_TRUE(f->Q_NotaFiscal.inserting());
    EXPECT_EQ(f->Q_ItemNotaFiscal.recordCount(), 0);
    dialogs.answer(zelta::ui::Button::No);  // the new invoice is dropped; one without items passes the check
    f->B_Sair->click();
    EXPECT_FALSE(f->isVisible());
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_EQ(scalar("SELECT valor_total FROM zelta_pec.nota_fiscal_produtor WHERE numero_nota_fiscal_produtor = 1777"), "1500.50");
}

TEST_F(InvoiceItemsTest, AutomaticItemsAreGeneratedOnceEvenFromTwoWorkstations) {
  const std::string especiesRecebidas =
      scalar("SELECT count(DISTINCT id_especie_gado) FROM zelta_pec.item_recebimento_gado WHERE id_recebimento_gado = 2001");
  ASSERT_NE(especiesRecebidas, "0");
  struct Case {
    const char* nome;
    int parametro;
    bool outraEstacao;  // another workstation is adding an item while this one presses the button
    std::string itens;
  } cases[] = {
      {"generated from the receipt", 1, false, especiesRecebidas},
      {"parameter off", 0, false, "0"},
      {"the other workstation's item is committed while this one waits", 1, true, "1"},
  };
  for (const auto& c : cases) {
    db.exec("UPDATE zelta_pec.parametros SET itens_recebido_automatico = " + std::to_string(c.parametro));
    auto f = prepara();
    f->SetId_Recebimento_Gado(2001);
    onForm = [&] {
      preencheNota();
      f->Grava();
      f->Altera();
      std::thread commitLater;
      if (c.outraEstacao) {
        // The other workstation holds the invoice while it writes its item, and commits only
        // after this one has pressed the button and is waiting for the invoice.
        PGconn* other = db.connect();
        const std::string id = std::to_string(static_cast<long long>(f->idNotaFiscal()));
        for (const std::string& sql :
             {std::string("BEGIN"),
              "SELECT 1 FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = " + id + " FOR UPDATE",
              "INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_nota_fiscal_produtor, id_especie_gado, quantidade, valor)"
              " VALUES (" +
                  id + ", 5, 1, 1500.50)"}) {
          PGresult* r = PQexec(other, sql.c_str());
          EXPECT_NE(PQresultStatus(r), PGRES_FATAL_ERROR) << PQresultErrorMessage(r);
          PQclear(r);
        }
        commitLater = std::thread([other] {
          std::this_thread::sleep_for(std::chrono::milliseconds(700));
          PQclear(PQexec(other, "COMMIT"));
        });
      }
      f->b_GeraItens->click();
      if (commitLater.joinable()) commitLater.join();
      f->b_GeraItens->click();  // a second press adds nothing
      EXPECT_EQ(std::to_string(f->Q_ItemNotaFiscal.recordCount()), c.itens) << c.nome;
    };
    f->NovoRegistro(f->Q_NotaFiscal);
    EXPECT_EQ(nota("(SELECT count(*) FROM zelta_pec.item_nota_fiscal_produtor i"
                   " WHERE i.id_nota_fiscal_produtor = nota_fiscal_produtor.id_nota_fiscal_produtor)"),
              c.itens)
        << c.nome;
  }
}

TEST_F(InvoiceItemsTest, CertificatesOfASavedInvoiceAreCommittedRowByRowAndNeedANumber) {
  auto f = prepara();
  onForm = [&] {
    preencheNota();
    f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
    // Adding saves the new invoice first: the certificate has a document to belong to.
    f->b_AdicionaAtestado->click();
    EXPECT_EQ(nota("count(*)"), "1");
    f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString("GTA-MT 0999001");
    f->b_GravaAtestado->click();
    EXPECT_EQ(nota("(SELECT string_agg(numero_atestado, ',') FROM zelta_pec.atestado_sanitario a"
                   " WHERE a.id_nota_fiscal_produtor = nota_fiscal_produtor.id_nota_fiscal_produtor)"),
              "GTA-MT 0999001");
    // Without a number the row is not saved, and nothing is said: "Grava" drops it.
    f->b_AdicionaAtestado->click();
    f->b_GravaAtestado->click();
    EXPECT_FALSE(f->Q_AtestadoSanitario.editing());
    EXPECT_EQ(f->Q_AtestadoSanitario.recordCount(), 1);
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    // Changing and deleting are committed at once too.
    f->Q_AtestadoSanitario.first();
    f->b_ModificaAtestado->click();
    f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString("GTA-MT 0999002");
    f->b_GravaAtestado->click();
    EXPECT_EQ(
        scalar(
            "SELECT string_agg(numero_atestado, ',') FROM zelta_pec.atestado_sanitario WHERE numero_atestado LIKE 'GTA-MT 09990%'"),
        "GTA-MT 0999002");
    f->b_ExcluiAtestado->click();
    EXPECT_EQ(scalar("SELECT count(*) FROM zelta_pec.atestado_sanitario WHERE numero_atestado LIKE 'GTA-MT 09990%'"), "0");
    f->B_Grava->click();
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_FALSE(module.database().inTransaction());
}

TEST_F(InvoiceItemsTest, TheScreenShowsAnElectronicInvoiceWithItsItemsAndCertificate) {
  auto f = prepara(0, 1001, "GO");
  onForm = [&] {
    escolheModelo(*f, 5);
    preencheNota("12345", "1.500,50");
    campo("Data Emissão").setAsDateTime(QDateTime(kEmissao, QTime(0, 0)));
    campo("CHAVE_ACESSO").setAsString(kChaveCpf);
    incluiItem("1", "10", "1.000,00", "12");
    incluiItem("2", "3", "500,50", "7");
    f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
    f->b_AdicionaAtestado->click();
    f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString("GTA-MT 0458712");
    f->b_GravaAtestado->click();
    f->PageControlPrincipal->setCurrentWidget(f->TabItens);
    QApplication::processEvents();
    // The grid shows the lines with the money format, the unit price as the database rounds it.
    QAbstractItemModel* m = f->DBGridItens->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(1, 3).data().toString(), "166,83");  // 500.50 / 3
    EXPECT_EQ(m->index(1, 4).data().toString(), "500,50");
    EXPECT_EQ(m->index(1, 7).data().toString(), "35,03");
    EXPECT_EQ(f->DBEditChaveAcesso->text().remove(QRegularExpression("[^0-9]")), kChaveCpf);
    const QImage shot = f->grab().toImage();
    EXPECT_FALSE(shot.isNull());
    if (const QByteArray dir = qgetenv("ZELTA_SCREENSHOT_DIR"); !dir.isEmpty()) {
      shot.save(QString::fromLocal8Bit(dir) + "/nota_fiscal_produtor.png");
      f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
      QApplication::processEvents();
      f->grab().save(QString::fromLocal8Bit(dir) + "/nota_fiscal_produtor_atestados.png");
    }
    f->B_Grava->click();
    EXPECT_FALSE(f->isVisible()) << dialogs.texts().join("|").toStdString();
  };
  f->NovoRegistro(f->Q_NotaFiscal);
}

TEST_F(InvoiceItemsTest, AQuantityOrValueWithMoreDecimalsThanItsColumnKeepsIsRefusedWithAMessage) {
  struct Case {
    const char* nome;
    bool valor;  // the value field, else the heads
    const char* digitado;
    QString mensagem;
    const char* corrigido;  // what the clerk then types, and is taken
  } cases[] = {
      {"half a cent", true, "0,005", "O campo \"Valor Total\" aceita no máximo 2 casas decimais: 0,005 não pode ser gravado.",
       "1.000,50"},
      {"half a head", false, "10,5", "O campo \"Quantidade\" aceita apenas números inteiros: 10,5 não pode ser gravado.", "10"},
  };
  auto f = prepara();
  onForm = [&] {
    preencheNota("1777", "1.000,50");
    onItem = [&](TF_OrdemCompraDetalheNFPItem& d) {
      digita(d.DBEditEspecie, "1");
      sai(d);
      for (const Case& c : cases) {
        QLineEdit* edit = c.valor ? d.DBEditValorTotal : d.DBEditQuantidade;
        const char* campo = c.valor ? "Valor Total" : "Quantidade";
        const QVariant antes = d.DS_Item.dataSet()->fieldByName(campo).value();
        dialogs.clear();
        digita(edit, QString::fromUtf8(c.digitado));
        sai(d);
        EXPECT_EQ(dialogs.texts(), QStringList{c.mensagem}) << c.nome;
        // What was typed stays for the clerk to correct; the line does not take it.
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.digitado)) << c.nome;
        EXPECT_EQ(d.DS_Item.dataSet()->fieldByName(campo).value(), antes) << c.nome;
        dialogs.clear();
        digita(edit, QString::fromUtf8(c.corrigido));
        sai(d);
        EXPECT_TRUE(dialogs.texts().isEmpty()) << c.nome << ": " << dialogs.texts().join("|").toStdString();
      }
      d.B_Grava->click();
    };
    f->b_IncluiItem->click();
    f->B_Grava->click();
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_EQ(
      scalar("SELECT string_agg(quantidade || '/' || valor, ',') FROM zelta_pec.item_nota_fiscal_produtor i "
             "JOIN zelta_pec.nota_fiscal_produtor n USING (id_nota_fiscal_produtor) WHERE n.numero_nota_fiscal_produtor = 1777"),
      "10/1000.50");
}

TEST_F(InvoiceItemsTest, ANumberTypedInTheCertificateGridIsStoredByTheTabsGravaWithoutEnter) {
  auto f = prepara();
  QStringList avisosDoQt;
  onForm = [&] {
    preencheNota();
    f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
    f->b_AdicionaAtestado->click();  // "Adiciona"
    QAbstractItemModel* m = f->DBGridAtestados->model();
    f->DBGridAtestados->edit(m->index(f->Q_AtestadoSanitario.recNo(), 1));
    auto* editor = f->DBGridAtestados->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    typeText(editor, "GTA-MT 0777001");
    // "Grava" is a tool button: the cell keeps the focus, as it does for the clerk.
    static QStringList* avisos = nullptr;
    avisos = &avisosDoQt;
    const QtMessageHandler antes = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext&, const QString& m) {
      if (t != QtDebugMsg && t != QtInfoMsg) *avisos << m;
    });
    f->b_GravaAtestado->click();
    QCoreApplication::processEvents();
    qInstallMessageHandler(antes);
    EXPECT_FALSE(f->DBGridAtestados->editing());
    f->B_Grava->click();
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_EQ(
      scalar("SELECT string_agg(a.numero_atestado, ',') FROM zelta_pec.atestado_sanitario a "
             "JOIN zelta_pec.nota_fiscal_produtor n USING (id_nota_fiscal_produtor) WHERE n.numero_nota_fiscal_produtor = 1777"),
      "GTA-MT 0777001");
  EXPECT_TRUE(avisosDoQt.isEmpty()) << avisosDoQt.join("\n").toStdString();
}

TEST_F(InvoiceItemsTest, ACertificateTheDatabaseRefusesIsDroppedWithAMessageAndTheNextOneStores) {
  // A number this database refuses (any refusal of the server's will do).
  db.exec("ALTER TABLE zelta_pec.atestado_sanitario ADD CONSTRAINT atestado_recusado CHECK (numero_atestado <> 'GTA-RECUSADO')");
  auto atestados = [this] {
    return scalar(
        "SELECT coalesce(string_agg(a.numero_atestado, ',' ORDER BY a.id_atestado_sanitario), '') "
        "FROM zelta_pec.atestado_sanitario a JOIN zelta_pec.nota_fiscal_produtor n USING (id_nota_fiscal_produtor) "
        "WHERE n.numero_nota_fiscal_produtor = 1777");
  };
  const QString trintaEUm = "GTA-" + QString(27, QLatin1Char('9'));
  auto f = prepara();
  onForm = [&] {
    preencheNota();
    f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
    // The grid takes no more characters than the number's column keeps (30).
    f->b_AdicionaAtestado->click();
    QAbstractItemModel* m = f->DBGridAtestados->model();
    f->DBGridAtestados->edit(m->index(f->Q_AtestadoSanitario.recNo(), 1));
    auto* editor = f->DBGridAtestados->viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    typeText(editor, trintaEUm);
    EXPECT_EQ(editor->text(), trintaEUm.left(30));
    f->DBGridAtestados->setFocus(Qt::OtherFocusReason);  // leaving the cell writes it
    f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString(editor->text());
    f->b_GravaAtestado->click();
    EXPECT_EQ(atestados(), trintaEUm.left(30).toStdString());

    // Refused: the change leaves the pending ones with a message naming the certificate.
    f->b_AdicionaAtestado->click();
    f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString("GTA-RECUSADO");
    dialogs.clear();
    f->b_GravaAtestado->click();
    ASSERT_EQ(dialogs.texts().size(), 1);
    EXPECT_TRUE(dialogs.texts()[0].startsWith("O Atestado Sanitário \"GTA-RECUSADO\" não foi gravado"))
        << dialogs.texts()[0].toStdString();
    EXPECT_FALSE(f->Q_AtestadoSanitario.updatesPending());
    EXPECT_EQ(f->Q_AtestadoSanitario.recordCount(), 1);
    EXPECT_FALSE(module.database().inTransaction());

    // The next one stores.
    f->b_AdicionaAtestado->click();
    f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString("GTA-OK-1");
    dialogs.clear();
    f->b_GravaAtestado->click();
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    EXPECT_EQ(atestados(), trintaEUm.left(30).toStdString() + ",GTA-OK-1");
    f->B_Grava->click();
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  EXPECT_EQ(atestados(), trintaEUm.left(30).toStdString() + ",GTA-OK-1");
}

TEST_F(InvoiceItemsTest, ACertificateTypedInTheGridIsStoredWhenTheClerkTurnsToAnotherTabOrLeavesWithSim) {
  struct Case {
    const char* nome;
    const char* numero;
    std::function<void(TF_OrdemCompraDetalheNFP&)> sai;  // what the clerk does after typing
  } cases[] = {
      {"the Itens tab", "GTA-ABA-1",
       [](TF_OrdemCompraDetalheNFP& f) {
         f.PageControlPrincipal->setCurrentWidget(f.TabItens);
         f.B_Grava->click();
       }},
      // Every question of the window answered Sim (the dialogs' default answer).
      {"Sair, answering Sim", "GTA-SAIR-1", [](TF_OrdemCompraDetalheNFP& f) { f.B_Sair->click(); }},
  };
  for (const Case& c : cases) {
    auto f = prepara(6001);
    onForm = [&] {
      f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
      f->b_AdicionaAtestado->click();  // "Adiciona"
      const QModelIndex celula = f->DBGridAtestados->model()->index(f->Q_AtestadoSanitario.recNo(), 1);
      f->DBGridAtestados->edit(celula);
      auto* editor = qobject_cast<QLineEdit*>(f->DBGridAtestados->indexWidget(celula));
      ASSERT_NE(editor, nullptr) << c.nome;
      typeText(editor, c.numero);
      c.sai(*f);
      EXPECT_FALSE(f->isVisible()) << c.nome;
    };
    f->AlteraRegistro(f->Q_NotaFiscal);
    EXPECT_EQ(scalar(std::string("SELECT count(*) FROM zelta_pec.atestado_sanitario WHERE id_nota_fiscal_produtor = 6001"
                                 " AND numero_atestado = '") +
                     c.numero + "'"),
              "1")
        << c.nome;
  }
}

TEST_F(InvoiceItemsTest, GeneratingItemsAndChangingACertificateAreOfferedOnlyWithSomethingToDo) {
  db.exec("UPDATE zelta_pec.parametros SET itens_recebido_automatico = 1");
  struct Case {
    const char* nome;
    zelta::Id nota;  // 6001 has an item; 0: a new invoice
    bool gerar;
  } cases[] = {{"an invoice with items", 6001, false}, {"a new invoice", 0, true}};
  for (const Case& c : cases) {
    auto f = prepara(c.nota);
    onForm = [&] {
      EXPECT_EQ(f->b_GeraItens->isEnabled(), c.gerar) << c.nome;
      if (c.nota != 0) {
        // A certificate being typed is already open for change; once saved it may be changed.
        f->PageControlPrincipal->setCurrentWidget(f->TabAtestados);
        f->b_AdicionaAtestado->click();
        EXPECT_FALSE(f->b_ModificaAtestado->isEnabled());
        EXPECT_FALSE(f->Modifica2->isEnabled());
        f->Q_AtestadoSanitario.fieldByName("NUMERO_ATESTADO").setAsString("GTA-MT 0999003");
        f->b_GravaAtestado->click();
        EXPECT_TRUE(f->b_ModificaAtestado->isEnabled());
        EXPECT_TRUE(f->Modifica2->isEnabled());
      }
      dialogs.answer(zelta::ui::Button::No);
      f->B_Sair->click();
      EXPECT_FALSE(f->isVisible()) << c.nome;
    };
    if (c.nota == 0) f->NovoRegistro(f->Q_NotaFiscal);
    else f->AlteraRegistro(f->Q_NotaFiscal);
  }
}
