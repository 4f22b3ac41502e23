#pragma once
// The pieces every window's layout (its c_… file) is built from, so that a caption, a value, a
// data-aware control and a button are made and named the same way on every screen:
//  - rotulo: a caption, with an object name when one is given, aligned as asked (left by default);
//  - ligado<T>: a data-aware control (DBEdit, DBDateEdit, DBCheckBox, DBText …) named `name`, on
//    `field` of `ds`;
//  - valor: a framed read-only value at least `largura` pixels wide, on `field` of `ds` (unbound
//    while `ds` is null);
//  - botao: a button named `name` with its hint; with a text it shows the text (beside the glyph,
//    when there is one), without one the glyph alone.
#include <QLabel>
#include <QString>
#include <QStyle>

#include "platform/ui/db_text.h"
#include "platform/ui/speed_button.h"

namespace zelta::ui {
class DataSource;
}

namespace zelta::framework {

QLabel* rotulo(QWidget* parent, const QString& text, const QString& name = {}, Qt::Alignment alignment = {});

template <class T>
T* ligado(QWidget* parent, const QString& name, zelta::ui::DataSource* ds, const QString& field) {
  auto* c = new T(parent, name);
  c->bind(ds, field);
  return c;
}

zelta::ui::DBText* valor(QWidget* parent, const QString& name, zelta::ui::DataSource* ds, const QString& field, int largura);

zelta::ui::SpeedButton* botao(QWidget* parent, const QString& name, QStyle::StandardPixmap glyph, const QString& hint,
                              const QString& text = {});

}  // namespace zelta::framework
