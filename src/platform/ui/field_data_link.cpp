#include "platform/ui/field_data_link.h"

#include <QFocusEvent>
#include <QTimer>
#include <QWidget>

#include "platform/core/abort.h"
#include "platform/core/guard.h"
#include "platform/db/field.h"
#include "platform/db/query.h"

namespace zelta::ui {

FieldDataLink::FieldDataLink(QWidget* control) : QObject(control), control_(control) {
  setObjectName(QStringLiteral("FieldDataLink"));
  control->installEventFilter(this);
}

FieldDataLink* FieldDataLink::of(const QObject* control) {
  return control ? control->findChild<FieldDataLink*>(QStringLiteral("FieldDataLink"), Qt::FindDirectChildrenOnly) : nullptr;
}

void FieldDataLink::setDataSource(DataSource* dataSource) {
  for (auto& c : connections_) disconnect(c);
  ds_ = dataSource;
  if (dataSource) {
    connections_[0] = connect(dataSource, &DataSource::dataChanged, this, &FieldDataLink::onDataChanged);
    connections_[1] = connect(dataSource, &DataSource::stateChanged, this, [this] { onDataChanged(-2); });
    connections_[2] = connect(dataSource, &DataSource::updateRecordRequested, this, [this] {
      // Reached from a post: the post goes on with what the field holds when this fails.
      zelta::guarded([this] { updateRecord(); });
    });
  }
  reset();
}

void FieldDataLink::setDataField(const QString& name) {
  fieldName_ = name;
  reset();
}

zelta::db::Field* FieldDataLink::field() const {
  zelta::db::Query* q = dataSet();
  if (!q || !q->active() || fieldName_.isEmpty()) return nullptr;
  return q->findField(fieldName_);
}

bool FieldDataLink::canModify() const {
  const zelta::db::Field* f = field();
  return f && !readOnly && !f->readOnly;
}

bool FieldDataLink::beginChange() {
  if (loading_) return false;
  // Marked first: putting the query into edit state notifies every control, and this one must
  // keep what the user just typed.
  const bool wasModified = modified_;
  modified_ = true;
  bool ok = false;
  if (canModify()) {
    ok = zelta::guarded([&] {
      if (!ds_->edit()) zelta::Abort();
    });
  }
  if (!ok) {
    modified_ = wasModified;
    reset();
    return false;
  }
  return true;
}

void FieldDataLink::updateRecord() {
  if (!modified_) return;
  zelta::db::Field* f = field();
  if (!f || !readValue) {
    modified_ = false;
    return;
  }
  zelta::db::Query* q = dataSet();
  if (!q->editing() && !ds_->edit()) {
    modified_ = false;
    reset();
    return;
  }
  const QVariant v = readValue();
  if (v.typeId() == QMetaType::QString) f->setText(v.toString());
  else f->setValue(v);
  modified_ = false;
  reset();
}

void FieldDataLink::reset() {
  modified_ = false;
  if (!showField) return;
  loading_ = true;
  showField(field());
  loading_ = false;
}

void FieldDataLink::onDataChanged(int fieldIndex) {
  if (fieldIndex == -2) {  // state change: the control may switch between display and edit text
    if (!modified_) reset();
    return;
  }
  zelta::db::Field* f = field();
  if (fieldIndex >= 0 && (!f || f->index() != fieldIndex)) return;
  reset();
}

bool FieldDataLink::eventFilter(QObject* watched, QEvent* event) {
  // A control being destroyed loses the focus in QWidget's destructor, when only its QWidget part
  // is left: it is neither read nor shown, and its exit handler (of a window going away) never runs.
  if (watched == control_ && control_->metaObject() == &QWidget::staticMetaObject) return false;
  if (watched == control_) {
    if (event->type() == QEvent::FocusIn) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        if (!modified_) reset();
        if (OnEnter) zelta::guarded([this] { OnEnter(control_); });
      }
    } else if (event->type() == QEvent::FocusOut) {
      const auto reason = static_cast<QFocusEvent*>(event)->reason();
      if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
        const bool written = zelta::guarded([this] { updateRecord(); });
        if (!written) {
          // A value the field refuses keeps the user in the control to correct it.
          QPointer<QWidget> w = control_;
          QTimer::singleShot(0, w, [w] {
            if (w) w->setFocus(Qt::OtherFocusReason);
          });
        } else {
          if (!modified_) reset();
          if (OnExit) zelta::guarded([this] { OnExit(control_); });
        }
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace zelta::ui
