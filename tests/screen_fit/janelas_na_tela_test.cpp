// Every window of the module on the scale house's smallest screen, 1366×768 (this program's
// offscreen screen, see tests/CMakeLists.txt), over the demo plant so that grids and fields hold
// real values: each window opens at a size that fits the screen, and on each of its tab pages no
// control is cut by its parent, covers a sibling or is too small for its caption or value.
#include <gtest/gtest.h>

#include <map>

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDir>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QThread>

#include "accounting/processar_contabilizacao_inconsistencia.h"
#include "framework/erro.h"
#include "framework/pesquisa_global5.h"
#include "platform/core/guard.h"
#include "platform/report/matrix_dialogs.h"
#include "platform/serial/serial_settings_dialog.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "platform/ui/screen_fit.h"
#include "receiving/u_login_ordem_compra.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "screen_fit/layout_problems.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::test;

namespace {

// What a window looked like when it was opened: its size and what is wrong on its pages.
struct Visto {
  QSize tamanho;
  QStringList problemas;
};

class JanelasNaTela : public ::testing::Test {
protected:
  void SetUp() override {
    ASSERT_EQ(QApplication::primaryScreen()->size(), QSize(1366, 768)) << "the screen of tests/CMakeLists.txt";
    // The demo's clerk is the login the windows run with (an employee who may receive cattle).
    db.exec("UPDATE zelta_rh.funcionario SET username = session_user WHERE username = 'operador'");
    anterior = zelta::setErrorHandler([this](const std::exception_ptr& e) { erros << zelta::exceptionText(e); });
    dialogs.onModal = [this](QWidget* w) { return modal(w); };
  }
  void TearDown() override {
    zelta::setErrorHandler(anterior);
    EXPECT_TRUE(erros.isEmpty()) << erros.join("\n").toStdString();
  }

  // Looks at a window as it opens, then runs what the test asked to do inside it (which may open
  // further windows) and closes it without saving.
  int modal(QWidget* w) {
    showActive(w);
    olha(w);
    const auto dentro = acoes.find(w->objectName());
    if (dentro != acoes.end()) zelta::guarded([&] { dentro->second(w); });
    w->hide();
    return 0;
  }

  void olha(QWidget* w) {
    Visto& v = vistos[w->objectName()];
    v.tamanho = w->frameGeometry().size();
    v.problemas = layoutProblemsOnEveryPage(w);
    fotografa(w);
  }

  // With ZELTA_SHOTS naming a folder (and the program on a real display), the whole screen is saved
  // there for each window and each of its tab pages, for a person to look at.
  static void fotografa(QWidget* w) {
    const QString pasta = qEnvironmentVariable("ZELTA_SHOTS");
    if (pasta.isEmpty()) return;
    QDir().mkpath(pasta);
    const auto foto = [&](const QString& nome) {
      for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        QThread::msleep(60);
      }
      QApplication::primaryScreen()->grabWindow(0).save(QDir(pasta).filePath(nome + QStringLiteral(".png")));
    };
    foto(w->objectName());
    for (QTabWidget* tabs : w->findChildren<QTabWidget*>()) {
      if (!tabs->isVisible()) continue;
      const int antes = tabs->currentIndex();
      for (int i = 0; i < tabs->count(); ++i) {
        if (i == antes || !tabs->isTabEnabled(i)) continue;
        tabs->setCurrentIndex(i);
        foto(QStringLiteral("%1-%2").arg(w->objectName(),
                                         tabs->tabText(i).remove(QLatin1Char('&')).replace(QLatin1Char(' '), QLatin1Char('_'))));
      }
      tabs->setCurrentIndex(antes);
    }
  }

  // Each window named was opened and fits: with the window manager's frame around it within the
  // screen's free area, and nothing wrong on any of its pages.
  void esperaQueCaibam(const QStringList& janelas) {
    const QRect livre = QApplication::primaryScreen()->availableGeometry();
    for (const QString& j : janelas) {
      SCOPED_TRACE(j.toStdString());
      const auto v = vistos.find(j);
      ASSERT_NE(v, vistos.end()) << "not opened";
      EXPECT_LE(v->second.tamanho.width() + zelta::ui::kWindowFrame.width(), livre.width());
      EXPECT_LE(v->second.tamanho.height() + zelta::ui::kWindowFrame.height(), livre.height());
      EXPECT_TRUE(v->second.problemas.isEmpty()) << v->second.problemas.join("\n").toStdString();
    }
  }

  static void clica(QWidget* janela, const char* botao) {
    auto* b = janela->findChild<QAbstractButton*>(QString::fromLatin1(botao));
    ASSERT_NE(b, nullptr) << botao;
    ASSERT_TRUE(b->isEnabled()) << botao;
    b->click();
  }

  // The receiving list on a line of the demo plant and tomorrow's slaughter, the order `ordem`
  // current; `naLista` runs on the shown list.
  void abreLista(int linha, int ordem, const std::function<void(zelta::receiving::TF_RecebimentoGado&)>& naLista) {
    zelta::receiving::TF_RecebimentoGado lista;
    zelta::receiving::F_RecebimentoGado = &lista;
    showActive(&lista);
    lista.DBLookupComboBox1->setKeyValue(linha);
    lista.DateAbate->setDate(QDate::currentDate().addDays(1));
    lista.B_LocalizaClick();
    ASSERT_TRUE(lista.MainTable.locate(QStringLiteral("Número Ordem Compra"), ordem));
    olha(&lista);
    naLista(lista);
    lista.hide();
    zelta::receiving::F_RecebimentoGado = nullptr;
  }

  TestDatabase db{demoTemplate()};
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  std::map<QString, std::function<void(QWidget*)>> acoes;
  std::map<QString, Visto> vistos;
  QStringList erros;
  zelta::ErrorHandler anterior;
};

}  // namespace

// The list, its filter, the order's detail with its tabs, a truck's weighing, the check of the
// documents before a new truck, and the authorization login it asks for.
TEST_F(JanelasNaTela, TheListTheDetailTheTruckWeighingAndTheDocumentCheckFit) {
  acoes[QStringLiteral("F_RecebimentoGado")] = {};
  acoes[QStringLiteral("F_RecebimentoGadoDetalhe")] = [](QWidget* detalhe) {
    clica(detalhe, "b_AlteraPesagem");
    clica(detalhe, "b_IncluiRecebimento");
  };
  abreLista(1, 1001, [](zelta::receiving::TF_RecebimentoGado& lista) {
    clica(&lista, "B_Filtro");
    lista.B_AlteraClick();
  });
  zelta::receiving::TF_LoginOrdemCompra login;
  modal(&login);
  esperaQueCaibam({"F_RecebimentoGado", "F_FiltroGlobal2", "F_RecebimentoGadoDetalhe", "F_RecebimentoGadoDetalhePesagem",
                   "F_RecebimentoConferenciaDocumentacao", "F_LoginOrdemCompra"});
}

// The truck receipt with its weighing, transport and items tabs, the search of a carrier, the
// pens of an item, and the ticket's printer set-up.
TEST_F(JanelasNaTela, TheTruckReceiptItsPensItsSearchAndItsTicketFit) {
  acoes[QStringLiteral("F_RecebimentoGadoDetalhe")] = [](QWidget* detalhe) { clica(detalhe, "b_AlteraRecebimento"); };
  acoes[QStringLiteral("F_RecebimentoGadoDetalheRecebimento")] = [](QWidget* caminhao) {
    clica(caminhao, "b_AlteraItem");
    clica(caminhao, "SpeedButton_Transportadora");
    clica(caminhao, "b_ImprimeTicket");
  };
  abreLista(1, 1001, [](zelta::receiving::TF_RecebimentoGado& lista) { lista.B_AlteraClick(); });
  esperaQueCaibam({"F_RecebimentoGadoDetalheRecebimento", "F_RecebimentoGadoDetalheRecebimentoDetalhe", "F_PesquisaGlobal5",
                   "MatrixSetupDialog"});
}

// On a line that weighs its cattle per item, the item weighing takes the place of the pens.
TEST_F(JanelasNaTela, TheItemWeighingFits) {
  acoes[QStringLiteral("F_RecebimentoGadoDetalhe")] = [](QWidget* detalhe) { clica(detalhe, "b_AlteraRecebimento"); };
  acoes[QStringLiteral("F_RecebimentoGadoDetalheRecebimento")] = [](QWidget* caminhao) { clica(caminhao, "b_AlteraItem"); };
  abreLista(2, 1011, [](zelta::receiving::TF_RecebimentoGado& lista) { lista.B_AlteraClick(); });
  esperaQueCaibam({"F_RecebimentoGadoDetalheRecebimentoPesagem"});
}

// The producer invoice of an order with its tabs, and the dialog of one of its lines.
TEST_F(JanelasNaTela, TheProducerInvoiceAndItsItemDialogFit) {
  acoes[QStringLiteral("F_RecebimentoGadoDetalhe")] = [](QWidget* detalhe) { clica(detalhe, "b_AlteraNota"); };
  acoes[QStringLiteral("F_OrdemCompraDetalheNFP")] = [](QWidget* nota) { clica(nota, "b_AlteraItem"); };
  abreLista(1, 1001, [](zelta::receiving::TF_RecebimentoGado& lista) { lista.B_AlteraClick(); });
  esperaQueCaibam({"F_OrdemCompraDetalheNFP", "F_OrdemCompraDetalheNFPItem"});
}

// The windows that are not reached through an order: the error dialog, the list of accounting
// inconsistencies, the serial port's set-up and a ticket's preview.
TEST_F(JanelasNaTela, TheErrorDialogTheInconsistenciesTheSerialSetUpAndThePreviewFit) {
  db.exec(
      "INSERT INTO zelta_fis.inconsistencia_contabilizacao (codigo_empresa, data, chave, especie, documento, descricao_erro) "
      "SELECT 1, current_date, 'K' || i, 'NFP', 'D' || i, 'Conta contábil não parametrizada para o produto ' || i "
      "FROM generate_series(1, 30) i");
  zelta::framework::TF_Erro erro;
  erro.Translate(
      std::make_exception_ptr(std::runtime_error("Não foi possível gravar o recebimento: a ordem de compra "
                                                 "foi alterada por outro usuário.")));
  zelta::accounting::TF_ProcessarContabilizacaoInconsistencia inconsistencias;
  inconsistencias.Q_Inconsistencia.open();
  modal(&inconsistencias);
  zelta::serial::SerialSettingsDialog serial;
  modal(&serial);
  QString paginas;
  for (int linha = 1; linha <= 30; ++linha)
    paginas += QStringLiteral("%1  Recebimento de gado  RAU 8C15  29.740,00 kg\n").arg(linha, 2);
  zelta::report::MatrixPreviewDialog previa(paginas);
  modal(&previa);
  esperaQueCaibam({"F_Erro", "F_ProcessarContabilizacaoInconsistencia", "SerialSettingsDialog", "MatrixPreviewDialog"});
}
