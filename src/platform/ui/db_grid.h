#pragma once
// Data grid over a data source: one row per record of the query, the current record is the
// current row (both ways). Columns name a field and carry their title, width, alignment, colour,
// read-only flag, pick list and footer (sum or count). Without columns of its own the grid shows
// every visible field of the query, rebuilt on each open.
//
// Keys: Enter moves to the next column (from the last back to the first); Tab walks the cells
// of a grid the user types in and goes on to the next control past the last cell, while a
// read-only grid is a single stop of the window's Tab walk.
//
// Events: OnTitleClick (sorting), OnDblClick, OnDrawColumnCell (row colours: the handler reads
// the row's values with query->valueAt and fills the cell's style).
//
// What the user sees in a cell is what the record holds: the cell being edited is written into
// its field before the query posts (a save), before another row becomes current (which posts the
// row), when the grid is hidden (another tab) and when its window is asked to close (before the
// window asks whether to save). A cell opened and left as it was starts no edit.
#include <deque>
#include <functional>
#include <QColor>
#include <QPointer>
#include <QTableView>

#include "platform/ui/data_source.h"

namespace zelta::db {
class Field;
}

namespace zelta::ui {

class DBGrid;
class GridModel;
class GridFooter;

enum class FooterKind { None, Sum, Count };

struct DBGridColumn {
  DBGrid* grid = nullptr;
  QString FieldName;
  QString Title;                 // empty: the field's label
  int Width = 0;                 // pixels; 0: from the field's display width and the title
  Qt::Alignment Alignment = {};  // empty: the field's alignment (numbers right)
  Qt::Alignment TitleAlignment = Qt::AlignLeft | Qt::AlignVCenter;
  QColor Color;  // cell background; invalid: the grid's
  QColor FontColor;
  bool Visible = true;
  bool ReadOnly = false;
  QStringList PickList;  // choices offered while editing the cell
  FooterKind Footer = FooterKind::None;
  QString FooterFormat;  // display format of the footer value ("Total:,0", "#,##0.00")

  zelta::db::Field* field() const;
  QString title() const;
  Qt::Alignment alignment() const;
};

struct CellStyle {
  QColor foreground;
  QColor background;
  bool bold = false;
};

struct CellInfo {
  int row;  // visible row of the query
  const DBGridColumn* column;
  bool selected;  // the query's current row
  bool focused;   // the grid has the focus
};

class DBGrid : public QTableView {
  Q_OBJECT
public:
  explicit DBGrid(QWidget* parent = nullptr, const QString& name = {});
  ~DBGrid() override;

  DataSource* dataSource() const { return ds_; }
  void setDataSource(DataSource* dataSource);
  zelta::db::Query* dataSet() const { return ds_ ? ds_->dataSet() : nullptr; }

  // --- columns ---
  DBGridColumn& addColumn(const QString& field, const QString& title = {}, int width = 0, Qt::Alignment alignment = {});
  void clearColumns();
  int columnCount() const { return static_cast<int>(columns_.size()); }
  DBGridColumn& column(int index) { return columns_.at(static_cast<size_t>(index)); }
  const DBGridColumn& column(int index) const { return columns_.at(static_cast<size_t>(index)); }
  DBGridColumn* columnByField(const QString& field);
  // Applies changed column settings (titles, widths, visibility, footers).
  void refreshColumns();

  // --- behaviour ---
  bool readOnly() const { return readOnly_; }
  void setReadOnly(bool on);
  // Whole-row selection (dgRowSelect).
  void setRowSelect(bool on);
  // The current column (visible column index among all columns).
  int selectedIndex() const;
  void setSelectedIndex(int column);
  // Moves to the next visible column, from the last back to the first (Enter in a grid).
  void nextColumn();
  // A cell is being edited.
  bool editing() const { return state() == QAbstractItemView::EditingState; }
  // Writes the cell being edited into its field and closes its editor; nothing when no cell is
  // being edited or its text did not change.
  void commitEdit();

  // --- footer ---
  void setFooterVisible(bool on);
  bool footerVisible() const { return footerVisible_; }
  QString footerText(int column) const;

  // --- events ---
  std::function<void(DBGridColumn&)> OnTitleClick;
  std::function<void()> OnDblClick;
  std::function<void(const CellInfo&, CellStyle&)> OnDrawColumnCell;
  // Whether a cell may be edited, beyond the grid's and the column's read-only settings.
  std::function<bool(int row, const DBGridColumn&)> CanEditCell;

  // The text a cell shows (the field's display text of that row).
  QString cellText(int row, int column) const;

protected:
  void resizeEvent(QResizeEvent* e) override;
  void updateGeometries() override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;

private:
  friend class GridModel;
  friend class GridFooter;
  friend class GridDelegate;
  void onDataSetChanged();
  void onScrolled();
  void onRecordChanged();
  void rebuildDefaultColumns();
  void applyColumnLayout();
  void syncCurrentRow();
  void placeFooter();

  QPointer<DataSource> ds_;
  std::deque<DBGridColumn> columns_;
  bool ownColumns_ = false;
  bool readOnly_ = false;
  bool syncing_ = false;
  bool footerVisible_ = false;
  int currentColumn_ = 0;
  GridModel* model_;
  GridFooter* footer_;
  QPointer<QWidget> editor_;         // the cell editor open now
  QPointer<QWidget> watchedWindow_;  // whose closing commits the cell being edited
};

}  // namespace zelta::ui
