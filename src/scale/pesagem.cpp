#include "scale/pesagem.h"

#include <cmath>

#include "platform/core/format.h"
#include "scale/numero_texto.h"
#include "scale/texto.h"

namespace zelta::scale {
namespace {

// Text kept while a frame is incomplete. A frame is a few dozen characters; text that grows past
// this without ever completing one (a wrong end character, a scale sending something else) is
// not a frame in the making, and keeping all of it would only slow every later reading.
constexpr qsizetype kLimiteTextoAcumulado = 1000;

QChar caracter(int codigo) {
  return codigo >= 0 && codigo <= 0xFFFF ? QChar(static_cast<char16_t>(codigo)) : QChar(QChar::ReplacementCharacter);
}

}  // namespace

std::optional<QString> formatarPeso(const QString& mascara, double peso) {
  // A scale at rest sends the same weight several times a second: the last text is reused.
  struct Ultimo {
    QString mascara, texto;
    double peso = 0;
    QChar decimal, milhar;
  };
  static Ultimo ultimo;
  const zelta::FormatSettings& fs = zelta::formatSettings();
  if (!ultimo.texto.isEmpty() && ultimo.peso == peso && ultimo.mascara == mascara && ultimo.decimal == fs.decimalSeparator &&
      ultimo.milhar == fs.thousandSeparator)
    return ultimo.texto;
  try {
    QString texto = zelta::formatFloat(mascara, peso);
    ultimo = {mascara, texto, peso, fs.decimalSeparator, fs.thousandSeparator};
    return texto;
  } catch (...) {
    return std::nullopt;
  }
}

void reiniciarPesagem(TPesagem& w) noexcept { w = TPesagem{}; }

bool pesagemEstavelRecente(const TPesagem& w, const TParametrizacaoPeriferico& p, qint64 maxIdadeMs) {
  const bool estavel = p.UtilizaEstabilizacaoBalancao == 1 ? w.EstabilizadoModulo : w.EstabilizadoSistema;
  return estavel && w.LeuString && w.UltimaLeitura.recente(maxIdadeMs);
}

QString extrairUltimoQuadro(QChar inicio, QChar fim, const QString& texto) {
  QString resposta;
  qsizetype de = 0;  // the working copy is texto from here on
  for (;;) {
    const qsizetype i = texto.indexOf(inicio, de);
    const qsizetype j = texto.indexOf(fim, de);
    if (i < 0 || j < 0) break;
    if (j >= i) resposta = texto.mid(i, j - i + 1);
    de = j + 1;
  }
  return resposta;
}

QString ultimoQuadroPorTamanho(QChar inicio, int tamanho, const QString& texto) {
  QString resposta;
  qsizetype de = 0;
  for (;;) {
    const qsizetype i = texto.indexOf(inicio, de);
    if (i < 0 || tamanho < 1 || texto.size() - i < tamanho + 1) break;
    resposta = texto.mid(i, tamanho + 1);
    de = i + tamanho + 1;
  }
  return resposta;
}

namespace {

// A frame that gave no weight: the run of identical readings starts again after it.
void interromper(TPesagem& w) {
  w.LeiturasIdenticas = 0;
  w.LeituraInterrompida = true;
}

}  // namespace

void processarPesagem(TPesagem& w, const TParametrizacaoPeriferico& p, const QString& t) noexcept {
  try {
    w.EstabilizadoModulo = false;
    w.EstabilizadoSistema = false;
    w.LeuString = false;
    w.Sobrecarga = false;
    if (p.ArmazenaBuffer) w.StringLida += t;
    else w.StringLida = t;

    const QChar s = caracter(p.CaracterInicio), e = caracter(p.CaracterFim);
    QString f;
    const bool porTamanho = p.TamanhoQuadro > 0;
    if (p.Balanca != QStringLiteral("TOLEDO") && p.Balanca != QStringLiteral("LIDER")) return;
    if (porTamanho) f = ultimoQuadroPorTamanho(s, p.TamanhoQuadro, w.StringLida);
    else if (p.Balanca == QStringLiteral("TOLEDO")) f = w.StringLida;
    else f = extrairUltimoQuadro(s, e, w.StringLida);

    // A frame cut by length is complete as found; any other runs from its start to its end character.
    const qsizetype i = porTamanho ? (f.isEmpty() ? 0 : 1) : posicao(s, f);
    const qsizetype j = porTamanho ? f.size() : posicao(e, f);
    const qsizetype posicaoPeso = i + p.PosicoesInicioPeso;
    const qsizetype posicaoEstab = i + p.PosicoesInicioEstab;
    const QString textoPeso = TrimBrancos(copiar(f, posicaoPeso, p.TamanhoString));

    if (j <= i) {
      // Without accumulation the text is dropped: a frame cut short or run into garbage, which
      // breaks the run of identical readings as any frame that gave no weight does.
      if (!p.ArmazenaBuffer) interromper(w);
      if (p.ArmazenaBuffer && p.Balanca == QStringLiteral("TOLEDO") && j > 0 && !porTamanho) {
        // An end character before the first start: the tail of a frame whose beginning was missed
        // (the scale was already talking when the port opened). It can never complete, and kept
        // at the front it would hide every later frame, so it goes.
        w.StringLida.remove(0, j);
      }
      if (w.StringLida.size() > kLimiteTextoAcumulado) w.StringLida.remove(0, w.StringLida.size() - kLimiteTextoAcumulado);
      return;
    }

    // The checksum covers the frame from its start character to its last character.
    if (p.Status.checksum && !checksumValido(porTamanho ? f : f.mid(i - 1, j - i + 1))) {
      interromper(w);
      w.StringLida.clear();
      return;
    }
    const StatusQuadro status = lerStatus(p.Status, f, i);
    w.Sobrecarga = status.sobrecarga;
    w.Liquido = status.liquido;
    if (status.sobrecarga) {
      // Over range: the digits are no weight; the frame was read, and it stops any run.
      interromper(w);
      w.UltimaLeitura.marcar();
      w.StringLida.clear();
      return;
    }

    QString campo = textoPeso;
    const bool negativo = (p.Status.sinalNoCampo && retirarSinal(campo)) || status.negativo;
    double novo = 0;
    const QString digitos = TrimBrancos(somenteDigitos(campo));
    if (!digitos.isEmpty()) {
      const auto valor = textoParaNumero(digitos, separadorDecimal());
      const double lido = valor ? *valor / potenciaDeDez(status.decimais.value_or(p.NumeroDecimais)) : 0;
      if (valor && std::isfinite(lido)) {
        novo = negativo ? -lido : lido;
        w.LeuString = true;
        w.UltimaLeitura.marcar();
      }
    }

    if (w.Peso - p.VariacaoVerificacaoPeso <= novo && novo <= w.Peso + p.VariacaoVerificacaoPeso && novo > 0 &&
        !w.LeituraInterrompida)
      ++w.LeiturasIdenticas;
    else w.LeiturasIdenticas = 0;
    w.LeituraInterrompida = false;
    w.EstabilizadoSistema = w.LeiturasIdenticas >= p.QuantidadeVerificacaoPeso;
    // The stability character is read from the frame the weight came from: the positions count
    // from that frame's start character.
    const QString estab = copiar(f, posicaoEstab, 1);
    w.EstabilizadoModulo = status.estavel ? *status.estavel : !estab.isEmpty() && estab == p.CaracterEstab;
    // A weight the indicator says is moving is not stable however often it repeats.
    if (status.estavel.has_value() && !*status.estavel) w.EstabilizadoSistema = false;

    w.Peso = novo;
    if (const auto tela = formatarPeso(p.MascaraStringPeso, novo)) w.PesoTela = *tela;
    w.StringLida.clear();
  } catch (...) {
    // Nothing a frame holds may stop the reading: the weighing stays as it was.
  }
}

}  // namespace zelta::scale
