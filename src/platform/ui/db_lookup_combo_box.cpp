/*
 * Fills a combo box from the rows of a list query, keeping the keys in a list parallel to the
 * items. A choice by the user first moves the list query, then goes through the link into the
 * bound field. A value from the field comes back through setKeyValue, which selects the item and
 * moves the list query too.
 */
#include "platform/ui/db_lookup_combo_box.h"

#include "platform/core/guard.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

namespace zelta::ui {

namespace {
// Keys are compared as text, so an integer 5 and a double 5.0 both become "5" and match although
// their types differ. Null gives an empty text.
QString keyText(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  return v.toString();
}
}  // namespace

DBLookupComboBox::DBLookupComboBox(QWidget* parent, const QString& name) : QComboBox(parent), link(new FieldDataLink(this)) {
  setObjectName(name);
  setEditable(false);
  link->showField = [this](zelta::db::Field* f) {
    // Without a data source the link has nothing to show, and its resets must not wipe the user's
    // choice.
    if (link->dataSource()) setKeyValue(f ? f->value() : QVariant());
  };
  link->readValue = [this] { return keyValue(); };
  connect(this, &QComboBox::activated, this, [this] {
    if (filling_) return;
    zelta::guarded([this] {
      locateInList();
      // The key is written at once rather than on leaving the control. If the change is refused,
      // beginChange reloads the field's key, so the lines below run with the old choice.
      if (link->dataSource() && link->beginChange()) link->updateRecord();
      emit keyValueChanged();
      if (OnClick) OnClick();
    });
  });
}

void DBLookupComboBox::setListSource(DataSource* listSource, const QString& keyField, const QString& listField) {
  if (list_) disconnect(list_, nullptr, this, nullptr);
  list_ = listSource;
  keyField_ = keyField;
  listField_ = listField;
  if (listSource) connect(listSource, &DataSource::dataSetChanged, this, &DBLookupComboBox::fill);
  fill();
}

void DBLookupComboBox::fill() {
  // Read before clear() drops the selection; it is looked up again among the new rows, and a key
  // no longer there leaves nothing chosen.
  const QVariant current = keyValue();
  filling_ = true;
  clear();
  keys_.clear();
  zelta::db::Query* q = list_ ? list_->dataSet() : nullptr;
  if (q && q->active()) {
    const zelta::db::Field* key = q->findField(keyField_);
    const zelta::db::Field* shown = q->findField(listField_);
    if (key && shown) {
      for (int r = 0; r < q->recordCount(); ++r) {
        // One key per item, in the same order: the item index is the index into keys_.
        keys_ << q->valueAt(r, key->index());
        addItem(q->displayTextAt(r, shown->index()));
      }
    }
  }
  setCurrentIndex(indexOfKey(current));
  filling_ = false;
}

int DBLookupComboBox::indexOfKey(const QVariant& key) const {
  const QString k = keyText(key);
  // An empty key matches no row, not even one whose own key is empty.
  if (k.isEmpty()) return -1;
  for (int i = 0; i < keys_.size(); ++i)
    if (keyText(keys_[i]) == k) return i;
  return -1;
}

QVariant DBLookupComboBox::keyValue() const {
  const int i = currentIndex();
  return i >= 0 && i < keys_.size() ? keys_[i] : QVariant();
}

void DBLookupComboBox::setKeyValue(const QVariant& key) {
  filling_ = true;
  setCurrentIndex(indexOfKey(key));
  filling_ = false;
  locateInList();
  emit keyValueChanged();
}

void DBLookupComboBox::locateInList() {
  zelta::db::Query* q = list_ ? list_->dataSet() : nullptr;
  const QVariant key = keyValue();
  // A null key leaves the list query on its current row.
  if (q && q->active() && key.isValid() && !key.isNull()) q->locate(keyField_, key);
}

}  // namespace zelta::ui
