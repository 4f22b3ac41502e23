/*
 * Takes a weight from the scale, a file, the keyboard or an earlier weighing and puts it in a
 * weighing row as gross or tare, along with its origin, user and time. LeituraBalanca turns serial
 * packets or TCP text into one current reading with an arrival time and a number, and a timer
 * watches for silence. PesagemBrutoTara asks for that reading through pesoParaRegistro, which
 * hands it over or gives the reason for refusing it. Call abrir before expecting readings, and
 * iniciar once the row is current: the values noted there tell typed weights and clerk-chosen days
 * from those written here.
 */
#include "scale/pesagem_bruto_tara.h"

#include <cmath>
#include <stdexcept>
#include <utility>
#include <QCoreApplication>
#include <QFile>

#include "data/u_zelta.h"
#include "platform/core/abort.h"
#include "platform/core/format.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/net/tcp_client.h"
#include "platform/serial/packet_splitter.h"
#include "platform/serial/serial_port.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/dialogs.h"
#include "scale/numero_texto.h"
#include "scale/porta_balanca.h"
#include "scale/texto.h"

namespace zelta::scale {
namespace {

// Only marked for translation here and translated where it is shown: this constant is built at
// static initialisation, before a translator can be installed.
const QString kMensagemProblemasBalanca = QString::fromUtf8(
    QT_TRANSLATE_NOOP("zelta::scale::PesagemBrutoTara", "Problemas com a balança! Verifique ou tente novamente!"));
const QString kMensagemSemParametros = QString::fromUtf8(
    QT_TRANSLATE_NOOP("zelta::scale::PesagemBrutoTara",
                      "Atenção! Balança não parametrizada, verifique as Parametrizações da Estação em Parâmetros da Produção!"));

// Codes outside 1 to 255 give an empty string, so code 0 sets no delimiter instead of a null
// character; code 2 gives the one-character string U+0002.
QString caracterDeCodigo(int codigo) {
  return codigo > 0 && codigo <= 0xFF ? QString(QChar(static_cast<char16_t>(codigo))) : QString();
}

// A parser with the same settings and no history.
TBalanca semHistorico(const TBalanca& b) {
  // Every setting has to be in this list. configurar runs esquecerLeitura right after
  // configurarBalanca, so a setting left out here would be back at its default before the first
  // frame is parsed.
  TBalanca n;
  n.PosicaoCaracterEstabilizacao = b.PosicaoCaracterEstabilizacao;
  n.CaracterPesoEstavel = b.CaracterPesoEstavel;
  n.PosicaoInicioPeso = b.PosicaoInicioPeso;
  n.TamanhoPeso = b.TamanhoPeso;
  n.CasasDecimaisPeso = b.CasasDecimaisPeso;
  n.UtilizaEstabilizacaoBalanca = b.UtilizaEstabilizacaoBalanca;
  n.QuantidadeVerificacoesPeso = b.QuantidadeVerificacoesPeso;
  n.UtilizaProtocoloPrt1 = b.UtilizaProtocoloPrt1;
  n.ProtocoloCapturaPeso = b.ProtocoloCapturaPeso;
  n.CaracterInicioString = b.CaracterInicioString;
  n.TamanhoBuffer = b.TamanhoBuffer;
  n.FormaEnvioPeso = b.FormaEnvioPeso;
  n.PosicaoInicioIndicadorPesagem = b.PosicaoInicioIndicadorPesagem;
  n.Status = b.Status;
  return n;
}

// Null and invalid count as the same empty value, but empty differs from zero: clearing a field
// that held 0 is a change. Two numbers match only when exactly equal.
bool mesmoPeso(const QVariant& a, const QVariant& b) {
  const bool nulo = a.isNull() || !a.isValid();
  if (nulo != (b.isNull() || !b.isValid())) return false;
  return nulo || a.toDouble() == b.toDouble();
}

}  // namespace

QString codigoOrigem(OrigemPeso origem) {
  switch (origem) {
    case OrigemPeso::Balanca: return QStringLiteral("B");
    case OrigemPeso::Arquivo: return QStringLiteral("A");
    case OrigemPeso::Digitado: return QStringLiteral("D");
    case OrigemPeso::PesagemRegistrada: return QStringLiteral("P");
  }
  return {};
}

// The setting is in seconds and may have a fraction: 2.5 gives 2500 ms. A missing, non-numeric,
// zero or negative value, or one above an hour, gives the default.
int validadeLeituraConfigurada() {
  const QVariant v = zelta::data::BuscaConfig(QStringLiteral("segundos_leitura_balanca"));
  bool ok = false;
  const double segundos = v.isNull() ? 0 : v.toDouble(&ok);
  // For a null setting ok is still false from its declaration. Written as a negation, the
  // comparison also turns away NaN, which a plain segundos <= 0 would let through.
  if (!ok || !(segundos > 0) || segundos > 3600) return kValidadeLeituraPadraoMs;
  return static_cast<int>(std::lround(segundos * 1000));
}

// --- live reading --------------------------------------------------------------------------------

LeituraBalanca::LeituraBalanca(QObject* parent)
    : QObject(parent),
      ComPort(new serial::SerialPort(this)),
      ComDataPacketBalanca(new serial::PacketSplitter(ComPort, this)),
      ssClientBalanca(new net::TcpClient(this)) {
  ComPort->setObjectName(QStringLiteral("ComPort"));
  ComDataPacketBalanca->setObjectName(QStringLiteral("ComDataPacketBalanca"));
  ssClientBalanca->setObjectName(QStringLiteral("ssClientBalanca"));
  ComDataPacketBalanca->setMaxBufferSize(1000);
  // Serial text passes through the splitter and arrives as whole packets; TCP text reaches the
  // same handler as it was received.
  ComDataPacketBalanca->onPacket = [this](const QString& t) { TrataLeituraBalanca(t); };
  ssClientBalanca->onRead = [this](const QString& t) { TrataLeituraBalanca(t); };
  ssClientBalanca->onError = [this](const QString&) { perderComunicacao(); };
  connect(ComPort, &serial::SerialPort::deviceLost, this, [this] { perderComunicacao(); });
  espera_.setSingleShot(true);
  connect(&espera_, &QTimer::timeout, this, [this] { processarPendente(); });
  // Silence is noticed at the first tick after validadeMs has run out, so up to about 250 ms late.
  vigia_.setInterval(250);
  connect(&vigia_, &QTimer::timeout, this, [this] { vigiar(); });
  // Arrival times, the opening time and the age of a reading are all taken from this clock, so
  // they can be subtracted from one another.
  relogio_.start();
}

LeituraBalanca::~LeituraBalanca() {
  espera_.stop();
  vigia_.stop();
}

// The parameters are applied before a port opens, so the first text received is already cut and
// parsed by the right layout. In file mode no port is opened and the silence watch is not started.
LeituraBalanca::Abertura LeituraBalanca::abrir(zelta::db::Database& db, const TParametrizacaoPeriferico& p, bool modoArquivo,
                                               bool avisarSemParametros) {
  configurar(p);
  // Kept for configurarPorta, so the database must outlive the use of this object.
  db_ = &db;
  if (visor) visor->clearReadings();
  Abertura r;
  if (!modoArquivo) {
    perdida_ = false;
    aberta_ = true;
    silencioAvisado_ = false;
    // Until a first reading arrives vigiar counts the silence from here, which gives the scale a
    // full validadeMs to start sending.
    abertaEm_ = relogio_.elapsed();
    vigia_.start();
    if (p.TerminalSemPortaSerial == 0 && p.balancaComunicacao == QLatin1String("S")) {
      abrirPortaBalanca(ComPort, p);
      detectarPortaSerial(db, p, ComPort);
      r.configuracaoHabilitada = true;
    }
    if (p.balancaComunicacao == QLatin1String("I")) {
      abrirPortaBalanca(ssClientBalanca, p);
      aguardarConexaoBalanca(ssClientBalanca);
    }
  }
  if (p.Parametrizado) {
    r.visorVisivel = true;
  } else if (avisarSemParametros) {
    ui::dialogs().warning(
        QCoreApplication::translate("zelta::scale::PesagemBrutoTara", kMensagemSemParametros.toUtf8().constData()));
  }
  return r;
}

// Ends by forgetting the current reading, since a weight parsed with the old layout must not be
// registered under the new one. Without Parametrizado the splitter keeps the delimiters it had.
void LeituraBalanca::configurar(const TParametrizacaoPeriferico& p) {
  p_ = p;
  if (p.Parametrizado) {
    ComDataPacketBalanca->setStartString(caracterDeCodigo(p.CaracterInicio));
    ComDataPacketBalanca->setStopString(caracterDeCodigo(p.CaracterFim));
    ComDataPacketBalanca->setPacketLength(p.TamanhoQuadro);
  }
  // Only routine "G" uses objBalanca; the other routines read their layout from p_ at each call of
  // processarPesagem.
  if (p.TipoRotinaBalanca == QLatin1String("G")) configurarBalanca(objBalanca, p);
  esquecerLeitura();
}

void LeituraBalanca::fechar() {
  // Cleared before the ports close: perderComunicacao returns at once when it is false, so a loss
  // signalled by the closing itself is not reported.
  aberta_ = false;
  vigia_.stop();
  fecharPortaBalanca(ComPort);
  fecharPortaBalanca(ssClientBalanca);
  esquecerLeitura();
}

// The port is closed while its settings are edited and reopened at the end. With abrirDireto it
// opens just as the dialog left it; otherwise abrirPortaBalanca opens it from p_.
void LeituraBalanca::configurarPorta(bool abrirDireto) {
  fecharPortaBalanca(ComPort);
  QList<PredefinicaoBalanca> predefinicoes;
  if (db_ && p_.Parametrizado && !p_.id_parametro_balanca_item.isNull()) predefinicoes = listarPredefinicoesBalanca(*db_);
  QList<serial::SettingsPreset> linhas;
  // The rows keep the order of predefinicoes, because the index the dialog returns is used to look
  // up the preset's id there.
  for (const PredefinicaoBalanca& pr : predefinicoes) linhas.append({pr.nome, linhaSerial(pr.parametros, ComPort->settings())});
  int escolhida = -1;
  ComPort->showSetupDialog(visor ? visor->window() : nullptr, linhas, &escolhida);
  // The index stays at -1 when no preset was picked. Presets are listed only when db_ is set,
  // which is why it is dereferenced here without a test.
  if (escolhida >= 0) {
    aplicarPredefinicaoBalanca(*db_, p_, predefinicoes[escolhida].id);
    configurar(p_);
    emit parametrosAlterados(p_);
  }
  // Where abrirPortaBalanca reads them from when the workstation has no parameters.
  gravarConfiguracaoPorta(ComPort, QString(), QStringLiteral("PORT.INI"));
  esquecerLeitura();
  perdida_ = false;
  if (!abrirDireto) {
    abrirPortaBalanca(ComPort, p_);
    return;
  }
  try {
    ComPort->open();
    ComPort->clearBuffers();
  } catch (const serial::SerialError&) {
    ui::dialogs().advertencia(mensagemPortaIndisponivel(ComPort->portName()));
  }
}

// Returns to the state before any text, keeping the settings. leituras_ is left alone on purpose:
// if the numbering began again, a new reading could carry the number held in leituraTomada_ and be
// refused as already used.
void LeituraBalanca::esquecerLeitura() {
  // Stopped before the pending text is cleared, or the timer would still fire and have an empty
  // text parsed.
  espera_.stop();
  pendente_.clear();
  ComDataPacketBalanca->clear();
  ultima_ = {};
  numero_ = 0;
  Pesagem = TPesagem();
  objBalanca = semHistorico(objBalanca);
}

void LeituraBalanca::TrataLeituraBalanca(const QString& texto) {
  // Taken before any wait, so TempoEspera counts towards the age of the reading.
  const qint64 chegada = relogio_.elapsed();
  perdida_ = false;  // the scale is talking
  if (p_.TempoEspera <= 0) {
    processar(texto, chegada);
    return;
  }
  // Only the newest text is parsed once the scale has settled; the Toledo/Líder routine that
  // gathers split frames gets everything received.
  if (p_.TipoRotinaBalanca != QLatin1String("G") && p_.ArmazenaBuffer) pendente_ += texto;
  else pendente_ = texto;
  chegadaPendente_ = chegada;
  // A running wait is not restarted. With a wait of 300 ms and a frame every 100 ms, text is still
  // parsed about every 300 ms; restarting it on each frame would put the parsing off for as long
  // as the scale keeps talking.
  if (!espera_.isActive()) espera_.start(p_.TempoEspera);
}

void LeituraBalanca::processarPendente() {
  // Emptied before parsing, so text that arrives while the signals of processar are handled starts
  // a new batch and is not wiped afterwards.
  const QString texto = std::exchange(pendente_, QString());
  processar(texto, chegadaPendente_);
}

// Parses by the workstation's routine, renews ultima_ if the frame was accepted, then updates the
// display and tells the listeners. Age is judged only by ultima_.chegada, so text that gives no
// reading does not keep an old weight alive.
void LeituraBalanca::processar(const QString& texto, qint64 chegada) {
  double peso = 0;
  bool estavel = false;
  bool valeComoLeitura = true;
  QString tela;
  bool sobrecarga = false;
  if (p_.TipoRotinaBalanca != QLatin1String("G")) {
    processarPesagem(Pesagem, p_, texto);
    sobrecarga = Pesagem.Sobrecarga;
    // Nothing usable came out: the display and ultima_ stay as they are, and ultima_ goes on
    // ageing until vigiar reports silence.
    if (!Pesagem.LeuString && !sobrecarga) return;
    peso = Pesagem.Peso;
    estavel = p_.UtilizaEstabilizacaoBalancao == 1 ? Pesagem.EstabilizadoModulo : Pesagem.EstabilizadoSistema;
    tela = Pesagem.PesoTela;
  } else {
    objBalanca.processarString(texto);
    peso = objBalanca.Peso();
    estavel = objBalanca.PesoEstavel();
    sobrecarga = objBalanca.StringProcessada && objBalanca.Sobrecarga();
    // A frame the parser did not take (too short, not yet confirmed) says nothing new.
    valeComoLeitura = objBalanca.StringProcessada;
    // The mask follows the decimals the parser read: 2 gives "#,##0.00" and 0 gives "#,##0". The
    // bound keeps an odd count from building an absurd mask.
    const int casas = qBound(0, objBalanca.CasasDecimaisLidas(), 9);
    tela = zelta::formatFloat(casas > 0 ? QStringLiteral("#,##0.") + QString(casas, QLatin1Char('0')) : QStringLiteral("#,##0"),
                              peso);
  }
  if (valeComoLeitura) {
    silencioAvisado_ = false;
    ultima_.valida = true;
    ultima_.peso = peso;
    // Over range wins over stable, so a frame that claims both can never be registered.
    ultima_.estavel = estavel && !sobrecarga;
    ultima_.sobrecarga = sobrecarga;
    ultima_.chegada = chegada;
    // Each accepted frame gets a new number even when the weight repeats; lerPeso uses it to tell
    // a fresh reading from one already taken.
    ultima_.numero = ++leituras_;
  }
  if (sobrecarga) {
    // The digits of an over-range frame are no weight: none is shown.
    exibir({true, peso, false, true, textoSobrecarga()});
    emit leituraExibida(peso, false);
    return;
  }
  exibir({true, peso, estavel, false, tela});
  if (estavel) {
    numero_ = peso;
    // The next frame must be a fresh one, not what queued up meanwhile.
    if (ComPort->connected()) {
      ComPort->clearBuffers();
      // The splitter is emptied along with the port: the start of a frame left in it would be
      // joined to bytes from a later one.
      ComDataPacketBalanca->clear();
    }
  }
  emit leituraExibida(peso, estavel);
}

// Drops the reading at once instead of letting it age out. perdida_ then holds until text arrives
// again or the port is opened or set up anew.
void LeituraBalanca::perderComunicacao() {
  if (!aberta_) return;
  esquecerLeitura();
  perdida_ = true;
  exibirSemComunicacao();
  // Tells vigiar that this silence has been announced, so semLeitura is not emitted a second time
  // for it.
  silencioAvisado_ = true;
  emit semLeitura();
}

void LeituraBalanca::vigiar() {
  if (!aberta_) return;
  const qint64 agora = relogio_.elapsed();
  // With validadeMs at 3000 and the last reading at 10000, a tick at 13000 is still quiet and the
  // one at 13250 reports silence.
  const qint64 desde = ultima_.valida ? ultima_.chegada : abertaEm_;
  if (!perdida_ && agora - desde <= validadeMs) return;
  if (visor && visor->state() != Estado::NoCommunication) exibirSemComunicacao();
  // One signal for each silence; the next accepted frame clears the flag in processar.
  if (!silencioAvisado_) {
    silencioAvisado_ = true;
    emit semLeitura();
  }
}

void LeituraBalanca::exibir(const zelta::ui::WeightDisplay::Reading& leitura) {
  if (visor) visor->showReading(leitura);
}

void LeituraBalanca::exibirSemComunicacao() { exibir({false, 0, false, false, textoSemComunicacao()}); }

// The order of the tests picks the message. Loss comes first because perderComunicacao also clears
// ultima_, which would otherwise be reported as no weight read. Age is tested here as well,
// without waiting for vigiar.
LeituraBalanca::Verificacao LeituraBalanca::pesoParaRegistro() const {
  Verificacao v;
  if (perdida_) {
    v.motivo = QCoreApplication::translate("zelta::scale::LeituraBalanca",
                                           "A comunicação com a balança foi perdida! Verifique a balança e tente novamente.");
  } else if (!ultima_.valida) {
    v.motivo = QCoreApplication::translate(
        "zelta::scale::LeituraBalanca", "Nenhum peso foi lido da balança! Verifique se a balança está ligada e tente novamente.");
  } else if (relogio_.elapsed() - ultima_.chegada > validadeMs) {
    v.motivo =
        QCoreApplication::translate("zelta::scale::LeituraBalanca",
                                    "A balança não envia peso há mais de %1 segundos! Verifique a balança e tente novamente.")
            .arg(zelta::floatToStr(validadeMs / 1000.0));
  } else if (ultima_.sobrecarga) {
    // Tested before stability: processar stores an over-range reading as not stable, so the other
    // order would ask the clerk to wait for a weight that cannot settle.
    v.motivo = QCoreApplication::translate(
        "zelta::scale::LeituraBalanca",
        "A balança está em sobrecarga! O peso passa da capacidade da balança e não pode ser registrado.");
    v.pesoInvalido = true;
  } else if (!ultima_.estavel) {
    v.motivo = QCoreApplication::translate("zelta::scale::LeituraBalanca",
                                           "O peso da balança não está estável! Aguarde a estabilização e tente novamente.");
  } else if (ultima_.peso < 0) {
    v.motivo = QCoreApplication::translate("zelta::scale::LeituraBalanca",
                                           "O peso da balança está negativo! Um peso negativo não pode ser registrado.");
    v.pesoInvalido = true;
  } else if (!(ultima_.peso > 0)) {
    // Zero ends up here, and so would NaN, since the test is the negation of "above zero".
    v.motivo = QCoreApplication::translate("zelta::scale::LeituraBalanca",
                                           "A balança está sem peso! Verifique a balança e tente novamente.");
  } else {
    v.aceita = true;
    v.peso = ultima_.peso;
    v.leitura = ultima_.numero;
  }
  return v;
}

// --- gross and tare --------------------------------------------------------------------------------

PesagemBrutoTara::PesagemBrutoTara(ParametrosPesagem parametros, LeituraBalanca* leitura)
    : p_(std::move(parametros)), leitura_(leitura) {}

// The connected lambdas hold this object's pointer while their context is leitura_, which may live
// longer; left connected, they would run on a destroyed object.
PesagemBrutoTara::~PesagemBrutoTara() {
  for (const QMetaObject::Connection& c : acompanhamento_) QObject::disconnect(c);
}

const CamposLado& PesagemBrutoTara::campos(LadoPesagem lado) const { return lado == LadoPesagem::Bruto ? p_.bruto : p_.tara; }

// A null or blank setting gives an empty text, which lerPeso takes to mean that the weight comes
// from the scale.
QString PesagemBrutoTara::arquivoBalancao() {
  const QVariant v = zelta::data::BuscaConfig(QStringLiteral("arquivo_balancao"));
  return v.isNull() || !v.isValid() ? QString() : v.toString().trimmed();
}

// Notes the row's weights and the days on screen as the starting point for pesoDigitado and
// lerPeso. It may be called again: the old connections go first, so mostrarLado does not run twice
// for one change.
void PesagemBrutoTara::iniciar() {
  for (const QMetaObject::Connection& c : acompanhamento_) QObject::disconnect(c);
  if (!p_.pesagem || !p_.pesagem->active()) return;
  conhecido_[0] = p_.pesagem->fieldByName(p_.bruto.peso).value();
  conhecido_[1] = p_.pesagem->fieldByName(p_.tara.peso).value();
  diaConhecido_[0] = p_.dataBruto ? p_.dataBruto->date() : QDate();
  diaConhecido_[1] = p_.dataTara ? p_.dataTara->date() : QDate();
  if (leitura_) {
    zelta::db::Query* q = p_.pesagem;
    acompanhamento_[0] = QObject::connect(q, &zelta::db::Query::recordChanged, leitura_, [this](int) { mostrarLado(); });
    acompanhamento_[1] = QObject::connect(q, &zelta::db::Query::dataSetChanged, leitura_, [this] { mostrarLado(); });
    acompanhamento_[2] = QObject::connect(q, &zelta::db::Query::scrolled, leitura_, [this] { mostrarLado(); });
  }
  mostrarLado();
}

// Gross comes first. A missing row or field, a null and a zero all count as not weighed: gross
// 15000 with an empty tare gives Tara, while gross 0 gives Bruto even if the tare is filled.
std::optional<LadoPesagem> PesagemBrutoTara::ladoAPesar() const {
  const zelta::db::Query* q = p_.pesagem;
  auto falta = [q](const QString& campo) {
    const zelta::db::Field* f = q && q->hasRows() ? q->findField(campo) : nullptr;
    return !f || f->isNull() || f->asFloat() == 0;
  };
  if (falta(p_.bruto.peso)) return LadoPesagem::Bruto;
  if (falta(p_.tara.peso)) return LadoPesagem::Tara;
  return std::nullopt;
}

void PesagemBrutoTara::mostrarLado() {
  if (!leitura_ || !leitura_->visor) return;
  const auto lado = ladoAPesar();
  const char* legenda = !lado       ? QT_TRANSLATE_NOOP("zelta::scale::PesagemBrutoTara", "Peso")
      : *lado == LadoPesagem::Bruto ? QT_TRANSLATE_NOOP("zelta::scale::PesagemBrutoTara", "Peso Bruto")
                                    : QT_TRANSLATE_NOOP("zelta::scale::PesagemBrutoTara", "Tara");
  leitura_->visor->setCaption(QCoreApplication::translate("zelta::scale::PesagemBrutoTara", legenda));
}

void PesagemBrutoTara::garantirEdicao() {
  if (!p_.pesagem->editing()) p_.pesagem->edit();
}

// These three fields are optional, and a query without one of them just skips it. The moment comes
// from the caller, so the row can carry the same time that was registered on the server.
void PesagemBrutoTara::registrarOrigem(LadoPesagem lado, OrigemPeso origem, const QDateTime& momento) {
  const CamposLado& c = campos(lado);
  zelta::db::Query& q = *p_.pesagem;
  if (zelta::db::Field* f = q.findField(c.origem)) f->setAsString(codigoOrigem(origem));
  if (zelta::db::Field* f = q.findField(c.usuario)) f->setAsString(zelta::data::UsuarioAtual());
  if (zelta::db::Field* f = q.findField(c.momento)) f->setAsDateTime(momento);
}

// Registers the reading on the server and returns the moment given back by the query. A row that
// has no id yet has nothing to attach the reading to, so only the server's time is returned.
QDateTime PesagemBrutoTara::registrarLeitura(LadoPesagem lado, double peso, OrigemPeso origem, const QVariant& idPesagem) {
  const zelta::db::Field* id = p_.pesagem->findField(p_.id);
  if (!id || id->isNull()) return zelta::data::DataHoraServidor();
  zelta::db::Query q(p_.pesagem->database());
  q.loadSql(QStringLiteral(":/scale/registrar_leitura_pesagem_gado.sql"));
  q.paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsId(id->asId());
  q.paramByName(QStringLiteral("LADO")).setAsString(lado == LadoPesagem::Bruto ? QStringLiteral("B") : QStringLiteral("T"));
  q.paramByName(QStringLiteral("PESO")).setAsFloat(peso);
  q.paramByName(QStringLiteral("ORIGEM")).setAsString(codigoOrigem(origem));
  zelta::db::Param& registrada = q.paramByName(QStringLiteral("ID_PESAGEM"));
  // The null is given a type because an empty value carries none of its own for the parameter.
  if (idPesagem.isNull() || !idPesagem.isValid()) registrada.clear(zelta::db::ParamType::Float);
  else registrada.setAsFloat(idPesagem.toDouble());
  q.open();
  return q.fieldByName(QStringLiteral("MOMENTO")).asDateTime();
}

// The file is consumed only after its number has been understood: a bad number leaves it in place,
// and the weight is returned only once the file is gone.
double PesagemBrutoTara::lerArquivo(const QString& caminho) {
  QFile arquivo(caminho);
  if (!arquivo.exists() || !arquivo.open(QIODevice::ReadOnly)) {
    ui::dialogs().warning(
        QCoreApplication::translate("zelta::scale::PesagemBrutoTara", kMensagemProblemasBalanca.toUtf8().constData()));
    // The lines below count on Abort not returning, as they read from an open file.
    zelta::Abort();
  }
  QString linha = QString::fromLatin1(arquivo.readLine(4096));
  arquivo.close();
  while (linha.endsWith(QLatin1Char('\n')) || linha.endsWith(QLatin1Char('\r'))) linha.chop(1);
  // The outside program writes the weight in characters 4 to 9 of the first line.
  const QString campo = copiar(linha, 4, 6);
  // A first line "001015230" gives the field "015230", so the weight is 15230.
  const auto peso = textoParaNumero(campo, separadorDecimal());
  if (!peso)
    throw std::runtime_error(QCoreApplication::translate("zelta::scale::PesagemBrutoTara", "'%1' não é um valor numérico válido.")
                                 .arg(campo)
                                 .toStdString());
  // A file left behind would weigh the next truck with this one's weight.
  if (!arquivo.remove())
    throw std::runtime_error(
        QCoreApplication::translate("zelta::scale::PesagemBrutoTara", "Não foi possível apagar o arquivo de peso \"%1\": %2")
            .arg(caminho, arquivo.errorString())
            .toStdString());
  return *peso;
}

// Everything that can refuse the weight comes before the row is changed: file or reading first,
// then registration on the server, then the fields.
void PesagemBrutoTara::lerPeso(LadoPesagem lado) {
  if (!p_.pesagem) throw std::logic_error("PesagemBrutoTara: no weighing row");
  const CamposLado& c = campos(lado);
  const int i = lado == LadoPesagem::Bruto ? 0 : 1;
  // A weight's day is the day it is taken, unless the clerk gave the side another day.
  const zelta::ui::DateEdit* dataEdit = lado == LadoPesagem::Bruto ? p_.dataBruto : p_.dataTara;
  const QDate diaNaTela = dataEdit ? dataEdit->date() : QDate();
  // If the day noted was the 10th and the screen now shows the 9th, the clerk chose the 9th and it
  // is kept. If the screen still shows the 10th, the server's day is used.
  const bool diaDoBalanceiro = diaNaTela.isValid() && diaNaTela != diaConhecido_[i];

  const QString arquivo = arquivoBalancao();
  double peso = 0;
  quint64 leituraUsada = 0;
  OrigemPeso origem = OrigemPeso::Balanca;
  if (!arquivo.isEmpty()) {
    garantirEdicao();  // the row can take the weight before the file is consumed
    peso = lerArquivo(arquivo);
    origem = OrigemPeso::Arquivo;
  } else {
    const LeituraBalanca::Verificacao v = leitura_
        ? leitura_->pesoParaRegistro()
        : LeituraBalanca::Verificacao{
              false, 0, QCoreApplication::translate("zelta::scale::PesagemBrutoTara", "Nenhum peso foi lido da balança!")};
    if (!v.aceita) {
      ui::dialogs().warning(v.motivo);
      zelta::Abort();
    }
    // Without this test one stable reading could serve as both gross and tare, giving a net of
    // zero.
    if (v.leitura == leituraTomada_) {
      ui::dialogs().warning(QCoreApplication::translate(
          "zelta::scale::PesagemBrutoTara",
          "Esta leitura da balança já foi usada nesta pesagem! Aguarde uma nova leitura e tente novamente."));
      zelta::Abort();
    }
    peso = v.peso;
    leituraUsada = v.leitura;
  }
  // The weight's time is the moment it was taken (registered with the server), whatever the
  // scale's make.
  const QDateTime agora = registrarLeitura(lado, peso, origem);
  const QTime horario = agora.time();
  const QDate dia = diaDoBalanceiro ? diaNaTela : agora.date();

  zelta::db::Query& q = *p_.pesagem;
  // On the scale route editing starts only here, so a refused reading does not leave the row in
  // edit mode.
  garantirEdicao();
  q.fieldByName(c.peso).setAsFloat(peso);
  q.fieldByName(c.data).setAsDateTime(QDateTime(dia, QTime(horario.hour(), horario.minute(), horario.second())));
  if (zelta::db::Field* h = q.findField(c.horario))
    h->setAsString(zelta::formatDateTime(QStringLiteral("hh:nn"), QDateTime(dia, horario)));
  registrarOrigem(lado, origem, agora);
  // Noted as known, so that pesoDigitado does not take this weight for a typed one and change its
  // origin to "D".
  conhecido_[i] = q.fieldByName(c.peso).value();
  diaConhecido_[i] = dia;
  q.fieldByName(p_.liquido).setAsFloat(q.fieldByName(p_.bruto.peso).asFloat() - q.fieldByName(p_.tara.peso).asFloat());
  q.fieldByName(p_.balanceiro).setAsString(zelta::data::UsuarioAtual());
  // Set last, so a reading whose write to the row failed can be tried again. A weight from the
  // file leaves leituraUsada at 0 and the mark unchanged.
  if (leituraUsada) leituraTomada_ = leituraUsada;
}

void PesagemBrutoTara::pesoDigitado(LadoPesagem lado) {
  if (!p_.pesagem || !p_.pesagem->active()) return;
  zelta::db::Query& q = *p_.pesagem;
  const int i = lado == LadoPesagem::Bruto ? 0 : 1;
  const QVariant atual = q.fieldByName(campos(lado).peso).value();
  // Leaving the field without a change keeps the weight's origin, user and time; only a value that
  // differs from the known one becomes typed. The net is recalculated either way.
  if (q.editing() && !mesmoPeso(atual, conhecido_[i])) {
    const QDateTime agora = zelta::data::DataHoraServidor();
    registrarOrigem(lado, OrigemPeso::Digitado, agora);
    datarDigitado(lado, agora);
    conhecido_[i] = atual;
  }
  CalcularPesoLiquido();
}

void PesagemBrutoTara::datarDigitado(LadoPesagem lado, const QDateTime& momento) {
  const CamposLado& c = campos(lado);
  zelta::db::Query& q = *p_.pesagem;
  zelta::db::Field& data = q.fieldByName(c.data);
  const zelta::db::Field& peso = q.fieldByName(c.peso);
  // Fills only an empty date, and only for a weight that is neither null nor zero: a day already
  // in the row stays when the weight is corrected by hand.
  if (!(data.isNull() || !data.asDateTime().isValid()) || peso.isNull() || peso.asFloat() == 0) return;
  const QTime horario(momento.time().hour(), momento.time().minute(), momento.time().second());
  data.setAsDateTime(QDateTime(momento.date(), horario));
  if (zelta::db::Field* h = q.findField(c.horario)) h->setAsString(zelta::formatDateTime(QStringLiteral("hh:nn"), momento));
  // The day written here is not the clerk's choice; noting it keeps a later lerPeso from treating
  // it as one.
  diaConhecido_[lado == LadoPesagem::Bruto ? 0 : 1] = momento.date();
}

void PesagemBrutoTara::CalcularPesoLiquido() {
  if (!p_.pesagem || !p_.pesagem->active()) return;
  zelta::db::Query& q = *p_.pesagem;
  if (!q.editing()) {
    // With this option a row that is only being viewed is not put into edit mode just to refresh
    // its net.
    if (p_.liquidoSomenteEditando) return;
    q.edit();
  }
  q.fieldByName(p_.liquido).setAsFloat(q.fieldByName(p_.bruto.peso).asFloat() - q.fieldByName(p_.tara.peso).asFloat());
}

// Copies an earlier weighing into the row. It returns false with the row untouched when there is
// no search, nothing was chosen or the chosen weighing is not found.
bool PesagemBrutoTara::tomarPesagemRegistrada(const QDate& dataAbate, const PesquisaPesagem& pesquisar) {
  if (!pesquisar) return false;
  const QString instrucao = zelta::db::sqlResource(QStringLiteral(":/scale/pesagem_registrada_pesquisa.sql"));
  const bool excluir = p_.excluirPesagensCanceladas;
  const QVariant escolhida = pesquisar(instrucao, [dataAbate, excluir](zelta::db::Query& q) {
    // The slaughter day as a date, whatever the workstation's date format.
    zelta::db::Param& dia = q.paramByName(QStringLiteral("DATA_ABATE"));
    if (dataAbate.isValid()) dia.setAsDateTime(QDateTime(dataAbate, QTime(0, 0)));
    else dia.clear(zelta::db::ParamType::DateTime);
    q.paramByName(QStringLiteral("EXCLUIR_CANCELADAS")).setAsInteger(excluir ? 1 : 0);
  });
  if (escolhida.isNull() || !escolhida.isValid()) return false;

  zelta::db::Query r(p_.pesagem->database());
  r.loadSql(QStringLiteral(":/scale/pesagem_registrada.sql"));
  r.paramByName(QStringLiteral("ID_PESAGEM")).setAsId(zelta::db::toId(escolhida, QStringLiteral("ID_PESAGEM")));
  r.open();
  if (r.isEmpty()) return false;

  zelta::db::Query& q = *p_.pesagem;
  garantirEdicao();
  QDateTime agora;
  // Only sides with a weight are registered. agora ends up as the moment of the last one, and both
  // sides are then marked with it.
  for (const auto& [lado, coluna] : {std::pair{LadoPesagem::Bruto, "PESO_BRUTO"}, std::pair{LadoPesagem::Tara, "TARA"}}) {
    const zelta::db::Field& peso = r.fieldByName(QLatin1String(coluna));
    if (!peso.isNull() && peso.asFloat() != 0)
      agora = registrarLeitura(lado, peso.asFloat(), OrigemPeso::PesagemRegistrada, escolhida);
  }
  // Reached with no valid moment when neither side had a weight to register.
  if (!agora.isValid()) agora = zelta::data::DataHoraServidor();
  struct Copia {
    const CamposLado& lado;
    const char* peso;
    const char* data;
  };
  int i = 0;
  // Gross must come before tare, as the loop counter is the index into diaConhecido_, where 0 is
  // gross and 1 is tare.
  for (const Copia& c : {Copia{p_.bruto, "PESO_BRUTO", "DATA_PESO_BRUTO"}, Copia{p_.tara, "TARA", "DATA_TARA"}}) {
    // Copied as a raw value, so an empty weight stays empty and does not become 0.
    q.fieldByName(c.lado.peso).setValue(r.fieldByName(QLatin1String(c.peso)).value());
    const QDateTime data = r.fieldByName(QLatin1String(c.data)).asDateTime();
    q.fieldByName(c.lado.data).setAsDateTime(data);
    diaConhecido_[i++] = data.date();
    if (zelta::db::Field* h = q.findField(c.lado.horario))
      h->setAsString(data.isValid() ? zelta::formatDateTime(QStringLiteral("hh:nn"), data) : QString());
  }
  // The net is copied from the chosen weighing and not recalculated from the two weights.
  q.fieldByName(p_.liquido).setValue(r.fieldByName(QStringLiteral("PESO_LIQUIDO")).value());
  registrarOrigem(LadoPesagem::Bruto, OrigemPeso::PesagemRegistrada, agora);
  registrarOrigem(LadoPesagem::Tara, OrigemPeso::PesagemRegistrada, agora);
  // The copied weights become the known ones; otherwise the next pesoDigitado would mark them as
  // typed.
  conhecido_[0] = q.fieldByName(p_.bruto.peso).value();
  conhecido_[1] = q.fieldByName(p_.tara.peso).value();

  // The plate may belong to another query than the weights. That one needs its own edit, while q
  // is already being edited here.
  zelta::db::Query& destino = p_.destinoPlaca ? *p_.destinoPlaca : q;
  if (!destino.editing()) destino.edit();
  destino.fieldByName(p_.campoPlaca).setValue(r.fieldByName(QStringLiteral("PLACA")).value());
  if (!p_.campoUfPlaca.isEmpty())
    destino.fieldByName(p_.campoUfPlaca).setValue(r.fieldByName(QStringLiteral("UF_PLACA")).value());
  return true;
}

}  // namespace zelta::scale
