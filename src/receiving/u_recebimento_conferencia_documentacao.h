#pragma once
// TF_RecebimentoConferenciaDocumentacao: the check of the documents that came with a truck of
// cattle against the producer's signature card, demanded by some slaughter destinations before a
// receipt may be registered. The clerk records who is legally responsible for the farm (name and
// CPF), accepts or refuses the documents with a reason, and confirms with a password. A refused
// check may still lead to a receipt when the destination lets the order's lots move down to the
// next destination that needs no check. Leaves one row of RECEBIMENTO_GADO_ASSINATURA.
#include <QVariant>

#include "framework/consult_form5.h"
#include "platform/core/id.h"
#include "platform/db/query.h"
#include "platform/db/update_sql.h"
#include "platform/ui/data_source.h"

class QLabel;

namespace zelta::ui {
class DBCheckBox;
class DBEdit;
class DBLookupComboBox;
class DBText;
}  // namespace zelta::ui

namespace zelta::receiving {

// The private per-user folder signature cards are written to (created 0700 when missing).
QString pastaCartoesAssinatura();

class TF_RecebimentoConferenciaDocumentacao : public zelta::framework::TF_Consult_Form5 {
  Q_OBJECT
public:
  explicit TF_RecebimentoConferenciaDocumentacao(QWidget* parent = nullptr);

  bool conferencia_exigida = false;
  bool documentacao_aceita = false;
  bool conferencia_cancelada = false;
  bool inserir_recebimento = false;
  QVariant id_recebimento_gado_assinatura;

  zelta::db::Query Q_RECEBIMENTO_GADO_ASSINATURA;
  zelta::db::UpdateSql UpdateSQL;
  zelta::ui::DataSource DS_RECEBIMENTO_GADO_ASSINATURA;
  zelta::db::Query Q_MOTIVO;
  zelta::ui::DataSource DS_MOTIVO;
  zelta::db::Query Q_Pecuarista;
  zelta::db::Query Q_CartaoAssinatura;
  zelta::db::Query Q_Procedencia;
  zelta::db::Query Q_ProximaProcedencia;

  zelta::ui::DBText *DBTextOrdem, *DBTextFornecedor, *DBTextCartao, *DBTextUsuario, *DBTextData;
  zelta::ui::DBEdit *DBEditNome, *DBEditCPF;
  zelta::ui::DBCheckBox* DBCheckBox1;
  QWidget* pnlRecusarDocumentacao;
  zelta::ui::DBLookupComboBox* DBLookupComboBox1;
  zelta::ui::SpeedButton *b_Confirmar, *b_Cancelar, *b_VisualizarCartao;

  // Decides whether a receipt may be inserted for the order, showing the dialog when the order's
  // destination demands the check.
  void ConferirAssinatura(zelta::Id idOrdemCompra);

  void b_ConfirmarClick();
  void b_CancelarClick();
  void b_VisualizarCartaoClick();
  void AbreCartaoAssinatura();

protected:
  void FormShow() override;
  bool FormCloseQuery() override;
  void FormClose() override;

private:
  void habilitaRecusa();
  zelta::Id ordem_ = 0;
};

}  // namespace zelta::receiving
