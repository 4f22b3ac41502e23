#pragma once
// TSavedObject: what the read-only mode of a record window changed on one object, so that the
// next session of the same window gives it back (the enabled state of buttons and menu items,
// the read-only state of grids; entry 0 keeps the window's show handler).
#include <functional>
#include <QPointer>
#include <QString>

namespace zelta::framework {

struct TSavedObject {
  QPointer<QObject> SavedObject;
  QString SavedClass;  // "TForm", "TSpeedButton", "TMenuItem", "TDBGrid"
  bool Enabled = false;
  bool ReadOnly = false;
  std::function<void()> OnShow;
};

}  // namespace zelta::framework
