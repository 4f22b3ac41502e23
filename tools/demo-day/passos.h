#pragma once
// The plant's day as the receiving clerk lives it, one function per step, each naming the windows
// and controls it uses. A step either holds (its picture is taken), fails with the reason, or is
// not available yet because a screen does not have the controls it needs.
#include <functional>
#include <vector>
#include <QDate>
#include <QString>
#include <QStringList>

namespace demoday {

class Driver;

struct Dia {
  QString linha = QStringLiteral("Linha 1");  // part of the production line's name
  QDate dataAbate;                            // the slaughter date picked on the list
  QString ordem = QStringLiteral("1001");     // the purchase order received
  QString senha;                              // the clerk's database password (document check)
  QString responsavel = QStringLiteral("Antônio Carlos Mendes");
  QString cpf = QStringLiteral("529.982.247-25");
  // The truck and its heads.
  QString transportadora = QStringLiteral("1"), motorista = QStringLiteral("4002"), placa = QStringLiteral("RAU8C15"),
          ufPlaca = QStringLiteral("MT"), frota = QStringLiteral("2"), minuta = QStringLiteral("4471");
  QString embarque, chegada;  // "dd/mm/yyyy hh:nn": the truck left the farm, arrived at the plant
  QString especie = QStringLiteral("1"), cabecas = QStringLiteral("10"), curral = QStringLiteral("7");
  // The producer invoice and its item.
  QString numeroNota, serieNota = QStringLiteral("1"), valorNota = QStringLiteral("52.000,00");
  QString ticket;  // the file the weighing ticket is printed to
  // Instead of the day: on a line that weighs per item, weigh three groups of an order's receipt
  // and reverse the last.
  bool pesagemItens = false;
  // Instead of the day: pick the Toledo preset for the serial scale and read its recorded frames
  // on the truck weighing (workstation DEMO-SERIAL).
  bool balancaSerial = false;
  // Instead of the day: watch the loaded truck settle on the truck weighing's display and take
  // its gross weight (the demo workstation's network scale).
  bool visorCaminhao = false;
  // Instead of the day: close the order's receipt while the webhook receiver keeps silent, and
  // cancel the wait.
  bool cancelarEspera = false;
};

enum class Situacao { Ok, Falhou, NaoDisponivel };

struct Resultado {
  QString passo;
  Situacao situacao = Situacao::Ok;
  QString detalhe;
  QString foto;
};

struct Passo {
  QString nome;
  std::function<void(Driver&, const Dia&, Resultado&)> executa;
  bool essencial;  // a failure stops the day (the later steps need it)
};

// The steps of the day in order.
std::vector<Passo> passosDoDia();
// The steps of weighing a receipt's item in groups.
std::vector<Passo> passosPesagemItens();

// The steps of the serial Toledo scale (passos_balanca_serial.cpp).
std::vector<Passo> passosBalancaSerial();
// The steps of watching the truck weighing's display (passos_visor.cpp).
std::vector<Passo> passosVisorCaminhao();
// The steps of cancelling the wait on a silent receiver (passos_espera.cpp).
std::vector<Passo> passosEsperaCancelada();
// The steps the day plays, by its options.
std::vector<Passo> passosEscolhidos(const Dia& dia);

// A weight as the numeric edits and the display show it ("29.740,00"), as a number.
double numero(QString texto);
// Waits until `ok` holds, answering (and collecting in `avisos`) the boxes that show up on the
// way; false when the time ran out.
bool espera(Driver& d, int ms, const std::function<bool()>& ok, QStringList* avisos = nullptr);

// Runs the steps; every window is closed afterwards so the host carries on.
std::vector<Resultado> executaDia(Driver& d, const Dia& dia);

// Each step (the controls it uses are named in passos.cpp).
void escolherLinhaEData(Driver& d, const Dia& dia, Resultado& r);
void abrirOrdem(Driver& d, const Dia& dia, Resultado& r);
void conferirDocumentos(Driver& d, const Dia& dia, Resultado& r);
void registrarCaminhao(Driver& d, const Dia& dia, Resultado& r);
void alocarCurrais(Driver& d, const Dia& dia, Resultado& r);
void imprimirTicketCaminhao(Driver& d, const Dia& dia, Resultado& r);
void gravarRecebimento(Driver& d, const Dia& dia, Resultado& r);
void lancarNotaProdutor(Driver& d, const Dia& dia, Resultado& r);
void imprimirTicket(Driver& d, const Dia& dia, Resultado& r);
void fecharRecebimento(Driver& d, const Dia& dia, Resultado& r);
void reabrirRecebimento(Driver& d, const Dia& dia, Resultado& r);
void pesarItens(Driver& d, const Dia& dia, Resultado& r);
void escolherPredefinicaoToledo(Driver& d, const Dia& dia, Resultado& r);
void lerQuadrosToledo(Driver& d, const Dia& dia, Resultado& r);
void acompanharVisorCaminhao(Driver& d, const Dia& dia, Resultado& r);
void cancelarEspera(Driver& d, const Dia& dia, Resultado& r);

}  // namespace demoday
