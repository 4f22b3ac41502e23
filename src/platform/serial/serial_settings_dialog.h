#pragma once
// The serial port's settings dialog: port, rate, data bits, stop bits, parity and flow control.
// Controls are named so that tests can drive them: CB_Porta, CB_Velocidade, CB_BitsDados,
// CB_BitsParada, CB_Paridade, CB_ControleFluxo.
#include <QDialog>

#include "platform/serial/port_settings.h"

class QComboBox;

namespace zelta::serial {

class SerialSettingsDialog : public QDialog {
  Q_OBJECT
public:
  explicit SerialSettingsDialog(QWidget* parent = nullptr);

  void setSettings(const PortSettings& settings);
  // The settings shown; a rate or port typed in by hand is taken when it is valid.
  PortSettings settings() const;

private:
  QComboBox* port_;
  QComboBox* baud_;
  QComboBox* dataBits_;
  QComboBox* stopBits_;
  QComboBox* parity_;
  QComboBox* flow_;
  PortSettings base_;
};

}  // namespace zelta::serial
