/*
 * Turns an error that reaches Translate into a modal message, or into the inconsistency screen
 * when its text marks a refused accounting posting. installErrorDialog creates the shared instance
 * and registers the handler that calls Translate, which picks between showMessage and
 * processInconsistencies. Both paths query the database through the application connection, and a
 * failure there still ends in a message: mensagemErro falls back to the raw text and Translate
 * catches the rest. showMessage leaves the raw text in sMensagemTecnica, where the clipboard
 * command finds it.
 */
#include "framework/erro.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "framework/app_database.h"
#include "framework/log_category.h"
#include "platform/core/guard.h"
#include "platform/db/db_error.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"

namespace zelta::framework {

// Null until installErrorDialog runs and again after the instance is destroyed, so it is tested
// before use.
TF_Erro* F_Erro = nullptr;

namespace {
TF_Erro::InconsistencyViewer& viewerSlot() {
  // A function-local static is built on first use, so the viewer can be registered before any
  // dialog exists. It starts empty, and processInconsistencies tests it before the call.
  static TF_Erro::InconsistencyViewer viewer;
  return viewer;
}

void runSql(const QString& resource) {
  zelta::db::Query q(appDatabase());
  q.loadSql(resource);
  q.execSql();
}

// What a refusing posting routine found travels in the refusal's detail (the rows it wrote were
// undone with the refused statement).
QString refusalDetail(const std::exception_ptr& error) {
  try {
    // An exception_ptr cannot be inspected directly, so the error is thrown again to recover its
    // type. Only a DbError has a detail to give; other types yield an empty string.
    std::rethrow_exception(error);
  } catch (const zelta::db::DbError& e) {
    return e.detail();
  } catch (...) {
    return {};
  }
}
}  // namespace

// Positions are absolute and assume the 479 by 208 size shared by the window and its artwork, so a
// new size means changing them together. Image1 is created first because later siblings stack
// above it; created last, it would cover the title, the text and the button.
TF_Erro::TF_Erro(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("F_Erro"));
  setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
  setFixedSize(479, 208);
  setAutoFillBackground(true);
  QPalette pal = palette();
  pal.setColor(QPalette::Window, Qt::white);
  setPalette(pal);

  // The message-box artwork: a frame with a navy title strip.
  Image1 = new QLabel(this);
  Image1->setObjectName(QStringLiteral("Image1"));
  Image1->setGeometry(0, 0, 479, 208);
  QPixmap art(479, 208);
  art.fill(Qt::white);
  {
    // The inner block ends the painter before the pixmap is handed to the label.
    QPainter p(&art);
    p.fillRect(0, 0, 479, 26, QColor(0, 0, 128));
    p.setPen(QColor(0, 0, 128));
    // A one-pixel outline covers one pixel more than the size given, so 478 by 207 reaches the
    // last column and row of the 479 by 208 pixmap.
    p.drawRect(0, 0, 478, 207);
  }
  Image1->setPixmap(art);
  auto* title = new QLabel(this);
  title->setObjectName(QStringLiteral("LabelTitulo"));
  title->setGeometry(10, 4, 300, 18);
  title->setStyleSheet(QStringLiteral("color: white; font-weight: bold;"));
  title->setText(QStringLiteral("ZELTA"));

  Image2 = new QLabel(this);
  Image2->setObjectName(QStringLiteral("Image2"));
  Image2->setGeometry(16, 44, 48, 48);
  Image2->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxCritical).pixmap(48, 48));

  Memo1 = new QPlainTextEdit(this);
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setGeometry(76, 38, 390, 120);
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setStyleSheet(QStringLiteral("QPlainTextEdit { color: navy; background: white; }"));

  B_Ok = new QPushButton(this);
  B_Ok->setObjectName(QStringLiteral("B_Ok"));
  B_Ok->setGeometry(379, 170, 86, 28);
  B_Ok->setCursor(Qt::PointingHandCursor);
  connect(B_Ok, &QPushButton::clicked, this, &QDialog::accept);

  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
  Copiarinformaestcnicas1 = PopupMenu1->addAction(QString());
  Copiarinformaestcnicas1->setObjectName(QStringLiteral("Copiarinformaestcnicas1"));
  Fechar1 = PopupMenu1->addAction(QString());
  Fechar1->setObjectName(QStringLiteral("Fechar1"));
  Fechar1->setShortcut(QKeySequence(Qt::Key_Return));
  connect(Copiarinformaestcnicas1, &QAction::triggered, this, [this] { Copiarinformaestcnicas1Click(); });
  connect(Fechar1, &QAction::triggered, this, &QDialog::accept);
  zelta::ui::bindPopupMenu(Memo1, PopupMenu1);
  // Must come after B_Ok and both menu actions exist, since it sets their texts.
  retranslateUi();
}

TF_Erro::~TF_Erro() {
  if (F_Erro == this) F_Erro = nullptr;
}

void TF_Erro::retranslateUi() {
  setWindowTitle(tr("Mensagem"));
  B_Ok->setText(tr("&OK"));
  Copiarinformaestcnicas1->setText(tr("Copiar informações técnicas"));
  Fechar1->setText(tr("Fechar"));
}

void TF_Erro::changeEvent(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) retranslateUi();
  QDialog::changeEvent(e);
}

void TF_Erro::setInconsistencyViewer(InconsistencyViewer viewer) { viewerSlot() = std::move(viewer); }

// An empty answer counts as no wording and returns the raw text. Since a failing query also ends
// in the raw text, showMessage can call this even while reporting a database error.
QString TF_Erro::mensagemErro(const QString& raw) {
  try {
    zelta::db::Query q(appDatabase());
    q.loadSql(QStringLiteral(":/framework/mensagem_erro.sql"));
    q.paramByName(QStringLiteral("MENSAGEM")).setAsString(raw);
    q.open();
    const QString wording = q.fieldByName(QStringLiteral("MENSAGEM")).asString();
    return wording.isEmpty() ? raw : wording;
  } catch (...) {
    // The connection may be the very thing that failed: the raw text is still worth showing.
    return raw;
  }
}

void TF_Erro::Translate(const std::exception_ptr& error) {
  const QString raw = zelta::exceptionText(error);
  // The match is case-sensitive and may be anywhere in the text. Everything without the mark takes
  // the plain message path.
  if (!raw.contains(QLatin1String("CTB_ONLINE"))) {
    showMessage(raw);
    return;
  }
  try {
    // Nothing recorded: the user reads the refusal itself rather than nothing at all.
    if (!processInconsistencies(refusalDetail(error))) showMessage(raw);
  } catch (...) {
    // Nothing above this handler can show an error: the failure is shown here.
    showMessage(zelta::exceptionText(std::current_exception()));
  }
}

void TF_Erro::showMessage(const QString& raw) {
  // Stored before the dialog opens, because the copy command reads it while execModal is still
  // running.
  sMensagemTecnica = raw;
  const QString shown = mensagemErro(raw);
  Memo1->setPlainText(shown);
  // What the user read and the technical text support asks for, where the administrator looks.
  if (shown == raw) qCCritical(lcFramework).noquote() << QStringLiteral("Erro mostrado ao usuário: %1").arg(shown);
  else qCCritical(lcFramework).noquote() << QStringLiteral("Erro mostrado ao usuário: %1 (técnico: %2)").arg(shown, raw);
  zelta::ui::dialogs().execModal(this);
}

bool TF_Erro::processInconsistencies(const QString& inconsistencias) {
  // Recorded for this connection only, after the refused statement was undone: the screen lists
  // this workstation's inconsistencies and clears only those.
  zelta::db::Query grava(appDatabase());
  grava.loadSql(QStringLiteral(":/framework/grava_inconsistencia.sql"));
  grava.paramByName(QStringLiteral("INCONSISTENCIAS")).setAsString(inconsistencias);
  // Opened rather than executed because the statement answers with a row: GRAVADAS = 3 calls the
  // viewer and returns true, GRAVADAS = 0 skips it and returns false, which makes Translate show
  // the message.
  grava.open();
  const bool recorded = grava.fieldByName(QStringLiteral("GRAVADAS")).asInteger() > 0;
  grava.close();
  try {
    if (recorded && viewerSlot()) viewerSlot()();
  } catch (...) {
    // The clearing statement stands on both ways out, so rows do not stay behind when the viewer
    // throws. The rethrow then lets Translate show that failure.
    runSql(QStringLiteral(":/framework/zera_inconsistencia.sql"));
    throw;
  }
  runSql(QStringLiteral(":/framework/zera_inconsistencia.sql"));
  return recorded;
}

void TF_Erro::Copiarinformaestcnicas1Click() {
  const QStringList lines = {QStringLiteral("****** Mensagem Exibida ******"), Memo1->toPlainText(), QString(),
                             QStringLiteral("****** Mensagem Técnica ******"), sMensagemTecnica};
  QApplication::clipboard()->setText(lines.join(QLatin1Char('\n')));
}

void installErrorDialog() {
  // A second call keeps the existing dialog and only registers the handler again. The dialog is a
  // widget, so the QApplication must already exist.
  if (!F_Erro) F_Erro = new TF_Erro();
  zelta::setErrorHandler([](const std::exception_ptr& error) {
    // The handler reads the global when the error arrives instead of capturing the pointer, so it
    // never calls into a destroyed dialog.
    if (F_Erro) F_Erro->Translate(error);
  });
}

}  // namespace zelta::framework
