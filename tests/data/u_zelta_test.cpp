// The shared routines on a real database, and the validators against public vectors.
#include <gtest/gtest.h>
#include <libpq-fe.h>

#include "data/u_zelta.h"
#include "platform/core/cpf.h"
#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/ui/data_source.h"
#include "platform/ui/db_edit.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"

using namespace zelta::data;
using zelta::test::ScriptedDialogs;
using zelta::test::SharedDataModule;
using zelta::test::TestDatabase;

namespace {

// A 44-character key made from its first 43 digits and their check digit.
QString chaveComDigito(const QString& digitos43) { return digitos43 + DigitoModulo11(digitos43, 9, false); }

// Read left to right, the key holds state 52, year and month 0604, issuer 33009911002506, model
// 55, series 012, number 000000780, nine further digits and the check digit 5. The validator tests
// pass these same values as the invoice, so a change here has to be carried into their arguments.
// By hand, weights 2 to 9 repeated from the right give 644, which leaves 6 modulo 11, and 11 - 6 =
// 5.
const QString kChavePublica = QStringLiteral("52060433009911002506550120000007800267301615");

}  // namespace

TEST(NomeEmpresa, AllCompaniesWithoutTouchingTheDatabase) {
  // No data module at all: a code of 0 or below must not reach the database.
  ASSERT_EQ(DataModule_Library, nullptr);
  // Zero and a negative code both stand for all companies, so a caller may pass either without a
  // company row existing.
  EXPECT_EQ(NomeEmpresa(0), "<Todas>");
  EXPECT_EQ(NomeEmpresa(-3), "<Todas>");
}

TEST(SharedRoutines, ReadTheDatabase) {
  TestDatabase tdb;
  // The shared routines take no connection argument, so a data module has to be alive before they
  // are called. It is declared after the database and is therefore destroyed first, while the
  // database it was built on still exists.
  SharedDataModule m(tdb);
  tdb.exec(
      "INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Boa Vista Ltda');"
      "INSERT INTO zelta.config_zelta (calculo_faturamento) VALUES (2);");
  // The stored name is in mixed case and comes back in capitals, the accented letter included. An
  // unknown code gives an empty text, not an error.
  EXPECT_EQ(NomeEmpresa(1), "FRIGORÍFICO BOA VISTA LTDA");
  EXPECT_EQ(NomeEmpresa(99), "");
  EXPECT_EQ(BuscaConfig("CALCULO_FATURAMENTO").toInt(), 2);
  EXPECT_FALSE(UsuarioAtual().isEmpty());
  // The server's clock and this machine's may differ in either direction, hence the absolute value
  // and the two minutes allowed.
  EXPECT_LT(std::abs(DataHoraServidor().secsTo(QDateTime::currentDateTime())), 120);
  EXPECT_FALSE(LogotipoEmpresa().has_value());  // no logo: none, never an error
}

TEST(SharedRoutines, BuscaValorGivesNullOrTheFirstRow) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  tdb.exec(
      "CREATE TABLE zelta.t_busca (chave numeric, nome text, ordem int);"
      "INSERT INTO zelta.t_busca VALUES (1, 'primeiro', 1), (1, 'segundo', 2), (2, 'outro', 1);");
  // The arguments are the table, the column wanted, the key column, an optional further condition
  // and the key's value. No row has key 9, and the result is then null, which a caller can tell
  // from an empty text.
  EXPECT_TRUE(BuscaValor("zelta.t_busca", "nome", "chave", "", 9).isNull());
  // Two rows have key 1. The ordered subquery stands in for the table so that which of them comes
  // first is settled; the bare table promises no order.
  EXPECT_EQ(BuscaValor("(SELECT * FROM zelta.t_busca ORDER BY ordem) t", "nome", "chave", "", 1).toString(), "primeiro");
  EXPECT_EQ(BuscaValor("zelta.t_busca", "nome", "chave", "ordem = 2", 1.0).toString(), "segundo");
  // The key is a value: text that looks like SQL matches nothing.
  EXPECT_TRUE(BuscaValor("zelta.t_busca", "nome", "nome", "", "x' OR '1'='1").isNull());
}

TEST(SharedRoutines, ProximoSequencialTrimsAndRefusesWhatIsNotASequence) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  // Each successful call takes a number from the sequence, so the later expectations count from
  // this one: a + 1 next, then a + 2 after the refused names. Blanks around the name and its
  // letter case make no difference.
  const zelta::Id a = ProximoSequencial("  zelta_pec.sq_recebimento_gado ");
  EXPECT_EQ(ProximoSequencial("ZELTA_PEC.SQ_RECEBIMENTO_GADO"), a + 1);
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"  zelta_pec.nao_existe  ", "Sequence zelta_pec.nao_existe não existe!"},
      {"zelta_pec.sq_recebimento_gado'); DROP TABLE zelta.config_zelta; --",
       "Sequence zelta_pec.sq_recebimento_gado'); DROP TABLE zelta.config_zelta; -- não existe!"},
      {"", "Sequence  não existe!"},
  };
  for (const auto& c : cases) {
    try {
      ProximoSequencial(QString::fromUtf8(c.name));
      ADD_FAILURE() << c.name;
    } catch (const std::exception& e) {
      // The message repeats the name after trimming, so the first case loses its blanks and the
      // empty name leaves two spaces in a row.
      EXPECT_EQ(std::string(e.what()), c.message);
    }
  }
  // to_regclass gives null for a table that does not exist, so "t" shows that the DROP inside the
  // second name was not run.
  EXPECT_EQ(tdb.scalar("SELECT to_regclass('zelta.config_zelta') IS NOT NULL"), "t");
  // Inside a screen's transaction a failed lookup leaves the transaction usable.
  m.database().startTransaction();
  // PostgreSQL refuses every further statement in a transaction after an error until it is rolled
  // back, at least to a savepoint. The successful call that follows would fail if the refused name
  // had left the transaction in that state.
  EXPECT_ANY_THROW(ProximoSequencial("zelta_pec.nao_existe"));
  EXPECT_EQ(ProximoSequencial("zelta_pec.sq_recebimento_gado"), a + 2);
  m.database().rollback();
}

TEST(SharedRoutines, SessionParametersAreConsumed) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  // The host writes its rows in its own session, which is the module's connection.
  m.database().exec(
      "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES"
      " ('*BDE*USER NAME', 'operador', 2), ('*BDE*LANGUAGE', '2', 1),"
      " ('*BDE*X*BDE*Y', 'v', 3), ('OUTRA', 'fica', 4)");
  // The marker *BDE* is removed wherever it stands, so *BDE*X*BDE*Y becomes XY, and the value
  // comes from c_value. USER NAME was inserted first but is listed second, an order that fits both
  // the names and n_value.
  EXPECT_EQ(LeParametrosSessao(), "LANGUAGE=2\nUSER NAME=operador\nXY=v");
  // Only the row without the marker stays in the table. The result is kept in a variable because
  // PQgetvalue points into it.
  const auto left = m.database().execute("SELECT string_agg(name, ',') FROM zelta.zelta_session");
  EXPECT_STREQ(PQgetvalue(left.get(), 0, 0), "OUTRA");
  EXPECT_EQ(LeParametrosSessao(), "");
}

TEST(SharedRoutines, ProtheusIntegrationCallsTheConfiguredProcedure) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  ScriptedDialogs dialogs;
  // No resource is configured yet: the call returns false and tells the user, without throwing.
  EXPECT_FALSE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riRECEBIMENTOANIMAIS, "10", 0));
  EXPECT_EQ(dialogs.texts(),
            QStringList{"Recurso (RECEBIMENTOANIMAIS) não lozalizado no Console de Integração. Por favor verifique."});

  // The routines differ on purpose: integra is a procedure with two parameters, reclassifica a
  // function with a third. PostgreSQL runs the first with CALL and the second in a SELECT, so both
  // ways are exercised.
  tdb.exec(R"(CREATE TABLE zelta.chamadas (id text, operacao text, extra text);
    CREATE PROCEDURE zelta.integra(p_id text, p_op text) LANGUAGE sql
      AS $$ INSERT INTO zelta.chamadas VALUES (p_id, p_op, NULL) $$;
    CREATE FUNCTION zelta.reclassifica(p_id text, p_op text, p_extra text) RETURNS void LANGUAGE sql
      AS $$ INSERT INTO zelta.chamadas VALUES (p_id, p_op, p_extra) $$;
    CREATE PROCEDURE zelta.falha(p_id text, p_op text) LANGUAGE plpgsql
      AS $$ BEGIN RAISE EXCEPTION 'Protheus fora do ar'; END $$;
    INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'Integração PROTHEUS', 'http://127.0.0.1:1');
    INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
      (1, 1, 'RECEBIMENTOANIMAIS', 'zelta.integra'), (2, 1, 'RECLASSIFICACAO', 'zelta.reclassifica'),
      (3, 1, 'ABATE', 'zelta.falha'), (4, 1, 'DESOSSA', 'zelta.integra(''x'',''y''); DROP TABLE zelta.chamadas; --');)");
  EXPECT_TRUE(IntegracaoProtheusAtiva());
  // The apostrophe has to reach the procedure as part of the id. Operation 2 is recorded as D, and
  // operation 1 in the next call as U.
  EXPECT_TRUE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riRECEBIMENTOANIMAIS, "O'10", 2));
  EXPECT_TRUE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riRECLASSIFICACAO, "7", 1, "lote 'A'"));
  dialogs.clear();
  // A failing procedure reaches the user through the error handler (the error dialog).
  QStringList errors;
  // The handler writes to a local list, so the previous one is put back before the test ends; left
  // in place, it would refer to a list that is gone.
  const auto previous = zelta::setErrorHandler([&](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
  EXPECT_FALSE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riABATE, "8", 0));
  EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join('\n').toStdString();
  EXPECT_EQ(errors.size(), 1);
  EXPECT_TRUE(errors.value(0).contains("Protheus fora do ar")) << errors.join('\n').toStdString();
  // A configured "procedure" that is more than a name is refused, not run.
  EXPECT_FALSE(ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus::riDESOSSA, "9", 0));
  zelta::setErrorHandler(previous);
  // Two rows mean that neither the failing procedure nor the refused one recorded anything. Being
  // able to read the table also shows that the DROP in the refused name did not run.
  EXPECT_EQ(
      tdb.scalar("SELECT string_agg(id || '|' || operacao || '|' || coalesce(extra, '-'), ';' ORDER BY id) FROM zelta.chamadas"),
      "7|U|lote 'A';O'10|D|-");
}

TEST(SharedRoutines, IntegrationResourceConfigured) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  tdb.exec(
      "INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url) VALUES (1, 'TervantaWebhooks', 'http://x'), (2, 'Sem url', NULL);"
      "INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso) VALUES"
      " (1, 1, 'RecebimentoAnimais'), (2, 2, 'RecebimentoAnimais');");
  EXPECT_TRUE(RecursoIntegracaoConfigurado("TervantaWebhooks", "RECEBIMENTOANIMAIS"));
  // Part of the API's name is enough, and letter case counts in neither name.
  EXPECT_TRUE(RecursoIntegracaoConfigurado("webhooks", "recebimentoanimais"));
  // This API has the resource, but its address is null, so it does not count as configured.
  EXPECT_FALSE(RecursoIntegracaoConfigurado("Sem url", "RecebimentoAnimais"));
  EXPECT_FALSE(RecursoIntegracaoConfigurado("TervantaWebhooks", "Outro"));
  EXPECT_FALSE(RecursoIntegracaoConfigurado("%' OR 1=1 --", "RecebimentoAnimais"));
}

TEST(RegistroAlterado, SeesChangesByState) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  tdb.exec("CREATE TABLE zelta.t_reg (id numeric, nome text); INSERT INTO zelta.t_reg VALUES (1, 'a');");
  zelta::db::Query q(&m.database());
  q.setSql("SELECT id, nome FROM zelta.t_reg");
  EXPECT_FALSE(RegistroAlterado(&q));  // closed
  q.open();
  EXPECT_FALSE(RegistroAlterado(&q));  // browse
  q.edit();
  EXPECT_FALSE(RegistroAlterado(&q));
  // What counts is the difference from the stored value, not the act of writing: "b" over "a" is a
  // change, and writing "a" again undoes it.
  q.fieldByName("NOME").setAsString("b");
  EXPECT_TRUE(RegistroAlterado(&q));
  q.fieldByName("NOME").setAsString("a");
  EXPECT_FALSE(RegistroAlterado(&q));  // same text again
  q.cancel();
  q.append();
  // A new record in which nothing was filled in is not a change yet; its first value makes it one.
  EXPECT_FALSE(RegistroAlterado(&q));
  q.fieldByName("ID").setAsFloat(2);
  EXPECT_TRUE(RegistroAlterado(&q));
}

TEST(ValidaChaveAcesso, ChecksTheKeyAgainstTheInvoice) {
  const QDateTime abril2006(QDate(2006, 4, 10), QTime(0, 0));
  EXPECT_EQ(DigitoModulo11(kChavePublica.left(43), 9, false), "5");
  EXPECT_EQ(ValidaChaveAcesso(kChavePublica, 52, "33009911002506", abril2006, 55, 12, 780, ""), "");
  EXPECT_EQ(ValidaChaveAcesso(kChavePublica.left(43), 52, "33009911002506", abril2006, 55, 12, 780, ""),
            "Chave de Acesso deve possuir 44 dígitos\n");
  // The right digit, 5, is replaced by 4. The message comes alone, with no comparison against the
  // invoice.
  EXPECT_EQ(ValidaChaveAcesso(kChavePublica.left(43) + "4", 52, "33009911002506", abril2006, 55, 12, 780, ""),
            "Chave de Acesso Inválida!\n");
  // No issuer document: only the key itself is checked.
  EXPECT_EQ(ValidaChaveAcesso(kChavePublica, 35, "", abril2006, 1, 1, 1, ""), "");
  // State, month and number disagree: header, the three lines in that order, footer.
  EXPECT_EQ(ValidaChaveAcesso(kChavePublica, 35, "33009911002506", QDateTime(QDate(2006, 5, 1), QTime(0, 0)), 55, 12, 781, ""),
            "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n"
            "   Estado inválido\n   Mês Inválido\n   Número inválido\n"
            "Por Favor Corrija a Informação e Tente Novamente!");
}

TEST(ValidaChaveAcesso, IssuerDocumentAndCpfSeries) {
  const QDateTime abril2006(QDate(2006, 4, 10), QTime(0, 0));
  const QString serie012 = kChavePublica;
  // Series 012 occupies positions 22 to 24, counted from zero. Replacing it changes the sum, so
  // the check digit is computed again: 22 + 3 + 18 gives the 43 digits it needs.
  const QString serie890 = chaveComDigito(kChavePublica.left(22) + "890" + kChavePublica.mid(25, 18));
  const QString cnpjLine = "   CNPJ/CPF inválido\n";
  // Issuer digits that differ from both documents: flagged, except on the CPF series 890-899.
  EXPECT_TRUE(ValidaChaveAcesso(serie012, 52, "11111111111111", abril2006, 55, 12, 780, "22222222222222").contains(cnpjLine));
  EXPECT_EQ(ValidaChaveAcesso(serie890, 52, "11111111111111", abril2006, 55, 890, 780, "22222222222222"), "");
  // Equal to the alternative document, or no alternative document: not flagged.
  EXPECT_EQ(ValidaChaveAcesso(serie012, 52, "11111111111111", abril2006, 55, 12, 780, "33009911002506"), "");
  EXPECT_EQ(ValidaChaveAcesso(serie012, 52, "11111111111111", abril2006, 55, 12, 780, ""), "");
  // The issuer document is compared zero-padded to 14.
  const QString comZeros = chaveComDigito(kChavePublica.left(6) + "00009911002506" + kChavePublica.mid(20, 23));
  // Ten digits gain four zeros and become 00009911002506, as in the key. The alternative document
  // "x" is not empty, because an empty one would suppress the mismatch and prove nothing about the
  // padding.
  EXPECT_EQ(ValidaChaveAcesso(comZeros, 52, "9911002506", abril2006, 55, 12, 780, "x"), "");
  EXPECT_EQ(ValidaChaveAcesso(comZeros, 52, "9911002507", abril2006, 55, 12, 780, "x"),
            "Divergencia entre Chave de Acesso e Informação Digitada na Nota: \n" + cnpjLine +
                "Por Favor Corrija a Informação e Tente Novamente!");
  // A letter among the digits is an error; it is not skipped or counted as zero.
  EXPECT_THROW(DigitoModulo11("12a4", 9, false), std::runtime_error);
  // Padding counts the text as passed in, blanks included, then trims it.
  EXPECT_EQ(PreencheZerosEsquerda(" 12 ", 6), "0012");
  // A text already longer than the width is returned whole, never cut.
  EXPECT_EQ(PreencheZerosEsquerda("1234567", 3), "1234567");
}

TEST(NomeEstacao, PrefersTheTerminalClientNameWhenItIsReal) {
  struct Case {
    const char* client;
    const char* expected;
  } cases[] = {
      {"ABC", "PC-BALANCA-01"},
      {"ABCD", "ABCD"},
      {"", "PC-BALANCA-01"},
      {"   ", "PC-BALANCA-01"},
      {"Console", "PC-BALANCA-01"},
      {"MS Sans Serif", "PC-BALANCA-01"},
      {"bal?ca", "PC-BALANCA-01"},
      {"balança", "BALANÇA"},
      {"estação\u00ff", "PC-BALANCA-01"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NomeEstacao(QString::fromUtf8(c.client), "pc-balanca-01"), QString::fromUtf8(c.expected)) << c.client;
  // The result is limited to 15 characters, and the fallback name is cut as well.
  EXPECT_EQ(NomeEstacao("", "estacao-com-nome-longo"), "ESTACAO-COM-NOM");
}

TEST(Cpf, ValidatorJudgesTheDigitsOnly) {
  // For 111444777 the weights 10 to 2 give 162, remainder 8 modulo 11, so the first digit is 3;
  // with it, the weights 11 to 2 give 204, remainder 6, so the second is 5. Ending in 05 fails on
  // the first digit alone. A blank CPF passes, so a screen that requires one has to check that
  // itself.
  struct Case {
    const char* cpf;
    bool valid;
  } cases[] = {
      {"", true},
      {"   ", true},
      {"111.444.777-35", true},
      {"11144477735", true},
      {"525.131.277-65", true},
      {"11144477705", false},
      {"111444777", false},
      {"111.444.777-3a", false},
      {"a11.444.777-35", false},
      {"111444777350", false},
      {"111/444/777-35", false},
  };
  for (const auto& c : cases) {
    zelta::CpfValidator v;
    v.CPF = QString::fromUtf8(c.cpf);
    EXPECT_EQ(v.Valid(), c.valid) << c.cpf;
  }
}

TEST(HabilitaControles, AReadOnlyScreenStaysReadOnlyWhenItsFieldsChange) {
  TestDatabase tdb;
  SharedDataModule m(tdb);
  tdb.exec("CREATE TABLE zelta.t_hab (id numeric, nome text); INSERT INTO zelta.t_hab VALUES (1, 'a'), (2, 'b');");
  zelta::db::Query q(&m.database());
  q.setSql("SELECT id, nome FROM zelta.t_hab ORDER BY id");
  q.open();
  zelta::ui::DataSource ds(&q, nullptr);
  // Declared after the data source, the window is destroyed before it, together with the edits
  // bound to it.
  QWidget tela;
  auto* nome = new zelta::ui::DBEdit(&tela, "nome");
  nome->bind(&ds, "NOME");
  auto* sempre = new zelta::ui::DBEdit(&tela, "sempre");  // a field the screen always shows read-only
  sempre->bind(&ds, "ID");
  // The setting is made on the field's link, not on the edit, and it has to outlive both calls of
  // HabilitaControles below.
  sempre->link->readOnly = true;

  HabilitaControles(&tela, false);
  q.next();  // the fields change: the edits show the new record
  EXPECT_EQ(nome->text(), "b");
  EXPECT_TRUE(nome->isReadOnly());
  EXPECT_TRUE(sempre->isReadOnly());

  HabilitaControles(&tela, true);
  // Moving back makes the edits show another record again, so the check covers the state after a
  // refresh and not just after the call.
  q.first();
  EXPECT_FALSE(nome->isReadOnly());
  EXPECT_TRUE(sempre->isReadOnly());  // its own setting came back
}
