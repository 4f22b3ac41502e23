// The invoice itself: its nature, dates and model, its checks before saving, the read-only view
// of a settled order, the producer and property fields, deleting.
#include "fixture.h"

using namespace zelta::producer_invoice;
using namespace zelta::test;

// Runs the producer invoice window against a test database and checks what it shows, refuses and
// stores. A test usually gets a form from prepara, puts its actions in onForm, and then calls
// NovoRegistro or AlteraRegistro, which run onForm while the window is open; onForm must therefore
// be set before the call. Inside it, campo reads and writes the current invoice's fields, while
// dialogs collects the messages and scalar reads back the stored row. Deleting needs no onForm.
TEST_F(InvoiceFormTest, ANewInvoiceTakesTheNatureOfItsStateTheServersDateAndModel4) {
  struct Case {
    const char* uf;
    const char* semNatureza;  // parameter emptied first, or none
    double natureza;          // 0: refused
    const char* aviso;
  } cases[] = {
      {"MT", nullptr, 1101, nullptr},
      {"GO", nullptr, 2101, nullptr},
      {"GO", "natureza_fora_estado", 0, "Natureza Operação Fora do Estado não esta parametrizada!"},
      {"MT", "natureza_dentro_estado", 0, "Natureza Operação Dentro do Estado não parametrizada!"},
  };
  // The expected date is asked of the server too, so the test does not depend on the clock of the
  // machine that runs it.
  const QDate hoje = zelta::data::DataHoraServidor().date();
  for (const auto& c : cases) {
    // Both parameters are filled again on each turn, because an earlier case may have emptied one.
    // Without this the last case would run with both empty, and would no longer show which one the
    // warning is about.
    db.exec("UPDATE zelta_pec.parametros SET natureza_fora_estado = 2101, natureza_dentro_estado = 1101");
    if (c.semNatureza) db.exec(std::string("UPDATE zelta_pec.parametros SET ") + c.semNatureza + " = NULL");
    dialogs.clear();
    // The 0 asks for a new invoice. The state alone decides the nature: MT counts as inside and
    // expects 1101, GO counts as outside and expects 2101.
    auto f = prepara(0, 1001, c.uf);
    bool shown = false;
    onForm = [&] {
      shown = true;
      EXPECT_EQ(campo("Código Natureza Operação").asFloat(), c.natureza) << c.uf;
      // The server's date, not the receipt's date the caller passed.
      EXPECT_EQ(campo("Data Emissão").asDateTime().date(), hoje);
      EXPECT_EQ(campo("Data Entrada").asDateTime().date(), hoje);
      EXPECT_EQ(f->DBDateEditEmissao->date(), hoje);
      EXPECT_EQ(campo("MODELO_DOCUMENTO_FISCAL").asFloat(), 4);
      EXPECT_EQ(campo("ESPECIE").asString(), "NFP");
      EXPECT_FALSE(f->DBEditChaveAcesso->isEnabled());
      EXPECT_EQ(campo("Pecuarista").asString(), "João Batista de Oliveira");
      EXPECT_EQ(campo("Propriedade Rural").asString(), "Fazenda Santa Luzia");
    };
    if (c.natureza != 0) {
      f->NovoRegistro(f->Q_NotaFiscal);
      // Proves that the checks inside onForm really ran; had the window never opened, they would
      // all be skipped without a failure.
      EXPECT_TRUE(shown);
      EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
    } else {
      // The warning, a silent abort out of the caller's operation, no window and no row.
      EXPECT_THROW(f->NovoRegistro(f->Q_NotaFiscal), zelta::SilentAbort);
      EXPECT_FALSE(shown);
      // An ASSERT, because the next lines read element 0 and must not run on an empty list. The
      // count also relies on the clear at the start of each turn, or the fourth case would still
      // see the third one's warning.
      ASSERT_EQ(dialogs.shown().size(), 1u);
      EXPECT_EQ(dialogs.shown()[0].kind, zelta::ui::MessageKind::Warning);
      EXPECT_TRUE(dialogs.shown()[0].text.startsWith(QString::fromUtf8(c.aviso))) << dialogs.shown()[0].text.toStdString();
      EXPECT_TRUE(f->Q_NotaFiscal.isEmpty());
    }
  }
  // Opening the window is not saving: the two accepted cases never press B_Grava, so order 1001
  // still has one invoice after all four turns.
  EXPECT_EQ(scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_ordem_compra_gado = 1001"), "1");
}

TEST_F(InvoiceFormTest, SavesANewInvoiceAndChangesItThroughTheCallersOperations) {
  auto f = prepara();
  onForm = [&] {
    // The total is typed the Brazilian way, with a point for thousands and a comma for decimals:
    // 1.500,50 must reach the database as 1500.50.
    preencheNota("1777", "1.500,50");
    f->B_Grava->click();
  };
  EXPECT_EQ(f->NovoRegistro(f->Q_NotaFiscal), QDialog::Accepted);
  // In SQL one null makes the whole joined text null, so the receipt, which is expected to be null
  // here, is turned into a word first.
  EXPECT_EQ(scalar("SELECT numero_nota_fiscal_produtor || '|' || serie || '|' || valor_total || '|' || id_entidade || '|' ||"
                   " coalesce(id_recebimento_gado::text, 'null') || '|' || especie || '|' || modelo_documento_fiscal"
                   " FROM zelta_pec.nota_fiscal_produtor WHERE numero_nota_fiscal_produtor = 1777"),
            "1777|1|1500.50|101|null|NFP|4");
  const zelta::Id id = std::stoll(
      scalar("SELECT id_nota_fiscal_produtor FROM zelta_pec.nota_fiscal_produtor WHERE numero_nota_fiscal_produtor = 1777"));

  // Opened again for a change: the document is shown and written back by its key.
  auto g = prepara(id);
  onForm = [&] {
    EXPECT_EQ(g->DBEditNumeroNota->text(), "1777");
    EXPECT_EQ(g->DBEditValorTotal->text(), "1.500,50");
    // AlteraRegistro must already have put the record in edit mode by the time the window shows.
    EXPECT_TRUE(g->Q_NotaFiscal.editing());
    digita(g->DBEditNumeroNota, "1778");
    digita(g->DBEditSerie, "u");  // the series in upper case
    g->B_Grava->click();
  };
  EXPECT_EQ(g->AlteraRegistro(g->Q_NotaFiscal), QDialog::Accepted);
  // Looked up by key and not by number: had the change been stored as a second row, this one would
  // still read 1777.
  EXPECT_EQ(scalar("SELECT numero_nota_fiscal_produtor || '|' || serie FROM zelta_pec.nota_fiscal_produtor"
                   " WHERE id_nota_fiscal_produtor = " +
                   std::to_string(static_cast<long long>(id))),
            "1778|U");
}

// One form goes through all the models, so each case starts from what the one before left. Model 5
// comes twice, to cover both the way out of it, where 6 must empty the key, and the way back in.
TEST_F(InvoiceFormTest, TheDocumentModelSetsTheKindAndTheAccessKey) {
  struct Case {
    double modelo;
    const char* especie;
    bool chave;
  } cases[] = {{5, "NFe", true}, {6, "NF", false}, {5, "NFe", true}, {7, "GTA", false}, {1, "NFP", false}, {4, "NFP", false}};
  auto f = prepara();
  onForm = [&] {
    for (const auto& c : cases) {
      // Written to the field and not typed, because the key's edit is still disabled until model 5
      // is chosen. The change to 5 must keep the key.
      if (c.chave) campo("CHAVE_ACESSO").setAsString(kChaveCpf);
      escolheModelo(*f, c.modelo);
      EXPECT_EQ(campo("ESPECIE").asString(), c.especie) << c.modelo;
      EXPECT_EQ(f->DBEditChaveAcesso->isEnabled(), c.chave) << c.modelo;
      // A key typed for an electronic invoice is emptied by any other model.
      EXPECT_EQ(campo("CHAVE_ACESSO").isNull(), !c.chave) << c.modelo;
    }
  };
  f->NovoRegistro(f->Q_NotaFiscal);
}

TEST_F(InvoiceFormTest, AnElectronicInvoiceIsCheckedAgainstTheRegistryAndItsAccessKey) {
  // Farm 1 is registered with a CNPJ of its own, besides the producer's CPF.
  db.exec("UPDATE zelta_pec.propriedade_rural SET cnpj_propriedade = 11222333000181 WHERE id_propriedade_rural = 1");
  // A key holds, in order, state, year and month, issuer, model, series, number, emission type, a
  // code and a check digit. The first one reads 51, 2611, 00072366299877, 55, 001, 000012345, 1,
  // 40000001, 0: a CPF is padded with zeros to the 14 digits of a CNPJ. The issuer and month cases
  // end in another digit than 0 because the check digit depends on the digits changed.
  struct Case {
    const char* nome;
    const char* chave;
    const char* serie;
    const char* mensagem;  // start of the refusal, or empty when it saves
  } cases[] = {
      {"issued under the producer's CPF", "51261100072366299877550010000123451400000010", "1", ""},
      {"a CPF issuer's series (890)", "51261100072366299877558900000123451400000010", "890", ""},
      {"issued under the farm's CNPJ", "51261111222333000181550010000123451400000019", "1", ""},
      {"wrong check digit", "51261100072366299877550010000123451400000011", "1", "Chave de Acesso Inválida!"},
      {"another issuer", "51261199385466000110550010000123451400000015", "1",
       "O CNPJ 99385466000110 informado na chave de acesso diverge do CNPJ/CPF cadastrado na Propriedade rural ou Entidade 00072366299877 !"},
      {"another month", "51261000072366299877550010000123451400000017", "1",
       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Mês Inválido\n"},
      {"another series", "51261100072366299877550010000123451400000010", "2",
       "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n   Série inválida\n"},
      {"no key", "", "1", "A chave de acesso deve ser informada quando espécie for NFe! "},
  };
  for (const auto& c : cases) {
    dialogs.clear();
    auto f = prepara();
    bool stayed = false;
    onForm = [&] {
      // The model comes before the key, since choosing a model other than 5 empties the key and
      // only 5 enables it.
      escolheModelo(*f, 5);
      preencheNota("12345", "1.000,00");  // number 12345: what the keys carry
      // Set after preencheNota, which fills in a series of its own.
      campo("Serie Nota Fiscal").setAsString(QString::fromUtf8(c.serie));
      // A new invoice starts with the server's date, but the keys carry a fixed month, 2611. The
      // date is fixed as well, so only the case meant to differ in month does.
      campo("Data Emissão").setAsDateTime(QDateTime(kEmissao, QTime(0, 0)));
      campo("CHAVE_ACESSO").setAsString(QString::fromUtf8(c.chave));
      f->B_Grava->click();
      // Must be read here, straight after the click: a refused save leaves the window open, and
      // once NovoRegistro has returned the two outcomes can no longer be told apart this way.
      stayed = f->isVisible();
    };
    f->NovoRegistro(f->Q_NotaFiscal);
    if (*c.mensagem) {
      EXPECT_TRUE(stayed) << c.nome;
      // Exactly one message: the first failed check ends the saving, and no further refusals pile
      // up.
      ASSERT_EQ(dialogs.texts().size(), 1) << c.nome << dialogs.texts().join("|").toStdString();
      EXPECT_TRUE(dialogs.texts()[0].startsWith(QString::fromUtf8(c.mensagem)))
          << c.nome << ": " << dialogs.texts()[0].toStdString();
    } else {
      EXPECT_FALSE(stayed) << c.nome << dialogs.texts().join("|").toStdString();
      // The accepted cases all save number 12345, so the row is found by its key, which is
      // different in each.
      EXPECT_EQ(scalar(std::string("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE chave_acesso = '") + c.chave + "'"),
                "1")
          << c.nome;
    }
  }
}

TEST_F(InvoiceFormTest, APrintedInvoiceAuthorisationIsValidOnItsLastDayAndNotTheDayAfter) {
  // The authorisation panel is expected to show under this country code. Id 77 is what a saved
  // invoice must point to, and 30/11/2026 is the last valid day.
  db.exec(R"(UPDATE zelta.config_zelta SET codigo_pais_empresa = 5860;
             INSERT INTO zelta_fis.controle_timbrado (id_controle_timbrado, codigo_fornecedor, numero_timbrado, data_validade)
             VALUES (77, 5001, '16012345', '2026-11-30');)");
  // The first two cases sit on either side of the limit: 30/11 against a validity of 30/11 saves,
  // 01/12 is one day later and is refused. The other two have a good date, so only the
  // authorisation number can stop them.
  struct Case {
    QDate emissao;
    const char* timbrado;
    const char* mensagem;
  } cases[] = {
      {QDate(2026, 11, 30), "16012345", ""},
      {QDate(2026, 12, 1), "16012345",
       "A Data de Emissão da Nota (01/12/2026) é Maior que a Data de Validade (30/11/2026) do Número do Timbrado! Por favor, verifique!"},
      {QDate(2026, 11, 1), "", "O Número do Timbrado não foi informado! Por favor, verifique!"},
      {QDate(2026, 11, 1), "99999999", "Número Timbrado inválido ou não cadastrado! Por favor, verifique!"},
  };
  int numero = 500;
  for (const auto& c : cases) {
    dialogs.clear();
    auto f = prepara();
    onForm = [&] {
      EXPECT_TRUE(f->PnlControleTimbrado->isVisible());
      // Typed numbers follow the company's document mask; the fields are filled directly here.
      campo("Número Nota Fiscal").setAsFloat(++numero);
      campo("Serie Nota Fiscal").setAsString("1");
      campo("Valor Total").setAsFloat(10);
      campo("Data Emissão").setAsDateTime(QDateTime(c.emissao, QTime(0, 0)));
      campo("NUMERO_TIMBRADO").setAsString(QString::fromUtf8(c.timbrado));
      f->B_Grava->click();
    };
    f->NovoRegistro(f->Q_NotaFiscal);
    // Two different outcomes are kept apart: no row gives an empty text, while a row saved without
    // an authorisation gives the word null.
    const std::string gravada = scalar(
        "SELECT coalesce(id_controle_timbrado::text, 'null') FROM zelta_pec.nota_fiscal_produtor"
        " WHERE numero_nota_fiscal_produtor = " +
        std::to_string(numero));
    if (*c.mensagem) {
      EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.emissao.toString().toStdString();
      EXPECT_EQ(gravada, "");
    } else {
      EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
      EXPECT_EQ(gravada, "77");
    }
  }
}

TEST_F(InvoiceFormTest, AClosedSettlementShowsTheInvoiceReadOnlyAndLetsTheUserLeave) {
  // Invoice 6009 of order 1022 no longer adds up, but it cannot be corrected: leaving is allowed.
  db.exec("UPDATE zelta_pec.nota_fiscal_produtor SET valor_total = 1 WHERE id_nota_fiscal_produtor = 6009");
  auto f = prepara(6009, 1022, "MT", 1001, 14);
  bool closed = false;
  onForm = [&] {
    EXPECT_TRUE(f->somenteLeitura());
    EXPECT_EQ(f->DBEditNumeroNota->text(), "1498");
    // The casts give the braced list one element type, as the edits are of different classes. A
    // field counts as locked either way, read-only or disabled.
    for (QLineEdit* e : {static_cast<QLineEdit*>(f->DBEditNumeroNota), static_cast<QLineEdit*>(f->DBEditPecuarista),
                         static_cast<QLineEdit*>(f->DBEditValorTotal), static_cast<QLineEdit*>(f->DBEditNatureza)})
      EXPECT_TRUE(e->isReadOnly() || !e->isEnabled()) << e->objectName().toStdString();
    for (QWidget* w : {static_cast<QWidget*>(f->B_Grava), static_cast<QWidget*>(f->B_Novo),
                       static_cast<QWidget*>(f->DBLookupComboBox1), static_cast<QWidget*>(f->b_IncluiItem),
                       static_cast<QWidget*>(f->b_GeraItens), static_cast<QWidget*>(f->b_AdicionaAtestado)})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_EQ(f->DBEditNumeroNota->palette().color(QPalette::Base), TCF_OrdemCompraDetalheNFP::corMenu());
    EXPECT_TRUE(f->B_Sair->isEnabled());
    f->B_Sair->click();
    closed = !f->isVisible();
  };
  f->AlteraRegistro(f->Q_NotaFiscal);
  EXPECT_TRUE(closed);
  // The total of 1 would normally be questioned; here leaving must bring up no message at all.
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("|").toStdString();
}

TEST_F(InvoiceFormTest, TheFarmSearchOffersOnlyTheProducersFarmsAlsoAfterTheUsersOwnSearch) {
  // Producer 1001 gets a second farm on the same road as two farms of other producers.
  db.exec(
      "INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, endereco, numero)"
      " VALUES (901, 'Fazenda Nova', 101, 'Rodovia BR-158, km 3', 'S/N')");
  auto f = prepara();
  QStringList oferecidas, achadas;
  // Runs inside onForm, when the property button opens the search: first the rows offered at once
  // are noted, then those left after a search of the user's own.
  onPesquisa = [&](zelta::framework::TF_PesquisaGlobal5& p) {
    const int coluna = p.Query.fieldByName("Propriedade Rural").index();
    for (int r = 0; r < p.Query.recordCount(); ++r) oferecidas << p.Query.displayTextAt(r, coluna);
    // The user looks for the road: farms 6 and 10 of other producers are on it too.
    p.ComboBox1->setCurrentText("Endereço");
    p.Word_Search->setText("BR-158");
    p.B_LocalizaClick();
    for (int r = 0; r < p.Query.recordCount(); ++r) achadas << p.Query.displayTextAt(r, coluna);
    // Accepts only when a single farm is left. Otherwise the search is cancelled, no farm is
    // taken, and the check for 901 fails.
    return achadas.size() == 1 ? int(QDialog::Accepted) : 0;
  };
  onForm = [&] {
    f->SpeedButton_Propriedade->click();
    EXPECT_EQ(campo("ID_PROPRIEDADE_RURAL").asFloat(), 901);
  };
  f->NovoRegistro(f->Q_NotaFiscal);
  // Sorted as text, to match the query's order by the id cast to text.
  oferecidas.sort();
  EXPECT_EQ(oferecidas.join(",").toStdString(),
            scalar("SELECT string_agg(id_propriedade_rural::text, ',' ORDER BY id_propriedade_rural::text)"
                   " FROM zelta_pec.propriedade_rural WHERE id_entidade = 101"));
  EXPECT_TRUE(oferecidas.contains("901"));
  EXPECT_EQ(achadas, QStringList{"901"});
}

// On a new invoice the producer's code brings his own farm, 3, along; on the stored invoice 6001
// farm 1 stays, and the mismatch comes out only when saving.
TEST_F(InvoiceFormTest, AProducerCodeReplacesThePropertyOnlyOnANewInvoice) {
  struct Case {
    zelta::Id nota;
    zelta::Id propriedade;
    const char* nomePropriedade;
  } cases[] = {{0, 3, "Fazenda São Jorge"}, {6001, 1, ""}};
  for (const auto& c : cases) {
    auto f = prepara(c.nota);
    onForm = [&] {
      f->DBEditPecuarista->setFocus(Qt::OtherFocusReason);  // on enter: the code before the change
      digita(f->DBEditPecuarista, "1003");
      // Leaving the field is what makes the typed code count, so the name and entity are checked
      // only after it.
      sai(*f);
      EXPECT_EQ(campo("Pecuarista").asString(), "Antônio Carlos Ferreira") << c.nota;
      EXPECT_EQ(campo("ID_ENTIDADE").asFloat(), 103);
      EXPECT_EQ(campo("ID_PROPRIEDADE_RURAL").asFloat(), c.propriedade) << c.nota;
      if (c.nota == 0) {
        EXPECT_EQ(campo("Propriedade Rural").asString(), c.nomePropriedade);
      }
      // The old farm does not belong to the new producer: saving is refused.
      if (c.nota != 0) {
        f->B_Grava->click();
        EXPECT_TRUE(dialogs.texts().contains("Propriedade Rural inválida para o Pecuarista informado ! "));
        // The refusal also empties the property, so the old farm cannot be saved by pressing the
        // button again.
        EXPECT_TRUE(campo("ID_PROPRIEDADE_RURAL").isNull());
      }
    };
    if (c.nota == 0) f->NovoRegistro(f->Q_NotaFiscal);
    else f->AlteraRegistro(f->Q_NotaFiscal);
  }
  // An unknown code: the message, no name and no entity left behind for the property's look-up.
  dialogs.clear();
  auto f = prepara();
  onForm = [&] {
    digita(f->DBEditPecuarista, "424242");
    sai(*f);
    EXPECT_EQ(dialogs.texts(), QStringList{"O Código selecionado não é um pecuarista válido! "});
    EXPECT_TRUE(campo("Pecuarista").isNull());
    EXPECT_TRUE(campo("ID_ENTIDADE").isNull());
    // Farm 1 exists, but with no entity on the invoice there is no producer it could belong to, so
    // its name must stay empty.
    digita(f->DBEditPropriedade, "1");
    sai(*f);
    EXPECT_TRUE(campo("Propriedade Rural").isNull());
  };
  f->NovoRegistro(f->Q_NotaFiscal);
}

TEST_F(InvoiceFormTest, AnInvoiceWithItemsCannotBeDeleted) {
  auto f = prepara(6001);
  // The refusal leaves ExcluiRegistro as an exception; guarded catches it so the test can go on
  // and look at the messages.
  zelta::guarded([&] { f->ExcluiRegistro(f->Q_NotaFiscal, true); });
  // The refusal is the second text shown. Reading it with value gives an empty text when there is
  // none, so the check fails cleanly instead of reading past the end.
  EXPECT_EQ(dialogs.texts().value(1),
            "Não é possível excluir esta nota pois existem itens informados na mesma! Por favor, exclua-os e tente novamente!");
  EXPECT_EQ(scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 6001"), "1");
  // Without items it goes, with its certificates.
  db.exec("DELETE FROM zelta_pec.item_nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 6001");
  // A fresh form, loaded after the items were removed. This deletion is not wrapped in guarded, so
  // a refusal would fail the test.
  auto g = prepara(6001);
  g->ExcluiRegistro(g->Q_NotaFiscal, true);
  EXPECT_EQ(scalar("SELECT count(*) FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 6001"), "0");
}
