// The document check before a receipt, on its real window (offscreen) and a real database, with
// the password confirmed by the real server (a login role of the test's cluster): when it is
// demanded, what it refuses, the password typed wrong and right, the lots moved down on a
// refused check, closing as cancelling, which earlier checks a new one replaces, an unreachable
// server, and the signature card opened from a private folder (or the program to install named
// when the workstation has none for its type).
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <unistd.h>
#include <libpq-fe.h>

#include "platform/core/guard.h"
#include "platform/ui/db_check_box.h"
#include "platform/ui/db_edit.h"
#include "receiving/u_login_ordem_compra.h"
#include "receiving/u_recebimento_conferencia_documentacao.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::receiving;
using namespace zelta::test;

namespace {

// Order 1 goes to destination 1, which demands the check and moves refused lots down; order 2 to
// destination 2 (demands it, nowhere lower to go); order 3 to destination 3 (no check).
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Teste', 'MT');
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES (11, 1, 'Linha', 1, 'M');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome) VALUES (2, 102, 'Bruno Pecuarista'), (3, 103, 'Sem Cartão');
INSERT INTO zelta_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (7, 2, 'Bruno Pecuarista'), (8, 3, 'Sem Cartão');
INSERT INTO zelta_pec.pecuarista (id_pecuarista, id_entidade) VALUES (20, 2), (30, 3);
INSERT INTO zelta_pec.pecuarista_assinatura (id_pecuarista_assinatura, id_pecuarista, cartao_assinatura_nome, cartao_assinatura_arquivo, data_vigencia) VALUES
  (200, 20, 'cartao.pdf', 'conteudo do cartao', NULL), (201, 20, 'antigo.pdf', NULL, '2029-01-01'), (300, 30, 'vencido.pdf', NULL, '2029-01-01');
INSERT INTO zelta_pec.motivo_recusa_documentacao (id_motivo_recusa_documentacao, motivo) VALUES (1, 'GTA sem assinatura');
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, rebaixa_procedencia_lote_aut, ativo, prioridade, tipo_destino) VALUES
  (1, 'União Europeia', 1, 1, 1, 1, 'P'), (2, 'China', 1, 1, 1, 9, 'P'), (3, 'Mercado Interno', 0, 0, 1, 3, 'P'),
  (4, 'Mercado Regional', 0, 0, 1, 2, 'S'), (5, 'Suspenso', 0, 0, 0, 2, 'P');
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_proprietario, id_destino_abate, data_abate) VALUES
  (1, 1, 11, 2, 1, '2030-05-10'), (2, 1, 11, 2, 2, '2030-05-10'), (3, 1, 11, 2, 3, '2030-05-10'), (4, 1, 11, 3, 1, '2030-05-10');
INSERT INTO zelta_pec.lote_abate (id_lote_abate, id_ordem_compra_gado, id_destino_abate) VALUES (51, 1, 1), (52, 2, 2);
)";

// The test that types it in lower case needs letters whose case matters. It goes between single
// quotes into CREATE ROLE, so it must hold no quote.
const QString kSenha = QStringLiteral("Conferencia-Senha-9X");

// Receives what the module asks the desktop to open.
class Abridor : public QObject {
  Q_OBJECT
public:
  QList<QUrl> abertos;
public slots:
  // setUrlHandler finds this slot by the text "abrir", so after a rename the code still compiles
  // but the slot is no longer called.
  void abrir(const QUrl& url) { abertos << url; }
};

// Each test starts from kFixture, a login role to confirm with, and an error handler whose
// collected errors fail the test in TearDown.
class DocumentCheckTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    // Roles belong to the whole cluster and not to one database, so the process id keeps test
    // processes running side by side from dropping each other's role. The DROP before CREATE
    // clears a role left by an interrupted run that had the same id.
    usuario = "conferente_" + std::to_string(getpid());
    db.exec("DROP ROLE IF EXISTS " + usuario);
    db.exec("CREATE ROLE " + usuario + " LOGIN PASSWORD '" + kSenha.toStdString() + "'");
    // Errors are collected as text here. A test that expects some must compare and clear them
    // before it ends, since TearDown fails on whatever is left.
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
  }
  void TearDown() override {
    // The lambda installed in SetUp holds this, so the previous handler goes back before the
    // fixture is destroyed.
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
    db.exec("DROP ROLE IF EXISTS " + usuario);
  }

  // Runs the check of an order; `preenche` fills the dialog and confirms or closes it. The
  // password dialog answers with `senhas`, one per time it is shown.
  std::unique_ptr<TF_RecebimentoConferenciaDocumentacao> confere(
      zelta::Id ordem, const std::function<void(TF_RecebimentoConferenciaDocumentacao&)>& preenche, QStringList senhas = {}) {
    // Handed back to the caller once its windows are hidden, so that tests can read the outcome
    // from its public members and its query.
    auto form = std::make_unique<TF_RecebimentoConferenciaDocumentacao>();
    // This hook is entered again from inside itself: confirming within preenche opens the password
    // dialog, which arrives here while the outer call is still running.
    dialogs.onModal = [&](QWidget* w) {
      if (auto* login = qobject_cast<TF_LoginOrdemCompra*>(w)) {
        ++logins;
        showActive(login);
        login->EditUsuario->setText(QString::fromStdString(usuario));
        // An accepted password hides the dialog and ends the loop; a refused one leaves it visible
        // with a message to record. With no passwords the body never runs and OK is not clicked,
        // which is how a test cancels the dialog.
        while (!senhas.isEmpty() && login->isVisible()) {
          login->EditSenha->setText(senhas.takeFirst());
          login->B_Ok->click();
          if (login->isVisible()) loginMensagens << dialogs.texts().last();
        }
        login->hide();
        return login->modalResult();
      }
      auto* f = qobject_cast<TF_RecebimentoConferenciaDocumentacao*>(w);
      showActive(f);
      preenche(*f);
      // Read before the hide below: true means the check window was still up when preenche
      // returned, so it had been neither completed nor cancelled.
      aberto = f->isVisible();
      f->hide();
      return 0;
    };
    form->ConferirAssinatura(ordem);
    // The hook refers to this call's parameters, so it must not outlive the call.
    dialogs.onModal = nullptr;
    return form;
  }

  // The CPF has correct check digits. The weighted sum of its first nine digits is 279, which
  // leaves 4 when divided by 11, and 11 - 4 gives 7. With that 7 included the second sum is 345,
  // which also leaves 4 and gives 7.
  static void preencheValido(TF_RecebimentoConferenciaDocumentacao& f) {
    zelta::db::Query& q = f.Q_RECEBIMENTO_GADO_ASSINATURA;
    q.fieldByName("RESPONSAVEL_PROPRIEDADE_NOME").setAsString("Carlos Responsável");
    q.fieldByName("RESPONSAVEL_PROPRIEDADE_CPF").setAsString("723.662.998-77");
  }
  static void recusa(TF_RecebimentoConferenciaDocumentacao& f) {
    preencheValido(f);
    // A new check starts as accepted, so one click turns it into a refusal.
    f.DBCheckBox1->click();
    f.Q_RECEBIMENTO_GADO_ASSINATURA.fieldByName("ID_MOTIVO_RECUSA_DOCUMENTACAO").setAsFloat(1);
  }

  // Members are built in this order and destroyed in reverse: the data module needs db for its
  // whole life.
  TestDatabase db;
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors, loginMensagens;
  zelta::ErrorHandler previousHandler;
  std::string usuario;
  // Counts password dialogs over the whole test; confere does not reset it.
  int logins = 0;
  bool aberto = false;
};

}  // namespace

// Destination 3 has exige_conferencia_assinatura 0, so ConferirAssinatura allows the receipt by
// itself. conferencia_exigida stays false, which tells this case from a receipt allowed after a
// check.
TEST_F(DocumentCheckTest, ADestinationWithoutTheDemandLetsTheReceiptInWithoutAnyDialog) {
  int janelas = 0;
  auto form = confere(3, [&](TF_RecebimentoConferenciaDocumentacao&) { ++janelas; });
  EXPECT_EQ(janelas, 0);
  EXPECT_TRUE(form->inserir_recebimento);
  EXPECT_FALSE(form->conferencia_exigida);
  EXPECT_TRUE(dialogs.texts().isEmpty());
}

// Order 4 belongs to entity 3, whose one card has data_vigencia 2029-01-01, before the slaughter
// date 2030-05-10. The message names the supplier by codigo_fornecedor 8, not by the entity's id 3
// or its code 103.
TEST_F(DocumentCheckTest, AProducerWithoutACardInForceIsRefusedNamingTheSupplier) {
  auto form = confere(4, [](TF_RecebimentoConferenciaDocumentacao&) { ADD_FAILURE() << "no dialog expected"; });
  EXPECT_FALSE(form->inserir_recebimento);
  EXPECT_EQ(dialogs.texts(),
            QStringList{"O fornecedor 8-Sem Cartão não possui Cartão de Assinatura Vigente! Verifique o Cadastro "
                        "de Entidades - Pecuarista!"});
}

TEST_F(DocumentCheckTest, ConfirmRefusesAnIncompleteCheckOnTheOffendingField) {
  using Fill = std::function<void(TF_RecebimentoConferenciaDocumentacao&)>;
  // Starts from a valid check and spoils one field, so the message can come from that field alone.
  // The returned lambda copies both pointers, because campo's parameters are gone when it runs.
  auto campo = [](const char* nome, const char* valor) -> Fill {
    return [=](TF_RecebimentoConferenciaDocumentacao& f) {
      preencheValido(f);
      f.Q_RECEBIMENTO_GADO_ASSINATURA.fieldByName(nome).setAsString(QString::fromUtf8(valor));
    };
  };
  struct Case {
    const char* name;
    Fill fill;
    const char* mensagem;
    const char* foco;
  } cases[] = {
      {"blank name", campo("RESPONSAVEL_PROPRIEDADE_NOME", "   "), "Informe o Nome do Responsável Legal!", "DBEditNome"},
      {"empty CPF", campo("RESPONSAVEL_PROPRIEDADE_CPF", "___.___.___-__"), "Informe o CPF do Responsável Legal!", "DBEditCPF"},
      {"wrong check digits", campo("RESPONSAVEL_PROPRIEDADE_CPF", "723.662.998-78"), "CPF inválido !", "DBEditCPF"},
      {"refused without a reason",
       [](TF_RecebimentoConferenciaDocumentacao& f) {
         preencheValido(f);
         f.DBCheckBox1->click();
       },
       "Informe o motivo da recusa!", "DBLookupComboBox1"},
  };
  // Three spaces count as no name, and the unfilled mask ___.___.___-__ counts as a missing CPF,
  // not an invalid one. 723.662.998-78 differs from the valid number in its last digit alone.
  for (const Case& c : cases) {
    dialogs.clear();
    QString foco;
    auto form = confere(1, [&](TF_RecebimentoConferenciaDocumentacao& f) {
      c.fill(f);
      f.b_Confirmar->click();
      // Asked inside the callback because confere hides the window as soon as this returns.
      foco = f.focusWidget() ? f.focusWidget()->objectName() : QString();
    });
    EXPECT_TRUE(aberto) << c.name;
    EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.name;
    EXPECT_EQ(foco, c.foco) << c.name;
    // The fields are checked before the password is asked for. The counter runs on over the cases,
    // so it must still be 0 at the last one.
    EXPECT_EQ(logins, 0) << c.name;
    EXPECT_FALSE(form->inserir_recebimento) << c.name;
  }
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado_assinatura"), "0");
}

TEST_F(DocumentCheckTest, TheServerChecksThePasswordExactlyAsTypedAndTheCheckCountsOnceCommitted) {
  // The password in lower case is another password: refused by the server, the dialog stays.
  auto form = confere(1,
                      [](TF_RecebimentoConferenciaDocumentacao& f) {
                        preencheValido(f);
                        f.b_Confirmar->click();
                      },
                      {kSenha.toLower(), QString(), kSenha});
  // Two messages for three passwords: the lower-case one and the empty one are refused, and the
  // third closes the dialog.
  EXPECT_EQ(loginMensagens, (QStringList{"Senha e usuário não combinam !", "Senha e usuário não combinam !"}));
  EXPECT_FALSE(aberto);
  EXPECT_TRUE(form->inserir_recebimento);
  EXPECT_TRUE(form->documentacao_aceita);
  ASSERT_FALSE(form->id_recebimento_gado_assinatura.isNull());
  // Of the producer's two cards the check points at 200, which has no data_vigencia; 201 has
  // 2029-01-01, earlier than the slaughter. The user stored is the role whose password was typed.
  EXPECT_EQ(
      db.scalar(
          "SELECT id_recebimento_gado_assinatura || '/' || usuario_conferencia || '/' || documentacao_aceita || '/' ||"
          "       responsavel_propriedade_cpf || '/' || id_pecuarista_assinatura FROM zelta_pec.recebimento_gado_assinatura"),
      QString::number(form->id_recebimento_gado_assinatura.toDouble()).toStdString() + "/" + usuario + "/1/723.662.998-77/200");

  // Cancelling the password dialog leaves the check open and writes nothing.
  db.exec("DELETE FROM zelta_pec.recebimento_gado_assinatura");
  form = confere(1, [](TF_RecebimentoConferenciaDocumentacao& f) {
    preencheValido(f);
    f.b_Confirmar->click();
  });
  EXPECT_TRUE(aberto);
  EXPECT_FALSE(form->inserir_recebimento);
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado_assinatura"), "0");
}

// Destination 1 has prioridade 1. Among the higher numbers, 2 demands the check itself, 4 has
// tipo_destino S, 5 is inactive, and 3 is where lot 51 goes. Destination 2 has 9, with nothing
// beyond it, so lot 52 stays and the receipt is not let in.
TEST_F(DocumentCheckTest, ARefusedCheckMovesTheLotsDownOnlyWhereALowerDestinationNeedsNoCheck) {
  struct Case {
    zelta::Id ordem;
    bool insere;
    const char* lotes;
  } cases[] = {{1, true, "51:3,52:2"}, {2, false, "51:3,52:2"}};
  // Both cases run on the same database, so the second one expects lot 51 where the first left it.
  for (const Case& c : cases) {
    auto form = confere(c.ordem,
                        [](TF_RecebimentoConferenciaDocumentacao& f) {
                          recusa(f);
                          f.b_Confirmar->click();
                        },
                        {kSenha});
    EXPECT_EQ(form->inserir_recebimento, c.insere) << c.ordem;
    // The refusal and its reason are stored in both cases, also where the receipt is not let in.
    EXPECT_EQ(
        db.scalar("SELECT documentacao_aceita || '/' || id_motivo_recusa_documentacao FROM zelta_pec.recebimento_gado_assinatura"
                  " WHERE id_ordem_compra_gado = " +
                  std::to_string(static_cast<int>(c.ordem))),
        "0/1");
    EXPECT_EQ(
        db.scalar(
            "SELECT string_agg(id_lote_abate || ':' || id_destino_abate, ',' ORDER BY id_lote_abate) FROM zelta_pec.lote_abate"),
        c.lotes);
  }
}

TEST_F(DocumentCheckTest, ClosingTheWindowActsAsCancel) {
  for (bool pelaJanela : {true, false}) {
    auto form = confere(1, [&](TF_RecebimentoConferenciaDocumentacao& f) {
      preencheValido(f);
      if (pelaJanela) f.close();
      else f.b_Cancelar->click();
    });
    EXPECT_FALSE(aberto);
    EXPECT_FALSE(form->inserir_recebimento);
    EXPECT_TRUE(form->id_recebimento_gado_assinatura.isNull());
    // The values typed into the new record must be dropped too; a null id alone would not reveal a
    // record still waiting in the query.
    EXPECT_FALSE(form->Q_RECEBIMENTO_GADO_ASSINATURA.updatesPending());
  }
  EXPECT_EQ(db.scalar("SELECT count(*) FROM zelta_pec.recebimento_gado_assinatura"), "0");
}

TEST_F(DocumentCheckTest, ANewCheckReplacesOnlyThisWorkstationsUnusedOne) {
  auto confirma = [&] {
    return confere(1,
                   [](TF_RecebimentoConferenciaDocumentacao& f) {
                     preencheValido(f);
                     f.b_Confirmar->click();
                   },
                   {kSenha})
        ->id_recebimento_gado_assinatura.toDouble();
  };
  const double primeira = confirma();
  // Another workstation's check, not used yet, and a check a receipt already uses.
  db.exec(
      "INSERT INTO zelta_pec.recebimento_gado_assinatura (id_recebimento_gado_assinatura, id_ordem_compra_gado) VALUES (900, 1), (901, 1);"
      "INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_recebimento_gado_assinatura) VALUES (1, 1, 901)");
  const double segunda = confirma();
  // Without this, a second check that reused the first record would pass the query below, which
  // leaves segunda out.
  EXPECT_NE(primeira, segunda);
  EXPECT_EQ(db.scalar("SELECT string_agg(id_recebimento_gado_assinatura::text, ',' ORDER BY id_recebimento_gado_assinatura)"
                      "  FROM zelta_pec.recebimento_gado_assinatura WHERE id_recebimento_gado_assinatura <> " +
                      QString::number(segunda).toStdString()),
            "900,901");
}

TEST_F(DocumentCheckTest, AnUnreachableServerIsNotAWrongPassword) {
  const int porta = 1;  // the privileged port 1 on loopback never has a PostgreSQL
  // libpq gives back a connection object even when connecting fails, so it can be passed on, and
  // it still needs PQfinish.
  PGconn* morto = PQconnectdb(("host=127.0.0.1 port=" + std::to_string(porta) + " dbname=x connect_timeout=2").c_str());
  EXPECT_EQ(verificaSenha(morto, QString::fromStdString(usuario), kSenha, 2), ResultadoSenha::ServidorInacessivel);
  PQfinish(morto);
  PGconn* vivo = db.connect();
  // These results need a server that really asks the role for its password: under trust
  // authentication the wrong and the empty one would connect as well.
  EXPECT_EQ(verificaSenha(vivo, QString::fromStdString(usuario), kSenha + "x"), ResultadoSenha::Recusada);
  EXPECT_EQ(verificaSenha(vivo, QString::fromStdString(usuario), QString()), ResultadoSenha::Recusada);
  EXPECT_EQ(verificaSenha(vivo, QString::fromStdString(usuario), kSenha), ResultadoSenha::Conectou);
}

TEST_F(DocumentCheckTest, TheSignatureCardOpensFromAPrivateFolderUnderAGeneratedName) {
  // Makes QStandardPaths answer with Qt's test locations, so the user's real folders are not
  // written to.
  QStandardPaths::setTestModeEnabled(true);
  Abridor abridor;
  QDesktopServices::setUrlHandler("file", &abridor, "abrir");
  struct Case {
    const char* nome;
    bool abre;
    const char* mensagem;
  } cases[] = {
      {"../../../../tmp/escapou.pdf", true, nullptr},
      {"C:\\Cartoes\\..\\cartao.JPG", true, nullptr},
      {"instalar.sh", false,
       "O Cartão de Assinatura \"instalar.sh\" não é um documento ou imagem que possa ser aberto (PDF, PNG ou JPG)."},
      {"", false, "Cartão de Assinatura não anexado! Verifique."},
  };
  for (const Case& c : cases) {
    // The name goes into the SQL literal as it stands, so no case may contain a single quote.
    db.exec(std::string("UPDATE zelta_pec.pecuarista_assinatura SET cartao_assinatura_nome = '") + c.nome +
            "' WHERE id_pecuarista_assinatura = 200");
    abridor.abertos.clear();
    dialogs.clear();
    confere(1, [](TF_RecebimentoConferenciaDocumentacao& f) { f.b_VisualizarCartao->click(); });
    if (!c.abre) {
      EXPECT_TRUE(abridor.abertos.isEmpty()) << c.nome;
      EXPECT_EQ(dialogs.texts(), QStringList{QString::fromUtf8(c.mensagem)}) << c.nome;
      continue;
    }
    ASSERT_EQ(abridor.abertos.size(), 1) << c.nome;
    const QFileInfo arquivo(abridor.abertos[0].toLocalFile());
    // The file lies directly in the card folder, so none of the path parts in the stored name took
    // effect.
    EXPECT_EQ(arquivo.absolutePath(), QDir(pastaCartoesAssinatura()).absolutePath()) << c.nome;
    EXPECT_FALSE(QFile::exists("/tmp/escapou.pdf"));
    EXPECT_TRUE(arquivo.fileName().endsWith(QFileInfo(QString::fromUtf8(c.nome)).suffix().toLower())) << c.nome;
    QFile f(arquivo.absoluteFilePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("conteudo do cartao"));
    const auto permissoes = QFileInfo(arquivo.absolutePath()).permissions();
    // Qt's permission flags use one hex digit for each class of user: 0x7000 is read, write and
    // execute for the owner, 0x0070 for the group, 0x0007 for others. A folder of mode 0700 passes
    // both checks.
    EXPECT_EQ(permissoes & 0x0077, 0) << c.nome;  // nothing for the group or others
    EXPECT_EQ(permissoes & 0x7000, 0x7000) << c.nome;
    QFile::remove(arquivo.absoluteFilePath());
  }
  // The handler points at a local object, so it is taken off before that object is destroyed.
  QDesktopServices::unsetUrlHandler("file");
}

TEST_F(DocumentCheckTest, ACardWithNoProgramToOpenItSaysWhichProgramToInstall) {
  QStandardPaths::setTestModeEnabled(true);
  QDesktopServices::unsetUrlHandler("file");
  // A workstation without any program for documents or images: nothing on its path.
  QTemporaryDir semProgramas;
  // PATH belongs to the whole process, so it is kept here and put back at the end for the tests
  // that follow.
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", semProgramas.path().toLocal8Bit());
  struct Case {
    const char* nome;
    QString mensagem;
  } cases[] = {
      {"cartao.pdf",
       "Erro ao Abrir o Cartão de Assinatura! Esta estação não tem programa para abrir arquivos PDF: peça a "
       "instalação de um leitor de PDF."},
      {"cartao.jpg",
       "Erro ao Abrir o Cartão de Assinatura! Esta estação não tem programa para abrir arquivos JPG: peça a "
       "instalação de um visualizador de imagens (JPG)."},
  };
  for (const Case& c : cases) {
    db.exec(std::string("UPDATE zelta_pec.pecuarista_assinatura SET cartao_assinatura_nome = '") + c.nome +
            "' WHERE id_pecuarista_assinatura = 200");
    errors.clear();
    confere(1, [](TF_RecebimentoConferenciaDocumentacao& f) { f.b_VisualizarCartao->click(); });
    // The message arrives once, as an exception through the error handler and not as a dialog.
    EXPECT_EQ(errors, QStringList{c.mensagem}) << c.nome;
  }
  // These errors were expected; left in the list they would fail TearDown.
  errors.clear();
  qputenv("PATH", path);
}

#include "recebimento_conferencia_documentacao_test.moc"
