// The matrix-printer document: its text page and the ESC/P bytes the printer gets.
#include <functional>
#include <stdexcept>
#include <gtest/gtest.h>

#include "platform/report/matrix_report.h"

using namespace zelta::report;

namespace {

// The argument ends at its first NUL, so parameter bytes that may be zero are appended as separate
// chars after the call, as pos() does with its high byte.
QByteArray esc(const char* s) { return QByteArray("\x1b") + s; }
// These bytes open every expected document below. The form length is sent as one byte counting
// lines, so init(3) belongs to a page set to three lines.
QByteArray init(int formLength) { return esc("@") + esc("P") + esc("2") + esc("C") + char(formLength); }
// Columns count from 1 and are 6 units wide, and the distance goes out low byte first. Column 1
// gives 0 and 0; column 45 gives 44 * 6 = 264, which is 8 in the low byte and 1 in the high byte.
QByteArray pos(int column) {
  const int dots = (column - 1) * 6;
  return esc("$") + char(dots % 256) + char(dots / 256);
}
// Compressed print is switched by single control bytes, not by escape sequences, so these two are
// not built with esc().
const QByteArray kBoldOn = esc("E"), kBoldOff = esc("F"), kCondOn = "\x0f", kCondOff = "\x12";
const QByteArray kCrLf = "\r\n", kFormFeed = "\f";

// Shows both byte strings readably when they differ.
std::string hex(const QByteArray& b) { return b.toHex(' ').toStdString(); }

TEST(MatrixPage, LaysOutTextWithRightAlignmentOverwritingAndTheRightEdge) {
  MatrixReport r;
  r.setPageLength(6);
  r.setPageWidth(20);
  r.open();
  r.print(1, 1, QStringLiteral("Pesagem"), MatrixFont::Bold);
  r.print(1, 12, QStringLiteral("Data"));
  // The column given is that of the last character: eight characters ending in column 10 begin in
  // column 3, hence the two blanks in the expected line.
  r.printRight(2, 10, QStringLiteral("1.234,00"));
  // Thirteen characters ending in column 10 would have to begin before column 1, so the text
  // starts at column 1 and runs on to column 13.
  r.printRight(3, 10, QStringLiteral("12.345.678,90"));  // longer than its column: whole
  // Columns 15 to 20 leave room for six characters, so "Observ" remains. The start lies on the
  // page, which is why this is cut and does not throw.
  r.print(4, 15, QStringLiteral("Observação longa"));    // past the right edge: cut there
  r.print(5, 1, QStringLiteral("XXXXXXXX"));
  r.print(5, 3, QStringLiteral("ab"), MatrixFont::Compressed);  // over what was there
  // Each control character takes exactly one column, so the text after it keeps its place. The
  // literal is split because "\x1bc" would be read as one longer hex escape.
  r.print(6, 1,
          QStringLiteral("a\tb\x1b"
                         "c"));  // control characters: blanks
  // Lines come back without their trailing blanks: the first one ends at "Data", in column 15 of
  // 20.
  EXPECT_EQ(r.pageLines(1).join(QLatin1Char('|')).toStdString(),
            "Pesagem    Data|  1.234,00|12.345.678,90|              Observ|XXabXXXX|a b c");
  // The font is kept per cell. Overwriting columns 3 and 4 changes those two only, and column 5
  // keeps the font of the earlier text.
  EXPECT_EQ(r.pages()[0].cell(5, 3).font, MatrixFont::Compressed);
  EXPECT_EQ(r.pages()[0].cell(5, 5).font, MatrixFont::Normal);

  // Off the page is an error, never a silent loss.
  EXPECT_THROW(r.print(7, 1, QStringLiteral("x")), std::out_of_range);
  EXPECT_THROW(r.print(1, 21, QStringLiteral("x")), std::out_of_range);
  EXPECT_THROW(r.print(0, 1, QStringLiteral("x")), std::out_of_range);
  // Ten characters ending in column 21 would begin in column 12, on the page, yet the last one
  // falls outside. Right alignment therefore checks the end column.
  EXPECT_THROW(r.printRight(1, 21, QStringLiteral("10/12/2026")), std::out_of_range);  // would lose its end
  MatrixReport notOpen;
  EXPECT_THROW(notOpen.print(1, 1, QStringLiteral("x")), std::logic_error);
}

TEST(MatrixPage, EveryPageBeginsWithTheNewPageEventAndOpenStartsAfresh) {
  MatrixReport r;
  r.setPageLength(4);
  r.setPageWidth(20);
  std::vector<int> started;
  // The handler has to be connected before open(), which starts page 1 and raises the event
  // itself. It prints at once, so the new page must already accept text when the signal arrives.
  QObject::connect(&r, &MatrixReport::pageStarted, [&](int page) {
    started.push_back(page);
    r.print(1, 1, QStringLiteral("Página %1").arg(page), MatrixFont::Bold);
  });
  r.open();
  r.print(3, 2, QStringLiteral("corpo um"));
  r.newPage();
  r.print(3, 2, QStringLiteral("corpo dois"));
  EXPECT_EQ(started, (std::vector<int>{1, 2}));
  // Each page gives all four of its lines, blank ones included, and a form feed stands between
  // pages but not after the last.
  EXPECT_EQ(r.text().toStdString(), "Página 1\n\n corpo um\n\n\fPágina 2\n\n corpo dois\n\n");

  // Opening again discards both pages and restarts the numbering at 1. The handler stays
  // connected, so the new first page has its heading again.
  r.open();
  EXPECT_EQ(r.pageCount(), 1);
  EXPECT_EQ(started, (std::vector<int>{1, 2, 1}));
  EXPECT_EQ(r.text().toStdString(), "Página 1\n\n\n\n");
}

TEST(MatrixPage, RendersFontsPositionsAndFormFeedsAsEscP) {
  struct Case {
    const char* name;
    std::function<void(MatrixReport&)> write;
    QByteArray expected;
  };
  // Each expected string starts with the setup bytes and ends with a form feed. Lines after the
  // last written one are not sent, while a blank line before it goes out as a bare line end.
  const std::vector<Case> cases = {
      {"bold on and off around the bold text",
       [](MatrixReport& r) {
         r.print(1, 1, QStringLiteral("AB"), MatrixFont::Bold);
         // Columns 3 and 4 were never written, so "C" needs a position of its own. Bold is
         // switched off after that move, right before the first plain character.
         r.print(1, 5, QStringLiteral("C"));
       },
       init(3) + pos(1) + kBoldOn + "AB" + pos(5) + kBoldOff + "C" + kCrLf + kFormFeed},
      {"compressed stays on across lines until plain text comes",
       [](MatrixReport& r) {
         r.print(1, 3, QStringLiteral("X"), MatrixFont::Compressed);
         r.print(2, 2, QStringLiteral("Y"), MatrixFont::Compressed);
         r.print(3, 1, QStringLiteral("Z"));
       },
       init(3) + pos(3) + kCondOn + "X" + kCrLf + pos(2) + "Y" + kCrLf + pos(1) + kCondOff + "Z" + kCrLf + kFormFeed},
      {"bold compressed, then back to plain before the form feed",
       [](MatrixReport& r) { r.print(2, 11, QStringLiteral("9,5"), MatrixFont::BoldCompressed); },
       init(3) + kCrLf + pos(11) + kBoldOn + kCondOn + "9,5" + kCrLf + kBoldOff + kCondOff + kFormFeed},
      {"written blanks belong to the run; a gap starts a new one",
       [](MatrixReport& r) {
         // The two leading blanks were printed, so they go out as characters from column 1. Column
         // 4 was not, so "b" in column 5 is reached by a position command.
         r.print(1, 1, QStringLiteral("  a"));
         r.print(1, 5, QStringLiteral("b"));
       },
       init(3) + pos(1) + "  a" + pos(5) + "b" + kCrLf + kFormFeed},
      {"a column past 42 reaches the position's high byte", [](MatrixReport& r) { r.print(1, 45, QStringLiteral("Kg")); },
       init(3) + pos(45) + "Kg" + kCrLf + kFormFeed},
      {"a page of another length sets its form length; a blank page is only a form feed",
       [](MatrixReport& r) {
         r.print(1, 1, QStringLiteral("a"));
         // The new length applies from the next page on; the first keeps its three lines. The code
         // for 5 goes out once, before the second page, and is not repeated for the third, which
         // has the same length.
         r.setPageLength(5);
         r.newPage();
         r.newPage();
         r.print(2, 1, QStringLiteral("b"));
       },
       init(3) + pos(1) + "a" + kCrLf + kFormFeed + esc("C") + char(5) + kFormFeed + kCrLf + pos(1) + "b" + kCrLf + kFormFeed},
  };
  for (const Case& c : cases) {
    MatrixReport r;
    r.setPageLength(3);
    r.setPageWidth(80);
    r.open();
    c.write(r);
    EXPECT_EQ(hex(r.bytes()), hex(c.expected)) << c.name;
  }
}

TEST(MatrixPage, MapsAccentsToCodePage850OrTransliteratesThem) {
  struct Case {
    const char* name;
    QString text;
    AccentMode mode;
    QByteArray expected;
  };
  // Every character of the text must become exactly one byte, or the columns after it would shift.
  // So "…" gives a single "." and the emoji a single "?", although it takes two UTF-16 units in a
  // QString.
  const std::vector<Case> cases = {
      {"transliterated", QStringLiteral("Ação Pé ôÇ ª º"), AccentMode::Transliterate, "Acao Pe oC a o"},
      {"in PC-850", QStringLiteral("Ação Pé ôÇ ª º"), AccentMode::CodePage850, "A\x87\xc6o P\x82 \x93\x80 \xa6 \xa7"},
      {"capitals in PC-850", QStringLiteral("ÁÉÍÓÚÃÕÂÊÔÀÜ"), AccentMode::CodePage850,
       "\xb5\x90\xd6\xe0\xe9\xc7\xe5\xb6\xd2\xe2\xb7\x9a"},
      {"typographic marks have one plain column each in both", QStringLiteral("“x”–…€"), AccentMode::CodePage850, "\"x\"-.E"},
      {"what has no form prints ?", QStringLiteral("牛😀"), AccentMode::Transliterate, "??"},
      {"an escape typed into a text cannot reach the printer",
       QStringLiteral("a\x1b"
                      "E"),
       AccentMode::CodePage850, "a E"},
  };
  for (const Case& c : cases) EXPECT_EQ(hex(encodeForPrinter(c.text, c.mode)), hex(c.expected)) << c.name;

  // The document selects PC-850 only when it prints in it; the text page keeps the accents either way.
  MatrixReport r;
  r.setPageLength(2);
  r.open();
  r.print(1, 1, QStringLiteral("Observação"));
  // The size 5 is passed explicitly because the sequence holds zero bytes, at which a plain C
  // string would end. The zero after "R" is appended as a char for the same reason.
  const QByteArray codePage =
      esc("6") + esc("R") + char(0) + esc("(t") + QByteArray("\x03\x00\x01\x03\x00", 5) + esc("t") + char(1);
  EXPECT_EQ(hex(r.bytes()), hex(init(2) + pos(1) + "Observacao" + kCrLf + kFormFeed));
  // Nothing is printed again between the two checks: the page keeps the original characters, and
  // the accent mode is applied each time bytes() renders it.
  r.setAccentMode(AccentMode::CodePage850);
  EXPECT_EQ(hex(r.bytes()), hex(init(2) + codePage + pos(1) + "Observa\x87\xc6o" + kCrLf + kFormFeed));
  EXPECT_EQ(r.pageLines(1).first().toStdString(), "Observação");
}

}  // namespace
