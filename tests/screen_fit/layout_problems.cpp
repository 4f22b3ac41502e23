/*
 * Walks a window's widget tree and turns every misfit it measures into one line of text. percorre
 * takes the visible children of one parent, compares each with the parent's rectangle and with its
 * later siblings, has problemasDoControle measure the control's own size and text, then goes down
 * into it. layoutProblems makes one such pass over the window as it stands;
 * layoutProblemsOnEveryPage adds a pass for other tab pages, turned to by todasAsPaginas. The
 * passes share no state but the list they append to, and pending events are processed before each
 * one because the geometry is read from live widgets.
 */
#include "screen_fit/layout_problems.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTextDocument>

namespace zelta::test {
namespace {

// A control without an object name is told by its caption, so an unnamed button reads QPushButton
// "Sair"; a group box gets its title in brackets. Other unnamed widgets are left with the class
// name alone.
QString nome(const QWidget* w) {
  QString n = w->objectName();
  if (n.isEmpty()) {
    if (const auto* l = qobject_cast<const QLabel*>(w)) n = QStringLiteral("\"%1\"").arg(l->text());
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w)) n = QStringLiteral("\"%1\"").arg(b->text());
    else if (const auto* g = qobject_cast<const QGroupBox*>(w)) n = QStringLiteral("[%1]").arg(g->title());
  }
  return QStringLiteral("%1 %2").arg(QString::fromLatin1(w->metaObject()->className()), n);
}

// Climbs from the control to the window and prepends each step, so the path reads from the outside
// in. The window itself is left out.
QString caminho(const QWidget* w, const QWidget* janela) {
  QStringList partes;
  for (const QWidget* p = w; p && p != janela; p = p->parentWidget()) partes.prepend(nome(p));
  return partes.join(QStringLiteral(" / "));
}

QString tamanho(const QSize& s) { return QStringLiteral("%1×%2").arg(s.width()).arg(s.height()); }

// Qt's composite controls place their own parts (a combo's arrow, a spin box's buttons, a grid's
// headers and scroll bars): their insides are Qt's business, not the window's layout.
bool composto(const QWidget* w) {
  // Tab widgets, stacked widgets and scroll areas count as composite too, yet percorre still
  // enters them: it tests for those three before it asks here.
  return qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QComboBox*>(w) ||
      qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractButton*>(w) ||
      qobject_cast<const QLabel*>(w) || qobject_cast<const QTabBar*>(w) || qobject_cast<const QTabWidget*>(w) ||
      qobject_cast<const QStackedWidget*>(w);
}

// A picture laid under the whole of its parent is the parent's background, not a control.
bool fundo(const QWidget* c) {
  const auto* l = qobject_cast<const QLabel*>(c);
  return l && !l->pixmap().isNull() && c->parentWidget() && c->geometry() == c->parentWidget()->rect();
}

// Child dialogs are left out because a window's geometry is not in its parent's coordinates.
// isVisible is also false while an ancestor is hidden, so a window not yet shown yields no
// children and no problems.
QList<QWidget*> filhosVisiveis(const QWidget* w) {
  QList<QWidget*> filhos;
  for (QObject* o : w->children()) {
    auto* c = qobject_cast<QWidget*>(o);
    if (c && !c->isWindow() && c->isVisible()) filhos << c;
  }
  return filhos;
}

// The width the text of a line edit may use: the field less its frame and Qt's own text margins.
int larguraUtilDoCampo(const QLineEdit* e) {
  // The style is asked for the contents rectangle as it would be when painting, which takes the
  // frame into account. A contents width of 56 with no text margins leaves 56 - 2 * 2 = 52 px for
  // text.
  QStyleOptionFrame opt;
  opt.initFrom(e);
  opt.rect = e->rect();
  opt.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
  const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
  const QMargins m = e->textMargins();
  constexpr int kMargemHorizontalDoQt = 2;  // QLineEdit's private horizontal margin, each side
  return r.width() - m.left() - m.right() - 2 * kMargemHorizontalDoQt;
}

void problemasDoControle(QWidget* c, const QWidget* janela, QStringList& problemas) {
  const QString onde = caminho(c, janela);
  // The larger of the hint and the explicit minimum in each direction, so a small setMinimumSize
  // cannot hide a squeezed control. A widget without a hint gives -1×-1, which is raised to its
  // minimum size, 0×0 by default, and then passes.
  const QSize minimo = c->minimumSizeHint().expandedTo(c->minimumSize());
  // A control below what it needs to show its caption or its contents. Labels that wrap are
  // measured by their text below (their hint is one of many possible shapes).
  const auto* rotulo = qobject_cast<const QLabel*>(c);
  const bool quebra = rotulo && rotulo->wordWrap();
  if (minimo.isValid() && !quebra && (c->width() < minimo.width() || c->height() < minimo.height()))
    problemas << QStringLiteral("%1: %2, needs %3").arg(onde, tamanho(c->size()), tamanho(minimo));
  if (rotulo && !rotulo->text().isEmpty() && rotulo->pixmap().isNull()) {
    const QRect area =
        rotulo->contentsRect().marginsRemoved(QMargins(rotulo->margin(), rotulo->margin(), rotulo->margin(), rotulo->margin()));
    const QFontMetrics fm(rotulo->font());
    QString texto = rotulo->text();
    // Font metrics would measure the tags as if they were text, so rich text is reduced to its
    // plain characters first.
    if (Qt::mightBeRichText(texto) || rotulo->textFormat() == Qt::RichText) {
      QTextDocument doc;
      doc.setDefaultFont(rotulo->font());
      doc.setHtml(texto);
      texto = doc.toPlainText();
    }
    // With word wrap the text is broken at the width of the area, so a wrapped label that is too
    // small shows up mainly as too much height.
    const QRect precisa =
        fm.boundingRect(area, int(rotulo->alignment()) | (quebra ? Qt::TextWordWrap : 0) | Qt::TextShowMnemonic, texto);
    if (precisa.width() > area.width() || precisa.height() > area.height())
      problemas
          << QStringLiteral("%1: text \"%2\" needs %3, has %4").arg(onde, texto, tamanho(precisa.size()), tamanho(area.size()));
  }
  // A field the clerk cannot type into shows its whole value or nothing is gained by showing it.
  if (const auto* e = qobject_cast<const QLineEdit*>(c);
      e && (e->isReadOnly() || !e->isEnabled()) && e->echoMode() == QLineEdit::Normal) {
    // Text exactly as wide as the usable width still fits; one pixel more is reported.
    const int precisa = e->fontMetrics().horizontalAdvance(e->displayText());
    if (precisa > larguraUtilDoCampo(e))
      problemas << QStringLiteral("%1: value \"%2\" needs %3 px, has %4")
                       .arg(onde, e->displayText())
                       .arg(precisa)
                       .arg(larguraUtilDoCampo(e));
  }
  // Both headerData and sectionSize take the logical index, so title and width stay paired when
  // columns have been moved. The header margin counts on both sides: a 50 px title with a margin
  // of 4 needs 58.
  if (const auto* g = qobject_cast<const QTableView*>(c)) {
    const QHeaderView* h = g->horizontalHeader();
    if (h->isVisible()) {
      const int margem = g->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
      for (int i = 0; i < h->count(); ++i) {
        if (h->isSectionHidden(i) || !g->model()) continue;
        const QString titulo = g->model()->headerData(i, Qt::Horizontal).toString();
        const int precisa = h->fontMetrics().horizontalAdvance(titulo) + 2 * margem;
        if (h->sectionSize(i) < precisa)
          problemas << QStringLiteral("%1: column \"%2\" %3 px, its title needs %4")
                           .arg(onde, titulo)
                           .arg(h->sectionSize(i))
                           .arg(precisa);
      }
    }
  }
}

void percorre(QWidget* w, const QWidget* janela, QStringList& problemas) {
  const QList<QWidget*> filhos = filhosVisiveis(w);
  for (int i = 0; i < filhos.size(); ++i) {
    QWidget* c = filhos[i];
    const QRect g = c->geometry();
    // A child's geometry is in its parent's coordinates, as rect() is, so the two compare
    // directly. A child flush with the edge is still contained.
    if (!w->rect().contains(g))
      problemas << QStringLiteral("%1: at %2,%3 %4, cut by its parent of %5")
                       .arg(caminho(c, janela))
                       .arg(g.x())
                       .arg(g.y())
                       .arg(tamanho(g.size()), tamanho(w->size()));
    // Starting at i + 1 reports each pair once. Siblings that merely touch do not intersect.
    for (int j = i + 1; j < filhos.size(); ++j)
      if (!fundo(c) && !fundo(filhos[j]) && g.intersects(filhos[j]->geometry()))
        problemas << QStringLiteral("%1 overlaps %2").arg(caminho(c, janela), caminho(filhos[j], janela));
    problemasDoControle(c, janela, problemas);
    if (auto* tabs = qobject_cast<QTabWidget*>(c)) {
      if (QWidget* pagina = tabs->currentWidget()) {
        // The page is a child of the tab widget's inner stack, which this walk never visits as a
        // parent, so the page has to be measured here before its children.
        problemasDoControle(pagina, janela, problemas);
        percorre(pagina, janela, problemas);
      }
    } else if (auto* pilha = qobject_cast<QStackedWidget*>(c)) {
      if (QWidget* pagina = pilha->currentWidget()) percorre(pagina, janela, problemas);
    } else if (auto* rolagem = qobject_cast<QScrollArea*>(c)) {
      // The form inside a scroll area may be taller than the area: that is what the area is for.
      if (QWidget* conteudo = rolagem->widget()) percorre(conteudo, janela, problemas);
    } else if (!composto(c)) {
      // Plain containers, such as group boxes and panels, are entered like the window itself.
      percorre(c, janela, problemas);
    }
  }
}

void todasAsPaginas(QWidget* janela, QWidget* raiz, QStringList& problemas) {
  for (QTabWidget* tabs : raiz->findChildren<QTabWidget*>()) {
    // findChildren also returns tab controls inside child dialogs; those belong to another window
    // and are passed over.
    if (tabs->window() != janela || !tabs->isVisible()) continue;
    const int antes = tabs->currentIndex();
    for (int i = 0; i < tabs->count(); ++i) {
      // The page already current was measured by layoutProblems. Disabled and hidden tabs are
      // skipped, since a user could not turn to them.
      if (i == antes || !tabs->isTabEnabled(i) || !tabs->isTabVisible(i)) continue;
      tabs->setCurrentIndex(i);
      // Lets the posted layout requests run, so the new page has its final geometry before it is
      // measured.
      QApplication::processEvents();
      QStringList daPagina;
      percorre(janela, janela, daPagina);
      for (const QString& p : daPagina) problemas << QStringLiteral("[tab \"%1\"] %2").arg(tabs->tabText(i), p);
    }
    // Put back before the next tab control is tried, so that one is measured with this one in its
    // first state.
    tabs->setCurrentIndex(antes);
    QApplication::processEvents();
  }
}

}  // namespace

QStringList layoutProblems(QWidget* window) {
  QApplication::processEvents();
  QStringList problemas;
  percorre(window, window, problemas);
  return problemas;
}

QStringList layoutProblemsOnEveryPage(QWidget* window) {
  QStringList problemas = layoutProblems(window);
  QStringList outras;
  todasAsPaginas(window, window, outras);
  problemas += outras;
  // Compares whole lines, prefix included, and keeps the first of equal ones, so the order of
  // discovery stays.
  problemas.removeDuplicates();
  return problemas;
}

}  // namespace zelta::test
