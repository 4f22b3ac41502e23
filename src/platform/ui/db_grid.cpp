/*
 * Shows a query's rows as a table without copying them: the model asks the grid, and the grid asks
 * the query, for each cell. The query's current record and the view's current cell follow each
 * other, and syncing_ marks the moves made by code so that they are not sent back to the query. A
 * typed value goes from the delegate's editor through the model's setData into the field, and
 * commitEdit sends an open editor the same way. A strip under the viewport paints counts and sums
 * below their columns.
 */
#include "platform/ui/db_grid.h"

#include <QAbstractTableModel>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QPainter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

namespace zelta::ui {

using zelta::db::Field;
using zelta::db::Query;

// --- columns --------------------------------------------------------------------------------------

Field* DBGridColumn::field() const {
  // Looked up by name at each call, so a column holds no pointer into a query that may be closed
  // or replaced. Callers must expect null for a closed query or an unknown name.
  Query* q = grid ? grid->dataSet() : nullptr;
  return q && q->active() ? q->findField(FieldName) : nullptr;
}

QString DBGridColumn::title() const {
  if (!Title.isEmpty()) return Title;
  const Field* f = field();
  return f ? f->label() : FieldName;
}

Qt::Alignment DBGridColumn::alignment() const {
  // A zero Alignment means that the column leaves the choice to its field, and the field may in
  // turn leave it to its type.
  if (Alignment) return Alignment | Qt::AlignVCenter;
  const Field* f = field();
  if (f && f->alignment) return Qt::Alignment(f->alignment) | Qt::AlignVCenter;
  return (f && f->isNumeric() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter;
}

// --- model ----------------------------------------------------------------------------------------

class GridModel : public QAbstractTableModel {
public:
  explicit GridModel(DBGrid* grid) : QAbstractTableModel(grid), grid_(grid) {}

  void reset() {
    beginResetModel();
    endResetModel();
  }
  // Split in two so that the grid can change its column list in between; the view must not meet a
  // new column count outside a reset.
  void beginReset() { beginResetModel(); }
  void endReset() { endResetModel(); }
  void rowChanged(int row) {
    // The check also drops a negative record number, as well as one the model has no row for.
    if (row >= 0 && row < rowCount()) emit dataChanged(index(row, 0), index(row, columnCount() - 1));
  }

  int rowCount(const QModelIndex& parent = {}) const override {
    // Only the invisible root has rows; a table's cells have no children.
    if (parent.isValid()) return 0;
    const Query* q = grid_->dataSet();
    return q && q->active() ? q->recordCount() : 0;
  }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_->columnCount(); }

  QVariant data(const QModelIndex& index, int role) const override {
    if (!index.isValid()) return {};
    const DBGridColumn& col = grid_->column(index.column());
    switch (role) {
      case Qt::DisplayRole: return grid_->cellText(index.row(), index.column());
      case Qt::EditRole: {
        const Field* f = col.field();
        const Query* q = grid_->dataSet();
        if (!f || !q) return {};
        // The field object reads the current record only, so the text of another row has to be
        // fetched by its row number.
        return q->recNo() == index.row() ? f->text() : grid_->cellText(index.row(), index.column());
      }
      case Qt::TextAlignmentRole: return QVariant::fromValue(col.alignment());
      case Qt::ForegroundRole:
      case Qt::BackgroundRole:
      case Qt::FontRole: {
        CellStyle style;
        style.background = col.Color;
        style.foreground = col.FontColor;
        // The column's colours are filled in first, so the handler can replace them or leave them.
        // It runs once for each of the three roles, several times for one painted cell, so it must
        // not count its calls or change data.
        if (grid_->OnDrawColumnCell) {
          const Query* q = grid_->dataSet();
          const CellInfo info{index.row(), &col, q && q->recNo() == index.row(), grid_->hasFocus()};
          zelta::guarded([&] { grid_->OnDrawColumnCell(info, style); });
        }
        if (role == Qt::ForegroundRole) return style.foreground.isValid() ? QVariant(style.foreground) : QVariant();
        if (role == Qt::BackgroundRole) return style.background.isValid() ? QVariant(style.background) : QVariant();
        if (style.bold) {
          QFont f = grid_->font();
          f.setBold(true);
          return f;
        }
        return {};
      }
      default: return {};
    }
  }

  QVariant headerData(int section, Qt::Orientation orientation, int role) const override {
    if (orientation != Qt::Horizontal || section < 0 || section >= grid_->columnCount()) return {};
    const DBGridColumn& col = grid_->column(section);
    if (role == Qt::DisplayRole) return col.title();
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(col.TitleAlignment);
    return {};
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (!index.isValid()) return fl;
    const DBGridColumn& col = grid_->column(index.column());
    const Field* f = col.field();
    // CanEditCell comes last and is asked only about cells that nothing else rules out; when it is
    // not set, it forbids nothing.
    if (!grid_->readOnly() && !col.ReadOnly && f && !f->readOnly && !f->isCalculated() &&
        (!grid_->CanEditCell || grid_->CanEditCell(index.row(), col)))
      fl |= Qt::ItemIsEditable;
    return fl;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    if (role != Qt::EditRole || !index.isValid()) return false;
    const DBGridColumn& col = grid_->column(index.column());
    Query* q = grid_->dataSet();
    // The early returns leave only the lambda, so guarded cannot tell them from a finished write.
    return zelta::guarded([&] {
      Field* f = col.field();
      if (!q || !f) return;
      // A cell opened and left as it was changes nothing (and does not start an edit).
      if (q->recNo() == index.row() && f->text() == value.toString()) return;
      // The field writes into the query's current record, so with no edit under way the query
      // moves to the cell's row before edit() is called.
      if (q->recNo() != index.row() && !q->editing()) q->setRecNo(index.row());
      if (!q->editing()) {
        // Without auto-edit the typed value is dropped unless the record was already being edited.
        if (grid_->dataSource() && !grid_->dataSource()->autoEdit) return;
        q->edit();
      }
      f->setText(value.toString());
    });
  }

private:
  DBGrid* grid_;
};

// Cells with a pick list are edited in a drop-down list.
class GridDelegate : public QStyledItemDelegate {
public:
  explicit GridDelegate(DBGrid* grid) : QStyledItemDelegate(grid), grid_(grid) {}
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QWidget* editor = make(parent, option, index);
    // commitEdit falls back on this pointer when the view has no widget for the current cell.
    grid_->editor_ = editor;
    return editor;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      // Trimmed, so that a value padded with spaces still finds its entry.
      box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString().trimmed()));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, box->currentText(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

private:
  QWidget* make(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const DBGridColumn& col = grid_->column(index.column());
    if (col.PickList.isEmpty()) {
      QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
      // A text takes no more characters than its field keeps.
      const Field* f = col.field();
      if (auto* line = qobject_cast<QLineEdit*>(editor); line && f && f->size > 0) line->setMaxLength(f->size);
      return editor;
    }
    auto* box = new QComboBox(parent);
    box->addItems(col.PickList);
    return box;
  }

  DBGrid* grid_;
};

// --- footer ---------------------------------------------------------------------------------------

class GridFooter : public QWidget {
public:
  explicit GridFooter(DBGrid* grid) : QWidget(grid), grid_(grid) { setObjectName(QStringLiteral("Footer")); }

protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    p.setPen(palette().mid().color());
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().windowText().color());
    QHeaderView* h = grid_->horizontalHeader();
    // Section positions are relative to the header's viewport and already include the scrolling,
    // so only the width of the row header is added. With a row header of 12, a section at 100 and
    // a size of 80, the text starts at 115 and has 74 pixels.
    const int offset = grid_->verticalHeader()->isVisible() ? grid_->verticalHeader()->width() : 0;
    for (int c = 0; c < grid_->columnCount(); ++c) {
      if (h->isSectionHidden(c)) continue;
      const QString text = grid_->footerText(c);
      if (text.isEmpty()) continue;
      const QRect cell(offset + h->sectionViewportPosition(c) + 3, 0, h->sectionSize(c) - 6, height());
      p.drawText(cell, static_cast<int>(grid_->column(c).alignment()), text);
    }
  }

private:
  DBGrid* grid_;
};

// --- grid -----------------------------------------------------------------------------------------

DBGrid::DBGrid(QWidget* parent, const QString& name)
    : QTableView(parent), model_(new GridModel(this)), footer_(new GridFooter(this)) {
  setObjectName(name);
  setModel(model_);
  setItemDelegate(new GridDelegate(this));
  setSelectionMode(QAbstractItemView::SingleSelection);
  setSelectionBehavior(QAbstractItemView::SelectItems);
  // A single click is not among the triggers: it only makes the cell current.
  setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  verticalHeader()->setFixedWidth(12);
  horizontalHeader()->setSectionsClickable(true);
  horizontalHeader()->setHighlightSections(false);
  footer_->hide();
  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (section >= 0 && section < columnCount() && OnTitleClick) zelta::guarded([&] { OnTitleClick(column(section)); });
  });
  // A width dragged by the user becomes the column's own, so the next layout keeps it.
  // applyColumnLayout sets off this handler too, and puts the old Width back afterwards.
  connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this](int section, int, int size) {
    if (section >= 0 && section < columnCount()) column(section).Width = size;
    footer_->update();
  });
  // The footer lies outside the viewport, so scrolling sideways does not repaint it by itself.
  connect(horizontalScrollBar(), &QScrollBar::valueChanged, footer_, qOverload<>(&QWidget::update));
  connect(this, &QAbstractItemView::doubleClicked, this, [this] {
    if (OnDblClick && state() != QAbstractItemView::EditingState) zelta::guarded([this] { OnDblClick(); });
  });
}

DBGrid::~DBGrid() = default;

void DBGrid::setDataSource(DataSource* dataSource) {
  // Cuts all links from the old source to this grid; otherwise it would go on resetting a grid
  // bound elsewhere.
  if (ds_) disconnect(ds_, nullptr, this, nullptr);
  ds_ = dataSource;
  if (dataSource) {
    connect(dataSource, &DataSource::dataSetChanged, this, &DBGrid::onDataSetChanged);
    connect(dataSource, &DataSource::dataSetReplaced, this, &DBGrid::onDataSetChanged);
    connect(dataSource, &DataSource::scrolled, this, &DBGrid::onScrolled);
    connect(dataSource, &DataSource::recordChanged, this, &DBGrid::onRecordChanged);
    connect(dataSource, &DataSource::stateChanged, this, &DBGrid::onRecordChanged);
    // A post (a save, a row move of the query) takes the cell being edited with it.
    connect(dataSource, &DataSource::updateRecordRequested, this, &DBGrid::commitEdit);
  }
  // Called by hand because a source whose query is already open sends no signal just for being
  // connected.
  onDataSetChanged();
}

DBGridColumn& DBGrid::addColumn(const QString& field, const QString& title, int width, Qt::Alignment alignment) {
  if (!ownColumns_) {
    columns_.clear();
    ownColumns_ = true;
  }
  model_->beginReset();
  DBGridColumn c;
  c.grid = this;
  c.FieldName = field;
  c.Title = title;
  c.Width = width;
  c.Alignment = alignment;
  columns_.push_back(c);
  model_->endReset();
  // The header has a section for the new column only after the reset, so widths and hidden flags
  // are applied here.
  applyColumnLayout();
  // The reference points into the grid's own list and must not be kept past clearColumns.
  return columns_.back();
}

void DBGrid::clearColumns() {
  model_->beginReset();
  columns_.clear();
  ownColumns_ = false;
  model_->endReset();
  rebuildDefaultColumns();
}

// Case does not matter, and the first of several columns on one field is returned. The pointer
// belongs to the grid and ends when the columns are cleared or rebuilt.
DBGridColumn* DBGrid::columnByField(const QString& field) {
  for (auto& c : columns_)
    if (c.FieldName.compare(field, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}

// To be called after a column's title, width or visibility was changed in place: these are plain
// members, and setting them tells the view nothing.
void DBGrid::refreshColumns() {
  model_->headerDataChanged(Qt::Horizontal, 0, std::max(0, columnCount() - 1));
  applyColumnLayout();
  viewport()->update();
}

void DBGrid::setReadOnly(bool on) {
  readOnly_ = on;
  // Tab walks the cells of a grid the user types in; a read-only grid is one stop of the window's walk.
  setTabKeyNavigation(!on);
  if (on && state() == QAbstractItemView::EditingState) closePersistentEditor(currentIndex());
  viewport()->update();
}

void DBGrid::setRowSelect(bool on) { setSelectionBehavior(on ? QAbstractItemView::SelectRows : QAbstractItemView::SelectItems); }

int DBGrid::selectedIndex() const {
  const QModelIndex i = currentIndex();
  return i.isValid() ? i.column() : 0;
}

void DBGrid::setSelectedIndex(int col) {
  if (col < 0 || col >= columnCount()) return;
  const Query* q = dataSet();
  // A record number below 0 is taken as row 0. The guard flag keeps the move from reaching the
  // query.
  const int row = q && q->active() ? std::max(q->recNo(), 0) : 0;
  syncing_ = true;
  if (model_->rowCount() > 0) setCurrentIndex(model_->index(row, col));
  syncing_ = false;
  // Kept even when there are no rows, so that syncCurrentRow can use the column once rows arrive.
  currentColumn_ = col;
}

bool DBGrid::focusNextPrevChild(bool next) {
  // Past the last cell (before the first, going back) Tab goes on to the window's next control.
  if (tabKeyNavigation() && state() != QAbstractItemView::EditingState) {
    const QModelIndex c = currentIndex();
    // Hidden columns cannot be the edge: of five columns with the last one hidden, the edge going
    // forward is column 3.
    int edgeColumn = next ? columnCount() - 1 : 0;
    while (edgeColumn >= 0 && edgeColumn < columnCount() && isColumnHidden(edgeColumn)) edgeColumn += next ? -1 : 1;
    const int edgeRow = next ? model_->rowCount() - 1 : 0;
    // QWidget's version is called on purpose, as it passes over the view's own step from cell to
    // cell.
    if (!c.isValid() || (c.row() == edgeRow && c.column() == edgeColumn)) return QWidget::focusNextPrevChild(next);
  }
  return QTableView::focusNextPrevChild(next);
}

void DBGrid::nextColumn() {
  const int n = columnCount();
  if (n == 0) return;
  int c = selectedIndex();
  // At most n steps, so the loop ends even when all columns are hidden. Of four columns with
  // column 1 hidden, 0 leads to 2, and 3 wraps round to 0.
  for (int step = 0; step < n; ++step) {
    c = (c + 1) % n;
    if (!isColumnHidden(c)) break;
  }
  setSelectedIndex(c);
}

void DBGrid::commitEdit() {
  if (state() != QAbstractItemView::EditingState) return;
  // The editor the view holds for the cell now: the one last created may be gone already (its
  // focus-out closed it), and an editor closed before may still wait for its deletion.
  QWidget* editor = indexWidget(currentIndex());
  if (!editor) editor = editor_;
  editor_ = nullptr;
  if (!editor) return;
  // The value is written while the editor still exists. NoHint then closes it without opening an
  // editor in a neighbouring cell.
  commitData(editor);
  closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void DBGrid::showEvent(QShowEvent* e) {
  QTableView::showEvent(e);
  // The window's close request reaches this filter before the window asks whether to save.
  if (watchedWindow_ != window()) {
    if (watchedWindow_) watchedWindow_->removeEventFilter(this);
    watchedWindow_ = window();
    watchedWindow_->installEventFilter(this);
  }
}

void DBGrid::hideEvent(QHideEvent* e) {
  // Done before the base class handles the hiding, so that a value still in the editor reaches the
  // field.
  commitEdit();
  QTableView::hideEvent(e);
}

bool DBGrid::eventFilter(QObject* watched, QEvent* event) {
  if (watched == watchedWindow_ && event->type() == QEvent::Close) commitEdit();
  // The close request is only observed here and goes on to the window.
  return QTableView::eventFilter(watched, event);
}

void DBGrid::setFooterVisible(bool on) {
  footerVisible_ = on;
  placeFooter();
}

QString DBGrid::footerText(int c) const {
  if (c < 0 || c >= columnCount()) return {};
  const DBGridColumn& col = column(c);
  const Query* q = dataSet();
  if (col.Footer == FooterKind::None || !q || !q->active()) return {};
  double value = 0;
  if (col.Footer == FooterKind::Count) {
    value = q->recordCount();
  } else {
    const Field* f = col.field();
    if (!f) return {};
    // Adds up all rows at each call, and each paint calls this for every column not hidden, so the
    // cost grows with the record count. A value that does not convert to a number adds 0: 10, null
    // and 2.5 give 12.5.
    for (int r = 0; r < q->recordCount(); ++r) value += q->valueAt(r, f->index()).toDouble();
  }
  // "Total:,0": a caption before the number, with thousands separators.
  return zelta::formatFloat(col.FooterFormat.isEmpty() ? QStringLiteral("#,##0.##") : col.FooterFormat, value);
}

QString DBGrid::cellText(int row, int c) const {
  const Query* q = dataSet();
  const Field* f = column(c).field();
  if (!q || !f) return {};
  if (row == q->recNo()) return f->displayText();  // the record being edited shows its buffer
  return q->displayTextAt(row, f->index());
}

void DBGrid::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  placeFooter();
}

void DBGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  QTableView::currentChanged(current, previous);
  // An invalid index leaves the last column remembered, so that syncCurrentRow can return to it.
  if (current.isValid()) currentColumn_ = current.column();
  if (syncing_ || !current.isValid()) return;
  Query* q = dataSet();
  // Moving within the current row stops here, so going from cell to cell leaves the record's edit
  // open.
  if (!q || !q->active() || q->recNo() == current.row()) return;
  const bool moved = zelta::guarded([&] {
    q->checkBrowseMode();
    q->setRecNo(current.row());
  });
  // When checkBrowseMode or the move fails, the view has already gone to the new row; it is taken
  // back to the record the query still stands on.
  if (!moved) syncCurrentRow();
  footer_->update();
}

void DBGrid::onDataSetChanged() {
  // The order matters: the columns must be right before the reset makes the view read their count,
  // the layout needs the sections the reset creates, and the current cell, which the reset loses,
  // is restored last.
  if (!ownColumns_) rebuildDefaultColumns();
  syncing_ = true;
  model_->reset();
  syncing_ = false;
  applyColumnLayout();
  syncCurrentRow();
  footer_->update();
}

void DBGrid::onScrolled() {
  syncCurrentRow();
  viewport()->update();
}

void DBGrid::onRecordChanged() {
  const Query* q = dataSet();
  // One row is enough, since a field change or a change of state touches only the current record.
  // The footer is painted again because its sums may include the changed value.
  if (q && q->active()) model_->rowChanged(q->recNo());
  footer_->update();
}

void DBGrid::rebuildDefaultColumns() {
  columns_.clear();
  const Query* q = dataSet();
  if (!q || !q->active()) return;
  for (int i = 0; i < q->fieldCount(); ++i) {
    const Field& f = q->field(i);
    if (!f.visible) continue;
    DBGridColumn c;
    c.grid = this;
    // Only the name is stored; the title and alignment can then come from the field whenever they
    // are asked for.
    c.FieldName = f.name();
    columns_.push_back(c);
  }
}

void DBGrid::applyColumnLayout() {
  const QFontMetrics fm(font());
  for (int i = 0; i < columnCount(); ++i) {
    const DBGridColumn& c = column(i);
    setColumnHidden(i, !c.Visible);
    int w = c.Width;
    if (w <= 0) {
      const Field* f = c.field();
      // Texts get room for a name; numbers and dates for their usual width.
      const int chars = f && f->displayWidth > 0 ? f->displayWidth : f && (f->type() == zelta::db::FieldType::String) ? 18 : 10;
      // For a text field without a displayWidth, digits 7 pixels wide and a title of 40 pixels,
      // this is the larger of 126 and 52, so 126.
      w = std::max(fm.horizontalAdvance(QLatin1Char('0')) * chars, fm.horizontalAdvance(c.title()) + 12);
    }
    // A width given in pixels was chosen for another font: the title is never cut.
    w = std::max(w, horizontalHeader()->fontMetrics().horizontalAdvance(c.title()) + 12);
    if (horizontalHeader()->sectionSize(i) != w) {
      // setColumnWidth sets off the sectionResized handler, which stores the new size in Width.
      // Putting the old value back keeps 0 meaning automatic, so a later title or font is measured
      // again. It must be copied first, as c refers to the very column the handler changes.
      const int keep = c.Width;
      setColumnWidth(i, w);
      columns_[static_cast<size_t>(i)].Width = keep;
    }
  }
  footer_->update();
}

void DBGrid::syncCurrentRow() {
  const Query* q = dataSet();
  // A negative record number means there is no row to select, so the view is left as it is.
  if (!q || !q->active() || q->recNo() < 0 || model_->rowCount() == 0) return;
  syncing_ = true;
  // Another query may have fewer columns than the remembered one: 7 becomes 4 in a grid of five.
  const int col = std::clamp(currentColumn_, 0, std::max(0, columnCount() - 1));
  setCurrentIndex(model_->index(q->recNo(), col));
  scrollTo(currentIndex());
  syncing_ = false;
}

void DBGrid::updateGeometries() {
  QTableView::updateGeometries();  // sets the margins of the headers
  // The footer's room at the bottom is lost when the base class sets the margins, so it is put
  // back after each such call.
  placeFooter();
}

void DBGrid::placeFooter() {
  const int h = footerVisible_ ? fontMetrics().height() + 8 : 0;
  QMargins m = viewportMargins();
  // Set only when it differs: new margins resize the viewport, which leads back here through
  // resizeEvent.
  if (m.bottom() != h) {
    m.setBottom(h);
    setViewportMargins(m);
  }
  footer_->setVisible(footerVisible_);
  if (footerVisible_) {
    const QRect vp = viewport()->geometry();
    // QRect's bottom() is the last row inside, so 1 is added: a viewport at 20 with a height of
    // 100 ends at 119, and the footer starts at 120.
    footer_->setGeometry(frameWidth(), vp.bottom() + 1, width() - 2 * frameWidth(), h);
    footer_->raise();
  }
}

}  // namespace zelta::ui
