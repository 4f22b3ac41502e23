#pragma once
// A data source: what data-aware controls are bound to. It follows one query (which may be
// replaced or closed) and tells its controls when to re-read the record, when the query's state
// changes and when they must write what is being typed into the record.
#include <QObject>
#include <QPointer>

#include "platform/db/query.h"

namespace zelta::ui {

class DataSource : public QObject {
  Q_OBJECT
public:
  explicit DataSource(QObject* parent = nullptr, const QString& name = {});
  DataSource(zelta::db::Query* dataSet, QObject* parent, const QString& name = {});

  zelta::db::Query* dataSet() const { return dataSet_; }
  void setDataSet(zelta::db::Query* dataSet);
  // The query is open.
  bool active() const { return dataSet_ && dataSet_->active(); }
  // Typing in a control puts the query into edit state (TDataSource.AutoEdit).
  bool autoEdit = true;

  // Puts the query into edit state for a control that is about to change a field; false when
  // that is not possible (closed, or browsing without auto-edit).
  bool edit();

signals:
  // Single-record controls: re-read field `field` of the current record (-1: the whole record:
  // opened, closed, scrolled, reloaded).
  void dataChanged(int field);
  // Grids: the rows changed (opened, closed, rows added or removed), or another row is current.
  void dataSetChanged();
  void scrolled();
  void recordChanged(int field);
  void stateChanged();
  void updateRecordRequested();
  // Another query was bound (or none).
  void dataSetReplaced();

private:
  QPointer<zelta::db::Query> dataSet_;
  QMetaObject::Connection connections_[6];
};

}  // namespace zelta::ui
