#include "scale/balanca.h"

#include <cmath>
#include <optional>

#include "scale/numero_texto.h"
#include "scale/texto.h"

namespace zelta::scale {
namespace {

constexpr qsizetype kTamanhoQuadroPadrao = 25;  // geraStringLeitura without a TamanhoBuffer
constexpr qsizetype kLimiteTextoColetado = 200;

// A field may hold digits, blanks around them and at most one "," and one "." (thousands or
// decimal marks, both dropped): the field without its first "," and first ".", or nullopt when
// anything else is in it (a sign, a letter, a blank between digits is caught by the conversion).
std::optional<QString> campoNumerico(QString f) {
  const qsizetype virgula = f.indexOf(QLatin1Char(','));
  if (virgula >= 0) f.remove(virgula, 1);
  const qsizetype ponto = f.indexOf(QLatin1Char('.'));
  if (ponto >= 0) f.remove(ponto, 1);
  QString c = f;
  const qsizetype outroPonto = c.indexOf(QLatin1Char('.'));
  if (outroPonto >= 0) c.remove(outroPonto, 1);
  c.remove(QLatin1Char(' '));
  if (somenteDigitos(f) != c) return std::nullopt;
  return f;
}

void removerPrimeiro(QString& texto, QChar c) {
  const qsizetype i = texto.indexOf(c);
  if (i >= 0) texto.remove(i, 1);
}

}  // namespace

void TBalanca::manterLeituraAnterior() {
  peso_ = FPesoAnterior;
  pesoEstavel_ = FPesoEstavelAnterior;
}

// A frame that could not be read says nothing about what stands on the scale: the display keeps
// the last weight so that it does not jump, but that weight is no longer confirmed as stable, and
// the run of identical readings starts again with the next frame that is really read.
void TBalanca::descartarQuadro() {
  peso_ = FPesoAnterior;
  pesoEstavel_ = false;
  FPesoEstavelAnterior = false;
  QuantidadeVezesPesoVerificado = 0;
  QuantidadeChecagemPeso = 0;
  FSequenciaInterrompida = true;
  StringProcessada = false;
  sobrecarga_ = false;
}

void TBalanca::reiniciarLeituras() noexcept {
  peso_ = 0;
  pesoEstavel_ = false;
  StringProcessada = false;
  FPesoAnterior = 0;
  FPesoAnteriorChecagem = 0;
  FPesoEstavelAnterior = false;
  FStringSerial.clear();
  QuantidadeVezesPesoVerificado = 0;
  QuantidadeChecagemPeso = 0;
  vSeqPesagemAnterior = 0;
  FSequenciaInterrompida = false;
  ultimaLeitura_.esquecer();
  sobrecarga_ = false;
  liquido_ = false;
  casasLidas_.reset();
}

QString TBalanca::lerCaracterEstabilizacao(const QString& x) const {
  return copiar(semQuebrasDeLinha(x), PosicaoCaracterEstabilizacao, PosicaoCaracterEstabilizacao < 1 ? 0 : 1);
}

double TBalanca::divisorDecimais() const { return potenciaDeDez(CasasDecimaisPeso); }

std::optional<double> TBalanca::lerPeso(const QString& x, int casas, bool negativo) const {
  QString campo = copiar(semQuebrasDeLinha(x), PosicaoInicioPeso, TamanhoPeso);
  if (Status.sinalNoCampo && retirarSinal(campo)) negativo = true;
  const auto f = campoNumerico(campo);
  if (!f) return std::nullopt;
  const auto valor = textoParaNumero(*f, separadorDecimal());
  if (!valor) return std::nullopt;
  const double peso = *valor / potenciaDeDez(casas);
  if (!std::isfinite(peso)) return std::nullopt;
  return negativo ? -peso : peso;
}

double TBalanca::extrairPeso(const QString& x) const {
  const StatusQuadro st = lerStatus(Status, x, 0);
  return lerPeso(x, st.decimais.value_or(CasasDecimaisPeso), st.negativo).value_or(FPesoAnterior);
}

double TBalanca::extrairIndicadorPesagem(const QString& x) {
  const QString y = semQuebrasDeLinha(x);
  const QString resto = copiar(y, PosicaoInicioIndicadorPesagem, y.size());
  // The indicator runs up to and including the first blank after it; the weight follows.
  TamanhoIndicadorPesagem = static_cast<qint16>(posicao(QLatin1Char(' '), resto));
  PosicaoInicioPeso = static_cast<qint16>(PosicaoInicioIndicadorPesagem + TamanhoIndicadorPesagem);
  const auto f = campoNumerico(copiar(y, PosicaoInicioIndicadorPesagem, TamanhoIndicadorPesagem));
  if (!f) return vSeqPesagemAnterior;
  const auto valor = textoParaNumero(*f, separadorDecimal());
  return valor ? *valor : vSeqPesagemAnterior;
}

double TBalanca::extrairPesoProtocolo2(const QString& x) { return lerPesoProtocolo2(x).value_or(FPesoAnterior); }

std::optional<double> TBalanca::lerPesoProtocolo2(const QString& x) {
  QString t = semQuebrasDeLinha(x);
  removerPrimeiro(t, QLatin1Char('['));
  removerPrimeiro(t, QLatin1Char(']'));
  t.replace(QLatin1Char('.'), separadorDecimal());
  // A leading "U" (or blank) marks a weight still moving.
  const bool estavel = !t.isEmpty() && (t[0] == QLatin1Char('-') || (t[0] >= QLatin1Char('0') && t[0] <= QLatin1Char('9')));
  if (t.startsWith(QLatin1Char('U'))) t.remove(0, 1);
  const auto v = textoParaNumero(t, separadorDecimal());
  if (!v || !std::isfinite(*v)) return std::nullopt;
  pesoEstavel_ = estavel;
  if (*v == FPesoAnterior && !FSequenciaInterrompida) ++QuantidadeVezesPesoVerificado;
  else QuantidadeVezesPesoVerificado = 0;
  if (UtilizaEstabilizacaoBalanca == 0 && QuantidadeVezesPesoVerificado < QuantidadeVerificacoesPeso) pesoEstavel_ = false;
  if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) pesoEstavel_ = false;
  FPesoAnterior = peso_;
  return *v;
}

void TBalanca::processarString(const QVariant& stringBalanca) noexcept {
  try {
    if (stringBalanca.metaType() == QMetaType::fromType<QByteArray>())
      processarString(QString::fromLatin1(stringBalanca.toByteArray()));
    else if (stringBalanca.canConvert<QString>()) processarString(stringBalanca.toString());
    else {
      StringProcessada = false;
      manterLeituraAnterior();
    }
  } catch (...) {
    manterLeituraAnterior();
  }
}

void TBalanca::processarString(const QString& stringBalanca) noexcept {
  try {
    processar(stringBalanca);
  } catch (...) {
    manterLeituraAnterior();
  }
}

void TBalanca::processar(QString x) {
  StringProcessada = false;
  sobrecarga_ = false;  // what the frame before said is not what this one says

  // A frame that fails its checksum was damaged on the line: it was not read.
  if (Status.checksum && !checksumValido(x)) return descartarQuadro();

  // A frame of the wrong length is a piece of one, or two run together.
  if (TamanhoBuffer >= 1) {
    if (x.size() > TamanhoBuffer) {
      x.truncate(TamanhoBuffer);
    } else if (x.size() < TamanhoBuffer) {
      descartarQuadro();
      return;
    }
  }

  // A new sequence number: a new weighing has begun, and it starts from zero.
  if (FormaEnvioPeso == 1) {
    const double sequencia = extrairIndicadorPesagem(x);
    if (sequencia != vSeqPesagemAnterior) {
      FPesoAnterior = peso_;
      pesoEstavel_ = true;
      peso_ = 0;
      QuantidadeVezesPesoVerificado = 0;
      StringProcessada = true;
      vSeqPesagemAnterior = sequencia;
      ultimaLeitura_.marcar();
      return;
    }
  }

  const bool protocolo2 = ProtocoloCapturaPeso == 2;
  if (protocolo2) {
    // One pair of brackets, one decimal point, and a "U" only in front.
    QString t = x;
    removerPrimeiro(t, QLatin1Char('['));
    removerPrimeiro(t, QLatin1Char(']'));
    if (t.contains(QLatin1Char('[')) || t.contains(QLatin1Char(']'))) return descartarQuadro();
    removerPrimeiro(t, QLatin1Char('.'));
    if (t.contains(QLatin1Char('.'))) return descartarQuadro();
    if (t.indexOf(QLatin1Char('U')) >= 1) return descartarQuadro();
    removerPrimeiro(t, QLatin1Char('U'));
    if (t.contains(QLatin1Char('U'))) return descartarQuadro();

    const auto lido = lerPesoProtocolo2(x);
    if (!lido) return descartarQuadro();
    StringProcessada = true;
    ultimaLeitura_.marcar();
    peso_ = *lido;
  } else {
    const StatusQuadro st = lerStatus(Status, x, 0);
    if (st.sobrecarga) {
      // Over range: the digits are no weight. The frame was read, and it is not a stable weight.
      descartarQuadro();
      sobrecarga_ = true;
      StringProcessada = true;
      ultimaLeitura_.marcar();
      return;
    }
    const int casas = st.decimais.value_or(CasasDecimaisPeso);
    const auto lido = lerPeso(x, casas, st.negativo);
    if (!lido) return descartarQuadro();
    ultimaLeitura_.marcar();
    sobrecarga_ = false;
    liquido_ = st.liquido;
    casasLidas_ = casas;
    peso_ = *lido;
    if (peso_ == FPesoAnterior && !FSequenciaInterrompida) ++QuantidadeVezesPesoVerificado;
    else QuantidadeVezesPesoVerificado = 0;

    if (FormaEnvioPeso == 1) pesoEstavel_ = true;
    else if (UtilizaEstabilizacaoBalanca == 1 &&
             (st.estavel ? *st.estavel : !CaracterPesoEstavel.isEmpty() && lerCaracterEstabilizacao(x) == CaracterPesoEstavel))
      pesoEstavel_ = true;
    else if (UtilizaEstabilizacaoBalanca != 0) pesoEstavel_ = false;
    else pesoEstavel_ = QuantidadeVezesPesoVerificado >= QuantidadeVerificacoesPeso;
    // Without a stability character and without a number of readings there is no way to know.
    if (QuantidadeVerificacoesPeso == 0 && UtilizaEstabilizacaoBalanca == 0) pesoEstavel_ = false;
    if (UtilizaProtocoloPrt1) pesoEstavel_ = true;
    // A weight the indicator says is still moving is never stable, however often it repeats.
    if (st.estavel.has_value() && !*st.estavel) pesoEstavel_ = false;
    FPesoAnterior = peso_;
    FPesoEstavelAnterior = pesoEstavel_;
  }

  if (protocolo2) {
    // Protocol 2 takes a weight only once it has been read the same way again.
    if (peso_ == FPesoAnteriorChecagem && !FSequenciaInterrompida) ++QuantidadeChecagemPeso;
    else QuantidadeChecagemPeso = 0;
    FPesoAnteriorChecagem = peso_;
    if (QuantidadeChecagemPeso >= 2) {
      StringProcessada = true;
    } else {
      // The weight shown stays the one confirmed before; the frame's own stability describes a
      // weight that is not shown yet, so what is shown is not offered as stable.
      peso_ = FPesoAnterior;
      FPesoEstavelAnterior = pesoEstavel_;
      pesoEstavel_ = false;
      StringProcessada = false;
    }
  } else {
    StringProcessada = true;
  }
  FSequenciaInterrompida = false;
}

QString TBalanca::geraStringLeitura(const QString& str) noexcept {
  try {
    FStringSerial += str;
    const qsizetype tamanho = TamanhoBuffer > 0 ? TamanhoBuffer : kTamanhoQuadroPadrao;
    QString quadro;
    if (FStringSerial.size() >= tamanho) {
      const QChar inicio = CaracterInicioString >= 0 && CaracterInicioString <= 0xFFFF
          ? QChar(static_cast<char16_t>(CaracterInicioString))
          : QChar(QChar::ReplacementCharacter);
      const qsizetype a = FStringSerial.indexOf(inicio);  // 0-based
      if (a >= 0) {
        if (FStringSerial.size() - (a + 1) < tamanho) {
          FStringSerial.remove(0, a);
        } else {
          quadro = FStringSerial.mid(a + 1, tamanho);
          FStringSerial.remove(0, a + 1 + tamanho);
        }
      }
    }
    if (FStringSerial.size() > kLimiteTextoColetado) FStringSerial.remove(0, FStringSerial.size() - kLimiteTextoColetado);
    return quadro;
  } catch (...) {
    FStringSerial.clear();
    return {};
  }
}

void configurarBalanca(TBalanca& b, const TParametrizacaoPeriferico& p) {
  b.PosicaoCaracterEstabilizacao = static_cast<qint16>(p.PosicoesInicioEstab);
  b.CaracterPesoEstavel = p.CaracterEstab;
  b.PosicaoInicioPeso = static_cast<qint16>(p.PosicoesInicioPeso);
  b.TamanhoPeso = static_cast<qint16>(p.TamanhoString);
  b.CasasDecimaisPeso = static_cast<qint16>(p.NumeroDecimais);
  b.UtilizaEstabilizacaoBalanca = static_cast<qint16>(p.UtilizaEstabilizacaoBalanca);
  b.QuantidadeVerificacoesPeso = static_cast<qint16>(p.QuantidadeVerificacaoPeso);
  b.Status = p.Status;
}

}  // namespace zelta::scale
