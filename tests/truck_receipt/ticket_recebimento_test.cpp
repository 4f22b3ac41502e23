// The truck receipt's weighing ticket on the demo plant: each configured layout as the printed
// page line by line (and the printer got that page), the pen weighings of the receipt on the
// "LAYOUT_B" ticket, and a ticket that is cancelled, fails half-way or has no saved weighing
// sending nothing to the printer.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>

#include "data/u_zelta.h"
#include "platform/core/format.h"
#include "platform/report/matrix_report.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "truck_receipt/ticket_recebimento.h"

using namespace zelta::test;
using zelta::report::MatrixFont;
using zelta::report::MatrixReport;
using zelta::truck_receipt::ImprimirTicketRecebimento;

namespace {

// Demo receipt 2007 of order 1011 (weighing 3007: 32 830 kg gross at 07:00, 16 590 kg tare at
// 08:30, plate NJT3H58) and its item 5007 weighed in groups in pen 14 (weighings 1 and 2). The
// fixture gives the receipt a second item, weighed in pen 15 (weighing 3, moved there), and
// weighs another receipt's item, which no ticket of this receipt may show.
const char* kFixture = R"(
INSERT INTO zelta_pec.item_recebimento_gado (id_item_recebimento_gado, id_recebimento_gado, id_especie_gado, id_raca, quantidade)
  VALUES (5099, 2007, 2, 1, 1);
UPDATE zelta_pec.lote_abate_pesagem SET id_item_recebimento_gado = 5099, numero_curral = 15 WHERE id_lote_abate_pesagem = 3;
INSERT INTO zelta_pec.lote_abate_pesagem (id_lote_abate_pesagem, id_lote_abate_curral, id_item_recebimento_gado, numero_curral,
    quantidade, peso, tara, manual, tipo_pesagem, data_criacao, usuario_criacao)
  VALUES (4, 906, 5006, 12, 18, 9990, 0, 0, 'V', current_date, 'balanca');
UPDATE zelta_pec.recebimento_gado SET observacao = repeat('A', 80) || 'Segunda linha.' WHERE id_recebimento_gado = 2007;
)";

// The set-up window answered with a file as the destination, cancelled, or failing.
std::function<int(QWidget*)> imprimeEm(const QString& arquivo) {
  return [=](QWidget* w) {
    auto* dialog = qobject_cast<QDialog*>(w);
    auto* destino = w->findChild<QComboBox*>(QStringLiteral("cbDestino"));
    if (!dialog || !destino) return 0;
    if (arquivo.isEmpty()) return int(QDialog::Rejected);
    destino->setCurrentIndex(destino->findData(QStringLiteral("file")));
    w->findChild<QLineEdit*>(QStringLiteral("edCaminho"))->setText(arquivo);
    dialog->accept();
    return dialog->result();
  };
}

// A printed line from its texts by starting column (1-based).
QString linha(const std::map<int, QString>& textos) {
  QString l;
  for (const auto& [coluna, texto] : textos) {
    l = l.leftJustified(coluna - 1, QLatin1Char(' '));
    l.replace(coluna - 1, texto.size(), texto);
  }
  return l;
}

class TicketRecebimentoTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(kFixture);
    dataHoje = zelta::data::DataHoraServidor().date();
    hoje = dataHoje.toString(QStringLiteral("dd/MM/yyyy"));
  }

  void configura(const char* layout) {
    db.exec(std::string("UPDATE zelta.config_zelta SET layout_ticket_balancao_receb = ") +
            (layout ? "'" + std::string(layout) + "'" : "NULL"));
  }

  // Prints the ticket to a file through the set-up window; returns the file's bytes.
  QByteArray imprime(zelta::Id pesagem, zelta::Id recebimento) {
    QTemporaryDir dir;
    const QString arquivo = dir.filePath("ticket.prn");
    dialogs.onModal = imprimeEm(arquivo);
    ImprimirTicketRecebimento(RDprint1, pesagem, recebimento);
    dialogs.onModal = nullptr;
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  TestDatabase db{demoTemplate()};
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  MatrixReport RDprint1{QStringLiteral("RDprint1"), nullptr};
  QDate dataHoje;
  QString hoje;
};

}  // namespace

TEST_F(TicketRecebimentoTest, EachLayoutPrintsItsPageLineByLine) {
  const QString traco(40, '-');
  // The standard page; "LAYOUT_B" is the same on 40 columns, where the tare's date and time end
  // on the last column (41 is off its page).
  auto padrao = [&](int comprimento, int colunaTara) {
    QStringList l(comprimento);
    l[3] = traco;
    l[4] = linha({{4, "Pesagem:"}, {13, "3007"}, {26, "Data:"}, {colunaTara - 9, hoje}});
    l[5] = linha({{26, "Hora:"}, {colunaTara - 4, "08:30"}});
    l[6] = traco;
    l[7] = linha({{6, "Placa:"}, {13, "NJT3H58"}});
    l[8] = traco;
    l[10] = linha({{1, "Peso Bruto:"}, {32, "32.830,00"}});
    l[11] = linha({{7, "Tara:"}, {32, "16.590,00"}});
    l[12] = linha({{29, QString(12, '-')}});
    l[13] = linha({{4, "Liquido:"}, {32, "16.240,00"}});
    return l;
  };
  QStringList padrao25 = padrao(25, 41);

  // Three pen weighings of two items, newest first, their totals, then nine blank lines (24-32).
  QStringList layoutB = padrao(32, 40);
  layoutB[14] = traco;
  layoutB[16] = linha({{4, "Local"}, {14, "Quantidade"}, {29, "Peso Liquido"}});
  layoutB[17] = traco;
  layoutB[18] = linha({{7, "15"}, {23, "1"}, {35, "480,00"}});
  layoutB[19] = linha({{7, "14"}, {22, "14"}, {33, "7.545,00"}});
  layoutB[20] = linha({{7, "14"}, {22, "15"}, {33, "8.120,00"}});
  layoutB[21] = linha({{14, QString(10, '-')}, {29, QString(12, '-')}});
  layoutB[22] = linha({{22, "30"}, {32, "16.145,00"}});

  QStringList layoutA(25);
  layoutA[4] =
      linha({{1, "  Pesagem"}, {12, "3007"}, {25, "Data"}, {32, zelta::dateTimeToStr(QDateTime(dataHoje, QTime(7, 0)))}});
  layoutA[5] = "Categoria";
  layoutA[6] = "    Placa  NJT3H58";
  layoutA[7] = QString(75, '_');
  layoutA[8] = linha({{10, "Data"}, {16, "Hora"}, {36, "Peso"}});
  layoutA[9] = QString(76, '_');
  layoutA[10] = linha({{1, "Peso Bruto"}, {15, hoje}, {26, "07:00"}, {35, " 32.830,00"}, {45, "Kg"}});
  layoutA[12] = linha({{1, "      Tara"}, {15, hoje}, {26, "08:30"}, {35, " 16.590,00"}, {45, "Kg"}});
  layoutA[13] = QString(76, '_');
  layoutA[14] = linha({{1, "Liquido"}, {35, " 16.240,00"}, {45, "Kg"}});
  layoutA[18] = QString(80, 'A');  // the receipt's remark, on as many lines as it takes
  layoutA[19] = "Segunda linha.";

  struct Case {
    const char* name;
    const char* layout;
    int largura;
    QStringList linhas;
  } cases[] = {
      {"no layout configured: standard, no pen section though the receipt has pen weighings", nullptr, 80, padrao25},
      {"an unknown layout is the standard one", "LAYOUT_C", 80, padrao25},
      {"LAYOUT_B: 40 columns with the receipt's pen weighings", "LAYOUT_B", 40, layoutB},
      {"LAYOUT_A: compressed, weights in ten characters from column 35", "LAYOUT_A", 80, layoutA},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    configura(c.layout);
    const QByteArray impresso = imprime(3007, 2007);
    EXPECT_FALSE(RDprint1.isOpen());
    ASSERT_EQ(RDprint1.pageCount(), 1);
    EXPECT_EQ(RDprint1.pageWidth(), c.largura);
    EXPECT_EQ(RDprint1.pageLines(1), c.linhas);
    EXPECT_EQ(impresso, RDprint1.bytes());
    EXPECT_TRUE(dialogs.texts().isEmpty()) << dialogs.texts().join("\n").toStdString();

    const zelta::report::MatrixPage& page = RDprint1.pages()[0];
    if (c.layout && c.layout == std::string_view("LAYOUT_A")) {
      for (int l = 1; l <= page.lines(); ++l)
        for (int col = 1; col <= page.columns(); ++col)
          if (page.cell(l, col).written) {
            ASSERT_TRUE(isCompressed(page.cell(l, col).font)) << l << ":" << col;
          }
      EXPECT_EQ(page.cell(15, 44).font, MatrixFont::BoldCompressed);
      EXPECT_EQ(page.cell(11, 44).font, MatrixFont::Compressed);
    } else {
      EXPECT_EQ(page.cell(14, 40).font, MatrixFont::Bold);  // the net weight
      EXPECT_EQ(page.cell(11, 40).font, MatrixFont::Normal);
      EXPECT_EQ(page.cell(5, 30).font, MatrixFont::Bold);
    }
  }
  // Printer set-up as the scale house's: 10 cpi, 6 lpi, accents transliterated, one copy.
  EXPECT_EQ(RDprint1.defaultFont(), MatrixFont::Normal);
  EXPECT_EQ(RDprint1.accentMode(), zelta::report::AccentMode::Transliterate);
  EXPECT_EQ(RDprint1.copies(), 1);
}

TEST_F(TicketRecebimentoTest, LayoutBWithoutPenWeighingsEndsWithItsBlankLines) {
  // Receipt 2001 (weighing 3001) has no pen weighings: 23 lines, the blank ones from line 15.
  configura("LAYOUT_B");
  imprime(3001, 2001);
  ASSERT_EQ(RDprint1.pageCount(), 1);
  const QStringList l = RDprint1.pageLines(1);
  ASSERT_EQ(l.size(), 23);
  EXPECT_EQ(l[13], linha({{4, "Liquido:"}, {32, "12.120,00"}}));
  EXPECT_EQ(l.mid(14), QStringList(9));
}

TEST_F(TicketRecebimentoTest, NothingReachesThePrinterWhenTheTicketDoesNotGoThrough) {
  configura("LAYOUT_B");
  QTemporaryDir dir;
  const QString arquivo = dir.filePath("ticket.prn");
  struct Case {
    const char* name;
    zelta::Id pesagem;
    std::function<int(QWidget*)> setup;
    bool falha;
    QStringList mensagens;
  } cases[] = {
      {"set-up cancelled", 3007, imprimeEm(QString()), false, {}},
      {"set-up failing half-way", 3007, [](QWidget*) -> int { throw std::runtime_error("impressora sumiu"); }, true, {}},
      {"weighing not saved yet",
       3999,
       imprimeEm(arquivo),
       false,
       {"Pesagem não encontrada! Grave o recebimento antes de imprimir o ticket da pesagem."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs.clear();
    // A destination already chosen: a failed ticket must not be sent there either.
    RDprint1.setDestination(zelta::report::PrintDestination::file(arquivo));
    dialogs.onModal = c.setup;
    bool falhou = false;
    try {
      ImprimirTicketRecebimento(RDprint1, c.pesagem, 2007);
    } catch (const std::runtime_error&) {
      falhou = true;
    }
    dialogs.onModal = nullptr;
    EXPECT_EQ(falhou, c.falha);
    EXPECT_FALSE(RDprint1.isOpen());
    EXPECT_FALSE(QFile::exists(arquivo));
    EXPECT_EQ(dialogs.texts(), c.mensagens);
  }
}
