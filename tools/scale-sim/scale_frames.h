#pragma once
// The frames the scale simulator sends, one layout per frame style the weighing screens read, and
// the workstation parameters that read each of them. Shared by the simulator, the command-line
// reader and the tests, so that all three agree on where the weight and the stability are.
//
//   generic    STX | "E" stable / "O" oscillating | weight, 6 digits | ETX
//              (the demo workstation's truck scale; read by the generic parser, routine "G")
//   toledo     STX | " " | "E"/"O" | weight, 6 digits | tare, 6 digits | CR   (Toledo routine)
//   lider      STX | weight, 6 digits | "E"/"O" | ETX                          (Líder routine)
//   sequence   STX | weighing number, 4 digits | " " | weight, 6 digits | ETX
//              sent only while the load is settled; the number grows with every new load
//   protocol2  "[" | "U" while moving | weight with "." before its decimals | "]" CR LF
//
// Weights carry the given number of implied decimals (protocol 2 writes them after a ".").
#include <optional>
#include <QByteArray>
#include <QString>
#include <QStringList>

#include "scale/balanca.h"
#include "scale/parametrizacao_periferico.h"

namespace zelta::scalesim {

enum class Protocol { Generic, Toledo, Lider, Sequence, Protocol2 };

struct Reading {
  double weight = 0;  // kg
  bool stable = false;
  int sequence = 1;  // weighing number (sequence frames)
};

std::optional<Protocol> protocolByName(const QString& name);
QString protocolName(Protocol protocol);
QStringList protocolNames();

// The frame for a reading; empty when this style sends nothing for it (a sequence scale while the
// load is still moving).
QByteArray frame(Protocol protocol, const Reading& reading, int decimals);

// The workstation parameters of a scale that sends these frames.
zelta::scale::TParametrizacaoPeriferico parameters(Protocol protocol, int decimals);

// A generic parser set up for the frames, as a weighing window sets it up plus the sequence and
// protocol-2 settings those styles need.
void configure(zelta::scale::TBalanca& parser, Protocol protocol, int decimals);

}  // namespace zelta::scalesim
