#include "truck_receipt/ticket_recebimento.h"

#include <algorithm>
#include <exception>
#include <vector>
#include <QObject>

#include "data/data_module.h"
#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/db/query.h"
#include "platform/report/matrix_report.h"
#include "platform/ui/dialogs.h"
#include "scale/texto.h"

namespace zelta::truck_receipt {

using zelta::report::MatrixFont;
using zelta::report::MatrixReport;
using zelta::scale::AlinhaDireita;
using zelta::scale::Replicar;

namespace {

const QString kFormatoPeso = QStringLiteral("##,###,##0.00");
const QString kFormatoInteiro = QStringLiteral("##,###,##0");

// The standard ticket is 40 columns of the 10-cpi pitch; "LAYOUT_A" prints in the compressed
// pitch on the whole 80-column carriage.
const int kLarguraPadrao = 80;
const int kLarguraLayoutB = 40;
const int kLinhasTicket = 25;
// "LAYOUT_B" without pen weighings; with them, the section's six fixed lines and one per weighing.
const int kLinhasLayoutB = 23;
const int kLinhasSecaoCurrais = 6;
// "LAYOUT_A" prints its weights right-aligned in this many characters from its weight column.
const int kLarguraPesoLayoutA = 10;
const int kLinhaObservacaoLayoutA = 19;
// Blank lines the ticket ends with, so the printer feeds the ticket out past the tear bar.
const int kLinhasEmBranco = 9;

enum class Layout { Padrao, A, B };

Layout layoutConfigurado() {
  const QString valor = zelta::data::BuscaConfig(QStringLiteral("LAYOUT_TICKET_BALANCAO_RECEB")).toString();
  if (valor == QStringLiteral("LAYOUT_A")) return Layout::A;
  if (valor == QStringLiteral("LAYOUT_B")) return Layout::B;
  return Layout::Padrao;
}

// A text that ends at a column. The standard body ends the tare's date and time, and the pen
// section its weight heading, on column 41, one past the 40-column "LAYOUT_B" page: there the text
// ends on the page's last column instead, so the ticket prints whole rather than failing or
// losing characters off the edge.
void direita(MatrixReport& r, int linha, int coluna, const QString& texto, MatrixFont fonte) {
  if (texto.isEmpty()) return;
  r.printRight(linha, std::min(coluna, r.pageWidth()), texto, fonte);
}

struct Texto {
  int linha;
  int coluna;
  bool direita;  // the text ends at the column
  MatrixFont fonte;
  QString texto;
};

void imprime(MatrixReport& r, const Texto& t) {
  if (t.direita) direita(r, t.linha, t.coluna, t.texto, t.fonte);
  else r.print(t.linha, t.coluna, t.texto, t.fonte);
}

// The ticket's captions, printed at the top of every page (the ticket paper is plain).
void Cabecalho(MatrixReport& r, Layout layout) {
  const MatrixFont N = MatrixFont::Normal, B = MatrixFont::Bold;
  const MatrixFont C = MatrixFont::Compressed, BC = MatrixFont::BoldCompressed;
  const QString traco = Replicar(QLatin1Char('-'), 40);
  const std::vector<Texto> padrao = {
      {4, 1, false, N, traco},
      {5, 4, false, B, QStringLiteral("Pesagem:")},
      {5, 30, true, B, QStringLiteral("Data:")},
      {6, 30, true, B, QStringLiteral("Hora:")},
      {7, 1, false, N, traco},
      {8, 6, false, B, QStringLiteral("Placa:")},
      {9, 1, false, N, traco},
      {10, 1, false, N, QString()},
      {11, 1, false, B, QStringLiteral("Peso Bruto:")},
      {12, 7, false, B, QStringLiteral("Tara:")},
      {13, 40, true, N, Replicar(QLatin1Char('-'), 12)},
      {14, 4, false, B, QStringLiteral("Liquido:")},
  };
  const std::vector<Texto> layoutA = {
      {5, 1, false, BC, QStringLiteral("  Pesagem")},    {5, 25, false, BC, QStringLiteral("Data")},
      {6, 1, false, BC, QStringLiteral("Categoria")},    {7, 1, false, BC, QStringLiteral("    Placa")},
      {8, 1, false, C, Replicar(QLatin1Char('_'), 75)},  {9, 10, false, BC, QStringLiteral("Data")},
      {9, 16, false, BC, QStringLiteral("Hora")},        {9, 36, false, BC, QStringLiteral("Peso")},
      {10, 1, false, C, Replicar(QLatin1Char('_'), 76)}, {11, 1, false, BC, QStringLiteral("Peso Bruto")},
      {11, 45, false, BC, QStringLiteral("Kg")},         {12, 1, false, C, QString()},
      {13, 1, false, BC, QStringLiteral("      Tara")},  {13, 45, false, BC, QStringLiteral("Kg")},
      {14, 1, false, C, Replicar(QLatin1Char('_'), 76)}, {15, 1, false, BC, QStringLiteral("Liquido")},
      {15, 45, false, BC, QStringLiteral("Kg")},
  };
  for (const Texto& t : layout == Layout::A ? layoutA : padrao) imprime(r, t);
}

QString numero(const QString& formato, const zelta::db::Field& f) { return zelta::formatFloat(formato, f.asFloat()); }

// The standard body (also "LAYOUT_B"), with the pen weighings when there are any.
void CorpoPadrao(MatrixReport& r, zelta::db::Query& Q_Ticket, zelta::db::Query* Q_Pesagem) {
  const MatrixFont N = MatrixFont::Normal, B = MatrixFont::Bold;
  auto f = [&](const char* nome) -> const zelta::db::Field& { return Q_Ticket.fieldByName(QString::fromUtf8(nome)); };
  const std::vector<Texto> valores = {
      {5, 13, false, N, f("ID_PESAGEM_GADO").asString()},
      {5, 41, true, N, f("DATA_TARA").asString()},
      {6, 41, true, N, f("HORÁRIO TARA").asString()},
      {8, 13, false, N, f("PLACA").asString()},
      {11, 40, true, N, numero(kFormatoPeso, f("PESO_BRUTO"))},
      {12, 40, true, N, numero(kFormatoPeso, f("TARA"))},
      {14, 40, true, B, numero(kFormatoPeso, f("PESO_LIQUIDO"))},
  };
  for (const Texto& t : valores) imprime(r, t);

  int p = 15;
  if (Q_Pesagem && Q_Pesagem->hasRows()) {
    const QString traco = Replicar(QLatin1Char('-'), 40);
    r.print(p++, 1, traco, N);
    r.print(p++, 1, QString(), N);
    direita(r, p, 8, QStringLiteral("Local"), B);
    direita(r, p, 23, QStringLiteral("Quantidade"), B);
    direita(r, p++, 41, QStringLiteral("Peso Liquido"), B);
    r.print(p++, 1, traco, N);
    zelta::db::Query& q = *Q_Pesagem;
    for (q.first(); !q.eof(); q.next()) {
      direita(r, p, 8, numero(kFormatoInteiro, q.fieldByName(QStringLiteral("numero_curral"))), N);
      direita(r, p, 23, numero(kFormatoInteiro, q.fieldByName(QStringLiteral("quantidade"))), N);
      direita(r, p++, 40, numero(kFormatoPeso, q.fieldByName(QStringLiteral("peso"))), N);
    }
    direita(r, p, 23, Replicar(QLatin1Char('-'), 10), N);
    direita(r, p++, 40, Replicar(QLatin1Char('-'), 12), N);
    q.first();
    direita(r, p, 23, numero(kFormatoInteiro, q.fieldByName(QStringLiteral("total_quantidade"))), B);
    direita(r, p++, 40, numero(kFormatoPeso, q.fieldByName(QStringLiteral("total_peso"))), B);
  }
  for (int i = 0; i < kLinhasEmBranco; ++i) r.print(p++, 1, QString(), N);
}

void CorpoLayoutA(MatrixReport& r, zelta::db::Query& Q_Ticket) {
  const MatrixFont C = MatrixFont::Compressed, BC = MatrixFont::BoldCompressed;
  auto f = [&](const char* nome) -> const zelta::db::Field& { return Q_Ticket.fieldByName(QString::fromUtf8(nome)); };
  auto peso = [&](const char* nome) { return AlinhaDireita(numero(kFormatoPeso, f(nome)), kLarguraPesoLayoutA); };
  const std::vector<Texto> valores = {
      {5, 12, false, C, f("ID_PESAGEM_GADO").asString()},
      {5, 32, false, C, zelta::dateTimeToStr(f("DATA").asDateTime())},
      {6, 12, false, C, QStringLiteral(" ")},
      {7, 12, false, C, f("PLACA").asString()},
      {11, 15, false, C, f("DATA_PESO_BRUTO").asString()},
      {11, 26, false, C, f("HORÁRIO PESO BRUTO").asString()},
      {11, 25, false, C, QStringLiteral(" ")},
      {11, 35, false, C, peso("PESO_BRUTO")},
      {13, 15, false, C, f("DATA_TARA").asString()},
      {13, 26, false, C, f("HORÁRIO TARA").asString()},
      {13, 25, false, C, QStringLiteral(" ")},
      {13, 35, false, C, peso("TARA")},
      {15, 35, false, BC, peso("PESO_LIQUIDO")},
  };
  for (const Texto& t : valores) imprime(r, t);
  // The receipt's remark goes on as many lines as it needs down to the foot of the ticket, rather
  // than losing everything past the carriage's edge; line breaks typed in it print as blanks.
  const QString observacao = f("OBSERVACAO").asString();
  const int largura = r.pageWidth();
  for (int linha = kLinhaObservacaoLayoutA, i = 0; linha <= r.pageLength() && (i == 0 || i < observacao.size());
       ++linha, i += largura)
    r.print(linha, 1, observacao.mid(i, largura), C);
}

// Disconnects the header from the report when the ticket is done, however it ends.
struct Conexao {
  QMetaObject::Connection c;
  ~Conexao() { QObject::disconnect(c); }
};

}  // namespace

void ImprimirTicketRecebimento(MatrixReport& RDprint1, zelta::Id idPesagemGado, zelta::Id idRecebimentoGado) {
  zelta::db::Database& db = zelta::data::sharedDatabase();
  zelta::db::Query Q_Ticket(&db, QStringLiteral("Q_Ticket"), nullptr);
  Q_Ticket.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_ticket_pesagem.sql"));
  Q_Ticket.paramByName(QStringLiteral("ID_PESAGEM_GADO")).setAsId(idPesagemGado);
  Q_Ticket.open();
  // The ticket is read back from the database: a weighing not saved yet would print as a ticket
  // with blank weights that looks like a real one.
  if (Q_Ticket.isEmpty()) {
    zelta::ui::dialogs().warning(
        QStringLiteral("Pesagem não encontrada! Grave o recebimento antes de imprimir o ticket da pesagem."));
    return;
  }

  const Layout layout = layoutConfigurado();
  RDprint1.setDefaultFont(MatrixFont::Normal);
  RDprint1.setAccentMode(zelta::report::AccentMode::Transliterate);
  RDprint1.setCopies(1);
  RDprint1.setTitle(QStringLiteral("Ticket da Pesagem"));
  RDprint1.setPageLength(kLinhasTicket);
  RDprint1.setPageWidth(kLarguraPadrao);

  zelta::db::Query Q_Pesagem(&db, QStringLiteral("Q_Pesagem"), nullptr);
  if (layout == Layout::B) {
    RDprint1.setPageWidth(kLarguraLayoutB);
    Q_Pesagem.loadSql(QStringLiteral(":/truck_receipt/recebimento_gado_detalhe_recebimento_ticket_pesagem_curral.sql"));
    Q_Pesagem.paramByName(QStringLiteral("id_recebimento_gado")).setAsId(idRecebimentoGado);
    Q_Pesagem.open();
    const int pesagens = Q_Pesagem.recordCount();
    RDprint1.setPageLength(kLinhasLayoutB + (pesagens > 0 ? pesagens + kLinhasSecaoCurrais : 0));
  }

  // The header is printed when each page begins; an error there surfaces after the page began,
  // never inside the report's signal.
  std::exception_ptr erroCabecalho;
  Conexao cabecalho{QObject::connect(&RDprint1, &MatrixReport::pageStarted, [&](int) {
    try {
      Cabecalho(RDprint1, layout);
    } catch (...) {
      erroCabecalho = std::current_exception();
    }
  })};
  try {
    RDprint1.open();
    if (erroCabecalho) std::rethrow_exception(erroCabecalho);
    if (RDprint1.setup()) {
      if (layout == Layout::A) CorpoLayoutA(RDprint1, Q_Ticket);
      else CorpoPadrao(RDprint1, Q_Ticket, layout == Layout::B ? &Q_Pesagem : nullptr);
      if (erroCabecalho) std::rethrow_exception(erroCabecalho);
    }
  } catch (...) {
    // A ticket that failed half-way is not sent to the printer: the scale house would take it
    // for a whole one.
    RDprint1.discard();
    Q_Ticket.close();
    throw;
  }
  RDprint1.close();
  Q_Ticket.close();
}

}  // namespace zelta::truck_receipt
