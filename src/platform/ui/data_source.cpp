/*
 * Relays one query's signals to the bound controls, so that the query can be swapped without
 * binding them again. setDataSet cuts the old connections, makes new ones and then announces the
 * swap, while edit() is the gate before a field is changed.
 */
#include "platform/ui/data_source.h"

namespace zelta::ui {

using zelta::db::Query;

DataSource::DataSource(QObject* parent, const QString& name) : QObject(parent) { setObjectName(name); }

DataSource::DataSource(Query* dataSet, QObject* parent, const QString& name) : DataSource(parent, name) { setDataSet(dataSet); }

void DataSource::setDataSet(Query* dataSet) {
  for (auto& c : connections_) disconnect(c);
  dataSet_ = dataSet;
  if (dataSet) {
    connections_[0] = connect(dataSet, &Query::dataSetChanged, this, [this] {
      emit dataSetChanged();
      emit dataChanged(-1);
    });
    connections_[1] = connect(dataSet, &Query::scrolled, this, [this] {
      emit scrolled();
      emit dataChanged(-1);
    });
    connections_[2] = connect(dataSet, &Query::recordChanged, this, [this](int f) {
      emit recordChanged(f);
      emit dataChanged(f);
    });
    connections_[3] = connect(dataSet, &Query::stateChanged, this, [this] { emit stateChanged(); });
    connections_[4] = connect(dataSet, &Query::updateRecordRequested, this, [this] { emit updateRecordRequested(); });
    // QPointers are cleared before destroyed is emitted, so a control that re-reads now finds no
    // query instead of a dying one.
    connections_[5] = connect(dataSet, &QObject::destroyed, this, [this] {
      emit dataSetReplaced();
      emit dataChanged(-1);
    });
  }
  emit dataSetReplaced();
  emit stateChanged();
  emit dataChanged(-1);
}

bool DataSource::edit() {
  if (!active()) return false;
  if (dataSet_->editing()) return true;
  if (!autoEdit) return false;
  dataSet_->edit();
  // Reports the state really reached, not merely that edit() was called.
  return dataSet_->editing();
}

}  // namespace zelta::ui
