// TRecebimentoAnimais against a receiver on loopback and the real database: the documents as the
// receiver gets them (byte for byte, member order included), the order of sending, and the result
// the closing of a receipt acts on.
#include "integration/webhooks_api_recebimento_animais.h"
#include "integration_fixture.h"

using namespace zelta::integration;
using zelta::test::IntegrationTest;
using zelta::test::ScriptedAnswer;

namespace {

// Invoice 501: nature 2901, model 4, two items. Invoice 502: nature 1101, model 5, no items, no
// farm and no entry date.
const char* kNotasSql = R"SQL(
INSERT INTO zelta_pec.nota_fiscal_produtor
  (id_nota_fiscal_produtor, id_ordem_compra_gado, id_propriedade_rural, id_entidade, codigo_natureza_operacao,
   numero_nota_fiscal_produtor, serie, data_emissao, data_entrada, valor_total, modelo_documento_fiscal, especie,
   chave_acesso)
VALUES
  (501, 1001, 30, 20, 2901, 12345, '1', '2026-12-14 08:30:00', '2026-12-15 06:00:00', 15000.50, 4, 'NFP',
   '50261212345678000190550010000123451000012345'),
  (502, 1001, NULL, 20, 1101, 777, '2', '2026-12-14 09:00:00', NULL, 800, 5, 'NFe', NULL);
INSERT INTO zelta_pec.item_nota_fiscal_produtor (id_item_nota_fiscal_produtor, id_nota_fiscal_produtor,
                                                 id_especie_gado, quantidade, valor)
VALUES (1, 501, 1, 10, 10000.00), (2, 501, 2, 3, 5000.50);
)SQL";

const QByteArray kDocumento501 =
    R"({"documento":"RecebimentoAnimais","operacao":"insert","id_integracao":501,"dados":{"codigo_empresa":1,)"
    R"("tipo":"B","id_ordem_compra":1001,"modelo_documento":"04","especie":"NFP","documento":12345,"serie":"1",)"
    R"("chave_acesso":"50261212345678000190550010000123451000012345","cnpj":"123.456.789-09",)"
    R"("cnpj_propriedade_rural":98765432000155,"data_emissao":"2026-12-14 08:30:00",)"
    R"("data_entrada":"2026-12-15 06:00:00","valor_total":15000.5,"itens":[)"
    R"({"codigo_produto":7001,"quantidade":10,"valor_unitario":1000,"valor_total":10000},)"
    R"({"codigo_produto":7002,"quantidade":3,"valor_unitario":1666.83,"valor_total":5000.5}]}})";

const QByteArray kDocumento502 =
    R"({"documento":"RecebimentoAnimais","operacao":"insert","id_integracao":502,"dados":{"codigo_empresa":1,)"
    R"("tipo":"N","id_ordem_compra":1001,"modelo_documento":"55","especie":"NFe","documento":777,"serie":"2",)"
    R"("chave_acesso":"","cnpj":"123.456.789-09","cnpj_propriedade_rural":0,)"
    R"("data_emissao":"2026-12-14 09:00:00","data_entrada":null,"valor_total":800}})";

}  // namespace

class RecebimentoAnimais : public IntegrationTest {
protected:
  QString post(const QString& operacao, const QString& ordem = QStringLiteral("1001")) {
    TRecebimentoAnimais webhook(shared());
    return webhook.Post_RecebimentoAnimais(ordem, operacao, QStringLiteral("N"));
  }
};

TEST_F(RecebimentoAnimais, NotConfiguredIsOkAndSendsNothing) {
  db.exec(kNotasSql);
  EXPECT_EQ(post("I"), QStringLiteral("OK"));
  EXPECT_TRUE(server.requests().empty());
  EXPECT_TRUE(logRows().empty());
}

// Every invoice of the order is posted, in order, each with its own "id_integracao" and the same
// log key; an invoice without items has no "itens".
TEST_F(RecebimentoAnimais, ClosingPostsOneDocumentPerInvoice) {
  registrarWebhook();
  db.exec(kNotasSql);
  EXPECT_EQ(post("I"), QStringLiteral("OK"));

  ASSERT_EQ(server.requests().size(), 2u);
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[0].target, "/webhooks/recebimento-animais");
  EXPECT_EQ(server.requests()[0].body, kDocumento501);
  EXPECT_EQ(server.requests()[1].body, kDocumento502);
  const auto rows = logRows();
  ASSERT_EQ(rows.size(), 2u);
  for (const auto& r : rows) {
    EXPECT_EQ(r.chave, "1001");
    EXPECT_EQ(r.identificador, "INCLUSÃO");
    EXPECT_EQ(r.situacao, "Integração Concluida");
  }
  EXPECT_EQ(rows[0].jsonEnvio, kDocumento501.toStdString());
}

// Reopening sends the same documents as "delete", still by POST, logged as an exclusion.
TEST_F(RecebimentoAnimais, ReopeningPostsDeleteDocuments) {
  registrarWebhook();
  db.exec(kNotasSql);
  EXPECT_EQ(post("D"), QStringLiteral("OK"));
  ASSERT_EQ(server.requests().size(), 2u);
  QByteArray expected = kDocumento501;
  expected.replace(R"("operacao":"insert")", R"("operacao":"delete")");
  EXPECT_EQ(server.requests()[0].method, "POST");
  EXPECT_EQ(server.requests()[0].body, expected);
  EXPECT_EQ(logRows().at(0).identificador, "EXCLUSÃO");
}

struct RefusalCase {
  const char* name;
  ScriptedAnswer answer;
  std::string expectedResult;
};

class RecebimentoAnimaisRefusals : public RecebimentoAnimais, public ::testing::WithParamInterface<RefusalCase> {};

// A refused first invoice ends the sending: the second is not posted, and the refusal is the result.
TEST_P(RecebimentoAnimaisRefusals, FirstRefusedStopsTheSending) {
  registrarWebhook();
  db.exec(kNotasSql);
  server.answer(GetParam().answer);
  EXPECT_EQ(post("I").toStdString(), GetParam().expectedResult);
  EXPECT_EQ(server.requests().size(), 1u);
  EXPECT_FALSE(logRows().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, RecebimentoAnimaisRefusals,
    ::testing::Values(RefusalCase{"StatusErro", ScriptedAnswer::json(200, R"({"status":"Erro","message":"Produtor bloqueado"})"),
                                  "Produtor bloqueado"},
                      // An HTTP error status is not raised by the connection; it must still stop the sending,
                      // or the next invoice's "OK" would report the refused one as accepted.
                      RefusalCase{"HttpError", ScriptedAnswer::json(500, R"({"status":"Erro","message":"indisponivel"})"),
                                  R"({"status":"Erro","message":"indisponivel"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecebimentoAnimais, OrderWithoutInvoices) {
  registrarWebhook();
  EXPECT_EQ(post("I"), QStringLiteral("Não foi encontrado nenhuma nota fiscal para o recebimento 1001"));
  EXPECT_TRUE(server.requests().empty());
}

// An item with quantity 0 makes the database refuse the item query: its message is the result.
TEST_F(RecebimentoAnimais, ItemWithQuantityZeroGivesTheDatabaseError) {
  registrarWebhook();
  db.exec(kNotasSql);
  db.exec("UPDATE zelta_pec.item_nota_fiscal_produtor SET quantidade = 0 WHERE id_item_nota_fiscal_produtor = 2");
  const QString result = post("I");
  EXPECT_TRUE(result.contains(QStringLiteral("division by zero"))) << result.toStdString();
  EXPECT_TRUE(server.requests().empty());
}

// "tipo" is "B" for the natures 1901 and 2901 only; the fiscal model becomes its document code.
TEST_F(RecebimentoAnimais, TipoAndModelCodes) {
  registrarWebhook();
  db.exec(R"SQL(
INSERT INTO zelta_pec.nota_fiscal_produtor (id_nota_fiscal_produtor, id_ordem_compra_gado, id_entidade,
                                            codigo_natureza_operacao, modelo_documento_fiscal)
VALUES (601, 1001, 20, 1901, 1), (602, 1001, 20, 2901, 4), (603, 1001, 20, 1101, 5), (604, 1001, 20, 1101, 6),
       (605, 1001, 20, 1101, 7), (606, 1001, 20, 1101, NULL);
)SQL");
  EXPECT_EQ(post("I"), QStringLiteral("OK"));
  const std::vector<std::pair<std::string, std::string>> expected = {{"B", "1B"}, {"B", "04"},  {"N", "55"},
                                                                     {"N", "01"}, {"N", "GTA"}, {"N", ""}};
  ASSERT_EQ(server.requests().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) {
    const auto dados = Json::parse(server.requests()[i].body.toStdString())["dados"];
    EXPECT_EQ(dados["tipo"], expected[i].first) << i;
    EXPECT_EQ(dados["modelo_documento"], expected[i].second) << i;
  }
}
