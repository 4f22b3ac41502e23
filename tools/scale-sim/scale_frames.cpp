/*
 * Builds the bytes a scale sends for a reading and, from the same protocol value, the parameters a
 * parser needs to read them back. frame() and parameters() are two halves of one agreement: a
 * field moved in the first needs its position changed in the second. configure() applies those
 * parameters to a parser. Nothing here keeps state between calls.
 */
#include "scale_frames.h"

#include <cmath>

namespace zelta::scalesim {
namespace {

constexpr char STX = 2, ETX = 3, CR = 13, LF = 10;

// The weight as a field of `width` digits with implied decimals; weights that do not fit show
// as all nines, as an overloaded indicator does.
QByteArray digits(double weight, int decimals, int width) {
  // The sign is dropped, so -5.1 and 5.1 look alike. With 2 decimals and width 6, 5.1 becomes 510
  // and then "000510".
  const double scaled = std::round(std::fabs(weight) * std::pow(10.0, decimals));
  const double limit = std::pow(10.0, width) - 1;
  // Capped while still a double, since a value beyond the range of qlonglong could not be
  // converted; for width 6 the cap is 999999.
  const qlonglong value = static_cast<qlonglong>(scaled > limit ? limit : scaled);
  return QByteArray::number(value).rightJustified(width, '0');
}

}  // namespace

std::optional<Protocol> protocolByName(const QString& name) {
  const QString n = name.trimmed().toLower();
  // A new protocol has to be added to this list as well as to protocolName(), or it cannot be
  // found by name.
  for (Protocol p : {Protocol::Generic, Protocol::Toledo, Protocol::Lider, Protocol::Sequence, Protocol::Protocol2})
    if (protocolName(p) == n) return p;
  return std::nullopt;
}

QString protocolName(Protocol protocol) {
  switch (protocol) {
    case Protocol::Generic: return QStringLiteral("generic");
    case Protocol::Toledo: return QStringLiteral("toledo");
    case Protocol::Lider: return QStringLiteral("lider");
    case Protocol::Sequence: return QStringLiteral("sequence");
    case Protocol::Protocol2: return QStringLiteral("protocol2");
  }
  return {};
}

QStringList protocolNames() {
  return {QStringLiteral("generic"), QStringLiteral("toledo"), QStringLiteral("lider"), QStringLiteral("sequence"),
          QStringLiteral("protocol2")};
}

QByteArray frame(Protocol protocol, const Reading& r, int decimals) {
  const char stability = r.stable ? 'E' : 'O';
  switch (protocol) {
    case Protocol::Generic: return QByteArray(1, STX) + stability + digits(r.weight, decimals, 6) + ETX;
    case Protocol::Toledo: return QByteArray(1, STX) + ' ' + stability + digits(r.weight, decimals, 6) + QByteArray(6, '0') + CR;
    case Protocol::Lider: return QByteArray(1, STX) + digits(r.weight, decimals, 6) + stability + ETX;
    case Protocol::Sequence:
      if (!r.stable) return {};
      // Only the last four digits reach the frame: 12345 goes out as "2345".
      return QByteArray(1, STX) + QByteArray::number(r.sequence % 10000).rightJustified(4, '0') + ' ' +
          digits(r.weight, decimals, 6) + ETX;
    case Protocol::Protocol2: {
      // Written with a real decimal point and no padding, so the length varies: -5.1 with 2
      // decimals, still moving, gives "[U-5.10]".
      QByteArray number = QByteArray::number(std::fabs(r.weight), 'f', decimals < 0 ? 0 : decimals);
      if (r.weight < 0) number.prepend('-');
      return QByteArray("[") + (r.stable ? "" : "U") + number + "]" + CR + LF;
    }
  }
  return {};
}

zelta::scale::TParametrizacaoPeriferico parameters(Protocol protocol, int decimals) {
  zelta::scale::TParametrizacaoPeriferico p;
  p.Parametrizado = true;
  p.TipoRotinaBalanca = QStringLiteral("G");
  p.Balanca = QStringLiteral("SIMULADOR");
  p.CaracterEstab = QStringLiteral("E");
  p.CaracterOsc = QStringLiteral("O");
  p.NumeroDecimais = decimals;
  p.MascaraStringPeso = decimals > 0 ? QStringLiteral("#,##0.") + QString(decimals, QLatin1Char('0')) : QStringLiteral("#,##0");
  p.UtilizaEstabilizacaoBalanca = 1;
  p.UtilizaEstabilizacaoBalancao = 1;
  p.QuantidadeVerificacaoPeso = 3;
  p.TamanhoString = 6;
  p.BitsSegundos = 9600;
  p.BitsDados = 8;
  p.BitsParada = 1;
  p.Paridade = zelta::scale::ppNenhum;
  p.ControleFluxo = zelta::scale::cfNenhum;
  p.CaracterInicio = STX;
  p.CaracterFim = ETX;
  p.balancaComunicacao = QStringLiteral("S");
  // Positions follow the layouts in frame(). Generic and Sequence count the start character as 1,
  // so the generic weight starts at 3; Toledo and Lider count it as 0, so the Lider letter after
  // six digits is at 7.
  switch (protocol) {
    case Protocol::Generic:
      p.PosicoesInicioEstab = 2;
      p.PosicoesInicioPeso = 3;
      break;
    case Protocol::Toledo:  // positions count from the start character
      p.Balanca = QStringLiteral("TOLEDO");
      p.TipoRotinaBalanca = QStringLiteral("T");
      p.CaracterFim = CR;
      p.PosicoesInicioEstab = 2;
      p.PosicoesInicioPeso = 3;
      break;
    case Protocol::Lider:
      p.Balanca = QStringLiteral("LIDER");
      p.TipoRotinaBalanca = QStringLiteral("L");
      p.PosicoesInicioPeso = 1;
      p.PosicoesInicioEstab = 7;
      break;
    case Protocol::Sequence:
      p.FormaEnvioPeso = 1;
      p.PosicaoInicioIndicadorPesagem = 2;
      // The four digits and the blank after them, positions 2 to 6.
      p.TamanhoIndicadorPesagem = 5;
      p.PosicoesInicioPeso = 7;
      break;
    case Protocol::Protocol2:
      p.protocoloCapturaPeso = 2;
      p.protocoloBalancaPrix = 2;
      p.CaracterInicio = '[';
      p.CaracterFim = ']';
      p.TamanhoString = 0;
      break;
  }
  return p;
}

void configure(zelta::scale::TBalanca& parser, Protocol protocol, int decimals) {
  const auto p = parameters(protocol, decimals);
  zelta::scale::configurarBalanca(parser, p);
  // Set after configurarBalanca() so that these values are the ones that stay.
  parser.FormaEnvioPeso = static_cast<qint16>(p.FormaEnvioPeso);
  parser.PosicaoInicioIndicadorPesagem = static_cast<qint16>(p.PosicaoInicioIndicadorPesagem);
  parser.ProtocoloCapturaPeso = p.protocoloCapturaPeso;
}

}  // namespace zelta::scalesim
