#pragma once
// What the truck receipt and its item windows read from the screens that opened them: the
// receiving detail's receipt, truck weighing and company parameters, the receiving list's current
// order, production line, slaughter date and workstation scale parameters, and, for the item
// windows, the truck receipt's own employee flags and scale. The receiving detail fills it before
// it opens the truck receipt; the truck receipt completes it for the item windows. Tests fill it
// with queries of their own.
#include <functional>
#include <QDate>

namespace zelta::db {
class Query;
}
namespace zelta::scale {
struct TParametrizacaoPeriferico;
class LeituraBalanca;
}  // namespace zelta::scale

namespace zelta::truck_receipt {

// The truck receipt's fields the receiving detail's checks before a save read and point the clerk
// at (TF_RecebimentoGadoDetalheRecebimento::dataDigitada, focaCampo).
enum class CampoRecebimento { Pecuarista, Propriedade, Emissao, Embarque, Chegada };

struct ContextoRecebimento {
  // The receiving detail's receipts (Q_Recebimento; its current row is the receipt being edited),
  // truck weighings (Q_Pesagem) and company livestock parameters (Q_Parametro).
  zelta::db::Query* recebimento = nullptr;
  zelta::db::Query* pesagem = nullptr;
  zelta::db::Query* parametro = nullptr;
  // The detail's block history of a farm (Q_VerificaSituacao; parameter id_propriedade_rural).
  zelta::db::Query* verificaSituacao = nullptr;
  // The receiving list's current purchase order (its main query) and production line (Q_Empresa).
  zelta::db::Query* ordem = nullptr;
  zelta::db::Query* empresa = nullptr;
  // The slaughter date chosen on the receiving list.
  std::function<QDate()> dataAbate;
  // True when the order has a closed slaughter lot (asks the database each time).
  std::function<bool()> existeEscalaAbate;
  // This workstation's scale parameters for the company (the list's parametroPeriferico).
  const zelta::scale::TParametrizacaoPeriferico* periferico = nullptr;
  // The truck receipt's employee flags (Q_Funcionario) and its scale, whose serial port the item
  // weighing takes over while it is open.
  zelta::db::Query* funcionario = nullptr;
  zelta::scale::LeituraBalanca* balancaRecebimento = nullptr;
};

}  // namespace zelta::truck_receipt
