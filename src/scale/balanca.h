#pragma once
// The generic weight-frame parser (workstations whose scale routine is "G"): turns each frame a
// scale sends into a weight and a "stable" flag, keeping the reading history between frames.
// One instance per weighing window, for the window's lifetime.
//
// Three frame styles, chosen by the properties:
//  - fixed positions: a digit field at PosicaoInicioPeso with CasasDecimaisPeso implied decimals;
//    stable by a stability character or by repeated identical readings;
//  - with a weighing sequence indicator (FormaEnvioPeso = 1): a number in front of the weight that
//    changes with every new weighing;
//  - protocol 2 (ProtocoloCapturaPeso = 2): "[U1234.5]" — a bracketed number with "." as decimal
//    point and "U" in front of an unstable weight, accepted only once it repeats.
//
// A malformed, short, oversized or binary frame repeats the previous weight, not stable, and breaks
// the run of identical readings: only frames that were really read count toward stability, so a
// good frame followed by corrupted ones never turns "stable". Nothing raises.
//
// Status bytes, a polarity character, a sign in the weight field and a checksum (Status, all
// unnamed by default, and then frames read exactly as without them): a frame whose checksum fails
// counts as unread; an "over range" frame yields no weight (Sobrecarga, not stable); "negative"
// gives a negative weight; "in motion" is never stable; the decimals the frame carries replace
// CasasDecimaisPeso for that frame (CasasDecimaisLidas).
//
// The parser knows when its weight was read (ultimaLeitura). The window forgets the readings when
// the connection drops or the scale goes silent (reiniciarLeituras), and takes a weight only when
// pesoEstavelRecente says it is stable and was read within the last few seconds.
#include <optional>
#include <QDateTime>
#include <QString>
#include <QVariant>

#include "scale/leitura_recente.h"
#include "scale/parametrizacao_periferico.h"
#include "scale/status_quadro.h"

namespace zelta::scale {

class TBalanca {
public:
  TBalanca() = default;

  // Settings (the weighing windows copy the first seven from the workstation's parameters).
  qint16 PosicaoCaracterEstabilizacao = 0;   // 1-based position of the stability character
  QString CaracterPesoEstavel;               // the character that means "stable"
  qint16 PosicaoInicioPeso = 0;              // 1-based position of the weight field
  qint16 TamanhoPeso = 0;                    // its length
  qint16 CasasDecimaisPeso = 0;              // its implied decimals
  qint16 UtilizaEstabilizacaoBalanca = 0;    // 1 = stability character; 0 = repeated readings
  qint16 QuantidadeVerificacoesPeso = 0;     // identical readings needed for "stable"
  bool StringProcessada = false;             // the last frame was consumed
  bool UtilizaProtocoloPrt1 = false;         // every accepted reading counts as stable
  qint16 ProtocoloCapturaPeso = 0;           // 2 = protocol 2
  int CaracterInicioString = 0;              // character code that starts a frame (geraStringLeitura)
  QDateTime UltimaLeituraBalanca;            // kept for the caller; not used here
  qint16 TamanhoBuffer = 0;                  // expected frame length (0 = any)
  qint16 FormaEnvioPeso = 0;                 // 1 = frames carry a weighing sequence indicator
  qint16 PosicaoInicioIndicadorPesagem = 0;  // 1-based position of the indicator
  qint16 TamanhoIndicadorPesagem = 0;        // its length, found in each frame
  LayoutStatus Status;                       // status bytes, sign and checksum of the frames

  // The last frame read said "over range": its digits are no weight (Peso keeps the one before).
  bool Sobrecarga() const { return sobrecarga_; }
  // The last weight read is a net weight (the indicator's tare taken off).
  bool PesoLiquido() const { return liquido_; }
  // The decimals of the last weight read: the frame's own, else CasasDecimaisPeso.
  int CasasDecimaisLidas() const { return casasLidas_.value_or(CasasDecimaisPeso); }

  double Peso() const { return peso_; }  // last accepted weight
  bool PesoEstavel() const { return pesoEstavel_; }

  // When the last frame that gave a weight arrived (not set by frames that failed to parse).
  const MomentoLeitura& ultimaLeitura() const { return ultimaLeitura_; }
  // PesoEstavel, and the weight comes from a frame read no more than maxIdadeMs ago.
  bool pesoEstavelRecente(qint64 maxIdadeMs = kIdadeMaximaLeituraMs) const {
    return pesoEstavel_ && ultimaLeitura_.recente(maxIdadeMs);
  }
  // Forgets every reading, as a new parser (the settings stay): Peso 0, not stable, no identical
  // readings, no last reading. For a connection that dropped or a scale that went silent, so that
  // nothing read before is offered as the weight on the scale now.
  void reiniciarLeituras() noexcept;

  // Takes one received frame.
  void processarString(const QString& stringBalanca) noexcept;
  // The same for a variant holding the text; a value that is not text repeats the previous reading.
  void processarString(const QVariant& stringBalanca) noexcept;

  // Collects unframed text across calls and returns the next complete frame (the TamanhoBuffer
  // characters after a CaracterInicioString character, 25 when TamanhoBuffer is 0), or empty.
  QString geraStringLeitura(const QString& str) noexcept;

  // Text collected by geraStringLeitura and not yet returned (at most 200 characters).
  const QString& textoColetado() const { return FStringSerial; }

  // Inner steps, public for the tests.
  QString lerCaracterEstabilizacao(const QString& x) const;
  double divisorDecimais() const;
  double extrairPeso(const QString& x) const;
  double extrairIndicadorPesagem(const QString& x);
  double extrairPesoProtocolo2(const QString& x);

private:
  void manterLeituraAnterior();
  void descartarQuadro();
  void processar(QString x);
  std::optional<double> lerPeso(const QString& x, int casas, bool negativo) const;
  std::optional<double> lerPesoProtocolo2(const QString& x);

  double peso_ = 0;
  bool pesoEstavel_ = false;
  double FPesoAnterior = 0;
  double FPesoAnteriorChecagem = 0;
  bool FPesoEstavelAnterior = false;
  QString FStringSerial;
  int QuantidadeVezesPesoVerificado = 0;
  int QuantidadeChecagemPeso = 0;
  double vSeqPesagemAnterior = 0;
  bool FSequenciaInterrompida = false;  // a frame failed since the last one read: the next starts a run
  MomentoLeitura ultimaLeitura_;
  bool sobrecarga_ = false;
  bool liquido_ = false;
  std::optional<int> casasLidas_;  // none read yet
};

// What every weighing window does when it is shown with a generic-routine scale: copies the
// workstation's frame layout into its parser (stability position and character, weight position,
// length and decimals, how stability is recognised, identical readings needed, and the frame's
// status bytes, sign and checksum).
void configurarBalanca(TBalanca& balanca, const TParametrizacaoPeriferico& parametros);

}  // namespace zelta::scale
