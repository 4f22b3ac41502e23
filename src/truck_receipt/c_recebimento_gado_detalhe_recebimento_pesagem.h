#pragma once
// TCF_RecebimentoGadoDetalheRecebimentoPesagem: the layout of the item weighing window — the item
// panel (species and breed), the "Pesagem" group with the scale's display (gross, tare, net and
// the notice line), the entry of one group (pen, tare, heads, weight, kind of animals, stability
// lamp, manual mode, confirm), the grid of the item's weighings with its reverse and alter
// buttons, the grid of the item's pen allocation, the serial set-up button and the scale's
// connection. The item controls follow DS_Item, which the window points at the truck receipt's
// item dataset.
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "framework/detail_grid5.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

namespace zelta::ui {
class DBEdit;
class DBGrid;
class DBText;
class NumEdit;
class WeightDisplay;
}  // namespace zelta::ui
namespace zelta::scale {
class LeituraBalanca;
}
namespace zelta::serial {
class SerialPort;
class PacketSplitter;
}  // namespace zelta::serial
namespace zelta::net {
class TcpClient;
}

namespace zelta::truck_receipt {

class TCF_RecebimentoGadoDetalheRecebimentoPesagem : public zelta::framework::TF_DetailGrid5 {
  Q_OBJECT
public:
  explicit TCF_RecebimentoGadoDetalheRecebimentoPesagem(QWidget* parent = nullptr);

  // The item (the caller's Q_Item), its weighings and its pen allocation.
  zelta::ui::DataSource DS_Item;
  zelta::db::Query Q_Pesagem;
  zelta::db::UpdateSql UpdateSQLPesagem;
  zelta::ui::DataSource DS_Pesagem;
  zelta::db::Query Q_LoteAbateCurral;
  zelta::db::UpdateSql Upd_Curral;
  zelta::ui::DataSource DS_LoteAbateCurral;

  QWidget* PnlItemRecebimento;
  zelta::ui::DBEdit* DBEditEspecie;
  zelta::ui::SpeedButton* b_especie;
  zelta::ui::DBText* DBText_Especie;
  zelta::ui::DBEdit* DBEditRaca;
  zelta::ui::SpeedButton* b_raca;
  zelta::ui::DBText* DBText_Raca;

  QGroupBox* GroupBox_Pesagem;
  // The scale's gross reading with its state and trace, the group's tare and net beside it.
  zelta::ui::WeightDisplay* pnlVisorPesagem;
  QLabel *LblPesoBruto, *LblTara, *LblPesoLiquido;
  QLabel* Label_pesagem_desativada;
  QLabel* Label_Local;  // "Local (F9)"
  zelta::ui::NumEdit *NumEditLocal, *NumEditTara, *NumEditQuantidade, *NumEditPeso;
  QRadioButton *RadioButtonVivos, *RadioButtonMortos, *RadioButtonRejeitados, *RadioButtonEmergencia;
  QCheckBox* LedConfirma;  // the stability lamp: on while a stable reading fills the weight
  QCheckBox* CheckBoxManual;
  QPushButton* b_confirma;

  QGroupBox* GroupBox_Pesagens;
  zelta::ui::SpeedButton* SpeedButtonEstornaUltimaPesagem;
  zelta::ui::SpeedButton* btnAlterar;
  zelta::ui::DBGrid* GridPesagens;

  QGroupBox* GroupBox_Alocacao;
  zelta::ui::DBGrid* GridAlocacao;

  zelta::ui::SpeedButton* b_Configuracao;

  // The scale: serial port, its packet splitter and the network scale's socket, with the parsers.
  zelta::scale::LeituraBalanca* const leitura;
  zelta::serial::SerialPort* const ComPortBalanca;
  zelta::serial::PacketSplitter* const ComDataPacket;
  zelta::net::TcpClient* const ssClientBalanca;

  // Colours of an edit that can be typed in and of one that cannot.
  static QColor corJanela() { return QColor(255, 255, 255); }
  static QColor corBotao() { return QColor(240, 240, 240); }
  static void editavel(QWidget* edit, bool sim);
  // Colour of the display's weights.
  static void pintaVisor(QLabel* label, const QColor& cor);

private:
  void montaItem();
  void montaPesagem();
  void montaPesagens();
  void montaAlocacao();
};

}  // namespace zelta::truck_receipt
