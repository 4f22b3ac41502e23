#pragma once
// A matrix-printer report: the tickets are written as text at a line and a column of a page and
// printed on the plant's Epson-compatible (ESC/P) matrix printer. Callers may rely on:
//  - a page is pageLength() lines (default 66) × pageWidth() columns (default 80), lines and
//    columns counted from 1; changing them applies to the pages begun afterwards (set them before open);
//  - open() discards any earlier document and begins page 1; newPage() begins the next page; each
//    beginning of a page emits pageStarted(page number) first, so the page header is printed there;
//  - print(line, column, text[, font]) writes the text from that column over what was there; without
//    a font it uses defaultFont() (MatrixFont::Normal unless set): Normal, Bold, Compressed (17 cpi)
//    or BoldCompressed; a text running past its neighbour's column is printed whole;
//  - printRight(line, column, text[, font]) prints the text so that its last character is on that
//    column (which must be on the page); a text longer than the column starts at column 1 and is
//    printed whole;
//  - characters past the last column are dropped, never wrapped; control characters print as
//    blanks; a line or column off the page raises std::out_of_range (nothing is silently lost);
//  - setup() shows the set-up window through the dialogs service: the user picks the destination
//    (a print queue of the workstation printed raw, a device such as /dev/usb/lp0, a file, or
//    "Visualizar") and the copies; it returns false on "Cancelar", and then close() prints nothing;
//  - close() ends the document and sends it: the preview window for "Visualizar", else the ESC/P
//    bytes of every page, once per copy, to the destination; it returns true when delivered and
//    false when cancelled or failed; a failure is told to the user in Portuguese (detail after
//    it) with dialogs().error and nothing is half-delivered without saying so; it never throws;
//  - discard() ends the document without sending it anywhere (a document whose printing failed
//    half-way is not delivered); the pages stay readable as after close();
//  - without setup() the destination is setDestination()'s (the preview unless set); the set-up
//    window offers first the destination last confirmed in this process, then the print
//    server's default queue;
//  - accents: AccentMode::Transliterate (default; "ação" prints "acao") or AccentMode::CodePage850
//    (the printer's PC-850 table); the text page always keeps the accents;
//  - the document stays readable after close() until the next open(): pages(), pageLines(n) and
//    text() (plain text: every line of every page, "\f" between pages) and bytes() (ESC/P, one
//    copy; see escpBytes in matrix_page.h for the exact codes).
#include <vector>
#include <QObject>
#include <QStringList>

#include "platform/report/matrix_output.h"
#include "platform/report/matrix_page.h"

namespace zelta::report {

class MatrixReport : public QObject {
  Q_OBJECT
public:
  explicit MatrixReport(QObject* parent = nullptr);
  MatrixReport(const QString& objectName, QObject* parent);

  // --- page and printer settings ---------------------------------------------------------------
  void setPageLength(int lines);
  int pageLength() const { return pageLength_; }
  void setPageWidth(int columns);
  int pageWidth() const { return pageWidth_; }
  void setDefaultFont(MatrixFont font) { defaultFont_ = font; }
  MatrixFont defaultFont() const { return defaultFont_; }
  void setAccentMode(AccentMode mode) { accents_ = mode; }
  AccentMode accentMode() const { return accents_; }
  void setDestination(const PrintDestination& destination) {
    destination_ = destination;
    destinationSet_ = true;
  }
  PrintDestination destination() const { return destination_; }
  void setCopies(int copies);
  int copies() const { return copies_; }
  void setTitle(const QString& title) { title_ = title; }  // the print job's name
  QString title() const { return title_; }

  // --- the document ----------------------------------------------------------------------------
  void open();
  bool setup();
  void print(int line, int column, const QString& text);
  void print(int line, int column, const QString& text, MatrixFont font);
  void printRight(int line, int column, const QString& text);
  void printRight(int line, int column, const QString& text, MatrixFont font);
  void newPage();
  bool close();
  void discard();

  bool isOpen() const { return open_; }
  int pageCount() const { return static_cast<int>(pages_.size()); }
  const std::vector<MatrixPage>& pages() const { return pages_; }
  QStringList pageLines(int page) const;  // the page's lines (trailing blanks removed), line 1 first
  QString text() const;
  QByteArray bytes() const;

signals:
  void pageStarted(int page);

private:
  void beginPage();
  MatrixPage& currentPage();

  int pageLength_ = 66;
  int pageWidth_ = 80;
  MatrixFont defaultFont_ = MatrixFont::Normal;
  AccentMode accents_ = AccentMode::Transliterate;
  PrintDestination destination_;
  bool destinationSet_ = false;
  int copies_ = 1;
  QString title_;
  bool open_ = false;
  bool cancelled_ = false;
  std::vector<MatrixPage> pages_;
};

}  // namespace zelta::report
