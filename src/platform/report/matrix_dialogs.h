#pragma once
// The matrix-printer report's two windows: the printer set-up (destination and copies) and the
// preview "Visualizar" (the pages as text in a monospace font). Both run through the dialogs
// service, so tests script them by the object names of their controls.
#include <QDialog>

#include "platform/report/matrix_output.h"

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QSpinBox;

namespace zelta::report {

// "Configurar Impressão": cbDestino (each queue of the print server, "Dispositivo", "Arquivo",
// "Visualizar"; item data "queue:NAME", "device", "file", "preview"), edCaminho (the device's or
// file's path, enabled only for those two), seCopias (1 to 99).
class MatrixSetupDialog : public QDialog {
  Q_OBJECT
public:
  MatrixSetupDialog(const QStringList& queues, QWidget* parent = nullptr);

  void setDestination(const PrintDestination& destination);
  PrintDestination destination() const;
  void setCopies(int copies);
  int copies() const;

  void accept() override;  // refuses a device or file without a path

private:
  void destinationChanged();

  QComboBox* destino_;
  QLineEdit* caminho_;
  QSpinBox* copias_;
  QString devicePath_;
  QString filePath_;
};

// "Visualizar": mmTexto holds the pages, each after a line naming it.
class MatrixPreviewDialog : public QDialog {
  Q_OBJECT
public:
  MatrixPreviewDialog(const QString& plainText, QWidget* parent = nullptr);
  QString text() const;

private:
  QPlainTextEdit* texto_;
};

}  // namespace zelta::report
