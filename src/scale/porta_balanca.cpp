/*
 * Opens, closes, watches and finds the link to the scale, which is either a serial port or a
 * network socket; the shared routines take a QObject and tell the two apart by cast. Opening first
 * closes the old link, then sets the line from the workstation's parameters or, without them, from
 * the stored settings file. A socket opens asynchronously, so its result comes from a separate
 * wait. Routines that pause let other events run meanwhile, and one process-wide flag keeps them
 * from overlapping. Loss and return of the link are reported through signal connections that share
 * a single "lost" state.
 */
#include "scale/porta_balanca.h"

#include <exception>
#include <memory>
#include <QCoreApplication>
#include <QDir>

#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/net/tcp_client.h"
#include "platform/serial/io_wait.h"
#include "platform/serial/port_names.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/dialogs.h"
#include "scale/log_category.h"
#include "scale/texto.h"

namespace zelta::scale {
namespace {

const QString kArquivoConfiguracao = QStringLiteral("PORT.INI");

// The routines that pause must not start again from something the pause let through (a timer of
// the window): the second call does nothing.
class RotinaEmCurso {
public:
  // The member initialiser reads the flag before the body sets it, so only the first live instance
  // sees itself as free. The flag is static, hence shared by the opening, waiting and detecting
  // routines and by every window: calling one of them from inside another makes the inner one give
  // up.
  RotinaEmCurso() : livre_(!emCurso_) { emCurso_ = true; }
  ~RotinaEmCurso() {
    // Only the instance that found the flag clear resets it; a refused inner call must not release
    // the outer routine's hold when it returns.
    if (livre_) emCurso_ = false;
  }
  bool livre() const { return livre_; }

private:
  static inline bool emCurso_ = false;
  bool livre_;
};

void configurarLinha(serial::SerialPort& porta, const TParametrizacaoPeriferico& p) {
  // The port's present settings go in as the starting point, so a parameter that linhaSerial does
  // not accept leaves the present value in force.
  porta.setSettings(linhaSerial(p, porta.settings()));
}

bool abrirSerial(serial::SerialPort& porta, const TParametrizacaoPeriferico& p, const QString& diretorio) {
  // Parameters win over the stored file. The file's path is joined without a separator here, so
  // diretorio must already end with one.
  if (p.Parametrizado) configurarLinha(porta, p);
  else if (!diretorio.isEmpty()) porta.loadSettings(diretorio + kArquivoConfiguracao);
  if (p.PortaComunicacao.isEmpty()) return false;
  // The check opens and closes the port through an object of its own, which lets a missing port be
  // reported by name. The later opening can still fail, and that failure is silent.
  if (!portaSerialExiste(p.PortaComunicacao)) {
    ui::dialogs().advertencia(mensagemPortaIndisponivel(p.PortaComunicacao));
    return false;
  }
  try {
    porta.open();
    porta.clearBuffers();
    return true;
  } catch (const std::exception&) {
    return false;  // taken by someone else between the check and the opening
  }
}

void abrirSocket(net::TcpClient& socket, const TParametrizacaoPeriferico& p) {
  socket.close();
  // Gives the closing a quarter of a second before the same object gets a new address; events run
  // during it, which is why the caller holds the RotinaEmCurso.
  io::pause(250);
  socket.setHost(p.balancaIP);
  socket.setPort(p.balancaIpPorta);
  try {
    socket.open();
  } catch (const std::exception& e) {
    ui::dialogs().advertencia(mensagemFalhaAberturaSocket(socket.host() + QLatin1Char(':') + QString::number(socket.port()),
                                                          QString::fromUtf8(e.what())));
  }
}

}  // namespace

// Built during static initialisation, before a translator can be installed, so the text is only
// marked for translation here and translated where it is shown. The context and source text given
// there must match these exactly.
const QString kMensagemDispositivoDesconhecido = QString::fromUtf8(
    QT_TRANSLATE_NOOP("zelta::scale::PortaBalanca", "Dispositivo desconhecido.\nEntre em contato com o suporte técnico!"));
const QString kMensagemBalancaNaoLocalizada = QString::fromUtf8(QT_TRANSLATE_NOOP(
    "zelta::scale::PortaBalanca",
    "Atenção! Balança não localizada! Verifique se a Balança está ligada e conectada na Estação de Trabalho!!"));

QString mensagemPortaIndisponivel(const QString& porta) {
  return QCoreApplication::translate("zelta::scale::PortaBalanca",
                                     "Porta de Comunicação parametrizada \"%1\" não existe ou está indisponível.")
      .arg(porta);
}

QString mensagemBalancaDesconectada(const QString& porta) {
  return QCoreApplication::translate("zelta::scale::PortaBalanca",
                                     "Balança desconectada: a porta \"%1\" deixou de existir ou de responder. "
                                     "O peso lido antes não vale mais.")
      .arg(porta);
}

QString mensagemBalancaSilenciosa(int milissegundos) {
  // Seconds with at most three significant digits and a decimal comma: 3000 ms gives "3", 2500 ms
  // gives "2,5".
  return QCoreApplication::translate("zelta::scale::PortaBalanca",
                                     "Balança sem comunicação: nenhum peso recebido há %1 s. O peso lido antes não vale mais.")
      .arg(QString::number(milissegundos / 1000.0, 'g', 3).replace(QLatin1Char('.'), QLatin1Char(',')));
}

// The error text is appended after arg(), so a percent sign in it is never taken for a
// placeholder.
QString mensagemFalhaLigacaoRede(const QString& hostPorta, const QString& erro) {
  return QCoreApplication::translate("zelta::scale::PortaBalanca",
                                     "Sem comunicação com a balança \"%1\". O peso lido antes não vale mais.\n")
             .arg(hostPorta) +
      erro;
}

QString mensagemFalhaAberturaSocket(const QString& hostPorta, const QString& erro) {
  return QCoreApplication::translate("zelta::scale::PortaBalanca", "Não foi possível abrir a porta de comunicação \"") +
      hostPorta + QLatin1Char('\n') + erro;
}

// Works on a copy of the settings passed in and returns it. The port name is replaced even by an
// empty one, while an unlisted baud rate or data bits outside 5 to 8 keep what was there.
serial::PortSettings linhaSerial(const TParametrizacaoPeriferico& p, serial::PortSettings linha) {
  linha.portName = p.PortaComunicacao;
  switch (p.BitsSegundos) {
    case 110:
    case 300:
    case 600:
    case 1200:
    case 2400:
    case 4800:
    case 9600:
    case 14400:
    case 19200:
    case 38400:
    case 56000:
    case 57600:
    case 115200:
    case 128000:
    case 256000: linha.baudRate = p.BitsSegundos; break;
    default:  // a rate the port does not offer leaves the one it has
      break;
  }
  if (p.BitsDados >= 5 && p.BitsDados <= 8) linha.dataBits = p.BitsDados;
  // 1 and 1.5 are exact in binary, so comparing them with == is reliable. Any other value, zero
  // included, selects two stop bits.
  if (p.BitsParada == 1) linha.stopBits = serial::StopBits::One;
  else if (p.BitsParada == 1.5) linha.stopBits = serial::StopBits::OneAndHalf;
  else linha.stopBits = serial::StopBits::Two;
  switch (p.Paridade) {
    case ppNenhum: linha.parity = serial::Parity::None; break;
    case ppPar: linha.parity = serial::Parity::Even; break;
    case ppImpar: linha.parity = serial::Parity::Odd; break;
    case ppMarca: linha.parity = serial::Parity::Mark; break;
    case ppEspaco: linha.parity = serial::Parity::Space; break;
  }
  switch (p.ControleFluxo) {
    case cfNenhum: linha.flowControl = serial::FlowControl::None; break;
    case cfHardware: linha.flowControl = serial::FlowControl::Hardware; break;
    case cfSoftware: linha.flowControl = serial::FlowControl::Software; break;
  }
  return linha;
}

QString diretorioConfiguracaoPorta() {
  // The port settings are the user's own: a folder shared by every user of the machine would let
  // another one change where and how this workstation talks to its scale.
  return serial::privateSettingsFolder(QStringLiteral("TERVANTA"));
}

// Returns true only for a serial port that was opened. A socket gives false even when its attempt
// started well, because the connection completes later: aguardarConexaoBalanca tells the outcome.
bool abrirPortaBalanca(QObject* componente, const TParametrizacaoPeriferico& parametros) {
  const RotinaEmCurso rotina;
  if (!rotina.livre()) return false;
  const QString diretorio = diretorioConfiguracaoPorta();
  // Must come before the opening: the probe in portaSerialExiste needs the port free, and closing
  // writes the current settings to the file that abrirSerial may then read.
  fecharPortaBalanca(componente);
  if (auto* porta = qobject_cast<serial::SerialPort*>(componente)) return abrirSerial(*porta, parametros, diretorio);
  if (auto* socket = qobject_cast<net::TcpClient*>(componente)) {
    abrirSocket(*socket, parametros);
    return false;
  }
  ui::dialogs().advertencia(
      QCoreApplication::translate("zelta::scale::PortaBalanca", kMensagemDispositivoDesconhecido.toUtf8().constData()));
  return false;
}

void fecharPortaBalanca(QObject* componente) {
  if (auto* porta = qobject_cast<serial::SerialPort*>(componente)) {
    // A port that is not connected is left alone, and its settings are not written either.
    if (!porta->connected()) return;
    try {
      // The empty folder selects the user's private one. Runs before the close, while the port
      // still carries the settings it was working with.
      gravarConfiguracaoPorta(porta, QString(), kArquivoConfiguracao);
    } catch (...) {
    }
    porta->clearBuffers();
    porta->close();
  } else if (auto* socket = qobject_cast<net::TcpClient*>(componente)) {
    // Also an attempt still under way: a scale that answers late must not connect to a window
    // that is gone or that has moved on to another scale.
    if (socket->opening()) socket->close();
  }
}

void gravarConfiguracaoPorta(serial::SerialPort* porta, const QString& diretorio, const QString& arquivo) {
  if (!porta) return;
  try {
    QString destino = TrimBrancos(diretorio).isEmpty() ? diretorioConfiguracaoPorta() : diretorio;
    if (destino.isEmpty()) return;  // no private folder to keep it in
    if (!destino.endsWith(QLatin1Char('/'))) destino += QLatin1Char('/');
    porta->storeSettings(destino + arquivo);
  } catch (...) {
    // The settings file is a convenience: failing to write it never stops the weighing.
  }
}

namespace {
QString enderecoDe(const net::TcpClient* socket) { return socket->host() + QLatin1Char(':') + QString::number(socket->port()); }
}  // namespace

// The connections belong to contexto and end with it, so it must not outlive what aoPerder uses.
// Calling this twice for the same pair would report each loss twice.
void observarLigacaoBalanca(QObject* componente, QObject* contexto, std::function<void(const QString& mensagem)> aoPerder) {
  if (!componente || !contexto || !aoPerder) return;
  // The journal hears of a loss once, and of the first weight after it: an administrator sees when
  // a scale house lost its scale and for how long, not every second of the silence.
  auto perdida = std::make_shared<bool>(false);
  auto avisar = [aoPerder = std::move(aoPerder), perdida](const QString& onde, const QString& mensagem) {
    if (!*perdida) qCWarning(lcScale).noquote() << QStringLiteral("Ligação com a balança %1 perdida: %2").arg(onde, mensagem);
    *perdida = true;
    // Runs on every loss signal, also when the journal line above was skipped as a repeat.
    zelta::guarded([&] { aoPerder(mensagem); });
  };
  auto voltou = [perdida](const QString& onde) {
    // Data arrives all the time on a healthy link, so this returns at once unless a loss was noted
    // before.
    if (!*perdida) return;
    *perdida = false;
    qCInfo(lcScale).noquote() << QStringLiteral("Ligação com a balança %1 restabelecida").arg(onde);
  };
  if (auto* porta = qobject_cast<serial::SerialPort*>(componente)) {
    QObject::connect(porta, &serial::SerialPort::deviceLost, contexto,
                     [porta, avisar] { avisar(porta->portName(), mensagemBalancaDesconectada(porta->portName())); });
    QObject::connect(porta, &serial::SerialPort::silent, contexto,
                     [porta, avisar] { avisar(porta->portName(), mensagemBalancaSilenciosa(porta->silenceTimeout())); });
    QObject::connect(porta, &serial::SerialPort::dataAvailable, contexto, [porta, voltou] { voltou(porta->portName()); });
  } else if (auto* socket = qobject_cast<net::TcpClient*>(componente)) {
    // Every failure, an established connection's loss included, comes through errorOccurred, after
    // the frames received before it.
    QObject::connect(socket, &net::TcpClient::errorOccurred, contexto, [socket, avisar](const QString& erro) {
      avisar(enderecoDe(socket), mensagemFalhaLigacaoRede(enderecoDe(socket), erro));
    });
    QObject::connect(socket, &net::TcpClient::silent, contexto,
                     [socket, avisar] { avisar(enderecoDe(socket), mensagemBalancaSilenciosa(socket->silenceTimeout())); });
    QObject::connect(socket, &net::TcpClient::dataDelivered, contexto, [socket, voltou] { voltou(enderecoDe(socket)); });
  }
}

// Waits about 600 ms in all, with events running so that the connection can complete, and warns if
// it has not.
bool aguardarConexaoBalanca(net::TcpClient* socket) {
  if (!socket) return false;
  const RotinaEmCurso rotina;
  // Another pausing routine is under way: answers with the state of the moment, without waiting or
  // warning.
  if (!rotina.livre()) return socket->active();
  io::pause(300);
  io::pause(300);
  if (socket->active()) return true;
  ui::dialogs().advertencia(mensagemPortaIndisponivel(socket->host() + QLatin1Char(':') + QString::number(socket->port())));
  return false;
}

// Existence is judged by opening, so a port that is there but cannot be opened counts as missing.
// The caller's own port must be closed first.
bool portaSerialExiste(const QString& nomePorta) {
  serial::SerialPort sonda;
  sonda.setPortName(nomePorta);
  try {
    sonda.open();
  } catch (const serial::SerialError&) {
    return false;
  }
  sonda.close();
  return true;
}

// Returns the first bytes that arrive, which may be only part of a frame; empty means the port did
// not open or stayed quiet. After a successful opening the port is left open under nomePorta.
QString lerPortaSerial(serial::SerialPort* porta, const QString& nomePorta) {
  if (!porta) return {};
  porta->close();
  porta->setPortName(nomePorta);
  try {
    porta->open();
  } catch (const serial::SerialError&) {
    return {};
  }
  // 31 tries 4 ms apart: a quiet port is given up after roughly 124 ms, which is also what each
  // silent candidate costs detectarPortaSerial.
  for (int tentativa = 0; tentativa < 31; ++tentativa) {
    io::pause(4);
    const QByteArray lido = porta->read(1024);
    if (!lido.isEmpty()) return QString::fromLatin1(lido);
  }
  return {};
}

void detectarPortaSerial(db::Database& db, const TParametrizacaoPeriferico& parametros, serial::SerialPort* porta) {
  if (parametros.detectar_porta_serial != 1 || !porta) return;
  const RotinaEmCurso rotina;
  if (!rotina.livre()) return;
  // The port already set is tried first; if it delivers anything, no other is probed and nothing
  // is written.
  if (!lerPortaSerial(porta, porta->portName()).isEmpty()) return;
  QString encontrada;
  for (const QString& nome : serial::probedPortNames()) {
    // Stopping at the first port that sends data leaves porta open on it. Any data counts: the
    // content is not checked to be a weight.
    if (!lerPortaSerial(porta, nome).isEmpty()) {
      encontrada = nome;
      break;
    }
  }
  if (encontrada.isEmpty()) {
    ui::dialogs().warning(
        QCoreApplication::translate("zelta::scale::PortaBalanca", kMensagemBalancaNaoLocalizada.toUtf8().constData()));
    return;
  }
  // Only a port differing from the configured one is stored. The parameters are const here, so the
  // caller's copy keeps the old name.
  if (encontrada != parametros.PortaComunicacao) gravarPortaSerialDetectada(db, parametros, encontrada);
}

void gravarPortaSerialDetectada(db::Database& db, const TParametrizacaoPeriferico& parametros, const QString& nomePorta) {
  if (TrimBrancos(nomePorta).isEmpty()) return;
  db::Query q(&db);
  q.loadSql(QStringLiteral(":/scale/setar_porta_serial_balanca.sql"));
  db::Param& item = q.paramByName(QStringLiteral("P_ID_PARAMETRO_BALANCA_ITEM"));
  // A null id is bound as a null of explicit type, since converting it to a number would send a
  // value that looks like a real key.
  if (parametros.id_parametro_balanca_item.isNull()) item.clear(db::ParamType::Float);
  else item.setAsFloat(parametros.id_parametro_balanca_item.toDouble());
  q.paramByName(QStringLiteral("P_PORTA")).setAsString(nomePorta);
  q.execSql();
}

}  // namespace zelta::scale
