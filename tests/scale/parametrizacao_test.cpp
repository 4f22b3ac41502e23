// Loading the workstation's parameters from the database, and storing a detected port.
#include <gtest/gtest.h>

#include "scale/parametrizacao_periferico.h"
#include "scale/porta_balanca.h"
#include "support/test_database.h"

using namespace zelta::scale;

namespace {

// Case is ignored but the accent is not: "ímpar" is odd parity, while "Impar" is an unknown text.
TEST(ParidadeEFluxo, MapTheStoredTexts) {
  // Unknown and empty texts fall to ppEspaco, not to ppNenhum, so "odd" and "" give space parity.
  const struct {
    const char* texto;
    TParidadePeriferico paridade;
  } paridades[] = {{"Nenhum", ppNenhum}, {"par", ppPar},       {"Ímpar", ppImpar}, {"ímpar", ppImpar}, {"Impar", ppEspaco},
                   {"MARCA", ppMarca},   {"Espaço", ppEspaco}, {"", ppEspaco},     {"odd", ppEspaco}};
  for (const auto& c : paridades) EXPECT_EQ(paridadePorTexto(QString::fromUtf8(c.texto)), c.paridade) << c.texto;
  // Here the fallback is no flow control: "RTS/CTS" is not recognised as hardware and gives
  // cfNenhum.
  const struct {
    const char* texto;
    TControleFluxo fluxo;
  } fluxos[] = {{"Nenhum", cfNenhum}, {"hardware", cfHardware}, {"SOFTWARE", cfSoftware}, {"", cfNenhum}, {"RTS/CTS", cfNenhum}};
  for (const auto& c : fluxos) EXPECT_EQ(controleFluxoPorTexto(QString::fromUtf8(c.texto)), c.fluxo) << c.texto;
}

// Company 1's workstation ESTACAO-1 with a row of its own; its scale items are added per test.
class Parametrizacao : public ::testing::Test {
protected:
  void SetUp() override {
    db_.exec("INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (" + std::to_string(empresa_) +
             ", 'Frigorífico de teste')");
    // Model 91 has no effect until an item names it in id_balanca; the workstation row below
    // carries its scale as plain text.
    db_.exec(
        "INSERT INTO zelta_pcp.balanca (id_balanca, nome_modelo_balanca, rotina, forma_envio_peso, "
        "posicao_inicio_seq_pesagem, tamanho_seq_pesagem) VALUES (91, 'Toledo', 't', 1, 4, 5)");
    // Several of these values come back changed by loading: 'lider' as LIDER, 'com2' as COM2,
    // 'EST' as E, 2.6 as 3 and 1.6 as 2, while the 1.5 stop bits stay 1.5.
    db_.exec(
        "INSERT INTO zelta_pcp.parametro_balanca (id_parametro_balanca, estacao, codigo_empresa, balanca, "
        "armazena_buffer, bits_dados, bits_parada, bits_segundos, caracter_estab, paridade, controle_fluxo, porta, "
        "sleep, tamanho_string, variacao_verificacao_peso, utiliza_estabilizacao_balancao, terminal_sem_porta_serial, "
        "porta_leitor, paridade_leitor, equip_clas_bits_parada) VALUES "
        "(81, 'ESTACAO-1', " +
        std::to_string(empresa_) +
        ", 'lider', 1, 8, 1.5, 9600, 'EST', 'Ímpar', 'hardware', "
        "'com2', 150, 6, 2.6, 0, 1, '/dev/ttyUSB4', 'Impar', 1.6)");
  }
  // Item 0 asks for the workstation's default item, or for its own values when it has no items;
  // any other number asks for that item.
  TParametrizacaoPeriferico carregar(int item = 0) {
    return carregarParametrizacaoPeriferico(db_.database(), empresa_, QStringLiteral("ESTACAO-1"), item);
  }

  zelta::test::TestDatabase db_;
  int empresa_ = 7;
};

// Having no items still counts as parametrized: the workstation row is enough.
TEST_F(Parametrizacao, AWorkstationWithoutScaleItemsTakesItsOwnValues) {
  const TParametrizacaoPeriferico p = carregar();
  EXPECT_TRUE(p.Parametrizado);
  EXPECT_EQ(p.Balanca, QStringLiteral("LIDER"));
  EXPECT_EQ(p.TipoRotinaBalanca, QStringLiteral("G"));
  EXPECT_TRUE(p.ArmazenaBuffer);
  EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM2"));
  EXPECT_EQ(p.PortaComunicacaoLeitor, QStringLiteral("/dev/ttyUSB4"));  // a device path keeps its case
  // Only the first character of 'EST' is kept.
  EXPECT_EQ(p.CaracterEstab, QStringLiteral("E"));
  EXPECT_EQ(p.TempoEspera, 150);
  EXPECT_DOUBLE_EQ(p.BitsParada, 1.5);
  EXPECT_DOUBLE_EQ(p.VariacaoVerificacaoPeso, 3);  // read as a whole number
  // The stored 1.6 is rounded, unlike BitsParada above, which keeps its fraction.
  EXPECT_DOUBLE_EQ(p.EquipClasBitsParada, 2);
  EXPECT_EQ(p.Paridade, ppImpar);
  // Stored as 'Impar' without the accent, so it takes the fallback rather than odd parity.
  EXPECT_EQ(p.ParidadeLeitor, ppEspaco);
  EXPECT_EQ(p.ControleFluxo, cfHardware);
  // The stored 0 must win over the default, which is 1 when no row is found.
  EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 0);
  EXPECT_EQ(p.TerminalSemPortaSerial, 1);
  // Item-only values are empty.
  EXPECT_EQ(p.balancaComunicacao, QString());
  EXPECT_EQ(p.balancaIpPorta, 0);
  EXPECT_EQ(p.TamanhoBuffer, 0);
  EXPECT_EQ(p.detectar_porta_serial, 0);
  EXPECT_EQ(p.FormaEnvioPeso, 0);
  EXPECT_TRUE(p.id_parametro_balanca_item.isNull());
  EXPECT_DOUBLE_EQ(p.id_parametro_balanca.toDouble(), 81);
}

// An item's value comes first. What it leaves empty is taken from the workstation, as with the
// data bits, or from the scale model, as with the way the weight is sent.
TEST_F(Parametrizacao, TheDefaultOrChosenItemOverridesTheWorkstationAndTheModelFillsIn) {
  // Item 71 is the default and names model 91; item 72 has no model and leaves port, speed and
  // parity NULL.
  db_.exec(
      "INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, id_balanca, "
      "padrao, porta, bits_segundos, paridade, comunicacao, ip, ip_porta, detectar_porta_serial, tamanho_buffer) VALUES "
      "(71, 81, 91, 1, 'com7', 4800, 'par', 'I', '127.0.0.1', 50001, 1, 20), "
      "(72, 81, NULL, 0, NULL, NULL, NULL, 'S', NULL, NULL, 0, NULL)");
  // Only item 72 is given a value here; item 71 has none of its own, so the model's 1 shows
  // through.
  db_.exec("UPDATE zelta_pcp.parametro_balanca_item SET forma_envio_peso = 0 WHERE id_parametro_balanca_item = 72");

  const TParametrizacaoPeriferico padrao = carregar();
  // The model's name replaces the workstation's 'lider', and its routine 't' is read in upper
  // case.
  EXPECT_EQ(padrao.Balanca, QStringLiteral("TOLEDO"));
  EXPECT_EQ(padrao.TipoRotinaBalanca, QStringLiteral("T"));
  EXPECT_EQ(padrao.PortaComunicacao, QStringLiteral("COM7"));
  EXPECT_EQ(padrao.BitsSegundos, 4800);
  EXPECT_EQ(padrao.Paridade, ppPar);
  EXPECT_EQ(padrao.BitsDados, 8);  // not on the item: the workstation's
  EXPECT_EQ(padrao.balancaComunicacao, QStringLiteral("I"));
  EXPECT_EQ(padrao.balancaIP, QStringLiteral("127.0.0.1"));
  EXPECT_EQ(padrao.balancaIpPorta, 50001);
  EXPECT_EQ(padrao.detectar_porta_serial, 1);
  EXPECT_EQ(padrao.TamanhoBuffer, 20);
  EXPECT_EQ(padrao.FormaEnvioPeso, 1);  // from the model
  EXPECT_EQ(padrao.PosicaoInicioIndicadorPesagem, 4);
  EXPECT_DOUBLE_EQ(padrao.id_parametro_balanca_item.toDouble(), 71);

  // A chosen item takes the place of the default one and nothing of item 71 remains: the port is
  // COM2 again, not COM7, and the speed 9600, not 4800.
  const TParametrizacaoPeriferico escolhido = carregar(72);
  EXPECT_EQ(escolhido.Balanca, QStringLiteral("LIDER"));
  EXPECT_EQ(escolhido.TipoRotinaBalanca, QStringLiteral("G"));
  EXPECT_EQ(escolhido.PortaComunicacao, QStringLiteral("COM2"));
  EXPECT_EQ(escolhido.BitsSegundos, 9600);
  EXPECT_EQ(escolhido.FormaEnvioPeso, 0);
  EXPECT_DOUBLE_EQ(escolhido.id_parametro_balanca_item.toDouble(), 72);

  // An unknown item number falls back neither to the default item nor to the workstation's own
  // values.
  EXPECT_FALSE(carregar(99).Parametrizado);
}

// The row of ESTACAO-1 must not serve another workstation of the same company. Both stabilization
// fields are 1 by default, so a caller that ignores Parametrizado still gets usable-looking
// values.
TEST_F(Parametrizacao, AnotherWorkstationIsNotParametrizedAndKeepsTheDefaults) {
  const TParametrizacaoPeriferico p = carregarParametrizacaoPeriferico(db_.database(), empresa_, QStringLiteral("OUTRA"), 0);
  EXPECT_FALSE(p.Parametrizado);
  EXPECT_TRUE(p.Balanca.isEmpty());
  EXPECT_EQ(p.UtilizaEstabilizacaoBalanca, 1);
  EXPECT_EQ(p.UtilizaEstabilizacaoBalancao, 1);
}

TEST_F(Parametrizacao, TheDetectedPortIsStoredForTheItemThroughTheRoutine) {
  // Being the default, item 71 is the one carregar() picks, and its id in the parameters tells the
  // routine which row to update.
  db_.exec(
      "INSERT INTO zelta_pcp.parametro_balanca_item (id_parametro_balanca_item, id_parametro_balanca, padrao, porta) "
      "VALUES (71, 81, 1, 'COM3')");
  const TParametrizacaoPeriferico p = carregar();
  // A name of blanks only is ignored without an error, and the stored COM3 stays.
  gravarPortaSerialDetectada(db_.database(), p, QStringLiteral("   "));
  EXPECT_EQ(db_.scalar("SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 71"), "COM3");
  gravarPortaSerialDetectada(db_.database(), p, QStringLiteral("COM7"));
  EXPECT_EQ(db_.scalar("SELECT porta FROM zelta_pcp.parametro_balanca_item WHERE id_parametro_balanca_item = 71"), "COM7");
  // Only the row changes: parameters already in memory keep COM3 until they are loaded again.
  EXPECT_EQ(p.PortaComunicacao, QStringLiteral("COM3"));

  TParametrizacaoPeriferico semItem = p;
  // Without an item id there is no row to store the port in, and the call must throw instead of
  // returning as if it had been saved.
  semItem.id_parametro_balanca_item = QVariant();
  EXPECT_ANY_THROW(gravarPortaSerialDetectada(db_.database(), semItem, QStringLiteral("COM7")));
}

}  // namespace
