#pragma once
// Weighing a truck: the live reading of the workstation's truck scale and the gross/tare
// procedure that every truck-weighing screen runs on its own weighing row (the receiving detail's
// truck weighing window, the truck receipt's weighing tab). What differs between the screens is a
// parameter of ParametrosPesagem, never a copy of the procedure.
//
// Callers may rely on:
//  - LeituraBalanca reads the scale over a serial port (frames cut by the packet splitter) or a
//    network socket; each text received is parsed by the Toledo/Líder routine or the generic
//    parser, the newest text first: a settling delay (TempoEspera) is a timer, never a pause;
//  - every reading goes to the live display (zelta::ui::WeightDisplay), which names its state in
//    words and colour and draws it on its trace: a stable weight green, a moving one yellow, and
//    a silent or lost scale grey with the words "Balança sem comunicação"; the trace is fed by this
//    reading, never by a second reader of the port;
//  - a frame that says "over range" shows "SOBRECARGA" (red) and is never taken; a negative
//    weight is shown negative and never taken (the user is told it is negative);
//  - a gross or a tare is taken from the live scale only when the newest reading is stable, not
//    zero, arrived within validadeMs (the "segundos_leitura_balanca" setting) and was not taken
//    already (a tare never reuses the gross weight's reading); a lost link
//    (port or socket error, device gone) forgets every reading. Otherwise the user is told why
//    and nothing is written;
//  - from the weight file (configuration "arquivo_balancao", blank = live scale) only characters
//    4 to 9 of the first line count; the file is deleted once read, and kept when they are not a
//    number (the conversion error reaches the error dialog) — nothing is written then;
//  - each side written records its source (B scale, A file, D typed, P registered weighing), the
//    login and the server moment; a weight from the scale, the file or a registered weighing is
//    first registered with the server (the only way a stored weight gets such a source: the server
//    sets the source columns, and any other weight is typed); the date-time written is the day
//    the weight was taken (the server's) with the server's time of that moment, shown as
//    "Horário" — unless the clerk put another day in the side's date edit, which is then the
//    day written; no date has to be typed before a weight is taken;
//  - a weight typed by hand whose side has no date yet gets the server's day and time of it;
//  - the net weight is gross minus tare, negative when the tare is larger;
//  - the live display's caption names the side the row still waits for: "Peso Bruto" until the
//    gross weight is in, then "Tara", and "Peso" once both are; it follows the row as it changes.
// Refusals are message boxes followed by a silent abort (zelta::Abort()).
#include <functional>
#include <optional>
#include <QColor>
#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>
#include <QVariant>

#include "scale/balanca.h"
#include "scale/parametrizacao_periferico.h"
#include "platform/ui/weight_display.h"
#include "scale/pesagem.h"

namespace zelta::db {
class Database;
class Query;
}  // namespace zelta::db
namespace zelta::serial {
class SerialPort;
class PacketSplitter;
}  // namespace zelta::serial
namespace zelta::net {
class TcpClient;
}
namespace zelta::ui {
class DateEdit;
}

namespace zelta::scale {

// Where a truck weight came from, as the weighing row stores it.
enum class OrigemPeso { Balanca, Arquivo, Digitado, PesagemRegistrada };
QString codigoOrigem(OrigemPeso origem);  // "B", "A", "D", "P"

// How long a stable reading stays valid when none is configured.
constexpr int kValidadeLeituraPadraoMs = 3000;
// The configured validity ("segundos_leitura_balanca"; empty, zero or not a number: the default).
int validadeLeituraConfigurada();

// The live reading of the scale, owned by a weighing screen for its lifetime.
class LeituraBalanca : public QObject {
  Q_OBJECT
public:
  explicit LeituraBalanca(QObject* parent = nullptr);
  ~LeituraBalanca() override;

  // The connection: serial port, its packet splitter (1000 characters at most), network socket.
  serial::SerialPort* const ComPort;
  serial::PacketSplitter* const ComDataPacketBalanca;
  net::TcpClient* const ssClientBalanca;
  TPesagem Pesagem;     // Toledo/Líder routine state
  TBalanca objBalanca;  // generic parser

  // The live display the readings go to (may be none).
  zelta::ui::WeightDisplay* visor = nullptr;
  // How old the newest reading may be when a weight is taken, in milliseconds.
  int validadeMs = kValidadeLeituraPadraoMs;

  using Estado = zelta::ui::WeightDisplay::State;
  static QColor corEstavel() { return zelta::ui::WeightDisplay::defaultColor(Estado::Stable); }
  static QColor corInstavel() { return zelta::ui::WeightDisplay::defaultColor(Estado::Moving); }
  static QColor corSemComunicacao() { return zelta::ui::WeightDisplay::defaultColor(Estado::NoCommunication); }
  static QString textoSemComunicacao() { return QStringLiteral("Balança sem comunicação"); }
  static QColor corSobrecarga() { return zelta::ui::WeightDisplay::defaultColor(Estado::OverRange); }
  static QString textoSobrecarga() { return QStringLiteral("SOBRECARGA"); }

  // Takes the workstation's parameters without opening a link: the frame layout goes into the
  // generic parser (routine "G") and the start and stop characters into the packet splitter.
  void configurar(const TParametrizacaoPeriferico& parametros);

  struct Abertura {
    bool configuracaoHabilitada = false;  // a serial port was set up: its set-up may be offered
    bool visorVisivel = false;            // the workstation's scale is parametrised
  };
  // The show step of a weighing screen. In live mode (no weight file) copies the frame layout into
  // the generic parser and opens the serial port (then probes for it) or the socket (then waits
  // for it); in any mode, with parameters sets the packet's start and stop characters, without
  // them warns (when `avisarSemParametros`) that the scale is not parametrised.
  Abertura abrir(zelta::db::Database& db, const TParametrizacaoPeriferico& parametros, bool modoArquivo,
                 bool avisarSemParametros = true);
  // Closes the port (its settings go to "PORT.INI") and the socket; forgets the reading.
  void fechar();
  // The serial port's set-up: closes the port, runs its settings dialog, stores the settings in
  // "PORT.INI" of the user's private port-settings folder (where they are read from when the workstation has no
  // parameters) and reopens it. `abrirDireto`: reopen the port as set in the dialog (and clear its
  // buffers) instead of through abrirPortaBalanca. A workstation's scale with parameters is offered
  // the plant's presets: the one confirmed fills the scale's parameters (aplicarPredefinicaoBalanca)
  // and the reading goes on with them (parametrosAlterados).
  void configurarPorta(bool abrirDireto);
  // The parameters the reading works with.
  const TParametrizacaoPeriferico& parametros() const { return p_; }

  // The reading step: text received from the scale.
  void TrataLeituraBalanca(const QString& texto);

  // The last stable weight read (0 when none since the screen was shown or the link was lost).
  double Numero() const { return numero_; }
  bool temLeitura() const { return ultima_.valida; }
  bool comunicacaoPerdida() const { return perdida_; }
  // The newest reading said "over range".
  bool sobrecarga() const { return ultima_.valida && ultima_.sobrecarga; }

  struct Verificacao {
    bool aceita = false;
    double peso = 0;
    QString motivo;             // the message for the user when refused
    bool pesoInvalido = false;  // refused for what the scale shows: over range or a negative weight
    quint64 leitura = 0;        // which reading it is (each reading parsed has a number of its own)
  };
  // Whether a gross or tare may be taken from the scale now, and which weight.
  Verificacao pesoParaRegistro() const;

  // Forgets the reading and the parsers' history (a new link starts from nothing).
  void esquecerLeitura();

signals:
  // A reading was parsed and shown.
  void leituraExibida(double peso, bool estavel);
  // The weight on show is no longer the scale's: the link was lost, or no frame came within
  // validadeMs (once per silence, also without a display label).
  void semLeitura();
  // The scale's parameters were filled from a preset in the set-up.
  void parametrosAlterados(const TParametrizacaoPeriferico& parametros);

private:
  void processarPendente();
  void processar(const QString& texto, qint64 chegada);
  void perderComunicacao();
  void exibir(const zelta::ui::WeightDisplay::Reading& leitura);
  void exibirSemComunicacao();
  void vigiar();

  TParametrizacaoPeriferico p_;
  zelta::db::Database* db_ = nullptr;  // of the last abrir, for the presets
  bool aberta_ = false;
  QTimer espera_;  // TempoEspera
  QTimer vigia_;   // silence
  QElapsedTimer relogio_;
  QString pendente_;
  qint64 chegadaPendente_ = 0;
  qint64 abertaEm_ = 0;
  double numero_ = 0;
  bool perdida_ = false;
  quint64 leituras_ = 0;          // readings parsed since the screen was created
  bool silencioAvisado_ = false;  // semLeitura was emitted for the current silence
  struct {
    bool valida = false;
    double peso = 0;
    bool estavel = false;
    bool sobrecarga = false;
    qint64 chegada = 0;
    quint64 numero = 0;
  } ultima_;
};

// One side of a truck weighing.
enum class LadoPesagem { Bruto, Tara };

// The fields of one side in the weighing dataset.
struct CamposLado {
  QString peso, data, horario, origem, usuario, momento;
};

// What differs between the screens that weigh trucks.
struct ParametrosPesagem {
  zelta::db::Query* pesagem = nullptr;             // the truck weighing row being edited
  QString id = QStringLiteral("ID_PESAGEM_GADO");  // its key, which the server's readings name
  CamposLado bruto{QStringLiteral("Peso Bruto"),         QStringLiteral("Data Peso Bruto"),
                   QStringLiteral("Horário Peso Bruto"), QStringLiteral("ORIGEM_PESO_BRUTO"),
                   QStringLiteral("USUARIO_PESO_BRUTO"), QStringLiteral("MOMENTO_PESO_BRUTO")};
  CamposLado tara{QStringLiteral("Tara"),        QStringLiteral("Data Tara"),    QStringLiteral("Horário Tara"),
                  QStringLiteral("ORIGEM_TARA"), QStringLiteral("USUARIO_TARA"), QStringLiteral("MOMENTO_TARA")};
  QString liquido = QStringLiteral("Peso Líquido");
  QString balanceiro = QStringLiteral("Balanceiro");
  // The date edits where the clerk may give each side another day than the one it is taken on.
  zelta::ui::DateEdit* dataBruto = nullptr;
  zelta::ui::DateEdit* dataTara = nullptr;
  // The net weight follows typed weights only while the row is being inserted or edited.
  bool liquidoSomenteEditando = false;
  // The registered weighings offered leave out cancelled ones.
  bool excluirPesagensCanceladas = false;
  // Where a registered weighing's plate (and plate state, when a field is named) goes.
  zelta::db::Query* destinoPlaca = nullptr;
  QString campoPlaca = QStringLiteral("Placa");
  QString campoUfPlaca;
};

// The search of a registered weighing: runs the search dialog on the statement (whose parameters
// `vincular` binds on the dialog's query) and returns the chosen "Número", or null.
using PesquisaPesagem = std::function<QVariant(const QString& instrucao, const std::function<void(zelta::db::Query&)>& vincular)>;

// The gross/tare procedure of a truck weighing screen.
class PesagemBrutoTara {
public:
  PesagemBrutoTara(ParametrosPesagem parametros, LeituraBalanca* leitura);
  ~PesagemBrutoTara();
  PesagemBrutoTara(const PesagemBrutoTara&) = delete;
  PesagemBrutoTara& operator=(const PesagemBrutoTara&) = delete;

  ParametrosPesagem& parametros() { return p_; }

  // The show step: remembers the weights and the days as they are, so that a change by hand is
  // seen as typed, and has the live display's caption follow the row.
  void iniciar();
  // The side the row still waits for: the gross weight, then the tare; none once both are in.
  std::optional<LadoPesagem> ladoAPesar() const;
  // Takes the gross weight or the tare (b_PesoBruto, b_Tara): from the weight file when one is
  // configured, else from the live scale.
  void lerPeso(LadoPesagem lado);
  // Leaving the gross or tare edit: a weight changed by hand is recorded as typed; the net follows.
  void pesoDigitado(LadoPesagem lado);
  // "Peso Líquido" := "Peso Bruto" − "Tara".
  void CalcularPesoLiquido();
  // b_Pesagem: offers the registered weighings created from three days before the slaughter day
  // on, newest first, and copies the chosen one's weights, dates and plate. Returns whether one
  // was taken.
  bool tomarPesagemRegistrada(const QDate& dataAbate, const PesquisaPesagem& pesquisar);

  // The weight file configured ("arquivo_balancao"), empty for the live scale.
  static QString arquivoBalancao();

private:
  const CamposLado& campos(LadoPesagem lado) const;
  void garantirEdicao();
  void registrarOrigem(LadoPesagem lado, OrigemPeso origem, const QDateTime& momento);
  // Registers a weight taken from the scale, the file or a registered weighing with the server
  // and returns the server's moment of it (the server's clock alone when the row has no key yet).
  QDateTime registrarLeitura(LadoPesagem lado, double peso, OrigemPeso origem, const QVariant& idPesagem = {});
  double lerArquivo(const QString& caminho);
  void mostrarLado();
  // A typed weight whose side has no day yet takes the server's moment.
  void datarDigitado(LadoPesagem lado, const QDateTime& momento);

  ParametrosPesagem p_;
  LeituraBalanca* leitura_;
  QVariant conhecido_[2];                      // the weight of each side as last taken or shown
  QDate diaConhecido_[2];                      // the day of each side's date edit as last shown or written
  QMetaObject::Connection acompanhamento_[3];  // the caption following the row
  quint64 leituraTomada_ = 0;                  // the scale reading the last weight was taken from
};

}  // namespace zelta::scale
