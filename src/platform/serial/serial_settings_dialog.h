#pragma once
// The serial port's settings dialog: port, rate, data bits, stop bits, parity and flow control.
// Controls are named so that tests can drive them: CB_Predefinicao, CB_Porta, CB_Velocidade,
// CB_BitsDados, CB_BitsParada, CB_Paridade, CB_ControleFluxo.
//
// Presets, when given, are offered first ("Predefinição"); choosing one puts its line settings
// (rate, data bits, stop bits, parity, flow control; never the port) in the fields, which can
// still be changed.
#include <QDialog>
#include <QList>

#include "platform/serial/port_settings.h"

class QComboBox;

namespace zelta::serial {

class SerialSettingsDialog : public QDialog {
  Q_OBJECT
public:
  explicit SerialSettingsDialog(QWidget* parent = nullptr);

  void setSettings(const PortSettings& settings);
  void setPresets(const QList<SettingsPreset>& presets);
  // The index of the preset chosen, -1 for none.
  int chosenPreset() const;
  // The settings shown; a rate or port typed in by hand is taken when it is valid.
  PortSettings settings() const;

private:
  void showLine(const PortSettings& settings);

  QComboBox* preset_;
  QList<SettingsPreset> presets_;
  QComboBox* port_;
  QComboBox* baud_;
  QComboBox* dataBits_;
  QComboBox* stopBits_;
  QComboBox* parity_;
  QComboBox* flow_;
  PortSettings base_;
};

}  // namespace zelta::serial
