/*
 * Holds matrix-printer pages as grids of character cells and renders them as plain text or as
 * ESC/P bytes. put() fills the cells through forEachColumn, whose one-column-per-character rule
 * transliterate() and encodeForPrinter() share. Accents stay in the cells and are converted only
 * when escpBytes() encodes a run, so the same pages give a text with accents and a print without
 * them. escpBytes() walks each page down to lastUsedLine(), groups neighbouring cells of one font
 * into runs and carries the font state from page to page.
 */
#include "platform/report/matrix_page.h"

#include <array>
#include <stdexcept>

namespace zelta::report {
namespace {

constexpr char ESC = '\x1b';

// PC-850 codes of the Latin-1 characters U+00A0 to U+00FF (the table is complete: PC-850 holds
// every Latin-1 letter, only at other places).
constexpr std::array<unsigned char, 96> kLatin1ToPc850 = {
    0xFF, 0xAD, 0xBD, 0x9C, 0xCF, 0xBE, 0xDD, 0xF5, 0xF9, 0xB8, 0xA6, 0xAE, 0xAA, 0xF0, 0xA9, 0xEE, 0xF8, 0xF1, 0xFD, 0xFC,
    0xEF, 0xE6, 0xF4, 0xFA, 0xF7, 0xFB, 0xA7, 0xAF, 0xAC, 0xAB, 0xF3, 0xA8, 0xB7, 0xB5, 0xB6, 0xC7, 0x8E, 0x8F, 0x92, 0x80,
    0xD4, 0x90, 0xD2, 0xD3, 0xDE, 0xD6, 0xD7, 0xD8, 0xD1, 0xA5, 0xE3, 0xE0, 0xE2, 0xE5, 0x99, 0x9E, 0x9D, 0xEB, 0xE9, 0xEA,
    0x9A, 0xED, 0xE8, 0xE1, 0x85, 0xA0, 0x83, 0xC6, 0x84, 0x86, 0x91, 0x87, 0x8A, 0x82, 0x88, 0x89, 0x8D, 0xA1, 0x8C, 0x8B,
    0xD0, 0xA4, 0x95, 0xA2, 0x93, 0xE4, 0x94, 0xF6, 0x9B, 0x97, 0xA3, 0x96, 0x81, 0xEC, 0xE7, 0x98,
};

// Besides the C0 and C1 ranges and DEL, the Unicode line and paragraph separators count, since
// they too could break a line of the grid.
bool isControl(char16_t u) { return u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029; }

// One plain ASCII character for one character, so a transliterated text keeps its columns.
char plainForm(char16_t u) {
  if (u < 0x80) return isControl(u) ? ' ' : static_cast<char>(u);
  switch (u) {
    case 0x00A0: return ' ';
    case 0x00AA: return 'a';  // ª
    case 0x00BA: return 'o';  // º
    case 0x00B0: return 'o';  // °
    case 0x00B9: return '1';
    case 0x00B2: return '2';
    case 0x00B3: return '3';
    case 0x00C6: return 'A';  // Æ
    case 0x00E6: return 'a';
    case 0x00D8: return 'O';
    case 0x00F8: return 'o';
    case 0x00D0:
    case 0x0110: return 'D';
    case 0x00F0:
    case 0x0111: return 'd';
    case 0x00DF: return 's';  // ß
    case 0x00D7: return 'x';
    case 0x00F7: return '/';
    case 0x00AB:
    case 0x00BB:
    case 0x201C:
    case 0x201D:
    case 0x201E: return '"';
    case 0x2018:
    case 0x2019:
    case 0x201A:
    case 0x00B4: return '\'';
    case 0x2010:
    case 0x2011:
    case 0x2012:
    case 0x2013:
    case 0x2014:
    case 0x00AD: return '-';
    case 0x2022:
    case 0x00B7: return '*';
    // One dot, not three: a longer replacement would push the rest of the line to the right.
    case 0x2026: return '.';
    case 0x00A1: return '!';
    case 0x00BF: return '?';
    case 0x20AC: return 'E';
    default: break;
  }
  // Letters with diacritics: the base letter of the canonical decomposition.
  const QString decomposed = QString(QChar(u)).normalized(QString::NormalizationForm_D);
  // The base letter comes first in the decomposition: U+00E7 becomes "c" plus a combining cedilla,
  // so "c" is returned. A letter with no ASCII base, such as a Greek one, falls through to "?".
  if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x80 && !isControl(decomposed.at(0).unicode()))
    return decomposed.at(0).toLatin1();
  return '?';
}

// Splits a text into the characters that take one column each (a pair of surrogates is one).
template <typename F>
void forEachColumn(const QString& text, F f) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    // The bounds test comes before the look at i + 1, so a high surrogate ending the text is
    // handled as a lone one below.
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      ++i;
      f(QChar(u'?'));
    } else if (c.isSurrogate()) {
      f(QChar(u'?'));
    } else {
      f(isControl(c.unicode()) ? QChar(u' ') : c);
    }
  }
}

char encodeChar(QChar c, AccentMode accents) {
  const char16_t u = c.unicode();
  if (u < 0x80) return isControl(u) ? ' ' : static_cast<char>(u);
  // The no-break space U+00A0 is left out on purpose of range and becomes an ordinary blank in
  // plainForm(). For U+00E7 the index is 0xE7 - 0xA0 = 71.
  if (accents == AccentMode::CodePage850 && u > 0xA0 && u <= 0xFF) return static_cast<char>(kLatin1ToPc850[u - 0xA0]);
  return plainForm(u);
}

void appendPosition(QByteArray& out, int column) {
  const int dots = (column - 1) * 6;  // 1/60 inch at 10 characters per inch
  // Low byte first: column 80 is 79 × 6 = 474 dots, sent as 218 and 1 (1 × 256 + 218).
  out.append(ESC).append('$').append(static_cast<char>(dots % 256)).append(static_cast<char>(dots / 256));
}

// The length fits in one byte because the MatrixPage constructor admits no more than 127 lines.
void appendFormLength(QByteArray& out, int lines) { out.append(ESC).append('C').append(static_cast<char>(lines)); }

// Mirrors the font the printer is in. It starts plain, which holds only because escpBytes() resets
// the printer first; a font code sent without going through switchTo() would leave the two out of
// step.
struct FontState {
  bool bold = false;
  bool compressed = false;

  void switchTo(QByteArray& out, bool wantBold, bool wantCompressed) {
    if (bold != wantBold) out.append(ESC).append(wantBold ? 'E' : 'F');
    if (compressed != wantCompressed) out.append(wantCompressed ? '\x0f' : '\x12');
    bold = wantBold;
    compressed = wantCompressed;
  }
};

}  // namespace

MatrixPage::MatrixPage(int lines, int columns) : lines_(lines), columns_(columns) {
  // ESC C takes 1 to 127 lines; ESC $ reaches far past any carriage.
  if (lines < 1 || lines > 127) throw std::out_of_range("Comprimento de página inválido: " + std::to_string(lines) + " linhas");
  if (columns < 1 || columns > 255)
    throw std::out_of_range("Largura de página inválida: " + std::to_string(columns) + " colunas");
  cells_.resize(static_cast<size_t>(lines) * static_cast<size_t>(columns));
}

void MatrixPage::put(int line, int column, const QString& text, MatrixFont font) {
  if (line < 1 || line > lines_)
    throw std::out_of_range("Linha " + std::to_string(line) + " fora da página de " + std::to_string(lines_) + " linhas");
  if (column < 1 || column > columns_)
    throw std::out_of_range("Coluna " + std::to_string(column) + " fora da página de " + std::to_string(columns_) + " colunas");
  int c = column;
  forEachColumn(text, [&](QChar ch) {
    // Leaves only the lambda, so the remaining characters are visited and ignored: "ABCD" put at
    // column 79 of 80 stores "A" and "B".
    if (c > columns_) return;
    MatrixCell& cell = cells_[static_cast<size_t>(line - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(c - 1)];
    cell.ch = ch;
    cell.font = font;
    // Set for blanks too, so spaces in a text erase what was there and are sent to the printer.
    cell.written = true;
    ++c;
  });
}

const MatrixCell& MatrixPage::cell(int line, int column) const {
  if (line < 1 || line > lines_ || column < 1 || column > columns_) throw std::out_of_range("célula fora da página");
  return cells_[static_cast<size_t>(line - 1) * static_cast<size_t>(columns_) + static_cast<size_t>(column - 1)];
}

QString MatrixPage::lineText(int line) const {
  QString s;
  s.reserve(columns_);
  for (int c = 1; c <= columns_; ++c) s.append(cell(line, c).ch);
  qsizetype end = s.size();
  while (end > 0 && s.at(end - 1) == QLatin1Char(' ')) --end;
  s.truncate(end);
  return s;
}

int MatrixPage::lastUsedLine() const {
  // A line holding only written blanks counts as used here, although lineText() returns it empty.
  for (int l = lines_; l >= 1; --l)
    for (int c = 1; c <= columns_; ++c)
      if (cell(l, c).written) return l;
  return 0;
}

QString plainText(const std::vector<MatrixPage>& pages) {
  QString out;
  for (size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) out.append(QLatin1Char('\f'));
    for (int l = 1; l <= pages[p].lines(); ++l) out.append(pages[p].lineText(l)).append(QLatin1Char('\n'));
  }
  return out;
}

QString transliterate(const QString& text) {
  QString out;
  out.reserve(text.size());
  forEachColumn(text, [&](QChar c) { out.append(QLatin1Char(plainForm(c.unicode()))); });
  return out;
}

QByteArray encodeForPrinter(const QString& text, AccentMode accents) {
  QByteArray out;
  out.reserve(text.size());
  forEachColumn(text, [&](QChar c) { out.append(encodeChar(c, accents)); });
  return out;
}

QByteArray escpBytes(const std::vector<MatrixPage>& pages, AccentMode accents) {
  QByteArray out;
  out.append(ESC).append('@');
  out.append(ESC).append('P');
  out.append(ESC).append('2');
  int formLength = pages.empty() ? 0 : pages.front().lines();
  if (formLength > 0) appendFormLength(out, formLength);
  if (accents == AccentMode::CodePage850) {
    out.append(ESC).append('6');
    out.append(ESC).append('R').append('\0');
    // The lengths are given because the parameters contain zero bytes, at which a plain C string
    // would end.
    out.append(ESC).append("(t", 2).append("\x03\x00\x01\x03\x00", 5);
    out.append(ESC).append('t').append('\x01');
  }
  FontState font;
  for (const MatrixPage& page : pages) {
    if (page.lines() != formLength) {
      formLength = page.lines();
      appendFormLength(out, formLength);
    }
    // Lines below the last used one are not sent; the form feed skips them. A blank page gives 0
    // and so only its form feed.
    const int last = page.lastUsedLine();
    for (int l = 1; l <= last; ++l) {
      int c = 1;
      while (c <= page.columns()) {
        if (!page.cell(l, c).written) {
          ++c;
          continue;
        }
        const int start = c;
        const MatrixFont f = page.cell(l, c).font;
        QByteArray run;
        // The cell at start always passes, so each run has at least one character and c moves on.
        // With columns 1 to 3 normal and 4 to 5 bold, two runs result, placed at 0 and 18 dots.
        while (c <= page.columns() && page.cell(l, c).written && page.cell(l, c).font == f) {
          run.append(encodeChar(page.cell(l, c).ch, accents));
          ++c;
        }
        // Each run is placed absolutely, so a compressed run, narrower on paper than its columns,
        // does not pull the next one to the left.
        appendPosition(out, start);
        font.switchTo(out, isBold(f), isCompressed(f));
        out.append(run);
      }
      // Sent for lines without any run as well, otherwise the lines below would move up.
      out.append("\r\n");
    }
    font.switchTo(out, false, false);
    out.append('\f');
  }
  return out;
}

}  // namespace zelta::report
