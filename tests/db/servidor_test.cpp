// Rules the server holds whatever a workstation sends: each test writes from connections of a
// workstation login (with the module's role, as the module runs) and expects the server's refusal
// or its own values, never the client's.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <libpq-fe.h>

#include "support/test_database.h"
#include "support/workstation_login.h"

using zelta::test::sqlState;

namespace {

// An order (10) with everything that belongs to its receipt, an order (20) whose producer
// settlement is closed, and an order (30) with two receipts for the automatic items.
const char* kPlanta = R"(
  INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
  INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Um', 'MT');
  INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra) VALUES (1, 1);
  INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo) VALUES (1, 1, 'Abate', 'M');
  INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES (1101, 'Compra');
  INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (1, 1, 'Produtor');
  INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M'), (2, 'Vaca', 'F');
  INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao) VALUES (1, 'Mercado interno'), (2, 'Exportação');
  INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate, situacao) VALUES
    (10, 1, 1, '2025-05-02', 'AP'), (20, 1, 1, '2025-05-02', 'AP'), (30, 1, 1, '2025-05-02', 'AP');
  INSERT INTO zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES
    (30, 1, 30), (30, 2, 12);
  INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido) VALUES
    (100, 10, 30000, 12000, 18000), (200, 20, 30000, 12000, 18000);
  INSERT INTO zelta_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura, id_ordem_compra_gado) VALUES (50, 10);
  INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado,
                                          id_recebimento_gado_assinatura, observacao) VALUES
    (110, 10, 100, 50, 'antes'), (210, 20, 200, NULL, 'antes'), (310, 30, NULL, NULL, NULL), (320, 30, NULL, NULL, NULL);
  INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade) VALUES
    (120, 110, 1, 30);
  INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, numero_lote, id_destino_abate) VALUES (130, 10, 7, 1);
  INSERT INTO zelta_pec.lote_abate_curral (id_lote_abate_curral, id_lote_abate, id_item_recebimento_gado, numero_curral, quantidade) VALUES
    (140, 130, 120, 3, 30);
  INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_lote_abate_curral, id_item_recebimento_gado, quantidade, peso) VALUES
    (150, 140, 120, 10, 4800);
  INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,
                                              codigo_natureza_operacao, numero_nota_fiscal_produtor) VALUES
    (160, 10, 1, 1101, 501);
  INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, id_especie_gado,
                                                   quantidade, valor) VALUES (170, 160, 1, 30, 150000);
  INSERT INTO zelta_pec.atestado_sanitario (id_atestado_sanitario, id_nota_fiscal_produtor, numero_atestado) VALUES (180, 160, 'GTA-1');
  INSERT INTO zelta_pec.acerto (id_ordem_compra_gado, encerrado, cancelado) VALUES (20, 1, 0);
)";

// Everything under an order's receipt, as one text: equal before and after means nothing stored.
const char* kTudoDoRecebimento = R"(
  SELECT md5(string_agg(t, '|' ORDER BY t)) FROM (
    SELECT 'r' || row_to_json(x)::text t FROM zelta_pec.recebimento_gado x
    UNION ALL SELECT 'i' || row_to_json(x)::text FROM zelta_pec.item_recebimento_gado x
    UNION ALL SELECT 'p' || row_to_json(x)::text FROM zelta_pec.pesagem_gado x
    UNION ALL SELECT 'c' || row_to_json(x)::text FROM zelta_pec.lote_abate_curral x
    UNION ALL SELECT 'w' || row_to_json(x)::text FROM zelta_pec.lote_abate_pesagem x
    UNION ALL SELECT 'l' || row_to_json(x)::text FROM zelta_pec.lote_abate x
    UNION ALL SELECT 'n' || row_to_json(x)::text FROM zelta_pec.nota_fiscal_produtor x
    UNION ALL SELECT 'm' || row_to_json(x)::text FROM zelta_pec.item_nota_fiscal_produtor x
    UNION ALL SELECT 'a' || row_to_json(x)::text FROM zelta_pec.atestado_sanitario x
    UNION ALL SELECT 'd' || row_to_json(x)::text FROM zelta_pec.recebimento_gado_assinatura x
    UNION ALL SELECT 'o' || row_to_json(x)::text FROM zelta_pec.ordem_compra_gado x) s)";

// Compared whole, accents included, with the primary message of each ZF001 error, so a change of
// the server's wording has to be made here too. Being a std::string, it makes EXPECT_EQ compare
// the text and not pointers.
const std::string kRecebimentoFechado = "Operação não permitida! O Recebimento Gado desta Ordem de Compra está fechado.";

// Google Test builds a new fixture object for each test, so no test continues from another's
// connections. The tests refer to the seed by literal id (10, 20 and 30 for the orders, 110 to 180
// for the rows under order 10), so an id changed in kPlanta must be changed in their SQL as well.
class ServerRulesTest : public ::testing::Test {
protected:
  // Runs after both members are constructed. The seed goes in through db and not through a
  // workstation login, since its rows are the starting point and not a write under test.
  void SetUp() override { db.exec(kPlanta); }

  // Must stay declared before estacao: members are built in this order and destroyed in the
  // reverse one, so the login is made from a database that exists and goes away before it.
  zelta::test::TestDatabase db;
  zelta::test::WorkstationLogin estacao{db};
};

}  // namespace

// The same connection first proves that it can write, then meets the closed receipt, then writes
// again after the reopen. Without the first and last steps, a login that could write nothing at
// all would look like a working rule.
TEST_F(ServerRulesTest, AClosedReceiptRefusesEveryWriteUnderItFromAnotherWorkstation) {
  // Closing and writing use separate sessions, so the refusals must come from what the close
  // committed, not from something remembered in the session that closed.
  PGconn* fecha = estacao.connect();
  PGconn* escreve = estacao.connect();
  // The writing workstation may write all of this while the receipt is open...
  ASSERT_EQ(sqlState(escreve, "UPDATE zelta_pec.recebimento_gado SET observacao = 'aberto' WHERE id_recebimento_gado = 110"), "");
  // ...then another workstation closes the order.
  ASSERT_EQ(sqlState(fecha, "SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'F')"), "");
  // Taken after the close, so whatever the close itself stores is already in the digest and only
  // the writes below can change it.
  const std::string antes = db.scalar(kTudoDoRecebimento);

  // The first entry is run again by index after the reopen, and the text it stores, 'depois', is
  // looked for there; keep it first when adding cases.
  struct Case {
    // Only labels the failure messages, which would otherwise not tell which of the writes got
    // through.
    const char* escrita;
    const char* sql;
  } cases[] = {
      {"receipt changed", "UPDATE zelta_pec.recebimento_gado SET observacao = 'depois' WHERE id_recebimento_gado = 110"},
      {"receipt added", "INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado) VALUES (111, 10)"},
      {"receipt deleted", "DELETE FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 110"},
      {"item head count", "UPDATE zelta_pec.item_recebimento_gado SET quantidade = 31 WHERE id_item_recebimento_gado = 120"},
      {"item added",
       "INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, quantidade) "
       "VALUES (121, 110, 2, 1)"},
      {"item deleted", "DELETE FROM zelta_pec.item_recebimento_gado WHERE id_item_recebimento_gado = 120"},
      {"truck weighing changed", "UPDATE zelta_pec.pesagem_gado SET tara = 11000 WHERE id_pesagem_gado = 100"},
      {"truck weighing added", "INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado) VALUES (101, 10)"},
      {"truck weighing deleted", "DELETE FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = 100"},
      {"pen changed", "UPDATE zelta_pec.lote_abate_curral SET quantidade = 29 WHERE id_lote_abate_curral = 140"},
      {"pen added",
       "INSERT INTO zelta_pec.lote_abate_curral (id_lote_abate_curral, id_item_recebimento_gado, numero_curral, quantidade) "
       "VALUES (141, 120, 4, 1)"},
      {"pen deleted", "DELETE FROM zelta_pec.lote_abate_curral WHERE id_lote_abate_curral = 140"},
      {"item weighing added",
       "INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_item_recebimento_gado, quantidade, peso) "
       "VALUES (151, 120, 12, 6240)"},
      {"item weighing changed", "UPDATE zelta_pec.lote_abate_pesagem SET quantidade = 11 WHERE id_lote_abate_pesagem = 150"},
      {"item weighing reversed", "DELETE FROM zelta_pec.lote_abate_pesagem WHERE id_lote_abate_pesagem = 150"},
      {"lot number", "UPDATE zelta_pec.lote_abate SET numero_lote = 8 WHERE id_ordem_compra_gado = 10"},
      {"lot state", "UPDATE zelta_pec.lote_abate SET situacao_lote = 'R' WHERE id_lote_abate = 130"},
      {"lots moved to another destination",
       "UPDATE zelta_pec.lote_abate SET id_destino_abate = 2 WHERE id_ordem_compra_gado = 10"},
      {"order's supplier",
       "UPDATE zelta_pec.ordem_compra_gado SET id_propriedade_rural_receb = NULL, id_entidade_proprietario_receb = 1 "
       "WHERE id_ordem_compra_gado = 10"},
      {"invoice header", "UPDATE zelta_pec.nota_fiscal_produtor SET valor_total = 1 WHERE id_nota_fiscal_produtor = 160"},
      {"invoice added",
       "INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade, "
       "codigo_natureza_operacao) VALUES (161, 10, 1, 1101)"},
      {"invoice deleted", "DELETE FROM zelta_pec.nota_fiscal_produtor WHERE id_nota_fiscal_produtor = 160"},
      {"invoice item changed",
       "UPDATE zelta_pec.item_nota_fiscal_produtor SET valor = 1 WHERE id_item_nota_fiscal_produtor = 170"},
      {"invoice item added",
       "INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor, "
       "id_especie_gado, quantidade) VALUES (171, 160, 2, 1)"},
      {"invoice item deleted", "DELETE FROM zelta_pec.item_nota_fiscal_produtor WHERE id_item_nota_fiscal_produtor = 170"},
      {"certificate added",
       "INSERT INTO zelta_pec.atestado_sanitario (id_atestado_sanitario, id_nota_fiscal_produtor, numero_atestado) "
       "VALUES (181, 160, 'GTA-2')"},
      {"certificate changed",
       "UPDATE zelta_pec.atestado_sanitario SET numero_atestado = 'GTA-9' WHERE id_atestado_sanitario = 180"},
      {"certificate deleted", "DELETE FROM zelta_pec.atestado_sanitario WHERE id_atestado_sanitario = 180"},
      {"document check added",
       "INSERT INTO zelta_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura, id_ordem_compra_gado) "
       "VALUES (51, 10)"},
      {"document check changed",
       "UPDATE zelta_pec.recebimento_gado_assinatura SET documentacao_aceita = 0 "
       "WHERE id_recebimento_gado_assinatura = 50"},
      {"document check deleted", "DELETE FROM zelta_pec.recebimento_gado_assinatura WHERE id_recebimento_gado_assinatura = 50"},
      {"automatic items", "SELECT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(10, 110)"},
  };
  // The statements run outside a BEGIN, each as its own transaction. Inside one, the first refusal
  // would abort it and every later statement would return 25P02 instead of its own answer.
  for (const Case& c : cases) {
    std::string mensagem;
    const std::string estado = sqlState(escreve, c.sql, &mensagem);
    // P0001 is what a plain RAISE EXCEPTION gives, so both accepted states are refusals raised on
    // purpose. An accepted write (empty state), a missing privilege (42501) or a foreign key in
    // the way (23503) fails the case, so a delete stopped only by its child rows does not count as
    // the rule working.
    EXPECT_TRUE(estado == "ZF001" || estado == "P0001") << c.escrita << ": " << estado << " " << mensagem;
    // The fixed wording belongs to ZF001 alone; a P0001 message is shown on failure but not
    // compared.
    if (estado == "ZF001") {
      EXPECT_EQ(mensagem, kRecebimentoFechado) << c.escrita;
    }
  }
  // The states alone would not show a side effect that survived a refusal. This compares every row
  // of the tables in the digest, whichever statement touched them.
  EXPECT_EQ(db.scalar(kTudoDoRecebimento), antes) << "something was stored under the closed receipt";

  // Saving a record it only looked at is no change; after the reopen everything is writable again.
  EXPECT_EQ(sqlState(escreve, "UPDATE zelta_pec.recebimento_gado SET observacao = observacao WHERE id_recebimento_gado = 110"),
            "");
  // 'R' undoes the 'F' above. This is an ASSERT because the write that follows means nothing if
  // the receipt is still closed.
  ASSERT_EQ(sqlState(fecha, "SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'R')"), "");
  // The very statement refused while the receipt was closed now passes, so it was the closing that
  // stopped it and not the statement itself.
  EXPECT_EQ(sqlState(escreve, cases[0].sql), "");
  EXPECT_EQ(db.scalar("SELECT observacao FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 110"), "depois");
}

// A write and a close of the same order at the same moment: whichever comes second waits for the
// first to end, so no row is ever stored under a receipt closed without it.
TEST_F(ServerRulesTest, AWriteAndACloseOfOneOrderAtOnceNeverLeaveARowUnderTheClosedReceipt) {
  // Tells whether the server session behind c is blocked on a lock. It asks through db because c
  // is busy with a query already sent. A timeout returns false instead of failing here, so each
  // caller can say which side did not wait.
  const auto esperaTrava = [&](PGconn* c) {
    const std::string pid = std::to_string(PQbackendPID(c));
    std::string espera;
    // Up to 600 looks with 50 ms between them give the session about 30 seconds to reach the lock,
    // and the loop ends as soon as it does. A single look could come before the server has even
    // started the statement.
    for (int i = 0; i < 600 && espera != "Lock"; ++i) {
      espera = db.scalar("SELECT wait_event_type FROM pg_stat_activity WHERE pid = " + pid);
      if (espera != "Lock") std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return espera == "Lock";
  };
  // Collects the outcome of a query sent with PQsendQuery: an empty string for success, otherwise
  // the SQLSTATE of the first error. It blocks until the server has answered, so call it only once
  // the other session has released its lock.
  const auto resultado = [](PGconn* c, std::string* mensagem) {
    std::string estado;
    // libpq accepts no new command on the connection until PQgetResult has returned null, so the
    // loop reads to the end even after an error.
    while (PGresult* r = PQgetResult(c)) {
      if (PQresultStatus(r) == PGRES_FATAL_ERROR && estado.empty()) {
        estado = PQresultErrorField(r, PG_DIAG_SQLSTATE);
        if (mensagem) *mensagem = PQresultErrorField(r, PG_DIAG_MESSAGE_PRIMARY);
      }
      // The error fields point into the result, so it is cleared only after they have been copied
      // into strings.
      PQclear(r);
    }
    return estado;
  };
  // Only the id varies: 151 for the weighing that comes first and 152 for the one that comes
  // second, so each half can count its own row.
  const char* pesa =
      "INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_item_recebimento_gado, quantidade, peso) "
      "VALUES (%d, 120, 12, 6240)";
  // With a three-digit id the statement takes about 136 characters. snprintf would cut a longer
  // one silently and the server would then report a syntax error, so enlarge this if the statement
  // grows.
  char sql[200];
  PGconn* escreve = estacao.connect();
  PGconn* fecha = estacao.connect();

  // The weighing comes first: the close waits for it and closes the receipt with it.
  ASSERT_EQ(sqlState(escreve, "BEGIN"), "");
  std::snprintf(sql, sizeof sql, pesa, 151);
  // The insert has succeeded but its transaction is still open, so the locks it took last until
  // the COMMIT below. They are what the close has to run into.
  ASSERT_EQ(sqlState(escreve, sql), "");
  // Sent without waiting for the answer: this one thread must also send the COMMIT that lets the
  // close go on, so a blocking call here would hang the test.
  ASSERT_EQ(PQsendQuery(fecha, "SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'F')"), 1);
  // An EXPECT and not an ASSERT, so that after a failure the test still commits and reads the
  // pending answer.
  EXPECT_TRUE(esperaTrava(fecha)) << "the close did not wait for the weighing being written";
  ASSERT_EQ(sqlState(escreve, "COMMIT"), "");
  EXPECT_EQ(resultado(fecha, nullptr), "");
  // The weighing was committed before the close took effect, so it stays under the closed receipt
  // as a legitimate row.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.lote_abate_pesagem WHERE id_lote_abate_pesagem = 151"), "1");
  // Without this reopen the second half would start from a closed receipt, and its weighing would
  // be refused at once, with no wait to observe.
  ASSERT_EQ(sqlState(fecha, "SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'R')"), "");

  // The close comes first: the weighing waits for it and is then refused.
  ASSERT_EQ(sqlState(fecha, "BEGIN"), "");
  // Closed but not committed: other sessions still see the receipt as open, so a writer that
  // merely read its state without taking a lock would get through.
  ASSERT_EQ(sqlState(fecha, "SELECT zelta_pec.pkg_recebimento_gado__fechar_reabrir_recebimento_oc(10, 'F')"), "");
  std::snprintf(sql, sizeof sql, pesa, 152);
  // Asynchronous for the same reason as the close above, with the roles exchanged.
  ASSERT_EQ(PQsendQuery(escreve, sql), 1);
  EXPECT_TRUE(esperaTrava(escreve)) << "the weighing did not wait for the close being written";
  ASSERT_EQ(sqlState(fecha, "COMMIT"), "");
  std::string mensagem;
  // The weighing was sent while the committed state was still open. It must be judged by the state
  // it finds after the wait, not by the one visible when its statement began.
  EXPECT_EQ(resultado(escreve, &mensagem), "ZF001");
  EXPECT_EQ(mensagem, kRecebimentoFechado);
  // Together with the count of 1 for row 151, this shows both orders of events: written first is
  // kept, closed first is refused.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.lote_abate_pesagem WHERE id_lote_abate_pesagem = 152"), "0");
}

// Order 20 is seeded with a settlement that is closed and not cancelled, while this test does not
// close its receipt. The expected state is therefore ZF002, which also tells the two rules apart.
TEST_F(ServerRulesTest, AClosedSettlementRefusesChangesToTheOrdersReceipt) {
  PGconn* c = estacao.connect();
  std::string mensagem;
  EXPECT_EQ(sqlState(c, "UPDATE zelta_pec.recebimento_gado SET observacao = 'x' WHERE id_recebimento_gado = 210", &mensagem),
            "ZF002");
  EXPECT_EQ(mensagem, "Operação não permitida! O Acerto do Pecuarista desta Ordem de Compra está encerrado.");
  // The weighing hangs from the order and not from the receipt row, so this checks that the rule
  // also covers the tables around the receipt.
  EXPECT_EQ(sqlState(c, "DELETE FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = 200"), "ZF002");
  // One text answers for both refused writes: 'antes' is the seeded remark, unchanged, and 1 is
  // the weighing still there.
  EXPECT_EQ(db.scalar("SELECT observacao || '/' || (SELECT count(*) FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = 200) "
                      "FROM zelta_pec.recebimento_gado WHERE id_recebimento_gado = 210"),
            "antes/1");
}

// Order 30 asks for 30 head of species 1 and 12 of species 2 and has two empty receipts, 310 and
// 320. The two sessions overlap on 310, where a species could be entered twice, and 320 is where
// the order's heads could be counted a second time.
TEST_F(ServerRulesTest, TwoWorkstationsFillingReceiptsOfOneOrderAtOnceGetEachSpeciesOnceAndTheHeadsOnce) {
  PGconn* a = estacao.connect();
  PGconn* b = estacao.connect();
  // Keeps the first fill uncommitted until the second session has been seen waiting; otherwise the
  // two would simply run one after the other.
  ASSERT_EQ(sqlState(a, "BEGIN"), "");
  ASSERT_EQ(sqlState(a, "SELECT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(30, 310)"), "");
  // The second workstation fills the same receipt and the order's other one while the first has
  // not committed: it waits for the first, then sees what the first wrote.
  ASSERT_EQ(PQsendQuery(b,
                        "BEGIN; SELECT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(30, 310); "
                        "SELECT zelta_pec.pkg_item_recebimento_gado__inserir_itens_automatico(30, 320); COMMIT"),
            1);
  // The process id is known to libpq since the connection was made, so it can be read while the
  // query is running.
  const std::string pid = std::to_string(PQbackendPID(b));
  std::string esperando;
  // The same wait of about 30 seconds as in the write and close test, watched from db because b is
  // busy.
  for (int i = 0; i < 600 && esperando != "Lock"; ++i) {
    esperando = db.scalar("SELECT wait_event_type FROM pg_stat_activity WHERE pid = " + pid);
    if (esperando != "Lock") std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  // An ASSERT, because without the overlap the quantities below would prove nothing about
  // simultaneous fills.
  ASSERT_EQ(esperando, "Lock") << "the second workstation did not wait for the first";
  ASSERT_EQ(sqlState(a, "COMMIT"), "");
  // The text sent holds four statements and so gives several results. A success is
  // PGRES_COMMAND_OK for BEGIN and COMMIT and PGRES_TUPLES_OK for the SELECTs, and an error in any
  // of them must be remembered while the rest is drained.
  bool falhou = false;
  while (PGresult* r = PQgetResult(b)) {
    falhou = falhou || (PQresultStatus(r) != PGRES_COMMAND_OK && PQresultStatus(r) != PGRES_TUPLES_OK);
    PQclear(r);
  }
  EXPECT_FALSE(falhou) << PQerrorMessage(b);
  // Receipt 310 has each species once, with 30 and 12, although it was filled twice. Receipt 320
  // gets the same species with what is left of the order: 30 - 30 = 0 and 12 - 12 = 0. Had the
  // second session not seen the first one's rows, the heads would have appeared twice.
  EXPECT_EQ(db.scalar("SELECT string_agg(id_recebimento_gado || ':' || id_especie_gado || ':' || quantidade, ' ' "
                      "ORDER BY id_recebimento_gado, id_especie_gado) FROM zelta_pec.item_recebimento_gado "
                      "WHERE id_recebimento_gado IN (310, 320)"),
            "310:1:30 310:2:12 320:1:0 320:2:0");
}

// The client sends weights only; where each came from, who entered it and when are filled in by
// the server and read back after every step.
TEST_F(ServerRulesTest, TheSourceLoginAndMomentOfATruckWeightAreTheServers) {
  PGconn* c = estacao.connect();
  const std::string login = estacao.name();
  // The scale path registers the gross weight it read; the tare is typed.
  ASSERT_EQ(sqlState(c, "SELECT zelta_pec.pkg_pesagem_gado__registrar_leitura(101, 'B', 31250, 'B', NULL)"), "");
  // The reading was registered for id 101 before this row existed, and the gross weight here is
  // the same 31250. The statement names no origin, user or moment column, so whatever these hold
  // afterwards was not sent by the client.
  ASSERT_EQ(sqlState(c,
                     "INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido) "
                     "VALUES (101, 30, 31250, 12000, 19250)"),
            "");
  // Joins the origin and user of both weights and a check of the gross weight's moment. The
  // coalesce calls matter because a null joined with || would make the whole text null and hide
  // the other parts. The moment is tested against the server's own clock, with a minute's
  // allowance, since its exact value cannot be predicted.
  const auto origem = [&] {
    return db.scalar(
        "SELECT coalesce(origem_peso_bruto, '-') || '/' || coalesce(usuario_peso_bruto, '-') || '/' || "
        "coalesce(origem_tara, '-') || '/' || coalesce(usuario_tara, '-') || '/' || "
        "(momento_peso_bruto BETWEEN localtimestamp(0) - interval '1 minute' AND localtimestamp(0)) "
        "FROM zelta_pec.pesagem_gado WHERE id_pesagem_gado = 101");
  };
  // The gross weight matches the registered reading and is marked B; the tare of 12000 matches
  // none and is marked D.
  EXPECT_EQ(origem(), "B/" + login + "/D/" + login + "/true");

  // The cases run in order on the same row, so each expected text includes what the earlier ones
  // did: once the gross weight is typed over, its B becomes D and is still D in the last case.
  struct Case {
    const char* nome;
    const char* sql;
    // Empty means accepted. 42501 is PostgreSQL's insufficient privilege, for columns the login
    // may not write; P0001 is the routine's own refusal.
    const char* estado;
    // A std::string because it contains the login's name, known only at run time.
    std::string depois;
  } cases[] = {
      {"a typed weight written as the scale's, in 1999",
       "UPDATE zelta_pec.pesagem_gado SET origem_tara = 'B', "
       "momento_tara = '1999-01-01' WHERE id_pesagem_gado = 101",
       "42501", "B/" + login + "/D/" + login + "/true"},
      {"another column changed", "UPDATE zelta_pec.pesagem_gado SET motorista = 'Zé' WHERE id_pesagem_gado = 101", "",
       "B/" + login + "/D/" + login + "/true"},
      {"the scale's weight typed over", "UPDATE zelta_pec.pesagem_gado SET peso_bruto = 31300 WHERE id_pesagem_gado = 101", "",
       "D/" + login + "/D/" + login + "/true"},
      {"a registered weighing that does not have the weight",
       "SELECT zelta_pec.pkg_pesagem_gado__registrar_leitura(101, 'T', 1, 'P', 999)", "P0001",
       "D/" + login + "/D/" + login + "/true"},
  };
  for (const Case& k : cases) {
    EXPECT_EQ(sqlState(c, k.sql), k.estado) << k.nome;
    // Checked after the accepted statements as well as the refused ones: changing motorista must
    // leave the origins alone, while changing peso_bruto must alter only the origin of that
    // weight.
    EXPECT_EQ(origem(), k.depois) << k.nome;
  }
}

// Builds two pending attempts and then a successful one for the same key, '1001', through the
// routines, and reads the rows back to see which were settled and by which.
TEST_F(ServerRulesTest, TheIntegrationLogIsAppendOnlyAndSettledOnlyThroughItsRoutines) {
  // Seeded through db because the workstation login is itself refused changes to the resource and
  // API tables, as checked further down.
  db.exec(R"(
    INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (2, 'TervantaWebhooks', 'http://127.0.0.1:1/w', 'u', 's');
    INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, stored_procedure) VALUES
      (4, 2, 'RecebimentoAnimais', 'recebimento-animais');)");
  PGconn* c = estacao.connect();
  // The slots are the attempt's situation, a number (1 with the pending text, 0 with the concluded
  // one) and the last message. Resource 4 and key '1001' are fixed, so all attempts belong
  // together.
  const char* registra =
      "SELECT zelta_mat.pkg_integracao_log__registrar_tentativa(4, 'INCLUSÃO', '1001', '%s', '{}', 'r', 'm', %d, '%s')";
  char sql[400];
  std::snprintf(sql, sizeof sql, registra, "Integração Pendente (Servidor)", 1, "Integração com pendências");
  ASSERT_EQ(sqlState(c, sql), "");
  // The identical call must add a second row and not update the first; the later count of 2
  // depends on it.
  ASSERT_EQ(sqlState(c, sql), "");
  // The first failure moved the resource's last run; the second found it pending and did not.
  const std::string ponteiro =
      db.scalar("SELECT ponteiro_integracao FROM zelta_mat.integracao_recurso WHERE id_integracao_recurso = 4");
  // Only its presence is checked here; the value is kept to show at the end that the successful
  // attempt did not move it either.
  EXPECT_FALSE(ponteiro.empty());

  // The same connection has just written the log through a routine, yet direct statements on the
  // three tables fail for lack of privilege. The routines are thus the login's only way in among
  // those tried here.
  for (const char* escrita :
       {"UPDATE zelta_mat.integracao_log SET situacao = 'Integração Concluida'", "DELETE FROM zelta_mat.integracao_log",
        "INSERT INTO zelta_mat.integracao_log (id_integracao_log, situacao) VALUES (999, 'forjado')",
        "UPDATE zelta_mat.integracao_recurso SET ultima_mensagem = 'Integração OK'",
        "UPDATE zelta_mat.integracao_api SET url = 'http://203.0.113.9/'"})
    EXPECT_EQ(sqlState(c, escrita), "42501") << escrita;

  // A pending attempt settles nothing; a successful one settles the earlier ones of its key only.
  EXPECT_EQ(
      sqlState(c,
               "SELECT zelta_mat.pkg_integracao_log__resolver_pendencias(max(id_integracao_log)) FROM zelta_mat.integracao_log"),
      "");
  // max(id) picked the second pending attempt, so nothing was settled and both rows are still
  // marked 1.
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log WHERE resolve_integracao = 1"), "2");
  std::snprintf(sql, sizeof sql, registra, "Integração Concluida", 0, "Integração OK");
  ASSERT_EQ(sqlState(c, sql), "");
  ASSERT_EQ(
      sqlState(c,
               "SELECT zelta_mat.pkg_integracao_log__resolver_pendencias(max(id_integracao_log)) FROM zelta_mat.integracao_log"),
      "");
  // Each row shows its pending mark, whether it points to the newest attempt, and its situation.
  // The first two go from 1 to 0 and point to the third; the third points to nothing, hence the
  // '-'. Their situation still reads pending: settling marks a row without rewriting what
  // happened.
  EXPECT_EQ(db.scalar("SELECT string_agg(resolve_integracao || ':' || coalesce((id_resolve_integracao = "
                      "(SELECT max(id_integracao_log) FROM zelta_mat.integracao_log))::text, '-') || ':' || situacao, ' ' "
                      "ORDER BY id_integracao_log) FROM zelta_mat.integracao_log"),
            "0:true:Integração Pendente (Servidor) 0:true:Integração Pendente (Servidor) 0:-:Integração Concluida");
  EXPECT_EQ(db.scalar("SELECT ponteiro_integracao FROM zelta_mat.integracao_recurso WHERE id_integracao_recurso = 4"), ponteiro);
  EXPECT_EQ(db.scalar("SELECT url FROM zelta_mat.integracao_api WHERE id_integracao_api = 2"), "http://127.0.0.1:1/w");
}

TEST_F(ServerRulesTest, AWorkstationLoginCannotRewriteThePlantsSettings) {
  // The raw string is interrupted to insert the login's own name, so that the restriction and
  // company rows concern the very login that will try to change them.
  db.exec(R"(
    INSERT INTO zelta.config_zelta (id_config_zelta, arquivo_balancao) VALUES (1, NULL);
    INSERT INTO zelta.usuario_permissao (usuario, no_insert, no_update, no_delete) VALUES (')" +
          estacao.name() + R"(', 1, 1, 1);
    INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES (')" +
          estacao.name() + R"(', 1);
    INSERT INTO zelta_pcp.balanca (id_balanca, nome_modelo_balanca) VALUES (1, 'TOLEDO');
    INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, porta) VALUES (1, 'BALANCA-01', 1, 'COM1');
    INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, porta) VALUES (1, 1, 1, 'COM3');)");
  PGconn* c = estacao.connect();
  // concat skips nulls, so an empty table, for which json_agg gives null, would not turn the whole
  // digest into null as || would. The same expression is repeated at the end and must be kept
  // identical to this one.
  const std::string antes = db.scalar(
      "SELECT md5(concat((SELECT json_agg(x) FROM zelta.config_zelta x), (SELECT json_agg(x) FROM zelta.usuario_permissao x), "
      "(SELECT json_agg(x) FROM zelta.usuario_empresa x), (SELECT json_agg(x) FROM zelta_pcp.parametro_balanca x), "
      "(SELECT json_agg(x) FROM zelta_pcp.parametro_balanca_item x)))");
  // The direct writes expect 42501, stopped by privilege. The last case calls a routine that the
  // login may run, so its refusal has to come from the routine's check of the value, as P0001.
  struct Case {
    const char* nome;
    const char* sql;
    const char* estado;
  } cases[] = {
      {"the weight file's path", "UPDATE zelta.config_zelta SET arquivo_balancao = '/tmp/peso.txt'", "42501"},
      {"the reading's validity", "UPDATE zelta.config_zelta SET segundos_leitura_balanca = 3600", "42501"},
      {"its own restrictions", "DELETE FROM zelta.usuario_permissao", "42501"},
      {"another company", "INSERT INTO zelta.usuario_empresa (usuario, codigo_empresa) VALUES (session_user, 2)", "42501"},
      {"the scale's parameters", "UPDATE zelta_pcp.parametro_balanca SET porta = 'COM9'", "42501"},
      {"the scale's port, directly", "UPDATE zelta_pcp.parametro_balanca_item SET porta = 'COM9'", "42501"},
      {"the scale's port, through the routine, to a file",
       "SELECT zelta_pcp.pkg_parametro_balanca_item__setar_porta_serial_balanca(1, '/etc/passwd')", "P0001"},
  };
  for (const Case& k : cases) EXPECT_EQ(sqlState(c, k.sql), k.estado) << k.nome;
  // Covers all five tables at once, so a change made by any of the statements would show, even one
  // that reported an error.
  EXPECT_EQ(
      db.scalar(
          "SELECT md5(concat((SELECT json_agg(x) FROM zelta.config_zelta x), (SELECT json_agg(x) FROM zelta.usuario_permissao x), "
          "(SELECT json_agg(x) FROM zelta.usuario_empresa x), (SELECT json_agg(x) FROM zelta_pcp.parametro_balanca x), "
          "(SELECT json_agg(x) FROM zelta_pcp.parametro_balanca_item x)))"),
      antes);
}

TEST_F(ServerRulesTest, TheInconsistencyRoutineRecordsABoundedRefusal) {
  PGconn* c = estacao.connect();
  // Builds an SQL expression, not the data: the server itself generates n objects with a text of
  // the given length. Even 20000 rows of 4000 characters, some 80 MB, cost only a short statement
  // to send.
  const auto linhas = [](int n, int tamanho) {
    return "(SELECT json_agg(json_build_object('codigo_empresa', 1, 'descricao_erro', repeat('x', " + std::to_string(tamanho) +
        "))) FROM generate_series(1, " + std::to_string(n) + "))::text";
  };
  // Too long a refusal is refused whole; a text longer than its column is cut; no connection
  // keeps more than 500 rows, however many calls it makes.
  EXPECT_EQ(sqlState(c, "SELECT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(" + linhas(20000, 4000) + ")"),
            "P0001");
  // One row of 5000 characters is accepted and stored with 4000. It goes in first, which the final
  // check relies on.
  ASSERT_EQ(sqlState(c, "SELECT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(" + linhas(1, 5000) + ")"), "");
  ASSERT_EQ(sqlState(c, "SELECT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(" + linhas(600, 1000) + ")"), "");
  // Sent on the same connection as the call before, since the limit counts all the calls of a
  // connection. A limit applied to each call would let these rows in.
  ASSERT_EQ(sqlState(c, "SELECT zelta_fis.pkg_inconsistencia_contabil__grava_inconsistencia(" + linhas(600, 1000) + ")"), "");
  // The accepted calls offered 1 + 600 + 600 = 1201 rows and 500 remain, with none from the
  // refused call. The longest text is 4000 while the later rows have 1000, so the cut row from the
  // first call is still there: the limit drops new rows, not old ones.
  EXPECT_EQ(db.scalar("SELECT count(*) || '/' || max(length(descricao_erro)) FROM zelta_fis.inconsistencia_contabilizacao"),
            "500/4000");
}
