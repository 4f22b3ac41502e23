// The grid listing as a PDF: portrait while the columns fit, landscape once for one column too
// many, columns that do not fit left out; numbers right-aligned; the list's title.
#include <QBuffer>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QProcess>
#include <QTemporaryDir>

#include "fixture.h"
#include "framework/listagem5.h"
#include "support/widget_input.h"

using namespace zelta::framework;
using namespace zelta::test;
using zelta::report::ReportItem;

namespace {

// Waits up to 30 seconds and returns only the standard output. If the program cannot be started
// the result is empty, and the caller's checks on the text fail.
QString run(const QString& program, const QStringList& args) {
  QProcess p;
  p.start(program, args);
  p.waitForFinished(30000);
  return QString::fromUtf8(p.readAllStandardOutput());
}

class ListingTest : public FrameworkTest {
protected:
  // Column widths of the list's grid (Código, Nome, Peso, Chegada, RACA).
  void widths(AnimalList& list, std::initializer_list<int> w) {
    int i = 0;
    // Widths are applied from the leftmost column; a list shorter than the grid leaves the
    // remaining columns unchanged.
    for (int width : w) list.DBGridLista->setColumnWidth(i++, width);
  }
  QTemporaryDir tmp;
};

}  // namespace

TEST_F(ListingTest, PortraitLandscapeAndLeftOutColumns) {
  struct Case {
    const char* name;
    std::initializer_list<int> widths;
    const char* pageSize;  // as pdfinfo reports it
    int printedColumns;
    bool footerMoved;
  };
  // The grid widths add up to 560, 760 and 1300. The first set prints upright, the second needs
  // the page turned to keep its five columns, and the third loses raca even then.
  const Case cases[] = {
      {"fits on portrait", {60, 200, 80, 120, 100}, "595 x 842 pts (A4)", 5, false},
      {"one column too many", {60, 200, 80, 120, 300}, "842 x 595 pts (A4)", 5, true},
      {"too wide for landscape", {200, 300, 200, 300, 300}, "842 x 595 pts (A4)", 4, true},
  };
  AnimalList list;
  showActive(&list);
  // The pattern is written with a comma for thousands and a point for decimals, yet the page shows
  // the Brazilian form: 512.50 prints as 512,50.
  list.MainTable.fieldByName("Peso").displayFormat = "##,###,##0.00";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    widths(list, c.widths);
    // A new listing for each case, so that no columns or page orientation carry over from the one
    // before.
    TF_Listagem5 listing;
    // Read before CriaRelatorio, which moves this label on a landscape page; the check below then
    // measures the shift alone.
    const int footerLeft = listing.QRLabel5->left;
    listing.CriaRelatorio(*list.DBGridLista);
    listing.QRLabel1->caption = "Listagem " + list.windowTitle();
    EXPECT_EQ(static_cast<int>(listing.ColumnHeaderBand1.items.size()), c.printedColumns);
    EXPECT_EQ(listing.QRLabel5->left - footerLeft, c.footerMoved ? 328 : 0);
    const QString pdf = tmp.filePath(QString::fromLatin1(c.name) + ".pdf");
    listing.exportPdf(pdf);
    EXPECT_TRUE(run("pdfinfo", {pdf}).contains(QString::fromLatin1(c.pageSize))) << run("pdfinfo", {pdf}).toStdString();
    const QString text = run("pdftotext", {"-layout", pdf, "-"});
    EXPECT_TRUE(text.contains("Listagem Animais"));
    EXPECT_TRUE(text.contains("ZELTA - Sistemas Corporativos"));
    EXPECT_TRUE(text.contains("Página:"));
    EXPECT_TRUE(text.contains("Novilha d'Ouro"));
    EXPECT_TRUE(text.contains("512,50"));
    // Gir occurs in the data only as the breed of Novilha d'Ouro, so finding it shows whether the
    // last column was printed.
    EXPECT_EQ(text.contains("Gir"), c.printedColumns == 5) << text.toStdString();
  }
}

TEST_F(ListingTest, NumbersAreRightAlignedAndTextAndDatesLeft) {
  AnimalList list;
  showActive(&list);
  TF_Listagem5 listing;
  listing.CriaRelatorio(*list.DBGridLista);
  // In grid order: the numeric code and weight go right; name, arrival date and breed go left.
  const Qt::Alignment expected[] = {Qt::AlignRight, Qt::AlignLeft, Qt::AlignRight, Qt::AlignLeft, Qt::AlignLeft};
  // An assertion that stops the test, because the loop below indexes five items in both bands.
  ASSERT_EQ(listing.DetailBand1.items.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(listing.ColumnHeaderBand1.items[i]->alignment, expected[i]) << i;
    EXPECT_EQ(listing.DetailBand1.items[i]->alignment, expected[i]) << i;
    EXPECT_EQ(listing.DetailBand1.items[i]->left, listing.ColumnHeaderBand1.items[i]->left);
  }
  EXPECT_EQ(listing.ColumnHeaderBand1.items[0]->left, 10);
  // Columns are laid out one after another, each gap being measured from the previous item's right
  // edge.
  EXPECT_EQ(listing.ColumnHeaderBand1.items[1]->left, listing.ColumnHeaderBand1.items[0]->right() + 10);
}

TEST_F(ListingTest, TheCompanyLogoPrintsWhenThereIsOneAndNothingOtherwise) {
  db.exec("INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social) VALUES (1, 'Frigorífico Teste')");
  TF_Listagem5 without;
  without.CarregaLogotipo();
  EXPECT_TRUE(without.QRImage1->picture.isNull());

  // Width and height differ, so a picture loaded with the two swapped would not pass the size
  // check.
  QImage logo(40, 20, QImage::Format_RGB32);
  // A new QImage has uninitialised pixels, so it is filled before it is saved.
  logo.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  logo.save(&buffer, "PNG");
  // The PNG bytes travel as hex digits, which need no quoting in the SQL text, and decode turns
  // them back into binary.
  db.exec("UPDATE zelta_fis.empresa SET logotipo = decode('" + png.toHex().toStdString() + "', 'hex')");
  TF_Listagem5 with;
  // CarregaLogotipo is not called here: the export has to load the logo by itself.
  with.exportPdf(tmp.filePath("logo.pdf"));
  EXPECT_EQ(with.QRImage1->picture.size(), QSize(40, 20));
}
