/*
 * Fills a workstation's parameter record from database rows, and lists or applies the presets for
 * its scale. A small row reader converts each named column to the type its field needs. The frame
 * and line columns go through one shared function, so a full load and a preset fill those fields
 * by the same rules. Applying a preset writes to the database first and then reads the preset back
 * into the caller's record, using the scale item key that an earlier load put there.
 */
#include "scale/parametrizacao_periferico.h"

#include "platform/db/query.h"
#include "platform/serial/port_names.h"
#include "scale/texto.h"

namespace zelta::scale {
namespace {

// Port names are stored as the plant types them ("com3"); the routines compare them upper-cased.
// A device path keeps its case: on Linux "/dev/ttyUSB0" and "/DEV/TTYUSB0" are different files.
QString nomePorta(const QString& texto) { return serial::isDevicePath(texto) ? texto.trimmed() : texto.toUpper(); }

// Reads columns by name from the row its query stands on. It holds only a reference, so the query
// must outlive it and must not move to another row while the fields of one record are being read.
class Linha {
public:
  explicit Linha(const db::Query& q) : q_(q) {}
  QString texto(const char* nome) const { return q_.fieldByName(QLatin1String(nome)).asString(); }
  QString maiusculo(const char* nome) const { return texto(nome).toUpper(); }
  QString porta(const char* nome) const { return nomePorta(texto(nome)); }
  QString primeiroCaracter(const char* nome) const { return texto(nome).left(1); }
  int inteiro(const char* nome) const { return static_cast<int>(q_.fieldByName(QLatin1String(nome)).asInteger()); }
  // Goes through int and is then cut to 16 bits, so it suits only columns whose values stay within
  // -32768 to 32767.
  qint16 curto(const char* nome) const { return static_cast<qint16>(inteiro(nome)); }
  double real(const char* nome) const { return q_.fieldByName(QLatin1String(nome)).asFloat(); }
  // Only exactly 1 counts as set; 0, 2 and -1 all give false.
  bool sinalizado(const char* nome) const { return inteiro(nome) == 1; }
  TParidadePeriferico paridade(const char* nome) const { return paridadePorTexto(texto(nome)); }
  TControleFluxo fluxo(const char* nome) const { return controleFluxoPorTexto(texto(nome)); }
  // A null key stays an invalid QVariant, which vincularNumero later binds as null instead of 0.
  // Other keys travel as double, which holds whole numbers exactly up to 2^53.
  QVariant chave(const char* nome) const {
    const db::Field& f = q_.fieldByName(QLatin1String(nome));
    return f.isNull() ? QVariant() : QVariant(f.asFloat());
  }

private:
  const db::Query& q_;
};

// The braces fill BitsStatus in order, so position, mask and value must keep this sequence. Pass a
// null valor when the layout has no value column; the value is then 0 and no column is looked up.
BitsStatus bits(const Linha& r, const char* posicao, const char* mascara, const char* valor) {
  return {r.inteiro(posicao), r.inteiro(mascara), valor ? r.inteiro(valor) : 0};
}

// The settings a preset gives a scale: how its line runs and how its frames look. The load
// statement and the preset statement name these columns alike.
void lerQuadroELinha(const Linha& r, TParametrizacaoPeriferico& p) {
  // Upper-cased so that a stored "g" still selects the generic parser "G".
  p.TipoRotinaBalanca = r.maiusculo("ROTINA");
  p.CaracterEstab = r.primeiroCaracter("CARACTER_ESTAB");
  p.MascaraStringPeso = r.texto("MASCARA_STRING_PESO");
  p.UtilizaEstabilizacaoBalanca = r.inteiro("UTILIZA_ESTABILIZACAO_BALANCA");
  p.TamanhoString = r.inteiro("TAMANHO_STRING");
  p.NumeroDecimais = r.inteiro("NUMERO_DECIMAIS");
  p.CaracterInicio = r.inteiro("INICIO_STRING");
  p.CaracterFim = r.inteiro("FIM_STRING");
  p.PosicoesInicioPeso = r.inteiro("POSICOES_PESO");
  p.PosicoesInicioEstab = r.inteiro("POSICOES_ESTAB");
  p.QuantidadeVerificacaoPeso = r.inteiro("QUANTIDADE_VERIFICACAO_PESO");
  p.BitsSegundos = r.inteiro("BITS_SEGUNDOS");
  p.BitsDados = r.inteiro("BITS_DADOS");
  // Read as a real number because a serial line may use 1.5 stop bits.
  p.BitsParada = r.real("BITS_PARADA");
  p.Paridade = r.paridade("PARIDADE");
  p.ControleFluxo = r.fluxo("CONTROLE_FLUXO");

  LayoutStatus& s = p.Status;
  s.estavel = bits(r, "POSICAO_STATUS_ESTAB", "MASCARA_STATUS_ESTAB", "VALOR_STATUS_ESTAB");
  s.negativo = bits(r, "POSICAO_STATUS_NEGATIVO", "MASCARA_STATUS_NEGATIVO", "VALOR_STATUS_NEGATIVO");
  s.sobrecarga = bits(r, "POSICAO_STATUS_SOBRECARGA", "MASCARA_STATUS_SOBRECARGA", "VALOR_STATUS_SOBRECARGA");
  s.liquido = bits(r, "POSICAO_STATUS_LIQUIDO", "MASCARA_STATUS_LIQUIDO", "VALOR_STATUS_LIQUIDO");
  // The decimals are given by a position and a mask alone, with no column for a value to compare
  // against.
  s.decimais = bits(r, "POSICAO_STATUS_DECIMAIS", "MASCARA_STATUS_DECIMAIS", nullptr);
  s.deslocamentoDecimais = r.inteiro("DESLOCAMENTO_DECIMAIS");
  s.posicaoPolaridade = r.inteiro("POSICAO_POLARIDADE");
  const QString negativo = r.primeiroCaracter("CARACTER_NEGATIVO");
  // An empty column falls back to '-'. The test must come first, since an empty string has no
  // character 0 to take.
  s.caracterNegativo = negativo.isEmpty() ? QLatin1Char('-') : negativo[0];
  s.sinalNoCampo = r.sinalizado("SINAL_CAMPO_PESO");
  s.checksum = r.sinalizado("VERIFICA_CHECKSUM");
  p.TamanhoQuadro = r.inteiro("TAMANHO_QUADRO");
}

// Binds a key that may be missing. A null or invalid value is cleared with an explicit Float type,
// so the parameter is still typed. A record that was never loaded holds 0 in its keys, not null,
// and therefore binds 0.
void vincularNumero(db::Param& param, const QVariant& valor) {
  if (valor.isNull() || !valor.isValid()) param.clear(db::ParamType::Float);
  else param.setAsFloat(valor.toDouble());
}

}  // namespace

// The comparison ignores case, accents included, so "ímpar" matches "ÍMPAR", but blanks are not
// trimmed: "PAR " ends as ppEspaco. An empty text also gives ppEspaco, which differs from the
// ppNenhum of a fresh record.
TParidadePeriferico paridadePorTexto(const QString& texto) {
  const QString t = texto.toUpper();
  if (t == QStringLiteral("NENHUM")) return ppNenhum;
  if (t == QStringLiteral("PAR")) return ppPar;
  if (t == QStringLiteral("ÍMPAR")) return ppImpar;
  if (t == QStringLiteral("MARCA")) return ppMarca;
  return ppEspaco;
}

// "NENHUM" needs no test of its own, because it falls through to cfNenhum with the unknown texts.
TControleFluxo controleFluxoPorTexto(const QString& texto) {
  const QString t = texto.toUpper();
  if (t == QStringLiteral("HARDWARE")) return cfHardware;
  if (t == QStringLiteral("SOFTWARE")) return cfSoftware;
  return cfNenhum;
}

namespace {

// The presets, all of them (a null id) or one, in `q`.
void abrirPredefinicoes(db::Query& q, const QVariant& id) {
  q.loadSql(QStringLiteral(":/scale/predefinicoes_balanca.sql"));
  // This one parameter decides between the whole list and a single preset, so both callers share
  // the same statement and columns.
  vincularNumero(q.paramByName(QStringLiteral("ID_PREDEFINICAO_BALANCA")), id);
  q.open();
}

}  // namespace

QList<PredefinicaoBalanca> listarPredefinicoesBalanca(db::Database& db) {
  db::Query q(&db);
  abrirPredefinicoes(q, QVariant());
  QList<PredefinicaoBalanca> lista;
  for (q.first(); !q.eof(); q.next()) {
    const Linha r(q);
    // The record starts with its defaults and lerQuadroELinha then fills only the shared settings.
    // Ports, readers and the workstation's keys keep their default values in a listed preset.
    PredefinicaoBalanca pr{r.chave("ID_PREDEFINICAO_BALANCA"), r.texto("NOME"), {}};
    lerQuadroELinha(r, pr.parametros);
    lista.append(pr);
  }
  return lista;
}

// The record is changed last, so an error raised by either statement leaves p as it was.
// idPredefinicao must name a preset: with a null id the second query would open all of them and
// the first row would be read.
void aplicarPredefinicaoBalanca(db::Database& db, TParametrizacaoPeriferico& p, const QVariant& idPredefinicao) {
  db::Query aplicar(&db);
  aplicar.loadSql(QStringLiteral(":/scale/aplicar_predefinicao_balanca.sql"));
  // This key comes from carregarParametrizacaoPeriferico, so the record should be loaded before a
  // preset is applied to it.
  vincularNumero(aplicar.paramByName(QStringLiteral("P_ID_PARAMETRO_BALANCA_ITEM")), p.id_parametro_balanca_item);
  vincularNumero(aplicar.paramByName(QStringLiteral("P_ID_PREDEFINICAO_BALANCA")), idPredefinicao);
  aplicar.execSql();
  // What the routine wrote, as the parameters would be reloaded with it.
  db::Query q(&db);
  abrirPredefinicoes(q, idPredefinicao);
  // Overwrites only the shared frame and line fields; the port, TamanhoBuffer and the reader
  // settings stay as loaded. If no row comes back, p is left unchanged.
  if (!q.isEmpty()) lerQuadroELinha(Linha(q), p);
}

TParametrizacaoPeriferico carregarParametrizacaoPeriferico(db::Database& db, Id codigoEmpresa, const QString& nomeEstacao,
                                                           int itemBalanca) {
  TParametrizacaoPeriferico p;
  db::Query q(&db);
  q.loadSql(QStringLiteral(":/scale/parametrizacao_periferico.sql"));
  q.paramByName(QStringLiteral("NOME_ESTACAO")).setAsString(nomeEstacao);
  q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsId(codigoEmpresa);
  q.paramByName(QStringLiteral("ITEM_BALANCA")).setAsInteger(itemBalanca);
  q.open();
  // The defaults returned here are not all zero: UtilizaEstabilizacaoBalanca and
  // UtilizaEstabilizacaoBalancao are 1. Callers tell this case apart by Parametrizado.
  if (q.isEmpty()) return p;

  const Linha r(q);
  p.Parametrizado = true;
  p.ArmazenaBuffer = r.sinalizado("ARMAZENA_BUFFER");
  p.Balanca = r.maiusculo("NOME_MODELO_BALANCA");
  p.PortaComunicacao = r.porta("PORTA");
  p.TempoEspera = r.inteiro("SLEEP");
  // A column added to lerQuadroELinha must be added to both SQL statements, since this load and
  // the presets read the same names.
  lerQuadroELinha(r, p);
  p.CaracterOsc = r.primeiroCaracter("CARACTER_ZERADA");
  p.UtilizaEstabilizacaoBalancao = r.inteiro("UTILIZA_ESTABILIZACAO_BALANCAO");
  p.TamanhoBuffer = r.inteiro("TAMANHO_BUFFER");
  p.VariacaoVerificacaoPeso = r.inteiro("VARIACAO_VERIFICACAO_PESO");
  p.IntervaloPeso = r.inteiro("INTERVALO_PESO");

  p.PortaComunicacaoLeitor = r.porta("PORTA_LEITOR");
  p.TipoLeitor = r.texto("TIPO_LEITOR");
  // The start and end markers are kept as stored, neither trimmed nor upper-cased, unlike the port
  // names.
  p.StringInicioLeitor = r.texto("STRING_INICIO_LEITOR");
  p.StringFimLeitor = r.texto("STRING_FIM_LEITOR");
  p.BitsSegundosLeitor = r.inteiro("BITS_SEGUNDOS_LEITOR");
  p.BitsDadosLeitor = r.inteiro("BITS_DADOS_LEITOR");
  p.BitsParadaLeitor = r.real("BITS_PARADA_LEITOR");
  p.ParidadeLeitor = r.paridade("PARIDADE_LEITOR");
  p.ControleFluxoLeitor = r.fluxo("CONTROLE_FLUXO_LEITOR");
  p.EnviarFeedBackLeitorSerial = r.inteiro("ENVIAR_FEEDBACK_LEITOR_SERIAL");

  // The weighing-sequence settings are read here and not in lerQuadroELinha, so applying a preset
  // leaves them untouched in the record.
  p.FormaEnvioPeso = r.inteiro("FORMA_ENVIO_PESO");
  p.PosicaoInicioIndicadorPesagem = r.inteiro("POSICAO_INICIO_SEQ_PESAGEM");
  p.TamanhoIndicadorPesagem = r.inteiro("TAMANHO_SEQ_PESAGEM");

  p.AtivaLeitor2 = r.inteiro("ATIVA_LEITOR_2");
  p.PortaComunicacaoLeitor2 = r.porta("PORTA_LEITOR_2");
  p.TipoLeitor2 = r.texto("TIPO_LEITOR_2");
  p.StringInicioLeitor2 = r.texto("STRING_INICIO_LEITOR_2");
  p.StringFimLeitor2 = r.texto("STRING_FIM_LEITOR_2");
  p.BitsSegundosLeitor2 = r.inteiro("BITS_SEGUNDOS_LEITOR_2");
  p.BitsDadosLeitor2 = r.inteiro("BITS_DADOS_LEITOR_2");
  p.BitsParadaLeitor2 = r.real("BITS_PARADA_LEITOR_2");
  p.ParidadeLeitor2 = r.paridade("PARIDADE_LEITOR_2");
  p.ControleFluxoLeitor2 = r.fluxo("CONTROLE_FLUXO_LEITOR_2");
  // The column name is shortened to ENV_ here, unlike ENVIAR_FEEDBACK_LEITOR_SERIAL for the first
  // reader.
  p.EnviarFeedBackLeitorSerial2 = r.inteiro("ENV_FEEDBACK_LEITOR_SERIAL_2");

  p.PortaComunicacaoLeitorPH = r.porta("PORTA_LEITOR_PH");
  p.TipoLeitorPH = r.texto("TIPO_LEITOR_PH");
  p.BitsSegundosLeitorPH = r.inteiro("BITS_SEGUNDOS_LEITOR_PH");
  p.BitsDadosLeitorPH = r.inteiro("BITS_DADOS_LEITOR_PH");
  p.BitsParadaLeitorPH = r.real("BITS_PARADA_LEITOR_PH");
  p.ParidadeLeitorPH = r.paridade("PARIDADE_LEITOR_PH");
  p.ControleFluxoLeitorPH = r.fluxo("CONTROLE_FLUXO_LEITOR_PH");
  p.TerminalPossuiLeitorPH = r.inteiro("UTILIZA_LEITOR_PH");
  p.StringInicioLeitorPH = r.texto("STRING_INICIO_LEITOR_PH");
  p.StringFimLeitorPH = r.texto("STRING_FIM_LEITOR_PH");
  p.TamanhoMedicaoPH = r.inteiro("TAMANHO_MEDICAO_PH");
  p.PosicaoInicioMedicaoPH = r.inteiro("POSICAO_INICIO_MEDICAO_PH");
  p.NumeroDecimaisMedicaoPH = r.inteiro("NUMERO_DECIMAIS_MEDICAO_PH");

  p.UsaSpoolImpressaoEtiqueta = r.sinalizado("USA_SPOOL_IMPRESSAO_ETIQUETA");
  p.TerminalSemPortaSerial = r.inteiro("TERMINAL_SEM_PORTA_SERIAL");
  p.utilizaRFID = r.inteiro("UTILIZA_RFID");

  p.EquipClasConfirmacaoAuto = r.sinalizado("EQUIP_CLAS_CONFIRMACAO_AUTO");
  p.EquipClasCarcIniStr = r.texto("EQUIP_CLAS_CARC_INI_STR");
  p.EquipClasCarcFimStr = r.texto("EQUIP_CLAS_CARC_FIM_STR");
  p.EquipClasPortaComunicacao = r.porta("EQUIP_CLAS_PORTA");
  p.EquipClasBitsSegundos = r.inteiro("EQUIP_CLAS_BITS_SEGUNDOS");
  p.EquipClasBitsDados = r.inteiro("EQUIP_CLAS_BITS_DADOS");
  p.EquipClasBitsParada = r.inteiro("EQUIP_CLAS_BITS_PARADA");
  p.EquipClasParidade = r.paridade("EQUIP_CLAS_PARIDADE");
  p.EquipClasControleFluxo = r.fluxo("EQUIP_CLAS_CONTROLE_FLUXO");
  p.PosicaoInicialToucinho = r.curto("EQUIP_CLAS_INICIO_TOUCINHO");
  p.TamanhoToucinho = r.curto("EQUIP_CLAS_TAMANHO_TOUCINHO");
  p.PosicaoInicialLombo = r.curto("EQUIP_CLAS_INICIO_LOMBO");
  p.TamanhoLombo = r.curto("EQUIP_CLAS_TAMANHO_LOMBO");
  p.PosicaoCarneMagra = r.curto("EQUIP_CLAS_INICIO_PCM");
  p.TamanhoCarneMagra = r.curto("EQUIP_CLAS_TAMANHO_PCM");
  p.ComandoLeituraPrix = r.curto("COMANDO_LEITURA_BALANCA");
  // Filled from the same column as protocoloCapturaPeso below, so the two fields agree after a
  // load.
  p.protocoloBalancaPrix = r.curto("PROTOCOLO_CAPTURA_PESO");
  p.trocarProdBalancaZerada = r.curto("TROCAR_PROD_BALANCA_ZERADA");
  p.protocoloCapturaPeso = r.curto("PROTOCOLO_CAPTURA_PESO");
  // Printer ports bypass porta, so "com3" stays in lower case here.
  p.portaImpressora1 = r.texto("PORTA_IMPRESSORA_1");
  p.portaImpressora2 = r.texto("PORTA_IMPRESSORA_2");
  p.balancaComunicacao = r.texto("COMUNICACAO");
  p.balancaIP = r.texto("IP");
  // Read as int because curto would turn port 40000 into -25536.
  p.balancaIpPorta = r.inteiro("IP_PORTA");
  p.terminalDIF = r.curto("TERMINAL_DIF");
  p.detectar_porta_serial = r.curto("DETECTAR_PORTA_SERIAL");
  // aplicarPredefinicaoBalanca needs this key to find the scale item. A null column replaces the
  // default 0 with an invalid QVariant, which is later bound as null.
  p.id_parametro_balanca_item = r.chave("ID_PARAMETRO_BALANCA_ITEM");
  p.id_parametro_balanca = r.chave("ID_PARAMETRO_BALANCA");
  return p;
}

}  // namespace zelta::scale
