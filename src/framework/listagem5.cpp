/*
 * Turns a grid's visible columns into a printed listing. The constructor adjusts the inherited
 * title and footer, CriaRelatorio then adds a heading and a data item per column, and Preview
 * shows the result under the title in QRLabel1. The page orientation is decided while columns are
 * added, so CriaRelatorio has to run before Preview.
 */
#include "framework/listagem5.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/ui/db_grid.h"

namespace zelta::framework {

using zelta::report::ReportItem;

namespace {
// The footer texts that follow the page's right edge when it turns to landscape.
constexpr int kLandscapeShift = 328;
}  // namespace

TF_Listagem5::TF_Listagem5() {
  pageSize = QPageSize(QPageSize::A4);
  orientation = QPageLayout::Portrait;
  marginsMm = QMarginsF(10, 10, 10, 10);
  QRLabel1->fontSize = 14;
  for (ReportItem* i : {QRLabel4, QRLabel5, QRSysData1, QRLabel6, QRSysData2}) i->fontSize = 10;
  PageFooter.lineAbove = true;
  QRShape2->enabled = false;
  ShapeRodape->enabled = false;
  ColumnHeader.height = 20;
  Detail.height = 17;
}

void TF_Listagem5::CriaRelatorio(const zelta::ui::DBGrid& grid) {
  dataSet = grid.dataSet();
  // A grid without a data set leaves the report with no columns added.
  if (!dataSet) return;
  for (int c = 0; c < grid.columnCount(); ++c) {
    const zelta::ui::DBGridColumn& column = grid.column(c);
    if (!column.Visible) continue;
    const zelta::db::Field* field = column.field();
    // A column with no field behind it counts as text and is aligned left.
    const bool numeric = field && field->isNumeric();
    const Qt::Alignment align = numeric ? Qt::AlignRight : Qt::AlignLeft;
    const int width = grid.columnWidth(c) > 0 ? grid.columnWidth(c) : 64;

    // Placement follows what the heading band already holds, so hidden columns leave no gap; the
    // data item below copies the same left and width to stay in line.
    const int left = ColumnHeader.itemsRight() + 10;
    ReportItem& label = ColumnHeader.add(ReportItem::Kind::Label, QStringLiteral("Label%1").arg(c));
    label.caption = column.title();
    label.left = left;
    label.top = 2;
    label.width = width;
    label.height = 17;
    label.bold = true;
    label.alignment = align;

    ReportItem& text = Detail.add(ReportItem::Kind::DBText, QStringLiteral("Text%1").arg(c));
    text.dataField = column.FieldName;
    text.left = label.left;
    text.top = 1;
    text.width = width;
    text.height = 15;
    text.alignment = align;

    // The orientation test lets this happen once, so the footer items move a single time: QRLabel5
    // goes from 430 to 758.
    if (text.right() > bandWidth() && orientation == QPageLayout::Portrait) {
      orientation = QPageLayout::Landscape;
      for (ReportItem* i : {QRLabel5, QRSysData1, QRLabel6, QRSysData2}) i->left += kLandscapeShift;
    }
    // Tested again against the width of the turned page. A column that still overflows loses both
    // its items, but the loop goes on and tries the later ones.
    if (text.right() > bandWidth()) {
      ColumnHeader.remove(&label);
      Detail.remove(&text);
    }
  }
}

void TF_Listagem5::Preview() { preview(QRLabel1->caption); }

}  // namespace zelta::framework
