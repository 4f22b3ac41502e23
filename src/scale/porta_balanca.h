#pragma once
// Opening, probing and closing the scale's connection: a serial port (serial::SerialPort) or a
// network scale's socket (net::TcpClient), set up from the workstation's parameters.
//
// These routines run on the interface thread and pause on it (250 ms before a socket is reopened,
// 2 × 300 ms while it connects, 4 ms polls while a port is probed). The pauses keep the windows
// painted; mouse and keyboard input wait, and data received in the meantime is delivered after the
// pause, so a window's reading handler is never re-entered (see platform/serial/io_wait.h).
#include <functional>
#include <QObject>
#include <QString>

#include "platform/serial/port_settings.h"
#include "scale/parametrizacao_periferico.h"

namespace zelta::db {
class Database;
}
namespace zelta::serial {
class SerialPort;
}
namespace zelta::net {
class TcpClient;
}

namespace zelta::scale {

// The directory of the port settings file "PORT.INI": "TERVANTA/" in the user's own configuration
// folder (~/.config/<application>/TERVANTA/), private to the user (0700), created when missing,
// ending in "/". Empty when no private folder can be had: the settings are then neither read nor
// written (the weighing goes on with the parameters or the port's defaults).
QString diretorioConfiguracaoPorta();

// The serial line the parameters set on a port that has `linha`: the port name, and the rate
// (when one the port offers), data bits (5 to 8), stop bits, parity and flow control.
serial::PortSettings linhaSerial(const TParametrizacaoPeriferico& parametros, serial::PortSettings linha);

// Opens the scale's connection. A serial port is set up from the parameters (or from "PORT.INI"
// when the workstation has none) and opened when its port exists; a socket starts connecting to
// balancaIP:balancaIpPorta. Returns true only when a serial port was opened. Failures are told to
// the user in the ".:: Advertência ::." box and leave the caller usable.
bool abrirPortaBalanca(QObject* componente, const TParametrizacaoPeriferico& parametros);

// Closes the connection: a connected serial port first stores its settings in "PORT.INI"; a
// socket is closed also while its connection attempt is still under way.
void fecharPortaBalanca(QObject* componente);

// Calls aoPerder(mensagem) whenever the scale's connection stops giving weights: the serial
// device went away (cable or adapter pulled, pseudo-terminal closed) or fell silent (nothing for
// its silenceTimeout(), 2 s by default), or the socket failed (refused, unreachable, reset, closed
// by the scale, no answer in time) or fell silent. The window then forgets the weight it holds
// (TBalanca::reiniciarLeituras, reiniciarPesagem) and shows the message; weights come again with
// the next frames. The watch lasts while both the component and `contexto` exist; what aoPerder
// throws goes to the action guard.
void observarLigacaoBalanca(QObject* componente, QObject* contexto, std::function<void(const QString& mensagem)> aoPerder);

// Stores the port's settings as directory + file name (the user's private port-settings folder when
// the directory is blank). Errors are ignored.
void gravarConfiguracaoPorta(serial::SerialPort* porta, const QString& diretorio, const QString& arquivo);

// Waits for a network scale (300 ms twice); warns and returns false when it did not connect.
bool aguardarConexaoBalanca(net::TcpClient* socket);

// Whether the port can be opened now (it exists and nobody else holds it).
bool portaSerialExiste(const QString& nomePorta);

// Opens the port under that name and reads what the scale sends within about 124 ms (empty when
// nothing came or the port could not be opened). The port stays open under that name.
QString lerPortaSerial(serial::SerialPort* porta, const QString& nomePorta);

// When the parameters ask for it (detectar_porta_serial = 1), finds the port the scale talks on:
// the port's current one, else COM1…COM20 in order. A numbered port found that differs from the
// configured one is stored for the scale. Database errors reach the caller.
void detectarPortaSerial(zelta::db::Database& db, const TParametrizacaoPeriferico& parametros, serial::SerialPort* porta);

// Stores the detected port for the workstation's scale item (the record in memory is not changed).
void gravarPortaSerialDetectada(zelta::db::Database& db, const TParametrizacaoPeriferico& parametros, const QString& nomePorta);

// The messages of these routines.
QString mensagemPortaIndisponivel(const QString& porta);
QString mensagemFalhaAberturaSocket(const QString& hostPorta, const QString& erro);
QString mensagemBalancaDesconectada(const QString& porta);
QString mensagemBalancaSilenciosa(int milissegundos);
QString mensagemFalhaLigacaoRede(const QString& hostPorta, const QString& erro);
extern const QString kMensagemDispositivoDesconhecido;
extern const QString kMensagemBalancaNaoLocalizada;

}  // namespace zelta::scale
