/*
 * Small factories for a window's labels, bound values and buttons; each widget is given the parent
 * passed in, which then owns it.
 */
#include "framework/layout.h"

namespace zelta::framework {

QLabel* rotulo(QWidget* parent, const QString& text, const QString& name, Qt::Alignment alignment) {
  auto* l = new QLabel(text, parent);
  if (!name.isEmpty()) l->setObjectName(name);
  // Empty flags leave QLabel's own default alignment in place.
  if (alignment) l->setAlignment(alignment);
  return l;
}

zelta::ui::DBText* valor(QWidget* parent, const QString& name, zelta::ui::DataSource* ds, const QString& field, int largura) {
  auto* t = new zelta::ui::DBText(parent, name);
  // Without a data source the control is still built and framed, and can be bound later.
  if (ds) t->bind(ds, field);
  t->setFrameShape(QFrame::StyledPanel);
  t->setMinimumTextWidth(largura);
  return t;
}

zelta::ui::SpeedButton* botao(QWidget* parent, const QString& name, QStyle::StandardPixmap glyph, const QString& hint,
                              const QString& text) {
  auto* b = new zelta::ui::SpeedButton(parent, name, glyph);
  if (!hint.isEmpty()) b->setToolTip(hint);
  if (text.isEmpty()) b->setToolButtonStyle(Qt::ToolButtonIconOnly);
  else b->setText(text);
  return b;
}

}  // namespace zelta::framework
