// Every scale preset shipped with the database reads its indicator's frames: picked in the serial
// set-up of a weighing window, the preset fills the workstation's scale in the database and the
// reading goes on with it; the simulator replays the indicator's frame file
// (recorded, or built from the indicator's documented layout) in a loop through a real
// pseudo-terminal, and the scale reading of the weighing windows must give, frame by frame, the
// weight with its sign, the stability, "SOBRECARGA" for an over-range frame, and whether a gross
// or a tare may be taken from it.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QProcess>
#include <cmath>
#include <vector>

#include "platform/serial/serial_port.h"
#include "recorded_frames.h"
#include "scale/parametrizacao_periferico.h"
#include "scale/pesagem_bruto_tara.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"

using namespace zelta;

namespace {

struct Esperado {
  const char* quadro;  // its name in the file
  double peso;
  bool estavel;
  bool sobrecarga;
  const char* recusa;  // empty: the weight may be taken; else part of the reason it may not
};

struct Caso {
  const char* predefinicao;
  const char* arquivo;
  std::vector<Esperado> quadros;
};

const char* const kInstavel = "não está estável";
const char* const kSobrecarga = "sobrecarga";
const char* const kNegativo = "negativo";

const Caso kCasos[] = {
    {"Toledo contínuo (com tara e checksum)",
     "toledo-continuo-com-tara.txt",
     {{"pesagem", 5.10, true, false, ""},
      {"mov", 38.45, false, false, kInstavel},
      {"over", 0, false, true, kSobrecarga},
      {"tara_neg", -0.89, true, false, kNegativo},
      {"tara_pos", 3.67, true, false, ""},
      {"zero", -0.02, true, false, kNegativo}}},
    {"Toledo contínuo (sem tara)",
     "toledo-continuo-sem-tara.txt",
     {{"pesagem", 5.10, true, false, ""},
      {"mov", 38.45, false, false, kInstavel},
      {"over", 0, false, true, kSobrecarga},
      {"liquido_neg", -0.89, true, false, kNegativo},
      {"liquido_pos", 3.67, true, false, ""},
      {"zero", -0.02, true, false, kNegativo},
      // Not read: the weight before it stays on show, no longer stable.
      {"danificado", -0.02, false, false, kNegativo}}},
    {"Líder LD2052",
     "lider-ld2052.txt",
     {{"estavel", 29740, true, false, ""},
      {"mov", 18350, false, false, kInstavel},
      {"over", 0, false, true, kSobrecarga},
      {"negativo", -20, true, false, kNegativo},
      {"zero", 0, true, false, "sem peso"}}},
    {"Weightech ST,GS",
     "weightech-st-gs.txt",
     {{"pesagem", 5.10, true, false, ""},
      {"mov", 38.45, false, false, kInstavel},
      {"over", 0, false, true, kSobrecarga},
      {"liquido_neg", -0.89, true, false, kNegativo},
      {"liquido_pos", 3.67, true, false, ""}}},
    {"Genérico STX/ETX",
     "generico-stx-etx.txt",
     {{"estavel", 29740, true, false, ""},
      {"mov", 18350, false, false, kInstavel},
      {"negativo", -20, true, false, kNegativo},
      {"zero", 0, true, false, "sem peso"}}},
};

struct Lida {
  double peso;
  bool estavel, sobrecarga;
  QString visor, recusa;
};

bool igual(const Lida& l, const Esperado& e) {
  if (l.sobrecarga != e.sobrecarga || l.estavel != e.estavel) return false;
  if (!e.sobrecarga && std::fabs(l.peso - e.peso) > 1e-9) return false;
  return *e.recusa ? l.recusa.contains(QString::fromUtf8(e.recusa)) : l.recusa.isEmpty();
}

QString descrever(const Lida& l) {
  return QStringLiteral("%1 %2%3 [%4] %5")
      .arg(l.peso)
      .arg(l.estavel ? QStringLiteral("estável") : QStringLiteral("instável"))
      .arg(l.sobrecarga ? QStringLiteral(" sobrecarga") : QString())
      .arg(l.visor, l.recusa);
}

class ReproducaoQuadros : public ::testing::TestWithParam<Caso> {
protected:
  void SetUp() override {
    db.exec("INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico de teste')");
    db.exec(
        "INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca, "
        "bits_dados, paridade, caracter_estab, posicoes_estab, posicoes_peso, tamanho_string) "
        "VALUES (1, 'BALANCA-01', 1, 'TOLEDO', 8, 'Nenhum', 'X', 7, 1, 3)");
    db.exec(
        "INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, "
        "comunicacao, porta, padrao) VALUES (5, 1, 'S', 'COM1', 1)");
  }
  scale::TParametrizacaoPeriferico carregar() {
    return scale::carregarParametrizacaoPeriferico(module.database(), 1, QStringLiteral("BALANCA-01"));
  }

  test::TestDatabase db;
  test::SharedDataModule module{db};
  test::ScriptedDialogs dialogs;
};

TEST_P(ReproducaoQuadros, EveryFrameGivesItsWeightSignStabilityAndRefusal) {
  const Caso& c = GetParam();
  const QString arquivo = QStringLiteral(ZELTA_QUADROS_DIR "/") + QString::fromUtf8(c.arquivo);
  QString erro;
  const auto gravados = scalesim::readRecordedFrames(arquivo, &erro);
  ASSERT_TRUE(gravados) << qPrintable(erro);
  ASSERT_EQ(gravados->size(), static_cast<qsizetype>(c.quadros.size()));
  for (qsizetype i = 0; i < gravados->size(); ++i) ASSERT_EQ((*gravados)[i].name, QString::fromUtf8(c.quadros[i].quadro));

  QProcess simulador;
  simulador.start(QStringLiteral(ZELTA_SCALE_SIM),
                  {QStringLiteral("--new-pty"), QStringLiteral("--replay"), arquivo, QStringLiteral("--interval=50")});
  ASSERT_TRUE(simulador.waitForStarted(5000));
  QElapsedTimer relogio;
  relogio.start();
  while (!simulador.canReadLine() && relogio.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  const QStringList onde = QString::fromLocal8Bit(simulador.readLine()).trimmed().split(QLatin1Char(' '));
  ASSERT_GE(onde.size(), 2) << qPrintable(QString::fromLocal8Bit(simulador.readAllStandardError()));
  scale::TParametrizacaoPeriferico p = carregar();
  p.PortaComunicacao = onde[1];

  ui::WeightDisplay visor;
  scale::LeituraBalanca leitura;
  leitura.visor = &visor;
  leitura.abrir(module.database(), p, false, false);

  // The set-up, with the preset picked: the workstation's scale takes it in the database, and the
  // reading goes on with what a reload gives.
  int alteracoes = 0;
  QObject::connect(&leitura, &scale::LeituraBalanca::parametrosAlterados, [&] { ++alteracoes; });
  dialogs.onModal = [&](QWidget* janela) {
    auto* combo = janela->findChild<QComboBox*>(QStringLiteral("CB_Predefinicao"));
    EXPECT_NE(combo, nullptr);
    if (combo) combo->setCurrentText(QString::fromUtf8(c.predefinicao));
    return int(QDialog::Accepted);
  };
  leitura.configurarPorta(false);
  EXPECT_EQ(alteracoes, 1);
  const scale::TParametrizacaoPeriferico recarregados = carregar();
  EXPECT_EQ(recarregados.TipoRotinaBalanca, QStringLiteral("G"));
  EXPECT_EQ(leitura.parametros().TamanhoQuadro, recarregados.TamanhoQuadro);
  EXPECT_EQ(leitura.parametros().BitsDados, recarregados.BitsDados);
  EXPECT_EQ(leitura.parametros().Status.checksum, recarregados.Status.checksum);
  EXPECT_EQ(leitura.parametros().Status.estavel.posicao, recarregados.Status.estavel.posicao);
  EXPECT_EQ(leitura.ComPort->settings().dataBits, recarregados.BitsDados);
  std::vector<Lida> lidas;
  QObject::connect(&leitura, &scale::LeituraBalanca::leituraExibida, [&](double peso, bool estavel) {
    const auto v = leitura.pesoParaRegistro();
    lidas.push_back({peso, estavel, leitura.sobrecarga(), visor.weightLabel()->text(), v.aceita ? QString() : v.motivo});
  });
  ASSERT_TRUE(leitura.ComPort->connected());

  // Every frame of one loop in the file's order, each read as it means.
  const size_t n = c.quadros.size();
  auto cicloCompleto = [&] {
    for (size_t k = 0; k + n <= lidas.size(); ++k) {
      size_t i = 0;
      while (i < n && igual(lidas[k + i], c.quadros[i])) ++i;
      if (i == n) return true;
    }
    return false;
  };
  relogio.restart();
  while (!cicloCompleto() && relogio.elapsed() < 15000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  leitura.fechar();
  simulador.kill();
  simulador.waitForFinished(3000);

  QStringList vistas;
  for (const Lida& l : lidas) vistas << descrever(l);
  EXPECT_TRUE(cicloCompleto()) << qPrintable(vistas.join(QLatin1Char('\n')));
  // Nothing read is anything but one of the file's frames.
  for (const Lida& l : lidas) {
    bool conhecida = false;
    for (const Esperado& e : c.quadros) conhecida = conhecida || igual(l, e);
    EXPECT_TRUE(conhecida) << qPrintable(descrever(l));
    EXPECT_EQ(l.visor == scale::LeituraBalanca::textoSobrecarga(), l.sobrecarga) << qPrintable(descrever(l));
  }
  EXPECT_TRUE(dialogs.shown().empty());
}

INSTANTIATE_TEST_SUITE_P(Predefinicoes, ReproducaoQuadros, ::testing::ValuesIn(kCasos), [](const auto& info) {
  QString nome = QString::fromLatin1(info.param.arquivo).section(QLatin1Char('.'), 0, 0);
  return nome.replace(QLatin1Char('-'), QLatin1Char('_')).toStdString();
});

}  // namespace
