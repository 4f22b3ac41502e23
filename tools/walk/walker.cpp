/*
 * Drives a running Qt application from a second thread: it triggers the actions a window offers,
 * deals with the windows that open and records what visibly changed. run() prepares the list for a
 * pass and calls walkWindow(), which sends each action through perform(); perform() hands a new
 * window to handle(), which may walk it in turn, so the calls nest as the windows do. stack_ holds
 * the windows being dealt with, so that they are not taken for new ones, while events_ and
 * buffers_ collect what happened at the current level. Widgets are touched only inside gui() and
 * post().
 */
#include "walker.h"

#include <atomic>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QThread>

#include "../devhost/gui_thread.h"
#include "window_probe.h"

namespace walk {

namespace {

// An action that never ends (a window the walk cannot deal with) stops the walk.
struct Stuck : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The message perform() throws spells this out as 90 s, so the two have to change together.
constexpr int kActionTimeoutMs = 90000;

QString umaLinha(QString t) {
  return t.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' ')).simplified();
}

// Counts what the grids of a window redraw (re-read rows, changed cells) while an action runs.
class GridWatch : public QObject {
public:
  explicit GridWatch(QWidget* window) {
    for (QAbstractItemView* v : window->findChildren<QAbstractItemView*>()) {
      // findChildren() also goes into dialogs owned by this window; their grids belong to another
      // window and are left out.
      if (v->window() != window || !v->model()) continue;
      QAbstractItemModel* m = v->model();
      auto conta = [this] { ++changes; };
      connect(m, &QAbstractItemModel::modelReset, this, conta);
      connect(m, &QAbstractItemModel::dataChanged, this, conta);
      connect(m, &QAbstractItemModel::rowsInserted, this, conta);
      connect(m, &QAbstractItemModel::rowsRemoved, this, conta);
      connect(m, &QAbstractItemModel::layoutChanged, this, conta);
    }
  }
  std::atomic<int> changes{0};
};

}  // namespace

// Callers read what fn wrote to their locals right after this, so it must not return before fn has
// run.
void Walker::gui(const std::function<void()>& fn) { onGuiThread(fn); }

// For steps that may open a modal dialog or close a window: the walk has to stay free to answer,
// so callers poll for the outcome instead.
void Walker::post(const std::function<void()>& fn) { postToGuiThread(fn); }

void Walker::say(const QString& text) {
  const QString linha = QString(depth_ * 2, QLatin1Char(' ')) + text;
  buffers_.back() << linha;
  // Live progress: a crash still shows the last thing the walk did.
  std::cerr << "walk: " << linha.toStdString() << std::endl;
}

void Walker::fail(const QString& text) {
  ++failures_;
  say(QStringLiteral("FALHA: ") + text);
}

// Runs one action and returns what it did as text; an empty result means that nothing visible
// happened. The events of the outer action are set aside first and put back at the end, since
// handling a window that this action opens comes back here.
QString Walker::perform(const Window& window, const std::function<void()>& what) {
  const QStringList eventosDeFora = std::exchange(events_, {});
  const Window janela = window;
  QString antes;
  std::unique_ptr<GridWatch> grades;
  gui([&] {
    if (!janela) return;
    antes = fingerprint(janela);
    grades = std::make_unique<GridWatch>(janela);
  });
  // Shared and not a plain local, because the action can still be running when the timeout throws
  // out of this method.
  auto terminou = std::make_shared<std::atomic<bool>>(false);
  post([what, terminou] {
    what();
    *terminou = true;
  });
  QDeadlineTimer prazo(kActionTimeoutMs);
  int voltasQuietas = 0;
  // Until the action returned and two trips through the event queue showed nothing new (what it
  // posted for later has run by then).
  while (voltasQuietas < 2) {
    Window aberta;
    // Looked for before the flag: an action that opened a modal dialog returns only once that
    // dialog is closed, so waiting for the flag alone would end in the timeout.
    gui([&] { aberta = newWindow(stack_); });
    if (aberta) {
      handle(aberta);
      voltasQuietas = 0;
      // Walking the opened window can take longer than the limit, so the action gets its full time
      // again afterwards.
      prazo.setRemainingTime(kActionTimeoutMs);
      continue;
    }
    if (*terminou) {
      ++voltasQuietas;
      continue;
    }
    if (prazo.hasExpired()) {
      QStringList abertas;
      gui([&] {
        for (QWidget* w : QApplication::topLevelWidgets())
          if (w->isVisible()) abertas << windowName(w);
        if (QWidget* m = QApplication::activeModalWidget()) abertas << QStringLiteral("modal: ") + windowName(m);
      });
      throw Stuck(QStringLiteral("a ação não terminou em 90 s (janelas visíveis: %1)")
                      .arg(abertas.join(QStringLiteral(", ")))
                      .toStdString());
    }
    QThread::msleep(5);
  }
  QString depois;
  int mudancasNasGrades = 0;
  bool aberta = false;
  gui([&] {
    aberta = janela && janela->isVisible();
    if (aberta) depois = fingerprint(janela);
    mudancasNasGrades = grades ? grades->changes.load() : 0;
    grades.reset();
  });
  QStringList feito = std::exchange(events_, eventosDeFora);
  // Only the first case that holds is added: a window that closed is not also reported for its
  // grids, and the fingerprint counts only when no grid signalled a change.
  if (!aberta) feito << QStringLiteral("fechou a janela");
  else if (mudancasNasGrades > 0) feito << QStringLiteral("releu/mudou as grades");
  else if (depois != antes) feito << QStringLiteral("mudou a tela");
  return feito.join(QStringLiteral("; "));
}

// Decides what becomes of a window that appeared: a message is answered, an error dialog read and
// dismissed, a search used to pick a row, a module window walked if its key is new to this pass,
// and the rest closed.
void Walker::handle(const Window& opened) {
  QString nome, titulo;
  bool caixa = false, modulo = false, dialogo = false;
  gui([&] {
    if (!opened) return;
    nome = windowName(opened);
    titulo = opened->windowTitle();
    caixa = qobject_cast<QMessageBox*>(opened) != nullptr;
    modulo = moduleWindow(opened);
    dialogo = qobject_cast<QDialog*>(opened) != nullptr;
  });
  if (nome.isEmpty()) return;  // gone already
  if (caixa) return answerMessage(opened);
  if (nome == QLatin1String("F_Erro")) return readErrorDialog(opened);
  events_ << QStringLiteral("abriu %1").arg(nome);
  if (nome == QLatin1String("F_PesquisaGlobal5")) {
    if (!walked_.contains(nome)) {
      walked_.insert(nome);
      if (!allWalked_.contains(nome)) allWalked_ << nome;
      // Not closed at the end, because the row is still to be chosen in it.
      walkWindow(opened, false);
    }
    return chooseFirstRow(opened);
  }
  // A window is walked once per pass for a new record (its lists empty) and once for a record
  // that has rows (a receipt with items, an invoice with items): each shows other actions.
  QString chave = nome;
  if (modulo) {
    // Known while its show step runs, so that it is not taken for a window it opened.
    stack_ << opened;
    waitUntilShown(opened);
    stack_.removeLast();
    bool comLinhas = false;
    gui([&] {
      if (!opened) return;
      for (QAbstractItemView* v : opened->findChildren<QAbstractItemView*>())
        if (v->window() == opened && v->model() && v->model()->rowCount() > 0) comLinhas = true;
    });
    chave += comLinhas ? QStringLiteral(":com linhas") : QStringLiteral(":vazia");
  }
  if (modulo && !walked_.contains(chave)) {
    // Entered before the walk: if the same window with the same key opens again from inside it, it
    // is closed instead of walked without end.
    walked_.insert(chave);
    if (!allWalked_.contains(nome)) allWalked_ << nome;
    return walkWindow(opened);
  }
  ++depth_;
  say(QStringLiteral("janela %1 \"%2\"%3: fechada").arg(nome, titulo, modulo ? QStringLiteral(" (já percorrida)") : QString()));
  if (!dialogo && !modulo) say(QStringLiteral("(janela de outro tipo)"));
  --depth_;
  stack_ << opened;
  closeAndWait(opened);
  stack_.removeLast();
}

void Walker::answerMessage(const Window& box) {
  QString texto, tipo, resposta;
  gui([&] {
    auto* m = qobject_cast<QMessageBox*>(box.data());
    if (!m) return;
    texto = umaLinha(m->text());
    switch (m->icon()) {
      case QMessageBox::Critical: tipo = QStringLiteral("erro"); break;
      case QMessageBox::Warning: tipo = QStringLiteral("aviso"); break;
      case QMessageBox::Question: tipo = QStringLiteral("pergunta"); break;
      default: tipo = QStringLiteral("informação"); break;
    }
    QAbstractButton* escolhido = nullptr;
    // The first of these that the box has is pressed, the refusing ones before the others: Yes
    // with No gets No, a lone OK gets Ok. A box with none of them gets its default button, or else
    // its first one.
    for (auto b : {QMessageBox::No, QMessageBox::Cancel, QMessageBox::Ok, QMessageBox::Yes})
      if ((escolhido = m->button(b))) break;
    if (!escolhido) escolhido = m->defaultButton() ? static_cast<QAbstractButton*>(m->defaultButton()) : m->buttons().value(0);
    resposta = escolhido ? escolhido->text().remove(QLatin1Char('&')) : QStringLiteral("fechar");
    QPointer<QAbstractButton> b(escolhido);
    QPointer<QMessageBox> caixa(m);
    // Posted, since the click can set off more than the closing of the box, and gui() would wait
    // for all of it.
    post([b, caixa] {
      if (b) b->click();
      else if (caixa) caixa->reject();
    });
  });
  events_ << QStringLiteral("%1 \"%2\" → %3").arg(tipo, texto, resposta);
  if (technicalText(texto)) {
    ++depth_;
    fail(QStringLiteral("mensagem técnica: %1").arg(texto));
    --depth_;
  }
  waitUntilHidden(box);
}

void Walker::readErrorDialog(const Window& dialog) {
  QString texto;
  gui([&] {
    if (dialog) texto = umaLinha(errorDialogText(dialog));
  });
  events_ << QStringLiteral("diálogo de erro \"%1\"").arg(texto);
  if (technicalText(texto)) {
    ++depth_;
    fail(QStringLiteral("erro técnico mostrado ao usuário: %1").arg(texto));
    --depth_;
  }
  post([d = dialog] {
    if (auto* x = qobject_cast<QDialog*>(d.data())) x->reject();
  });
  waitUntilHidden(dialog);
}

void Walker::chooseFirstRow(const Window& search) {
  QString escolha;
  stack_ << search;
  const QString feito = perform(search, [s = search, &escolha] {
    if (!s) return;
    auto* grade = s->findChild<QAbstractItemView*>(QStringLiteral("DBGridResultado"));
    auto* ok = s->findChild<QAbstractButton*>(QStringLiteral("B_OK"));
    auto* cancela = s->findChild<QAbstractButton*>(QStringLiteral("B_Cancela"));
    if (grade && grade->model() && grade->model()->rowCount() > 0 && ok) {
      QStringList celulas;
      for (int c = 0; c < grade->model()->columnCount(); ++c) celulas << grade->model()->index(0, c).data().toString().trimmed();
      escolha = QStringLiteral("escolhida a primeira de %1 linha(s): %2")
                    .arg(grade->model()->rowCount())
                    .arg(celulas.join(QStringLiteral(" | ")));
      grade->setCurrentIndex(grade->model()->index(0, 0));
      ok->click();
    } else if (cancela) {
      escolha = QStringLiteral("nenhuma linha: cancelada");
      cancela->click();
    }
  });
  stack_.removeLast();
  ++depth_;
  say(QStringLiteral("pesquisa: %1%2")
          .arg(escolha, feito.isEmpty() ? QString() : QStringLiteral(" (") + feito + QLatin1Char(')')));
  --depth_;
  waitUntilHidden(search);
}

// Does each action of a window at most once. The offer is read again on every turn, because the
// last action may have added or removed some; feitas remembers the keys already done, and the loop
// ends when none is left or the window is no longer visible.
void Walker::walkWindow(const Window& window, bool closeAtEnd) {
  QString nome, titulo;
  gui([&] {
    if (!window) return;
    nome = windowName(window);
    titulo = window->windowTitle();
  });
  ++depth_;
  say(QStringLiteral("janela %1 \"%2\"").arg(nome, titulo));
  stack_ << window;
  const Window janela = window;
  QSet<QString> feitas;
  for (;;) {
    bool proxima = false;
    Action a{};
    gui([&] {
      if (!janela || !janela->isVisible()) return;
      // What the record shown offers first, tab by tab; a new record and the save that closes
      // the window last, so that they do not take the record away from the rest.
      std::vector<Action> adiadas;
      // Actions come before tabs, so a tab is left only when its own actions are done; those of
      // the tab shown next turn up on the following round.
      for (const auto& lista : {availableActions(janela), tabsToShow(janela)}) {
        for (const Action& x : lista) {
          if (feitas.contains(x.key)) continue;
          if (endsTheRecord(x)) {
            adiadas.push_back(x);
            continue;
          }
          a = x;
          proxima = true;
          return;
        }
      }
      if (!adiadas.empty()) {
        a = adiadas.front();
        proxima = true;
      }
    });
    if (!proxima) break;
    // A person acts on a window once it is on the screen: not while its show step still runs (a
    // local event loop of that step, a scale's pause, lets the walk's requests through).
    waitUntilShown(janela);
    // Marked before it runs, so that an action with no effect is not tried again.
    feitas.insert(a.key);
    ++actions_;
    // The action's own line is known only after it ends but belongs above those of the windows it
    // opened, so these are held in a buffer of their own.
    buffers_.emplace_back();
    ++depth_;
    QString feito;
    try {
      // Done ahead of perform(), so that what the preparation changes is already in the first
      // fingerprint and does not count as an effect.
      gui([&] {
        if (janela) prepare(a, janela);
      });
      feito = perform(window, [a] { trigger(a); });
    } catch (...) {
      --depth_;
      buffers_.pop_back();
      throw;
    }
    --depth_;
    QStringList dentro = std::move(buffers_.back());
    buffers_.pop_back();
    ++depth_;
    if (feito.isEmpty()) fail(QStringLiteral("%1: nada visível aconteceu").arg(a.label));
    else say(QStringLiteral("%1: %2").arg(a.label, feito));
    --depth_;
    buffers_.back() << dentro;
  }
  // Still on the stack while it closes, so that perform() does not hand it to handle().
  if (closeAtEnd) closeAndWait(window);
  stack_.removeLast();
  --depth_;
}

// Returns at once for a window that is gone or not in its show step. Windows which that step opens
// are handled here, as it may be waiting for them to close.
void Walker::waitUntilShown(const Window& window) {
  QDeadlineTimer prazo(kActionTimeoutMs);
  for (;;) {
    bool mostrando = false;
    Window outra;
    gui([&] {
      mostrando = window && window->property("zeltaShowing").toBool();
      if (mostrando) outra = newWindow(stack_);
    });
    if (!mostrando) return;
    if (outra) handle(outra);
    if (prazo.hasExpired()) throw Stuck("uma janela não terminou de abrir");
    QThread::msleep(5);
  }
}

void Walker::closeAndWait(const Window& window) {
  const Window janela = window;
  // Up to three tries, cut short once the window is hidden: try 0 uses closeWindow(), tries 1 and
  // 2 the close box.
  for (int tentativa = 0; tentativa < 3; ++tentativa) {
    waitUntilShown(janela);
    bool visivel = false;
    gui([&] { visivel = janela && janela->isVisible(); });
    if (!visivel) return;
    ++depth_;
    // Its exit button first; when that keeps it open (a save it refuses), its close box, which
    // asks whether to save, as a person would do next.
    const QString feito = perform(window, [janela, tentativa] {
      if (!janela) return;
      if (tentativa == 0) closeWindow(janela);
      else janela->close();
    });
    if (!feito.isEmpty() && feito != QLatin1String("fechou a janela")) say(QStringLiteral("ao fechar: %1").arg(feito));
    --depth_;
  }
  bool visivel = false;
  gui([&] { visivel = janela && janela->isVisible(); });
  if (visivel) {
    QString nome;
    gui([&] {
      if (janela) nome = windowName(janela);
    });
    fail(QStringLiteral("a janela %1 não fecha").arg(nome));
    // Hidden by force so that the walk can go on; the failure is already counted.
    post([janela] {
      if (janela) janela->hide();
    });
    waitUntilHidden(window);
  }
}

// Only polls and never calls handle(): a window that opens meanwhile is left to the caller's own
// loop.
void Walker::waitUntilHidden(const Window& window) {
  const Window janela = window;
  QDeadlineTimer prazo(kActionTimeoutMs);
  for (;;) {
    bool visivel = false;
    gui([&] { visivel = janela && janela->isVisible(); });
    if (!visivel) return;
    if (prazo.hasExpired()) throw Stuck("uma janela não fechou");
    QThread::msleep(5);
  }
}

Walker::Window Walker::waitForWindow(const QString& name) {
  QDeadlineTimer prazo(60000);
  while (!prazo.hasExpired()) {
    Window achada, outra;
    gui([&] {
      // The wanted window is looked for first, so that it is returned and not given to handle() as
      // just another new one.
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->objectName() == name) achada = w;
      if (!achada) outra = newWindow(stack_);
    });
    if (achada) return achada;
    if (outra) handle(outra);
    QThread::msleep(20);
  }
  throw Stuck(QStringLiteral("a janela %1 não abriu").arg(name).toStdString());
}

void Walker::prepareList(const Window& list, const Pass& pass) {
  say(QStringLiteral("lista: linha \"%1\", abate %2, ordem %3").arg(pass.line, pass.date, pass.order));
  ++depth_;
  // The line and the date as a person picks and types them; the search, and the order's row.
  QString feito = perform(list, [list, line = pass.line] {
    auto* linha = list ? list->findChild<QComboBox*>(QStringLiteral("DBLookupComboBox1")) : nullptr;
    if (!linha) return;
    for (int i = 0; i < linha->count(); ++i)
      if (linha->itemText(i).contains(line, Qt::CaseInsensitive)) {
        linha->setFocus(Qt::TabFocusReason);
        linha->setCurrentIndex(i);
        // setCurrentIndex() does not emit activated(), which Qt keeps for a choice made by the
        // user, so it is sent by hand.
        emit linha->activated(i);
        return;
      }
  });
  say(QStringLiteral("escolhida a linha: %1").arg(feito));
  feito = perform(list, [list, date = pass.date] {
    auto* data = list ? list->findChild<QWidget*>(QStringLiteral("DateAbate")) : nullptr;
    if (!data) return;
    data->setFocus(Qt::TabFocusReason);
    // Only a line edit is emptied first; the cursor then goes home so that the typed date starts
    // at the first position, even where an input mask leaves its separators behind.
    if (auto* e = qobject_cast<QLineEdit*>(data)) {
      e->selectAll();
      pressKey(e, Qt::Key_Backspace);
      e->home(false);
    }
    for (const QChar c : date) pressKey(data, 0, QString(c));
    pressKey(data, Qt::Key_Return);
  });
  say(QStringLiteral("digitada a data: %1").arg(feito));
  feito = perform(list, [list] {
    if (auto* b = list ? list->findChild<QAbstractButton*>(QStringLiteral("B_Localiza")) : nullptr) b->click();
  });
  say(QStringLiteral("pesquisadas as ordens: %1").arg(feito));
  bool achou = false;
  gui([&] {
    auto* grade = list ? list->findChild<QAbstractItemView*>(QStringLiteral("DBGridOrdens")) : nullptr;
    if (!grade || !grade->model()) return;
    QAbstractItemModel* m = grade->model();
    for (int c = 0; c < m->columnCount() && !achou; ++c) {
      if (m->headerData(c, Qt::Horizontal).toString() != QLatin1String("Ordem Compra")) continue;
      // The cell may show thousands separators: "1.001" becomes "1001" before it is compared with
      // the order.
      for (int r = 0; r < m->rowCount(); ++r)
        if (m->index(r, c).data().toString().remove(QLatin1Char('.')).trimmed() == pass.order) {
          grade->setFocus(Qt::MouseFocusReason);
          grade->setCurrentIndex(m->index(r, c));
          achou = true;
          break;
        }
    }
  });
  if (!achou) fail(QStringLiteral("a lista não mostra a ordem %1").arg(pass.order));
  --depth_;
}

void Walker::run(const std::vector<Pass>& passes) {
  try {
    const Window lista = waitForWindow(QStringLiteral("F_RecebimentoGado"));
    stack_ << lista;
    for (const Pass& p : passes) {
      // Each pass walks the windows afresh, while allWalked_ keeps the names for the whole run.
      walked_.clear();
      walked_.insert(QStringLiteral("F_RecebimentoGado"));
      prepareList(lista, p);
      if (!allWalked_.contains(QStringLiteral("F_RecebimentoGado"))) allWalked_ << QStringLiteral("F_RecebimentoGado");
      walkWindow(lista, false);
    }
    // The list's exit ends the host's event loop: nothing answers the walk after it.
    say(QStringLiteral("fim: a lista é fechada e o hospedeiro chama LibExit"));
    post([lista] {
      if (lista) closeWindow(lista);
    });
  } catch (const std::exception& e) {
    // Stuck ends up here too: the remaining passes are skipped, and the visible windows are asked
    // to close.
    fail(QStringLiteral("o percurso parou: %1").arg(QString::fromUtf8(e.what())));
    post([] {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->close();
    });
  }
  while (buffers_.size() > 1) {
    QStringList resto = std::move(buffers_.back());
    buffers_.pop_back();
    buffers_.back() << resto;
  }
  lines_ = buffers_.front();
}

}  // namespace walk
