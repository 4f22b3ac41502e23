#pragma once
// The workstation's peripheral parameters: which scale is attached and how it is reached (serial
// port or network), how its frames look and how a stable weight is recognised; also the tag
// readers, the pH meter, the printers and the carcass-classification equipment, which this module
// carries for the record's other users. Loaded per company and workstation.
#include <QList>
#include <QString>
#include <QVariant>

#include "platform/core/id.h"
#include "scale/status_quadro.h"

namespace zelta::db {
class Database;
class Query;
}  // namespace zelta::db

namespace zelta::scale {

enum TParidadePeriferico { ppNenhum = 0, ppPar = 1, ppImpar = 2, ppMarca = 3, ppEspaco = 4 };
enum TControleFluxo { cfNenhum = 0, cfHardware = 1, cfSoftware = 2 };

// "NENHUM", "PAR", "ÍMPAR", "MARCA" (any case); any other text, the unaccented "IMPAR" and an empty
// text included, is ppEspaco, as the parameter screens have always stored it.
TParidadePeriferico paridadePorTexto(const QString& texto);
// "NENHUM", "HARDWARE", "SOFTWARE" (any case); any other text is cfNenhum.
TControleFluxo controleFluxoPorTexto(const QString& texto);

struct TParametrizacaoPeriferico {
  bool Parametrizado = false;  // the workstation has a parameter row
  bool ArmazenaBuffer = false;
  QString Balanca;            // make/model, upper case: "TOLEDO", "LIDER"…
  QString TipoRotinaBalanca;  // "G" = generic frame parser (TBalanca)
  QString PortaComunicacao;   // "COM3" (upper case) or a device path as configured
  int TempoEspera = 0;        // ms to wait before parsing each frame
  QString CaracterEstab;
  QString CaracterOsc;
  QString MascaraStringPeso;
  int UtilizaEstabilizacaoBalanca = 1;
  int UtilizaEstabilizacaoBalancao = 1;
  int TamanhoBuffer = 0;
  int TamanhoString = 0;
  int NumeroDecimais = 0;
  int CaracterInicio = 0;
  int CaracterFim = 0;
  int PosicoesInicioPeso = 0;
  int PosicoesInicioEstab = 0;
  int QuantidadeVerificacaoPeso = 0;
  double VariacaoVerificacaoPeso = 0;
  int BitsSegundos = 0;
  int BitsDados = 0;
  double BitsParada = 0;
  TParidadePeriferico Paridade = ppNenhum;
  TControleFluxo ControleFluxo = cfNenhum;
  int IntervaloPeso = 0;
  // The frame's status bytes, sign and checksum (nothing named: a frame is read by its digits and
  // its stability character alone).
  LayoutStatus Status;
  // Characters after the start character that make one frame (0: a frame ends at CaracterFim). A
  // frame whose checksum may be any byte, the end character included, is cut by its length.
  int TamanhoQuadro = 0;

  QString PortaComunicacaoLeitor;
  QString TipoLeitor;
  QString StringInicioLeitor;
  QString StringFimLeitor;
  int BitsSegundosLeitor = 0;
  int BitsDadosLeitor = 0;
  double BitsParadaLeitor = 0;
  TParidadePeriferico ParidadeLeitor = ppNenhum;
  TControleFluxo ControleFluxoLeitor = cfNenhum;
  int EnviarFeedBackLeitorSerial = 0;

  int FormaEnvioPeso = 0;
  int PosicaoInicioIndicadorPesagem = 0;
  int TamanhoIndicadorPesagem = 0;

  int AtivaLeitor2 = 0;
  QString PortaComunicacaoLeitor2;
  QString TipoLeitor2;
  QString StringInicioLeitor2;
  QString StringFimLeitor2;
  int BitsSegundosLeitor2 = 0;
  int BitsDadosLeitor2 = 0;
  double BitsParadaLeitor2 = 0;
  TParidadePeriferico ParidadeLeitor2 = ppNenhum;
  TControleFluxo ControleFluxoLeitor2 = cfNenhum;
  int EnviarFeedBackLeitorSerial2 = 0;

  QString PortaComunicacaoLeitorPH;
  QString TipoLeitorPH;
  int BitsSegundosLeitorPH = 0;
  int BitsDadosLeitorPH = 0;
  double BitsParadaLeitorPH = 0;
  TParidadePeriferico ParidadeLeitorPH = ppNenhum;
  TControleFluxo ControleFluxoLeitorPH = cfNenhum;
  int TerminalPossuiLeitorPH = 0;
  QString StringInicioLeitorPH;
  QString StringFimLeitorPH;
  int TamanhoMedicaoPH = 0;
  int PosicaoInicioMedicaoPH = 0;
  int NumeroDecimaisMedicaoPH = 0;

  bool UsaSpoolImpressaoEtiqueta = false;
  int TerminalSemPortaSerial = 0;  // 1 = no serial port on this workstation
  int utilizaRFID = 0;

  bool EquipClasConfirmacaoAuto = false;
  QString EquipClasCarcIniStr;
  QString EquipClasCarcFimStr;
  QString EquipClasPortaComunicacao;
  int EquipClasBitsSegundos = 0;
  int EquipClasBitsDados = 0;
  double EquipClasBitsParada = 0;
  TParidadePeriferico EquipClasParidade = ppNenhum;
  TControleFluxo EquipClasControleFluxo = cfNenhum;
  qint16 PosicaoInicialToucinho = 0;
  qint16 TamanhoToucinho = 0;
  qint16 PosicaoInicialLombo = 0;
  qint16 TamanhoLombo = 0;
  qint16 PosicaoCarneMagra = 0;
  qint16 TamanhoCarneMagra = 0;
  qint16 ComandoLeituraPrix = 0;
  qint16 protocoloBalancaPrix = 0;
  qint16 trocarProdBalancaZerada = 0;
  qint16 protocoloCapturaPeso = 0;
  QString portaImpressora1;
  QString portaImpressora2;
  QString balancaComunicacao;  // "S" serial port, "I" network scale
  QString balancaIP;
  int balancaIpPorta = 0;  // TCP port, up to 65535
  qint16 terminalDIF = 0;
  qint16 detectar_porta_serial = 0;  // 1 = probe COM1…COM20 when a weighing screen opens
  QVariant id_parametro_balanca_item = 0;
  QVariant id_parametro_balanca = 0;
};

// A named set of frame and line settings for a kind of indicator ("Toledo contínuo (com tara e
// checksum)"), kept by the plant as a row of data; a workstation's scale can be filled from one.
struct TParametrizacaoPeriferico;
struct PredefinicaoBalanca;

// The presets the plant has, by name.
QList<PredefinicaoBalanca> listarPredefinicoesBalanca(zelta::db::Database& db);

// Fills the workstation's scale item (parametros.id_parametro_balanca_item) with the preset's frame
// and line settings, in the database and in `parametros`, which then reads as the reloaded
// parameters would. The scale's routine becomes the generic parser ("G"). Database errors (an
// unknown preset, a workstation without a scale item) reach the caller.
void aplicarPredefinicaoBalanca(zelta::db::Database& db, TParametrizacaoPeriferico& parametros, const QVariant& idPredefinicao);

struct PredefinicaoBalanca {
  QVariant id;
  QString nome;
  TParametrizacaoPeriferico parametros;  // only the frame and line settings (and the routine) are filled
};

// Loads the parameters of the workstation for the company; `itemBalanca` chooses a scale of the
// workstation (0 = its default scale). Without a parameter row the record comes back reset, with
// Parametrizado false. Database errors reach the caller.
TParametrizacaoPeriferico carregarParametrizacaoPeriferico(zelta::db::Database& db, zelta::Id codigoEmpresa,
                                                           const QString& nomeEstacao, int itemBalanca = 0);

}  // namespace zelta::scale
