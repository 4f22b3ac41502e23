/*
 * Shows port settings in combo boxes and gives back an edited copy. setSettings keeps the given
 * settings as a base and fills the fields; settings() lays the fields over that base, so an empty
 * port or an unusable rate falls back to it. The line fields carry their values as item data, by
 * which showLine selects them, both for setSettings and for a chosen preset. Nothing here opens or
 * changes a port: the caller applies the result once the dialog is accepted.
 */
#include "platform/serial/serial_settings_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QIntValidator>
#include <QPushButton>
#include <QSerialPortInfo>
#include <QVBoxLayout>

#include "platform/serial/port_names.h"

namespace zelta::serial {
namespace {

QComboBox* combo(QWidget* parent, const char* name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(QString::fromLatin1(name));
  return c;
}

// A value that is not in the list leaves the current choice as it was.
void selectData(QComboBox* c, const QVariant& data) {
  const int i = c->findData(data);
  if (i >= 0) c->setCurrentIndex(i);
}

}  // namespace

SerialSettingsDialog::SerialSettingsDialog(QWidget* parent)
    : QDialog(parent),
      preset_(combo(this, "CB_Predefinicao")),
      port_(combo(this, "CB_Porta")),
      baud_(combo(this, "CB_Velocidade")),
      dataBits_(combo(this, "CB_BitsDados")),
      stopBits_(combo(this, "CB_BitsParada")),
      parity_(combo(this, "CB_Paridade")),
      flow_(combo(this, "CB_ControleFluxo")) {
  setObjectName(QStringLiteral("SerialSettingsDialog"));
  setWindowTitle(tr("Configuração da Porta Serial"));

  port_->setEditable(true);
  port_->addItems(probedPortNames());
  // These are full device paths such as /dev/ttyUSB0, which devicePathForPort passes through
  // unchanged.
  for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts()) port_->addItem(info.systemLocation());

  baud_->setEditable(true);
  baud_->setValidator(new QIntValidator(1, 4000000, baud_));
  for (int rate : {110, 300, 600, 1200, 2400, 4800, 9600, 14400, 19200, 38400, 56000, 57600, 115200, 128000, 256000})
    baud_->addItem(QString::number(rate), rate);

  for (int bits = 5; bits <= 8; ++bits) dataBits_->addItem(QString::number(bits), bits);

  stopBits_->addItem(QStringLiteral("1"), static_cast<int>(StopBits::One));
  // The label is only for display; the choice travels as item data, so the comma here need not
  // match the "1.5" of the settings file.
  stopBits_->addItem(QStringLiteral("1,5"), static_cast<int>(StopBits::OneAndHalf));
  stopBits_->addItem(QStringLiteral("2"), static_cast<int>(StopBits::Two));

  parity_->addItem(tr("Nenhuma"), static_cast<int>(Parity::None));
  parity_->addItem(tr("Par"), static_cast<int>(Parity::Even));
  parity_->addItem(tr("Ímpar"), static_cast<int>(Parity::Odd));
  parity_->addItem(tr("Marca"), static_cast<int>(Parity::Mark));
  parity_->addItem(tr("Espaço"), static_cast<int>(Parity::Space));

  flow_->addItem(tr("Nenhum"), static_cast<int>(FlowControl::None));
  flow_->addItem(tr("Hardware"), static_cast<int>(FlowControl::Hardware));
  flow_->addItem(tr("Software"), static_cast<int>(FlowControl::Software));

  // Entry 0 stands for no preset, which shifts the presets by one: presets_[0] is entry 1.
  preset_->addItem(tr("(nenhuma)"));
  preset_->setEnabled(false);
  // Entry 2 shows presets_[1]. Going back to entry 0 changes nothing, so the fields keep the
  // values of the last preset, and the port field is never touched because a preset's port name
  // does not count.
  connect(preset_, &QComboBox::currentIndexChanged, this, [this](int i) {
    if (i >= 1 && i <= presets_.size()) showLine(presets_[i - 1].settings);
  });

  auto* form = new QFormLayout;
  form->addRow(tr("Predefinição"), preset_);
  form->addRow(tr("Porta"), port_);
  form->addRow(tr("Velocidade"), baud_);
  form->addRow(tr("Bits de dados"), dataBits_);
  form->addRow(tr("Bits de parada"), stopBits_);
  form->addRow(tr("Paridade"), parity_);
  form->addRow(tr("Controle de fluxo"), flow_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("B_Ok"));
  buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("B_Cancelar"));
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(form);
  layout->addWidget(buttons);
}

void SerialSettingsDialog::setSettings(const PortSettings& s) {
  base_ = s;
  // A name outside the list, such as a /dev/serial/by-id path, is added so that it can be picked
  // again after another was chosen.
  if (port_->findText(s.portName) < 0) port_->addItem(s.portName);
  port_->setCurrentText(s.portName);
  showLine(s);
}

void SerialSettingsDialog::showLine(const PortSettings& s) {
  // An unlisted rate, say 7200, is added so that the selection below finds it. The other fields
  // have fixed lists, where an unlisted value keeps the current choice.
  if (baud_->findData(s.baudRate) < 0) baud_->addItem(QString::number(s.baudRate), s.baudRate);
  selectData(baud_, s.baudRate);
  selectData(dataBits_, s.dataBits);
  selectData(stopBits_, static_cast<int>(s.stopBits));
  selectData(parity_, static_cast<int>(s.parity));
  selectData(flow_, static_cast<int>(s.flowControl));
}

void SerialSettingsDialog::setPresets(const QList<SettingsPreset>& presets) {
  presets_ = presets;
  while (preset_->count() > 1) preset_->removeItem(1);
  // Appended in list order after entry 0; the handler in the constructor and chosenPreset both
  // rely on this.
  for (const SettingsPreset& p : presets) preset_->addItem(p.name);
  preset_->setCurrentIndex(0);
  preset_->setEnabled(!presets.isEmpty());
}

// Entry 0 gives -1 and entry 1 gives 0. Fields edited after a preset was picked do not reset it,
// so the index tells which preset was chosen, not that the settings still equal it.
int SerialSettingsDialog::chosenPreset() const { return preset_->currentIndex() - 1; }

PortSettings SerialSettingsDialog::settings() const {
  PortSettings s = base_;
  const QString port = port_->currentText().trimmed();
  if (!port.isEmpty()) s.portName = port;
  bool ok = false;
  // Read from the text, not the item data: a typed rate need not be an entry, and the data would
  // then still be that of the last entry selected.
  const int rate = baud_->currentText().trimmed().toInt(&ok);
  if (ok && rate > 0) s.baudRate = rate;
  s.dataBits = dataBits_->currentData().toInt();
  // The cast is valid because the constructor stored the enumeration's own numbers as item data;
  // the same holds for the two below.
  s.stopBits = static_cast<StopBits>(stopBits_->currentData().toInt());
  s.parity = static_cast<Parity>(parity_->currentData().toInt());
  s.flowControl = static_cast<FlowControl>(flow_->currentData().toInt());
  return s;
}

}  // namespace zelta::serial
