#include "platform/report/matrix_report.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "platform/core/guard.h"
#include "platform/report/matrix_dialogs.h"
#include "platform/ui/dialogs.h"

namespace zelta::report {
namespace {

// The destination the user confirmed last in this process: the next ticket offers it first, so
// the scale operator does not pick the printer again for every truck.
std::optional<PrintDestination>& lastConfirmed() {
  static std::optional<PrintDestination> d;
  return d;
}

}  // namespace

MatrixReport::MatrixReport(QObject* parent) : QObject(parent) {}

MatrixReport::MatrixReport(const QString& objectName, QObject* parent) : QObject(parent) { setObjectName(objectName); }

void MatrixReport::setPageLength(int lines) {
  MatrixPage(lines, 1);  // raises for a length the printer cannot take
  pageLength_ = lines;
}

void MatrixReport::setPageWidth(int columns) {
  MatrixPage(1, columns);
  pageWidth_ = columns;
}

void MatrixReport::setCopies(int copies) {
  if (copies < 1 || copies > 99) throw std::out_of_range("Número de cópias inválido: " + std::to_string(copies));
  copies_ = copies;
}

void MatrixReport::open() {
  pages_.clear();
  open_ = true;
  cancelled_ = false;
  beginPage();
}

bool MatrixReport::setup() {
  QString defaultQueue;
  const QStringList queues = printQueues(&defaultQueue);
  MatrixSetupDialog dialog(queues);
  if (destinationSet_) dialog.setDestination(destination_);
  else if (lastConfirmed()) dialog.setDestination(*lastConfirmed());
  else if (!defaultQueue.isEmpty()) dialog.setDestination(PrintDestination::queue(defaultQueue));
  else dialog.setDestination(PrintDestination::preview());
  dialog.setCopies(copies_);
  if (ui::dialogs().execModal(&dialog) != QDialog::Accepted) {
    cancelled_ = true;
    return false;
  }
  destination_ = dialog.destination();
  destinationSet_ = true;
  copies_ = dialog.copies();
  lastConfirmed() = destination_;
  cancelled_ = false;
  return true;
}

void MatrixReport::beginPage() {
  pages_.emplace_back(pageLength_, pageWidth_);
  emit pageStarted(pageCount());
}

MatrixPage& MatrixReport::currentPage() {
  if (!open_ || pages_.empty()) throw std::logic_error("O relatório não está aberto.");
  return pages_.back();
}

void MatrixReport::print(int line, int column, const QString& text) { print(line, column, text, defaultFont_); }

void MatrixReport::print(int line, int column, const QString& text, MatrixFont font) {
  currentPage().put(line, column, text, font);
}

void MatrixReport::printRight(int line, int column, const QString& text) { printRight(line, column, text, defaultFont_); }

void MatrixReport::printRight(int line, int column, const QString& text, MatrixFont font) {
  // The column the text ends on must be on the page, as for print(): a layout that ends a text
  // past the right edge would lose its last characters without anyone seeing it.
  if (column < 1 || column > currentPage().columns())
    throw std::out_of_range("Coluna " + std::to_string(column) + " fora da página de " + std::to_string(currentPage().columns()) +
                            " colunas");
  // Counted in columns, as put() places them (a pair of surrogates takes one).
  const int width = static_cast<int>(text.toUcs4().size());
  currentPage().put(line, std::max(1, column - width + 1), text, font);
}

void MatrixReport::newPage() {
  currentPage();
  beginPage();
}

bool MatrixReport::close() {
  if (!open_) return false;
  open_ = false;
  if (cancelled_) return false;
  try {
    if (destination_.kind == PrintDestination::Kind::Preview) {
      MatrixPreviewDialog preview(text());
      ui::dialogs().execModal(&preview);
      return true;
    }
    const QByteArray one = bytes();
    QByteArray all;
    all.reserve(one.size() * copies_);
    for (int i = 0; i < copies_; ++i) all.append(one);
    deliver(destination_, all, title_.isEmpty() ? objectName() : title_);
    return true;
  } catch (...) {
    reportError(std::current_exception());
    return false;
  }
}

void MatrixReport::discard() { open_ = false; }

QStringList MatrixReport::pageLines(int page) const {
  if (page < 1 || page > pageCount()) throw std::out_of_range("Página " + std::to_string(page) + " inexistente");
  const MatrixPage& p = pages_[static_cast<size_t>(page - 1)];
  QStringList lines;
  for (int l = 1; l <= p.lines(); ++l) lines << p.lineText(l);
  return lines;
}

QString MatrixReport::text() const { return plainText(pages_); }

QByteArray MatrixReport::bytes() const { return escpBytes(pages_, accents_); }

}  // namespace zelta::report
