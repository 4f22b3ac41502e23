// The weighing ticket: the current truck weighing printed on the plant's matrix printer, on the
// pre-printed 36-line form the scale house uses (the captions are printed by the page header).
#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/report/matrix_report.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "scale/texto.h"

namespace zelta::receiving {

using zelta::report::MatrixFont;

namespace {

const int kLinhasTicket = 36;
// Every weight ends on the same column: right-aligned in ten characters; a longer one is printed
// whole and runs past it.
const int kLarguraPeso = 10;
// The observation is printed on three lines of this many characters; the rest is left out.
const int kLarguraObservacao = 52;

QString peso(const zelta::db::Field& f) {
  return zelta::scale::AlinhaDireita(zelta::formatFloat(QStringLiteral("##,###,##0.00"), f.asFloat()), kLarguraPeso);
}

// A moment as the workstation writes it; a moment not taken yet (a truck still without its tare)
// leaves the place blank instead of printing the zero date.
QString momento(const zelta::db::Field& f) { return f.isNull() ? QString() : zelta::dateTimeToStr(f.asDateTime()); }

}  // namespace

void TF_RecebimentoGadoDetalhe::Q_PesagemAfterScroll(zelta::db::Query& q) {
  b_ImprimeTicket->setEnabled(!q.isEmpty() && q.fieldByName(QStringLiteral("Peso Líquido")).asFloat() > 0);
}

void TF_RecebimentoGadoDetalhe::RDprint1NewPage(int) {
  const QString regua(54, QLatin1Char('_'));
  const struct {
    int linha, coluna;
    const char* texto;
  } titulos[] = {
      {12, 1, "  Pesagem"}, {12, 25, "Data"},   {13, 1, "Categoria"},  {14, 1, "    Placa"}, {16, 20, "Data"},
      {16, 28, "Hora"},     {16, 38, "Peso"},   {18, 1, "Peso Bruto"}, {18, 45, "Kg"},       {20, 1, "      Tara"},
      {20, 45, "Kg"},       {22, 1, "Liquido"}, {22, 45, "Kg"},
  };
  for (const auto& t : titulos) RDprint1->print(t.linha, t.coluna, QString::fromUtf8(t.texto), MatrixFont::Bold);
  RDprint1->print(15, 1, regua);
  RDprint1->print(17, 1, regua);
  RDprint1->print(19, 1, QString());
  RDprint1->print(21, 1, regua);
}

void TF_RecebimentoGadoDetalhe::b_ImprimeTicketClick() {
  if (!b_ImprimeTicket->isEnabled() || !Q_Pesagem.hasRows()) return;
  RDprint1->setPageWidth(80);
  RDprint1->setDefaultFont(MatrixFont::Compressed);
  RDprint1->setAccentMode(zelta::report::AccentMode::Transliterate);
  RDprint1->setCopies(1);
  RDprint1->setTitle(QStringLiteral("Ticket da Pesagem"));
  RDprint1->setPageLength(kLinhasTicket);
  RDprint1->open();
  if (!RDprint1->setup()) {
    RDprint1->close();
    return;
  }
  const bool metodoC = zelta::data::BuscaConfig(QStringLiteral("CALCULO_FATURAMENTO")).toString() == QStringLiteral("METODO_C");
  const MatrixFont fonte = metodoC ? MatrixFont::Compressed : RDprint1->defaultFont();
  const MatrixFont fonteLiquido = metodoC ? MatrixFont::BoldCompressed : RDprint1->defaultFont();
  auto f = [this](const char* nome) -> const zelta::db::Field& { return Q_Pesagem.fieldByName(QString::fromUtf8(nome)); };
  const QString observacao = f("Observação").asString();

  RDprint1->print(12, 11, f("ID_PESAGEM_GADO").asString(), fonte);
  RDprint1->print(12, 31, momento(f("Data")), fonte);
  RDprint1->print(13, 11, QStringLiteral(" "), fonte);
  RDprint1->print(14, 11, f("Placa").asString(), fonte);
  RDprint1->print(18, 13, momento(f("Data Peso Bruto")), fonte);
  RDprint1->print(18, 34, peso(f("Peso Bruto")), fonte);
  RDprint1->print(20, 13, momento(f("Data Tara")), fonte);
  RDprint1->print(20, 34, peso(f("Tara")), fonte);
  RDprint1->print(22, 34, peso(f("Peso Líquido")), fonteLiquido);
  for (int i = 0; i < 3; ++i) RDprint1->print(26 + i, 1, observacao.mid(i * kLarguraObservacao, kLarguraObservacao), fonte);
  RDprint1->print(31, 12, f("Balanceiro").asString(), fonte);
  RDprint1->close();
}

}  // namespace zelta::receiving
