/*
 * Lays out bands of items on pages and paints them through QPainter onto a paged device.
 * exportPdf, preview and printToDefaultPrinter differ in the device they prepare; all three hand
 * it to render, which walks the dataset's rows and decides the page breaks. For a row,
 * detailHeight measures the band first and drawBand then paints it with that height, both taking
 * fonts and strings from fontOf and textOf. Positions stay in report pixels throughout, and a
 * scale set once on the painter turns them into device dots.
 */
#include "platform/report/banded_report.h"

#include <cmath>
#include <QPainter>
#include <QTextOption>
#include <QPdfWriter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "platform/core/format.h"
#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"

namespace zelta::report {

namespace {
// A memo breaks between words, and inside a word longer than its width.
QTextOption memoOption(const ReportItem& item) {
  // detailHeight measures with this option and drawBand draws with it; if the two differed, a memo
  // could wrap into more lines than its band was given.
  QTextOption o(item.alignment | Qt::AlignTop);
  o.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  return o;
}
}  // namespace

// --- bands ----------------------------------------------------------------------------------------

ReportItem& Band::add(ReportItem::Kind kind, const QString& itemName) {
  auto item = std::make_unique<ReportItem>();
  item->kind = kind;
  item->name = itemName;
  // The vector holds pointers, so the reference returned here stays valid when later additions
  // make the vector grow.
  items.push_back(std::move(item));
  return *items.back();
}

// With duplicate names the first item added wins; an unknown name gives null.
ReportItem* Band::item(const QString& itemName) const {
  for (const auto& i : items)
    if (i->name == itemName) return i.get();
  return nullptr;
}

// Matches by address, not by name, and destroys the item, so pointers to it dangle afterwards. An
// address that is not in the band changes nothing.
void Band::remove(const ReportItem* gone) {
  items.erase(std::remove_if(items.begin(), items.end(), [&](const auto& i) { return i.get() == gone; }), items.end());
}

// Disabled items count too.
int Band::itemsRight() const {
  int r = 0;
  for (const auto& i : items) r = std::max(r, i->right());
  return r;
}

// --- report ---------------------------------------------------------------------------------------

BandedReport::BandedReport() = default;
BandedReport::~BandedReport() = default;

// Built anew from the public fields at every call, so a change to page size, orientation or
// margins takes effect at the next measurement or render.
QPageLayout BandedReport::layout() const { return QPageLayout(pageSize, orientation, marginsMm, QPageLayout::Millimeter); }

// The paint rectangle already excludes the margins: A4 portrait with 10 mm margins leaves 190 mm,
// about 7.48 inches, or 718 units after the fraction is dropped.
int BandedReport::bandWidth() const {
  const QRectF r = layout().paintRect(QPageLayout::Inch);
  return static_cast<int>(r.width() * kUnitsPerInch);
}

int BandedReport::pageHeight() const {
  const QRectF r = layout().paintRect(QPageLayout::Inch);
  return static_cast<int>(r.height() * kUnitsPerInch);
}

QFont BandedReport::fontOf(const ReportItem& item) const {
  QFont f = item.font;
  // Sized in pixels because the painter's scale already converts report units to device dots; a
  // size in points would be enlarged by the device resolution a second time. 8 points give 8 * 96
  // / 72 = 10.67, rounded to 11.
  f.setPixelSize(std::max(1, qRound(item.fontSize * kUnitsPerInch / 72.0)));
  f.setBold(item.bold);
  return f;
}

// Bands outside the detail pass row -1, so data-bound items there come out empty, as they do with
// an inactive dataset or an unknown field.
QString BandedReport::textOf(const ReportItem& item, int row, int page) const {
  switch (item.kind) {
    case ReportItem::Kind::Label: return item.caption;
    case ReportItem::Kind::SysDate: return zelta::formatDateTime(item.dateFormat, printedAt_);
    case ReportItem::Kind::PageNumber: return QString::number(page);
    case ReportItem::Kind::DBText:
    case ReportItem::Kind::Memo: {
      if (!dataSet || !dataSet->active() || row < 0) return {};
      const zelta::db::Field* f = dataSet->findField(item.dataField);
      if (!f) return {};
      if (item.kind == ReportItem::Kind::Memo) {
        // A memo takes the field's stored value, while DBText below takes the dataset's display
        // text.
        const QVariant v = dataSet->valueAt(row, f->index());
        return v.isNull() ? QString() : v.toString();
      }
      return dataSet->displayTextAt(row, f->index());
    }
    default: return {};
  }
}

// The band's own height is the minimum, and an enabled memo can push it further down. With a
// height of 17, a memo at top 2 whose text needs 40.3 units gives 2 + 41 + 2 = 45.
int BandedReport::detailHeight(QPainter& p, int row) const {
  int h = Detail.height;
  for (const auto& item : Detail.items) {
    if (!item->enabled || item->kind != ReportItem::Kind::Memo) continue;
    p.setFont(fontOf(*item));
    // The huge height leaves the width as the one limit on the text. Page 0 is harmless, since a
    // memo's text does not depend on the page.
    const QRectF need = p.boundingRect(QRectF(0, 0, item->width, 100000), textOf(*item, row, 0), memoOption(*item));
    h = std::max(h, item->top + static_cast<int>(std::ceil(need.height())) + 2);
  }
  return h;
}

void BandedReport::drawBand(QPainter& p, const Band& band, int y, int row, int page, int height) const {
  if (band.lineAbove) p.drawLine(0, y, bandWidth(), y);
  for (const auto& item : band.items) {
    if (!item->enabled) continue;
    // A memo reaches down to the bottom of the band, so it gets the room detailHeight found; other
    // kinds keep their designed height.
    const QRect r(item->left, y + item->top, item->width,
                  item->kind == ReportItem::Kind::Memo ? height - item->top : item->height);
    switch (item->kind) {
      case ReportItem::Kind::Image:
        if (!item->picture.isNull()) {
          // Fits the picture inside the item without distortion: 200 by 100 in a 100 by 100 item
          // becomes 100 by 50, placed at the top left.
          const QImage scaled = item->picture.scaled(r.size(), Qt::KeepAspectRatio, Qt::SmoothTransformation);
          p.drawImage(QPoint(r.left(), r.top()), scaled);
        }
        break;
      case ReportItem::Kind::Shape: p.drawLine(r.left(), r.center().y(), r.right(), r.center().y()); break;
      case ReportItem::Kind::Memo:
        p.setFont(fontOf(*item));
        p.drawText(QRectF(r), textOf(*item, row, page), memoOption(*item));
        break;
      default:
        p.setFont(fontOf(*item));
        const int flags = static_cast<int>(item->alignment) | Qt::AlignTop |
            (item->kind == ReportItem::Kind::Memo ? Qt::TextWordWrap : Qt::TextSingleLine);
        // The clip cuts text that is longer than its item; restoring the state keeps that clip
        // from hiding the items drawn next.
        p.save();
        p.setClipRect(r);
        p.drawText(r, flags, textOf(*item, row, page));
        p.restore();
    }
  }
}

void BandedReport::render(QPagedPaintDevice& device) {
  // Runs before anything is measured, so the callback may still change bands, page settings or the
  // dataset.
  if (BeforePrint) BeforePrint();
  // Taken once per run, so date items show the same time on all pages.
  printedAt_ = QDateTime::currentDateTime();
  // The page layout has to be set before the painter opens the device, as it shapes the first page
  // too.
  device.setPageLayout(layout());
  QPainter p(&device);
  // At 300 dots per inch this is 3.125 dots to a report unit.
  const double scale = device.logicalDpiX() / kUnitsPerInch;
  p.scale(scale, scale);
  p.setPen(QPen(Qt::black, 1));

  const int footerTop = pageHeight() - (PageFooter.enabled ? PageFooter.height : 0);
  int page = 1;
  int y = 0;
  auto startPage = [&] {
    y = 0;
    if (page == 1 && Title.enabled) {
      // The title's height is read after this callback, so the callback can still resize the band.
      if (BeforeBandPrint) BeforeBandPrint(Title);
      drawBand(p, Title, y, -1, page, Title.height);
      y += Title.height;
    }
    if (PageHeader.enabled) {
      drawBand(p, PageHeader, y, -1, page, PageHeader.height);
      y += PageHeader.height;
    }
    if (ColumnHeader.enabled) {
      drawBand(p, ColumnHeader, y, -1, page, ColumnHeader.height);
      y += ColumnHeader.height;
    }
  };
  auto endPage = [&] {
    if (PageFooter.enabled) drawBand(p, PageFooter, footerTop, -1, page, PageFooter.height);
  };
  startPage();
  // Without an active dataset or an enabled detail band there are no rows, but one page with its
  // headers and footer still prints.
  const int rows = dataSet && dataSet->active() && Detail.enabled ? dataSet->recordCount() : 0;
  for (int row = 0; row < rows; ++row) {
    const int h = detailHeight(p, row);
    // A row moves whole to the next page when it would run into the footer. The break happens at
    // most once per row, so a row taller than a page is drawn anyway instead of breaking forever.
    if (y + h > footerTop && y > 0) {
      endPage();
      device.newPage();
      // Advanced after the old page's footer and before the new page's headers, as both print the
      // current number.
      ++page;
      startPage();
    }
    drawBand(p, Detail, y, row, page, h);
    y += h;
  }
  endPage();
  pageCount_ = page;
}

void BandedReport::exportPdf(const QString& path) {
  QPdfWriter writer(path);
  writer.setResolution(300);
  writer.setCreator(QStringLiteral("ZELTA - Sistemas Corporativos"));
  render(writer);
}

void BandedReport::preview(const QString& title) {
  QPrinter printer(QPrinter::HighResolution);
  QPrintPreviewDialog dialog(&printer);
  if (!title.isEmpty()) dialog.setWindowTitle(title);
  // The dialog can ask for the pages more than once, and each request runs the whole render again,
  // BeforePrint included.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [this](QPrinter* pr) { render(*pr); });
  zelta::ui::dialogs().execModal(&dialog);
}

void BandedReport::printToDefaultPrinter() {
  QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
  render(printer);
}

}  // namespace zelta::report
