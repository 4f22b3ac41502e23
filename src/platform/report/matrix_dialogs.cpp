/*
 * Two modal windows for matrix printing: one chooses where the output goes and how many copies,
 * the other shows the pages as text. In the set-up window the combo box's item data is the source
 * of truth: it decides whether the path box is enabled, which remembered path it shows and what
 * destination() builds. A caller fills the window with setDestination and setCopies, and reads
 * destination() and copies() back once it is accepted. The preview splits its text at form feeds
 * and puts a heading before each page.
 */
#include "platform/report/matrix_dialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "platform/ui/dialogs.h"
#include "platform/ui/keyboard.h"

namespace zelta::report {
namespace {

// These are item data, compared by code and independent of the translated captions. The prefix
// keeps a queue that happens to be named "file" apart from the file entry, as "queue:file".
const QString kDevice = QStringLiteral("device");
const QString kFile = QStringLiteral("file");
const QString kPreview = QStringLiteral("preview");
const QString kQueuePrefix = QStringLiteral("queue:");

QDialogButtonBox* okCancel(QDialog* dialog, const QString& okText, bool withCancel) {
  auto* buttons = new QDialogButtonBox(dialog);
  auto* ok = buttons->addButton(okText, QDialogButtonBox::AcceptRole);
  ok->setObjectName(QStringLiteral("btnOk"));
  ok->setDefault(true);
  if (withCancel)
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("btnCancelar"));
  // accept is virtual, so the set-up window's own check runs when its OK button is pressed.
  QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return buttons;
}

}  // namespace

MatrixSetupDialog::MatrixSetupDialog(const QStringList& queues, QWidget* parent)
    : QDialog(parent),
      destino_(new QComboBox(this)),
      caminho_(new QLineEdit(this)),
      copias_(new QSpinBox(this)),
      devicePath_(QStringLiteral("/dev/usb/lp0")) {
  setObjectName(QStringLiteral("MatrixSetupDialog"));
  setWindowTitle(tr("Configurar Impressão"));
  ui::installTabWalk(this);
  destino_->setObjectName(QStringLiteral("cbDestino"));
  caminho_->setObjectName(QStringLiteral("edCaminho"));
  copias_->setObjectName(QStringLiteral("seCopias"));
  for (const QString& q : queues) destino_->addItem(tr("Impressora %1").arg(q), kQueuePrefix + q);
  destino_->addItem(tr("Dispositivo (impressora USB, paralela ou serial)"), kDevice);
  destino_->addItem(tr("Arquivo"), kFile);
  destino_->addItem(tr("Visualizar"), kPreview);
  copias_->setRange(1, 99);
  copias_->setValue(1);

  auto* form = new QFormLayout;
  form->addRow(tr("Destino:"), destino_);
  form->addRow(tr("Caminho:"), caminho_);
  form->addRow(tr("Cópias:"), copias_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(okCancel(this, QStringLiteral("OK"), true));

  // The path typed for a device and the one for a file are kept apart while the user switches.
  connect(caminho_, &QLineEdit::textEdited, this, [this](const QString& text) {
    // textEdited reports typing but not setText, so refilling the box in destinationChanged does
    // not overwrite a remembered path.
    const QString kind = destino_->currentData().toString();
    if (kind == kDevice) devicePath_ = text;
    if (kind == kFile) filePath_ = text;
  });
  connect(destino_, &QComboBox::currentIndexChanged, this, [this] { destinationChanged(); });
  // Starts on the first queue, or on the preview when there are none.
  destino_->setCurrentIndex(destino_->findData(queues.isEmpty() ? kPreview : kQueuePrefix + queues.first()));
  // Needed besides the signal: with queues present, the first entry is already current, so setting
  // it again emits nothing and the path box would stay enabled.
  destinationChanged();
}

// Shows the path remembered for the chosen kind. For a queue or the preview the box is emptied and
// disabled, while both remembered paths survive for a later switch back.
void MatrixSetupDialog::destinationChanged() {
  const QString kind = destino_->currentData().toString();
  caminho_->setEnabled(kind == kDevice || kind == kFile);
  caminho_->setText(kind == kDevice ? devicePath_ : kind == kFile ? filePath_ : QString());
}

void MatrixSetupDialog::setDestination(const PrintDestination& d) {
  switch (d.kind) {
    case PrintDestination::Kind::Queue: {
      int i = destino_->findData(kQueuePrefix + d.target);
      if (i < 0) {  // a queue the server no longer lists is still shown as chosen
        // Inserting at the top shifts the other entries, which is why they are looked up by their
        // data and not by a fixed position.
        destino_->insertItem(0, tr("Impressora %1").arg(d.target), kQueuePrefix + d.target);
        i = 0;
      }
      destino_->setCurrentIndex(i);
      break;
    }
    case PrintDestination::Kind::Device:
      // Stored before the index changes, because the change signal makes destinationChanged read
      // it at once.
      devicePath_ = d.target;
      destino_->setCurrentIndex(destino_->findData(kDevice));
      break;
    case PrintDestination::Kind::File:
      filePath_ = d.target;
      destino_->setCurrentIndex(destino_->findData(kFile));
      break;
    case PrintDestination::Kind::Preview: destino_->setCurrentIndex(destino_->findData(kPreview)); break;
  }
  // Covers the case where the kind was already selected: no signal fires then, and a new path
  // would not reach the box.
  destinationChanged();
}

// The queue test goes first and strips the prefix, so "queue:LX" gives the queue "LX". Paths lose
// surrounding blanks here, while the remembered ones keep what was typed. Anything else counts as
// the preview.
PrintDestination MatrixSetupDialog::destination() const {
  const QString kind = destino_->currentData().toString();
  if (kind.startsWith(kQueuePrefix)) return PrintDestination::queue(kind.mid(kQueuePrefix.size()));
  if (kind == kDevice) return PrintDestination::device(caminho_->text().trimmed());
  if (kind == kFile) return PrintDestination::file(caminho_->text().trimmed());
  return PrintDestination::preview();
}

// The spin box clamps to its range: 0 becomes 1 and 150 becomes 99.
void MatrixSetupDialog::setCopies(int copies) { copias_->setValue(copies); }
int MatrixSetupDialog::copies() const { return copias_->value(); }

void MatrixSetupDialog::accept() {
  // Checks the trimmed path, so one made of blanks is refused like an empty one.
  const PrintDestination d = destination();
  if ((d.kind == PrintDestination::Kind::Device || d.kind == PrintDestination::Kind::File) && d.target.isEmpty()) {
    ui::dialogs().warning(d.kind == PrintDestination::Kind::Device ? tr("Informe o dispositivo.") : tr("Informe o arquivo."));
    caminho_->setFocus();
    // Returning without calling the base class keeps the window open, with the cursor in the path
    // box.
    return;
  }
  QDialog::accept();
}

MatrixPreviewDialog::MatrixPreviewDialog(const QString& plainText, QWidget* parent)
    : QDialog(parent), texto_(new QPlainTextEdit(this)) {
  setObjectName(QStringLiteral("MatrixPreviewDialog"));
  setWindowTitle(tr("Visualizar"));
  ui::installTabWalk(this);
  texto_->setObjectName(QStringLiteral("mmTexto"));
  texto_->setReadOnly(true);
  // Wrapping would break the columns of a printed line, so long lines scroll sideways instead.
  texto_->setLineWrapMode(QPlainTextEdit::NoWrap);
  texto_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  QString shown;
  // "A\fB" gives two pages, numbered 1 and 2. An empty text still gives one page, so its heading
  // is shown alone.
  const QStringList pages = plainText.split(QLatin1Char('\f'));
  for (qsizetype i = 0; i < pages.size(); ++i) {
    shown += QStringLiteral("---- Página %1 ----\n").arg(i + 1);
    shown += pages[i];
  }
  texto_->setPlainText(shown);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(texto_);
  layout->addWidget(okCancel(this, tr("Fechar"), false));
  // Wide enough for a page of 80 columns and a good part of a ticket's length.
  const QFontMetrics fm(texto_->font());
  resize(fm.horizontalAdvance(QString(84, QLatin1Char('M'))) + 40, fm.lineSpacing() * 40);
}

// Includes the page headings added above, so it differs from the text passed in.
QString MatrixPreviewDialog::text() const { return texto_->toPlainText(); }

}  // namespace zelta::report
