#pragma once
// The pages of a matrix-printer document as a grid of lines × columns, and the two renderings of
// the same pages: plain text (preview, tests) and the ESC/P bytes an Epson-compatible printer takes.
// The report (matrix_report.h) is what windows use; this is its model.
#include <vector>
#include <QByteArray>
#include <QString>
#include <QStringList>

namespace zelta::report {

// The font sets of a matrix printer: the base pitch (10 characters per inch), bold, compressed
// (17 characters per inch) and both.
enum class MatrixFont { Normal = 0, Bold = 1, Compressed = 2, BoldCompressed = 3 };

inline bool isBold(MatrixFont f) { return (static_cast<int>(f) & 1) != 0; }
inline bool isCompressed(MatrixFont f) { return (static_cast<int>(f) & 2) != 0; }

// How letters outside ASCII reach the printer.
enum class AccentMode {
  Transliterate,  // plain ASCII: "ação" prints as "acao" (any printer)
  CodePage850,    // the printer's PC-850 table (selected at the start of the document)
};

// One cell of a page: the character and the font it prints in; `written` tells a blank that was
// printed from a cell nobody wrote (only the first starts a run of its own in ESC/P).
struct MatrixCell {
  QChar ch = QLatin1Char(' ');
  MatrixFont font = MatrixFont::Normal;
  bool written = false;
};

class MatrixPage {
public:
  MatrixPage(int lines, int columns);

  int lines() const { return lines_; }
  int columns() const { return columns_; }

  // Writes text from (line, column), both 1-based, over what was there. Characters past the last
  // column are dropped (a matrix printer would wrap them onto the next line and shift the form).
  // Control characters become blanks. Raises std::out_of_range for a line or column off the page.
  void put(int line, int column, const QString& text, MatrixFont font);

  const MatrixCell& cell(int line, int column) const;
  // The line's text with trailing blanks removed.
  QString lineText(int line) const;
  // The last line with anything written on it (0 for a blank page).
  int lastUsedLine() const;

private:
  int lines_;
  int columns_;
  std::vector<MatrixCell> cells_;
};

// Plain text of the pages: every line of every page (page length lines each, trailing blanks
// removed) ending with "\n"; a form feed "\f" between pages.
QString plainText(const std::vector<MatrixPage>& pages);

// ESC/P bytes of the pages, one copy:
//  - start of the document: ESC @ (reset), ESC P (10 cpi), ESC 2 (6 lines per inch), ESC C n (form
//    length n lines, the first page's length), and with CodePage850 also ESC 6 (upper codes
//    printable), ESC R 0 (USA set) and ESC ( t 3 0 1 3 0 + ESC t 1 (PC-850 as the active table);
//  - each line: every run of written cells in one font placed with ESC $ (absolute position,
//    1/60 inch from the left margin: column c at (c - 1) × 6), the font switched with ESC E / ESC F
//    (bold on/off) and SI / DC2 (condensed on/off) only where it changes; the line ends with CR LF;
//  - each page: its lines up to the last written one, back to the plain font, then a form feed;
//    a page whose length differs from the previous one sets its form length first.
QByteArray escpBytes(const std::vector<MatrixPage>& pages, AccentMode accents);

// The text as the printer gets it: with CodePage850 the Latin-1 letters as their PC-850 codes and
// anything else transliterated; otherwise all transliterated. What is left outside ASCII prints "?".
QByteArray encodeForPrinter(const QString& text, AccentMode accents);

// The text with accents and other letters outside ASCII replaced by their plain forms.
QString transliterate(const QString& text);

}  // namespace zelta::report
