// The truck receipt's producer and farm searches as the search dialog runs them, with the rights
// of the module's role: a word is found anywhere in a producer's name (accents and case as the
// dialog compares them) through the trigram indexes, never among entities of other roles, and the
// farms offered are the owner's only.
#include <gtest/gtest.h>

#include <QFile>
#include <QRadioButton>
#include <QComboBox>
#include <QLineEdit>

#include "framework/pesquisa_global5.h"
#include "platform/ui/speed_button.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"

using namespace zelta::framework;
using namespace zelta::test;

namespace {

QString statement(const char* name) {
  QFile f(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_pesquisa_%1.sql").arg(QLatin1String(name)));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name;
  return QString::fromUtf8(f.readAll());
}

class WordSearchTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(R"(
      INSERT INTO zelta_ven.tipo_entidade (id_tipo_entidade, codigo_tipo_entidade, descricao)
        VALUES (3, 3, 'Transportadora'), (5, 5, 'Pecuarista');
      INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, cpf_cnpj, ativa) VALUES
        (1, 101, 'Antônio Carlos Pereira da Silva', '123.456.789-01', 1),
        (2, 102, 'Maria Aparecida Silveira', '234.567.890-12', 1),
        (3, 103, 'Transportes Silva Ltda', '12.345.678/0001-90', 1),
        (4, 104, 'José Ferreira', '345.678.901-23', 0);
      INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
        SELECT id_entidade, 5 FROM zelta_ven.entidade WHERE id_entidade <> 3
        UNION ALL SELECT 3, 3;
      INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade, inscricao_produtor,
                                               endereco, numero)
        VALUES (10, 'Fazenda Santa Rita', 1, '13.111.111-1', 'Rodovia MT-130, Km 45', NULL),
               (11, 'Sítio Boa Esperança', 1, '13.222.222-2', 'Zona Rural', 's/n'),
               (12, 'Fazenda Boa Vista', 2, '13.333.333-3', 'Zona Rural', '12');
      ANALYZE zelta_ven.entidade;
      ANALYZE zelta_ven.relacionamento_entidade;
      ANALYZE zelta_pec.propriedade_rural;)");
    dm.database().exec("SET ROLE zelta_user");  // the rights the module runs with
  }

  // What the dialog offers after the user searched the word; the user then cancels.
  QStringList search(const QString& sql, const QVariantMap& params, int column, QRadioButton* TF_PesquisaGlobal5::*mode,
                     const QString& word, QString* finalSql = nullptr) {
    QStringList rows;
    dialogs.onModal = [&](QWidget*) {
      dialog.ComboBox1->setCurrentIndex(column - 1);
      (dialog.*mode)->setChecked(true);
      dialog.Word_Search->setText(word);
      dialog.B_Localiza->click();
      for (int r = 0; r < dialog.Query.recordCount(); ++r) rows << dialog.Query.valueAt(r, 0).toString();
      if (finalSql) *finalSql = dialog.Query.sqlText();
      return 0;
    };
    dialog.Open(sql, params, 1, column, 3, pgWordSearch, {});
    rows.sort();
    return rows;
  }

  TestDatabase db;
  SharedDataModule dm{db};
  ScriptedDialogs dialogs;
  TF_PesquisaGlobal5 dialog;
};

}  // namespace

TEST_F(WordSearchTest, AProducerIsFoundByAnyPartOfHisNameOrDocument) {
  struct Case {
    const char* name;
    int column;  // 2 Nome, 3 CPF/CNPJ
    QRadioButton* TF_PesquisaGlobal5::*mode;
    const char* word;
    QStringList codes;
  };
  const Case cases[] = {
      {"a surname; the carrier of the same name is no producer", 2, &TF_PesquisaGlobal5::RadioMaiuscula, "silva", {"101"}},
      {"two words in the middle of the name", 2, &TF_PesquisaGlobal5::RadioMaiuscula, "pereira da", {"101"}},
      {"an accented letter typed in lower case", 2, &TF_PesquisaGlobal5::RadioMaiuscula, "antônio", {"101"}},
      {"lower-case comparison; inactive producers are offered too",
       2,
       &TF_PesquisaGlobal5::RadioMinuscula,
       "REIRA",
       {"101", "104"}},
      {"as typed", 2, &TF_PesquisaGlobal5::RadioIdentico, "Silv", {"101", "102"}},
      {"as typed, another case finds nothing", 2, &TF_PesquisaGlobal5::RadioIdentico, "silv", {}},
      {"part of a document", 3, &TF_PesquisaGlobal5::RadioMaiuscula, "567.8", {"102"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(search(statement("pecuarista"), {{"CODIGO_TIPO_ENTIDADE", 5}}, c.column, c.mode, c.word), c.codes);
  }
}

// The dialog's statement for a word of three or more letters reads the producers' names through
// their trigram index, in every case mode, with the module's role, on a register of a plant's size.
TEST_F(WordSearchTest, TheProducerSearchReadsTheNameIndex) {
  db.exec(R"(INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, ativa)
               SELECT g, g, 'Produtor ' || g, 1 FROM generate_series(1000, 40999) g;
             INSERT INTO zelta_ven.relacionamento_entidade (id_entidade, id_tipo_entidade)
               SELECT g, 5 FROM generate_series(1000, 40999) g;)");
  // As the server's own vacuum leaves them: the rows just written moved into the indexes proper.
  db.exec("VACUUM ANALYZE zelta_ven.entidade");
  db.exec("VACUUM ANALYZE zelta_ven.relacionamento_entidade");
  struct Case {
    QRadioButton* TF_PesquisaGlobal5::*mode;
    const char* index;
  };
  const Case cases[] = {
      {&TF_PesquisaGlobal5::RadioMaiuscula, "entidade_nome_maiusculas_trgm"},
      {&TF_PesquisaGlobal5::RadioMinuscula, "entidade_nome_minusculas_trgm"},
      {&TF_PesquisaGlobal5::RadioIdentico, "entidade_nome_trgm"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    QString sql;
    search(statement("pecuarista"), {{"CODIGO_TIPO_ENTIDADE", 5}}, 2, c.mode, "Pereira", &sql);
    zelta::db::Query plan(&dm.database());
    plan.setSql("EXPLAIN " + sql);
    plan.paramByName("CODIGO_TIPO_ENTIDADE").setAsInteger(5);
    plan.open();
    QString text;
    for (; !plan.eof(); plan.next()) text += plan.field(0).asString() + "\n";
    EXPECT_TRUE(text.contains(c.index)) << text.toStdString();
  }
  // The extension's own functions stay out of the module role's reach.
  EXPECT_EQ(db.scalar("SELECT has_schema_privilege('zelta_user', 'zelta_ext', 'USAGE')"), "f");
}

TEST_F(WordSearchTest, TheFarmSearchOffersTheOwnersFarmsOnly) {
  struct Case {
    const char* name;
    double owner;
    int column;  // 2 Inscrição Produtor, 5 Endereço
    const char* word;
    QStringList farms;
  };
  const Case cases[] = {
      {"every farm of the owner", 1, 2, "13.", {"10", "11"}},
      {"another owner's farm is not offered", 1, 5, "zona rural", {"11"}},
      {"address and number joined by a blank", 2, 5, "rural 12", {"12"}},
      {"an address without a number", 1, 5, "km 45", {"10"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(search(statement("propriedade"), {{"ID_ENTIDADE_PROPRIETARIO", c.owner}}, c.column,
                     &TF_PesquisaGlobal5::RadioMaiuscula, c.word),
              c.farms);
  }
}
