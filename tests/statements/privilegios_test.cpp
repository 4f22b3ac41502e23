// The module's role holds exactly the write rights the module's statements use. Every statement
// of the module — the .sql resources beside the windows and the statements written whole in the
// code — is checked by the server with the role's rights (EXPLAIN checks the rights a statement
// needs without running it): none may need a right the role lacks. Then every write right the
// role holds is taken away in turn (inside a transaction that is rolled back): some statement
// must stop working, or the right is one no statement uses and a workstation login should not
// have it.
#include <gtest/gtest.h>

#include <map>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <libpq-fe.h>

#include "platform/db/sql_params.h"
#include "support/test_database.h"

namespace {

struct Instrucao {
  QString origem;  // resource path, or source file for a statement written in the code
  QString texto;
  int parametros = 0;
  std::string nomePreparado;
};

// The host's own write of the hand-over rows (its connection parameters), which the module reads
// and deletes: the role needs it because the suite's host writes them with the module's role.
const char* kInstrucaoDoHost = "INSERT INTO zelta.zelta_session (name, c_value, n_value) VALUES ($1, $2, $3)";

bool pareceInstrucao(const QString& texto) {
  static const QRegularExpression inicio(QStringLiteral("^\\s*(select|insert|update|delete|with|do)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
  return inicio.match(texto).hasMatch();
}

// Statements written whole in a string literal of the code: QStringLiteral("…" "…") not followed
// by a concatenation (a statement put together from pieces is a read of the shared routines).
QList<Instrucao> instrucoesNoCodigo() {
  QList<Instrucao> lista;
  static const QRegularExpression literal(
      QStringLiteral("QStringLiteral\\(((?:\\s*\"(?:[^\"\\\\]|\\\\.)*\")+)\\s*\\)(\\s*\\+)?"));
  static const QRegularExpression pedaco(QStringLiteral("\"((?:[^\"\\\\]|\\\\.)*)\""));
  QDirIterator it(QStringLiteral(ZELTA_SOURCE_DIR "/src"), {QStringLiteral("*.cpp")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString caminho = it.next();
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString codigo = QString::fromUtf8(f.readAll());
    for (auto m = literal.globalMatch(codigo); m.hasNext();) {
      const auto achado = m.next();
      if (!achado.captured(2).isEmpty()) continue;
      QString texto;
      for (auto p = pedaco.globalMatch(achado.captured(1)); p.hasNext();) texto += p.next().captured(1);
      texto.replace(QStringLiteral("\\n"), QStringLiteral("\n")).replace(QStringLiteral("\\\""), QStringLiteral("\""));
      if (pareceInstrucao(texto)) lista.append({caminho, texto, 0, {}});
    }
  }
  return lista;
}

QList<Instrucao> instrucoesDoModulo() {
  QList<Instrucao> lista;
  QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.sql")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString caminho = it.next();
    QFile f(caminho);
    if (f.open(QIODevice::ReadOnly)) lista.append({caminho, QString::fromUtf8(f.readAll()), 0, {}});
  }
  lista.append(instrucoesNoCodigo());
  lista.append({QStringLiteral("host"), QString::fromLatin1(kInstrucaoDoHost), 3, {}});
  return lista;
}

class Servidor {
public:
  explicit Servidor(PGconn* c) : c_(c) {}

  // Runs a command; returns the SQLSTATE of its failure, empty when it worked.
  std::string exec(const std::string& sql) {
    PGresult* r = PQexec(c_, sql.c_str());
    const auto st = PQresultStatus(r);
    std::string estado;
    if (st != PGRES_COMMAND_OK && st != PGRES_TUPLES_OK) {
      const char* s = PQresultErrorField(r, PG_DIAG_SQLSTATE);
      estado = s ? s : "?";
      mensagem_ = PQresultErrorMessage(r);
    }
    PQclear(r);
    return estado;
  }
  std::vector<std::vector<std::string>> linhas(const std::string& sql) {
    PGresult* r = PQexec(c_, sql.c_str());
    std::vector<std::vector<std::string>> out;
    EXPECT_EQ(PQresultStatus(r), PGRES_TUPLES_OK) << PQresultErrorMessage(r);
    for (int i = 0; i < PQntuples(r); ++i) {
      std::vector<std::string> linha;
      for (int j = 0; j < PQnfields(r); ++j) linha.push_back(PQgetvalue(r, i, j));
      out.push_back(linha);
    }
    PQclear(r);
    return out;
  }
  bool preparar(const std::string& nome, const std::string& sql) {
    PGresult* r = PQprepare(c_, nome.c_str(), sql.c_str(), 0, nullptr);
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    if (!ok) mensagem_ = PQresultErrorMessage(r);
    PQclear(r);
    return ok;
  }
  // Whether the role may run the statement: the SQLSTATE of the refusal, empty when it may.
  std::string comoPapel(const Instrucao& i) {
    exec("SAVEPOINT verificacao");
    exec("SET LOCAL ROLE zelta_user");
    std::string estado;
    if (i.nomePreparado.empty()) {
      estado = exec(i.texto.toStdString());  // a DO block runs, and is undone below
    } else {
      std::string nulos;
      for (int k = 0; k < i.parametros; ++k) nulos += k ? ", NULL" : "NULL";
      estado = exec("EXPLAIN EXECUTE " + i.nomePreparado + (i.parametros ? "(" + nulos + ")" : ""));
    }
    exec("ROLLBACK TO SAVEPOINT verificacao");
    return estado;
  }
  const std::string& mensagem() const { return mensagem_; }

private:
  PGconn* c_;
  std::string mensagem_;
};

}  // namespace

TEST(Privileges, TheModulesRoleHoldsExactlyTheWriteRightsItsStatementsUse) {
  zelta::test::TestDatabase db;
  Servidor s(db.connect());
  QList<Instrucao> instrucoes = instrucoesDoModulo();
  ASSERT_GT(instrucoes.size(), 100);

  QStringList naoPreparadas;
  int n = 0;
  for (Instrucao& i : instrucoes) {
    if (i.texto.trimmed().startsWith(QLatin1String("DO"), Qt::CaseInsensitive)) continue;
    const zelta::db::ParsedSql p = zelta::db::parseNamedParams(i.texto);
    i.parametros = static_cast<int>(p.names.size());
    if (i.origem == QLatin1String("host")) i.parametros = 3;
    i.nomePreparado = "instrucao_" + std::to_string(n++);
    if (s.preparar(i.nomePreparado, p.text.toStdString())) continue;
    // A literal of the code that is no whole statement (the head of one put together later) is
    // not one of the module's statements; every resource must be one.
    if (i.origem.startsWith(QLatin1String(":/"))) naoPreparadas << i.origem + ": " + QString::fromStdString(s.mensagem());
    i.texto.clear();
  }
  EXPECT_TRUE(naoPreparadas.isEmpty()) << naoPreparadas.join("\n").toStdString();
  instrucoes.removeIf([](const Instrucao& i) { return i.texto.isEmpty(); });

  ASSERT_EQ(s.exec("BEGIN"), "");
  QStringList faltam;
  for (const Instrucao& i : instrucoes) {
    const std::string estado = s.comoPapel(i);
    if (estado == "42501") faltam << i.origem + ": " + QString::fromStdString(s.mensagem());
  }
  EXPECT_TRUE(faltam.isEmpty()) << "instruções que o papel do módulo não pode executar:\n" << faltam.join("\n").toStdString();

  // Every write right of the role on a table or a column: (table, privilege, column or "").
  const auto direitos = s.linhas(R"(
    SELECT c.oid::regclass::text, a.privilege_type, ''
      FROM pg_class c CROSS JOIN LATERAL aclexplode(c.relacl) a
     WHERE a.grantee = 'zelta_user'::regrole AND a.privilege_type <> 'SELECT'
       AND c.relkind IN ('r', 'v', 'p') AND c.relnamespace::regnamespace::text LIKE 'zelta%'
    UNION ALL
    SELECT c.oid::regclass::text, a.privilege_type, quote_ident(t.attname)
      FROM pg_class c JOIN pg_attribute t ON t.attrelid = c.oid AND t.attnum > 0 AND NOT t.attisdropped
      CROSS JOIN LATERAL aclexplode(t.attacl) a
     WHERE a.grantee = 'zelta_user'::regrole AND a.privilege_type <> 'SELECT'
       AND c.relnamespace::regnamespace::text LIKE 'zelta%'
     ORDER BY 1, 2, 3)");
  ASSERT_FALSE(direitos.empty());
  QStringList sobram;
  for (const auto& d : direitos) {
    const QString tabela = QString::fromStdString(d[0]);
    const QString nome = tabela.section(QLatin1Char('.'), -1);
    const QRegularExpression mencao(QStringLiteral("\\b%1\\b").arg(nome), QRegularExpression::CaseInsensitiveOption);
    s.exec("SAVEPOINT direito");
    const std::string revoga = "REVOKE " + d[1] + (d[2].empty() ? "" : " (" + d[2] + ")") + " ON " + d[0] + " FROM zelta_user";
    ASSERT_EQ(s.exec(revoga), "") << revoga << ": " << s.mensagem();
    bool usado = false;
    for (const Instrucao& i : instrucoes) {
      if (!mencao.match(i.texto).hasMatch()) continue;
      if (s.comoPapel(i) == "42501") {
        usado = true;
        break;
      }
    }
    s.exec("ROLLBACK TO SAVEPOINT direito");
    if (!usado) sobram << QString::fromStdString(d[1] + " " + d[0] + (d[2].empty() ? "" : " (" + d[2] + ")"));
  }
  s.exec("ROLLBACK");
  EXPECT_TRUE(sobram.isEmpty()) << "direitos de escrita que nenhuma instrução do módulo usa:\n"
                                << sobram.join("\n").toStdString();
}
