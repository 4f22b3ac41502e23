#pragma once
// The routines every screen of the module calls. Each one that reads the database runs one
// statement on the shared connection, inside whatever transaction the calling screen holds, and
// never commits or rolls back.
#include <optional>
#include <QDateTime>
#include <QImage>
#include <QString>
#include <QVariant>

#include "platform/core/id.h"

class QWidget;

namespace zelta::db {
class Database;
class Query;
}  // namespace zelta::db

namespace zelta::data {

// The integration resources of the Protheus console; a resource's name in the integration
// tables is its identifier without the "ri" prefix (RECEBIMENTOANIMAIS).
enum class TRecursoIntegracaoProtheus {
  riGRUPO,
  riFAMILIA,
  riPRODUTO,
  riRECEBIMENTOANIMAIS,
  riACERTOPECUARISTA,
  riABATE,
  riQUARTEIO,
  riDESOSSA,
  riRECLASSIFICACAO,
  riREPROCESSO,
  riINVENTARIO,
  riROMANEIOEXPEDICAO,
  riDEVOLUCAOFISICA,
  riRECEPCAOPRODUTO,
};
QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso);

QString NomeEmpresa(zelta::Id codigoEmpresa);
std::optional<QImage> LogotipoEmpresa();
QString UsuarioAtual();
// Table, column and key names come from code only; the key value is always a bound parameter.
QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave, const QString& condicao,
                    const QVariant& valorChave);
QVariant BuscaConfig(const QString& coluna);
QVariant EmpresaAtual();
// Raises "Sequence <name> não existe!" for a missing sequence or a name that is not a plain
// (schema-qualified) identifier.
zelta::Id ProximoSequencial(const QString& sequencia);
// The same on another connection (an integration's own, which commits its log at once).
zelta::Id ProximoSequencial(zelta::db::Database& db, const QString& sequencia);
QDateTime DataHoraServidor();
bool RegistroAlterado(const zelta::db::Query* query);
void HabilitaControles(QWidget* container, bool habilitar);
QString NomeEstacao();
// The workstation name from a terminal-session client name and the computer name.
QString NomeEstacao(const QString& clientName, const QString& computerName);
QString ValidaChaveAcesso(const QString& chave, int codigoEstado, const QString& cnpjCpfEmitente, const QDateTime& dataEmissao,
                          int modelo, int serie, qlonglong numero, const QString& documentoAlternativo);
int EntidadeAtiva(zelta::Id idEntidade);
bool IntegracaoProtheusAtiva();
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& id, int operacao, const QString& extra = {});
bool RecursoIntegracaoConfigurado(const QString& nomeApi, const QString& nomeRecurso);
bool UtilizaIntegracaoApi(const zelta::db::Query& query);
int ModoOperacaoIntegracao(const zelta::db::Query& query);
QString LeParametrosSessao();
// Raises when a character is not a digit.
QString DigitoModulo11(const QString& digitos, int pesoMaximo, bool somenteResto);
QString PreencheZerosEsquerda(const QString& texto, int tamanho);

}  // namespace zelta::data
