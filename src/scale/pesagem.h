#pragma once
// Weighing with the Toledo and Líder frame routines (workstations whose scale model has a routine
// other than "G"): the received text is accumulated or replaced, one frame is taken out of it, and
// the weight and the two stability flags are worked out from the workstation's frame layout.
//
// A frame that holds no weight, one dropped whole because it was incomplete, and one whose
// checksum fails break the run of identical readings. The frame's status bytes, polarity
// character and field sign (parametros.Status; nothing named reads as before) give a negative
// weight, the frame's own decimals, "in motion" (never stable) and "over range" (Sobrecarga: no
// weight is read). With TamanhoQuadro a frame is its start character and that many characters
// after it, whatever they are. The weighing knows when its weight was read (UltimaLeitura); the window
// clears it when the connection drops or the scale goes silent (reiniciarPesagem) and takes a
// weight only when pesagemEstavelRecente says it is stable and recent.
#include <optional>
#include <QString>

#include "scale/leitura_recente.h"
#include "scale/parametrizacao_periferico.h"

namespace zelta::scale {

// State of a weighing, one per weighing window.
struct TPesagem {
  double Peso = 0;                   // last weight read
  QString PesoTela;                  // Peso in the workstation's weight mask
  QString StringLida;                // received text not yet consumed
  bool LeuString = false;            // the last call found a weight
  int LeiturasIdenticas = 0;         // consecutive readings within the tolerance
  bool EstabilizadoModulo = false;   // the frame's stability character says stable
  bool EstabilizadoSistema = false;  // enough identical readings
  MomentoLeitura UltimaLeitura;      // when a frame last gave a weight
  bool LeituraInterrompida = false;  // a frame was dropped since: the next reading starts a new run
  bool Sobrecarga = false;           // the last frame said "over range": no weight was read from it
  bool Liquido = false;              // the last weight read is a net weight
};

// Takes the text received from the scale. Never raises: text that holds no frame leaves the weight
// as it was.
void processarPesagem(TPesagem& pesagem, const TParametrizacaoPeriferico& parametros, const QString& texto) noexcept;

// Forgets the weighing, as a new one: no weight, no text kept, no identical readings, no last
// reading. For a connection that dropped or a scale that went silent.
void reiniciarPesagem(TPesagem& pesagem) noexcept;

// The weight is stable by the rule the workstation's screens colour it by (the frame's stability
// character when UtilizaEstabilizacaoBalancao = 1, else enough identical readings), and it was
// read no more than maxIdadeMs ago.
bool pesagemEstavelRecente(const TPesagem& pesagem, const TParametrizacaoPeriferico& parametros,
                           qint64 maxIdadeMs = kIdadeMaximaLeituraMs);

// The last complete frame (from a start character to the next end character, both included) in
// the text, or an empty text.
QString extrairUltimoQuadro(QChar inicio, QChar fim, const QString& texto);

// The last frame of `tamanho` characters after a start character in the text (the start character
// included), or an empty text when no frame is complete.
QString ultimoQuadroPorTamanho(QChar inicio, int tamanho, const QString& texto);

// The weight in the workstation's mask ("#,##0.0" → "1.234,5"); an empty mask gives the general
// format. nullopt when the mask cannot be applied.
std::optional<QString> formatarPeso(const QString& mascara, double peso);

}  // namespace zelta::scale
