#pragma once
// What an indicator says about its weight besides the digits: the bits of its status bytes
// (stable, negative, over range, net, where the decimal point is), a polarity character, a sign
// in the weight field, and a checksum over the whole frame. The common Toledo continuous output,
// for one, sends STX SWA SWB SWC + weight + tare + CR + checksum, where SWB bit 3 is "in motion",
// bit 1 "negative", bit 2 "over range", bit 0 "net" and SWA bits 0-2 the decimal point.
//
// Callers may rely on:
//  - a layout with nothing named (every position 0, no sign in the field, no checksum) says
//    nothing about any frame: a workstation set up before status bytes existed reads as it did;
//  - positions are 1-based and count the way the parser's other positions do: the caller gives
//    the index of the frame's character that position 1 names;
//  - a status byte is taken as its low 8 bits; a position past the end of the frame says nothing;
//  - a condition holds when (byte AND mask) = value: "stable" on a Toledo is SWB, mask 0x08,
//    value 0; "negative" is SWB, mask 0x02, value 0x02; a text status ("OL" for overload) is a
//    mask 0xFF and the character's code;
//  - the decimals a frame carries are (byte AND mask), shifted down to the mask's lowest bit,
//    minus the offset (Toledo: mask 0x07, offset 2, so code 4 is 2 decimals); without a decimals
//    position the workstation's setting holds;
//  - the checksum of a frame is good when the 7-bit sum of all its characters, from the start
//    character through the checksum itself, is 0 (the checksum is the two's complement of the
//    sum of the others).
#include <optional>
#include <QChar>
#include <QString>

namespace zelta::scale {

// A condition on one status byte.
struct BitsStatus {
  int posicao = 0;  // 1-based; 0 = not named
  int mascara = 0;
  int valor = 0;
  bool definido() const { return posicao > 0 && mascara > 0; }
};

// Where a scale's frames carry their status, sign and checksum.
struct LayoutStatus {
  BitsStatus estavel;     // the condition for "stable" (any other value: in motion)
  BitsStatus negativo;    // the condition for a negative weight
  BitsStatus sobrecarga;  // over range: the digits are not a weight
  BitsStatus liquido;     // net weight (the indicator's tare taken off)
  BitsStatus decimais;    // its `valor` is unused
  int deslocamentoDecimais = 0;
  int posicaoPolaridade = 0;                  // 1-based position of a polarity character; 0 = none
  QChar caracterNegativo = QLatin1Char('-');  // the polarity character of a negative weight
  bool sinalNoCampo = false;                  // a leading "-" (or "+") in the weight field is its sign
  bool checksum = false;                      // the frame's last character is a checksum

  // Whether anything is named at all.
  bool algumDefinido() const;
};

// What one frame says.
struct StatusQuadro {
  std::optional<bool> estavel;  // empty when no stability condition is named
  bool negativo = false;        // by the status bit or the polarity character
  bool sobrecarga = false;
  bool liquido = false;
  std::optional<int> decimais;  // empty when the frame does not carry them
};

// Reads the frame's status; `inicio` is the index in `quadro` of the character position 1 names.
StatusQuadro lerStatus(const LayoutStatus& layout, const QString& quadro, qsizetype inicio);

// The 7-bit sum of every character of the frame is 0 (an empty frame has no good checksum).
bool checksumValido(const QString& quadro);

// Takes a leading sign off a weight field (blanks before it allowed): true when it was "-".
bool retirarSinal(QString& campo);

}  // namespace zelta::scale
