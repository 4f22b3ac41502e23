/*
 * Gives each test derived from IntegrationTest its own database and its own HTTP receiver. SetUp
 * inserts the plant, writes the connection parameters and then starts the receiver. A test next
 * registers the APIs and resources it needs, runs the code under test on shared(), and reads the
 * outcome back from integracao_log through logRows(). Helper arguments are pasted into SQL
 * literals as they are, so an apostrophe in a value must arrive already doubled.
 */
#pragma once
// What the integration tests share: a fresh database with a small plant (one company, a production
// line, a producer, species, a purchase order), the shared connection carrying the host's
// connection parameters (as DBSync leaves them), a receiver on loopback, and helpers to register
// APIs and read the log.
#include <cstdlib>
#include <string>
#include <vector>
#include <gtest/gtest.h>

#include "platform/net_http/loopback_http_server.h"
#include "support/test_database.h"

namespace zelta::test {

// Must stay equal to the id_ordem_compra_gado written as a literal in kPlantaSql.
constexpr int kOrdem = 1001;

inline const char* kPlantaSql = R"SQL(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MS', 'Mato Grosso do Sul');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, cgc, uf)
  VALUES (1, 'Frigorífico Teste', '12.345.678/0001-90', 'MS');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, tipo_processo)
  VALUES (10, 1, 'Abate Bovinos', 'M');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj)
  VALUES (20, 20, 'João Pecuarista', '123.456.789-09');
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, cnpj_propriedade)
  VALUES (30, 'Fazenda Boa Vista', 20, 98765432000155);
INSERT INTO zelta_mat.natureza_operacao (codigo_natureza_operacao, nome) VALUES
  (1901, 'Entrada p/ industrialização'), (2901, 'Entrada p/ industrialização fora'), (1101, 'Compra');
INSERT INTO zelta_ven.produto (codigo_material, descricao) VALUES (7001, 'Boi gordo'), (7002, 'Vaca gorda');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo, codigo_material_recebimento)
  VALUES (1, 'Boi', 'M', 7001), (2, 'Vaca', 'F', 7002);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, data_abate,
                                         id_entidade_proprietario, id_propriedade_rural)
  VALUES (1001, 1, 10, '2026-12-15 00:00:00', 20, 30);
)SQL";

// A variable that is set but empty counts as unset: PGPORT="" still gives 5432. The fallback must
// not be null, because it is turned into a std::string.
inline std::string envOr(const char* name, const char* fallback) {
  const char* v = std::getenv(name);
  return v && *v ? v : fallback;
}

class IntegrationTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kPlantaSql);
    // The host's connection parameters, as DBSync hands them to the shared connection.
    auto& shared = db.database();
    shared.setParamValue(QStringLiteral("SERVER NAME"), QString::fromStdString(envOr("PGHOST", "127.0.0.1")));
    shared.setParamValue(QStringLiteral("PORT"), QString::fromStdString(envOr("PGPORT", "5432")));
    // The name comes from this test's own database, not from the environment as the server, port
    // and login do.
    shared.setParamValue(QStringLiteral("DATABASE NAME"), QString::fromStdString(db.name()));
    shared.setParamValue(QStringLiteral("USER NAME"), QString::fromStdString(envOr("PGUSER", "")));
    shared.setParamValue(QStringLiteral("PASSWORD"), QString::fromStdString(envOr("PGPASSWORD", "")));
    shared.setParamValue(QStringLiteral("DEFAULT COMPANY"), QStringLiteral("1"));
    // A failed start is a fatal failure in SetUp, so GoogleTest skips the test body.
    ASSERT_TRUE(server.start());
  }

  zelta::db::Database& shared() { return db.database(); }

  void registrarApi(int id, const std::string& nome, const std::string& url, const std::string& usuario = "integra",
                    const std::string& senha = "segredo-webhook") {
    // An empty url is stored as NULL, not as an empty string; the other texts are always quoted.
    db.exec("INSERT INTO zelta_mat.integracao_api (id_integracao_api, nome, url, usuario, senha) VALUES (" + std::to_string(id) +
            ", '" + nome + "', " + (url.empty() ? "NULL" : "'" + url + "'") + ", '" + usuario + "', '" + senha + "')");
  }
  void registrarRecurso(int id, int api, const std::string& nome, const std::string& servico) {
    db.exec(
        "INSERT INTO zelta_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome_recurso, "
        "stored_procedure) VALUES (" +
        std::to_string(id) + ", " + std::to_string(api) + ", '" + nome + "', '" + servico + "')");
  }
  // The webhook receiver of the plant, on the loopback server.
  void registrarWebhook(const std::string& sufixo = "/webhooks") {
    // API id 2 is repeated as the second argument of registrarRecurso, which ties the resource to
    // this API. The URL is read from the server, so call this after SetUp has started it.
    registrarApi(2, "TervantaWebhooks", server.baseUrl().toStdString() + sufixo);
    registrarRecurso(4, 2, "RecebimentoAnimais", "recebimento-animais");
  }

  struct LogRow {
    std::string identificador, chave, situacao, jsonEnvio, jsonRetorno, mensagem;
    int resolve = -1;
    std::string idResolve;
  };
  // Returns the log in ascending id order, so index 0 is the lowest id. Each column is its own
  // query, because scalar() yields a single value; the log must not change while it is read.
  std::vector<LogRow> logRows() {
    std::vector<LogRow> rows;
    const int n = std::stoi(db.scalar("SELECT count(*) FROM zelta_mat.integracao_log"));
    for (int i = 0; i < n; ++i) {
      // Sorting on the id makes each OFFSET name the same row in all eight queries: with i = 2
      // they all read the third row.
      const std::string where =
          " FROM zelta_mat.integracao_log ORDER BY id_integracao_log OFFSET " + std::to_string(i) + " LIMIT 1";
      LogRow r;
      r.identificador = db.scalar("SELECT identificador" + where);
      r.chave = db.scalar("SELECT chave" + where);
      r.situacao = db.scalar("SELECT situacao" + where);
      r.jsonEnvio = db.scalar("SELECT json_envio" + where);
      r.jsonRetorno = db.scalar("SELECT json_retorno" + where);
      r.mensagem = db.scalar("SELECT mensagem_retorno" + where);
      r.resolve = std::stoi(db.scalar("SELECT resolve_integracao" + where));
      r.idResolve = db.scalar("SELECT id_resolve_integracao" + where);
      rows.push_back(r);
    }
    return rows;
  }

  // Members are destroyed in reverse order, so the server goes before the database.
  TestDatabase db;
  LoopbackHttpServer server;
};

}  // namespace zelta::test
