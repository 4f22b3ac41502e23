#pragma once
// A small banded report: title band (first page), page header and column header bands (every
// page), one detail band per row of a dataset, and a page footer at the bottom of every page.
// Items are placed in report pixels (96 to the inch, as the layouts are drawn on screen) and
// rendered to a printer, a PDF file or a print preview.
#include <functional>
#include <memory>
#include <vector>
#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QPrinter;

namespace zelta::db {
class Query;
}

namespace zelta::report {

constexpr double kUnitsPerInch = 96.0;

struct ReportItem {
  enum class Kind { Label, DBText, Memo, Image, Shape, SysDate, PageNumber };
  Kind kind = Kind::Label;
  QString name;
  int left = 0, top = 0, width = 100, height = 17;
  QString caption;    // Label
  QString dataField;  // DBText, Memo
  Qt::Alignment alignment = Qt::AlignLeft;
  QFont font;
  bool bold = false;
  int fontSize = 8;  // points
  QImage picture;    // Image; none drawn when null
  bool enabled = true;
  QString dateFormat = QStringLiteral("dd/mm/yyyy hh:nn");  // SysDate
  int right() const { return left + width; }
};

struct Band {
  explicit Band(QString n = {}) : name(std::move(n)) {}
  QString name;
  int height = 0;
  bool enabled = true;
  bool lineAbove = false;  // a rule along the band's top edge
  std::vector<std::unique_ptr<ReportItem>> items;

  ReportItem& add(ReportItem::Kind kind, const QString& name);
  ReportItem* item(const QString& name) const;
  void remove(const ReportItem* item);
  // Rightmost edge of the items (0 when none).
  int itemsRight() const;
};

class BandedReport {
public:
  BandedReport();
  virtual ~BandedReport();

  QPageSize pageSize{QPageSize::A4};
  QPageLayout::Orientation orientation = QPageLayout::Portrait;
  QMarginsF marginsMm{10, 10, 10, 10};
  Band Title{QStringLiteral("Title")};
  Band PageHeader{QStringLiteral("PageHeader")};
  Band ColumnHeader{QStringLiteral("ColumnHeader")};
  Band Detail{QStringLiteral("Detail")};
  Band PageFooter{QStringLiteral("PageFooter")};
  zelta::db::Query* dataSet = nullptr;

  // Run before the report is rendered and before its title band prints.
  std::function<void()> BeforePrint;
  std::function<void(Band&)> BeforeBandPrint;

  // Printable width and height of a page in report pixels.
  int bandWidth() const;
  int pageHeight() const;

  // Renders every page onto a printer or PDF writer (its page layout is set from the report).
  void render(QPagedPaintDevice& device);
  void exportPdf(const QString& path);
  // Shows the print preview modally (through the dialogs service).
  void preview(const QString& title = {});
  // Prints on the default printer without a dialog.
  void printToDefaultPrinter();

  int pageCount() const { return pageCount_; }

private:
  QPageLayout layout() const;
  int detailHeight(QPainter& p, int row) const;
  void drawBand(QPainter& p, const Band& band, int y, int row, int page, int height) const;
  QString textOf(const ReportItem& item, int row, int page) const;
  QFont fontOf(const ReportItem& item) const;

  int pageCount_ = 0;
  QDateTime printedAt_;
};

}  // namespace zelta::report
