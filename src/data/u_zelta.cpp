/*
 * Gathers the helpers the screens share: single-value lookups, sequence numbers, the session's
 * company and the server's clock, change detection and locking of forms, check digits and
 * access-key validation, and calls to the configured integration procedures. The lookups without a
 * database argument build their query with statement(), on the shared connection, so the data
 * module has to exist before they are called. firstValue and textOf then turn the result into a
 * plain value or text. The check-digit, padding and station-name functions that take their input
 * as arguments need no database.
 */
#include "data/u_zelta.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSysInfo>
#include <QTextEdit>
#include <QWidget>
#include <libpq-fe.h>

#include "data/data_module.h"
#include "platform/core/format.h"
#include "platform/core/guard.h"
#include "platform/db/query.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/field_data_link.h"

namespace zelta::data {

using zelta::db::DataSetState;
using zelta::db::Query;

namespace {

// A query on the shared connection for one statement.
std::unique_ptr<Query> statement(const QString& sql) {
  // sharedDatabase() throws when there is no data module, so the helpers built on this one fail
  // there, before any SQL is sent.
  auto q = std::make_unique<Query>(&sharedDatabase());
  q->setSql(sql);
  return q;
}

// Opens the query and reads the first column of the first row. No row gives an invalid QVariant,
// which textOf turns into the same empty text as a null column.
QVariant firstValue(Query& q) {
  q.open();
  if (q.isEmpty()) return {};
  return q.field(0).value();
}

// Spaces around the number are accepted, so " 12 " gives 12; an empty text or "1a" throws, with
// the text quoted as it was received.
int strToInt(const QString& text) {
  bool ok = false;
  const int v = text.trimmed().toInt(&ok);
  if (!ok) throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(text).toStdString());
  return v;
}

QString textOf(const QVariant& v) {
  if (!v.isValid() || v.isNull()) return {};
  // Fifteen significant digits hide binary rounding noise: the sum 0.1 + 0.2 comes out as "0.3",
  // so equal-looking numbers also compare equal as text in RegistroAlterado.
  if (v.typeId() == QMetaType::Double) return QString::number(v.toDouble(), 'g', 15);
  if (v.typeId() == QMetaType::QDateTime) return dateTimeToStr(v.toDateTime());
  return v.toString();
}

// Indexed by the numeric value of TRecursoIntegracaoProtheus, so the entries have to follow the
// order of that enumeration.
const char* const kRecursos[] = {
    "riGRUPO",      "riFAMILIA",           "riPRODUTO",         "riRECEBIMENTOANIMAIS", "riACERTOPECUARISTA",
    "riABATE",      "riQUARTEIO",          "riDESOSSA",         "riRECLASSIFICACAO",    "riREPROCESSO",
    "riINVENTARIO", "riROMANEIOEXPEDICAO", "riDEVOLUCAOFISICA", "riRECEPCAOPRODUTO",
};

// Accepts one to three parts joined by dots, such as "a", "a.b" or "a.b.c", and refuses spaces,
// quotes, parentheses and a part that starts with a digit. ExecutaIntegracaoProtheus relies on it
// before placing a procedure name in statement text.
const QRegularExpression& plainName() {
  // A sequence or routine name: an identifier, optionally qualified by its schema.
  static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*){0,2}$"));
  return re;
}

}  // namespace

QString NomeRecursoIntegracao(TRecursoIntegracaoProtheus recurso) {
  // Drops the two-letter prefix: riABATE becomes "ABATE", the form looked up in NOME_RECURSO.
  return QString::fromLatin1(kRecursos[static_cast<int>(recurso)]).mid(2);
}

QString NomeEmpresa(zelta::Id codigoEmpresa) {
  // Zero and negative codes stand for all companies and are answered without a query. A positive
  // code with no row gives an empty text.
  if (codigoEmpresa <= 0) return QStringLiteral("<Todas>");
  auto q = statement(QStringLiteral("select RAZAO_SOCIAL NOME from ZELTA_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
  q->paramByName(QStringLiteral("empresa")).setAsId(codigoEmpresa);
  return textOf(firstValue(*q)).toUpper();
}

std::optional<QImage> LogotipoEmpresa() {
  try {
    auto q =
        statement(QStringLiteral("SELECT LOGOTIPO FROM ZELTA_FIS.EMPRESA\n"
                                 " WHERE CODIGO_EMPRESA = ZELTA.PKG_ZELTA__GET_EMPRESA()"));
    const QByteArray bytes = firstValue(*q).toByteArray();
    if (bytes.isEmpty()) return std::nullopt;
    QImage image;
    if (!image.loadFromData(bytes)) return std::nullopt;
    return image;
  } catch (...) {
    // A logo is decoration: a report without it is better than no report.
    return std::nullopt;
  }
}

QString UsuarioAtual() {
  // The login of the session, not the module's role it runs under.
  auto q = statement(QStringLiteral("SELECT session_user AS \"USER\""));
  return textOf(firstValue(*q));
}

QVariant BuscaValor(const QString& tabela, const QString& coluna, const QString& colunaChave, const QString& condicao,
                    const QVariant& valorChave) {
  // tabela, coluna, colunaChave and condicao become part of the statement as SQL; only valorChave
  // is bound, as the text textOf makes of it. When several rows match, the first one returned is
  // used.
  auto q = statement(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                     colunaChave + QStringLiteral(" = :1"));
  // The parentheses keep an OR inside condicao from widening the search beyond the key.
  if (!condicao.isEmpty()) q->sql() << QStringLiteral("AND (") + condicao + QStringLiteral(")");
  q->paramByName(QStringLiteral("1")).setAsString(textOf(valorChave));
  return firstValue(*q);
}

QVariant BuscaConfig(const QString& coluna) {
  auto q = statement(QStringLiteral("SELECT ") + coluna + QStringLiteral(" FROM ZELTA.CONFIG_ZELTA"));
  return firstValue(*q);
}

QVariant EmpresaAtual() {
  auto q = statement(QStringLiteral("select ZELTA.PKG_ZELTA__GET_EMPRESA() EMPRESA"));
  const QVariant v = firstValue(*q);
  // A null company is returned as an invalid QVariant, so callers have one "no company" case to
  // test.
  return v.isNull() || !v.isValid() ? QVariant() : QVariant(static_cast<int>(v.toDouble()));
}

zelta::Id ProximoSequencial(const QString& sequencia) { return ProximoSequencial(sharedDatabase(), sequencia); }

zelta::Id ProximoSequencial(zelta::db::Database& db, const QString& sequencia) {
  const QString nome = sequencia.trimmed();
  const QString erro = QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!");
  // Only a plain name ever reaches the server, and then only as a value.
  if (!plainName().match(nome).hasMatch()) throw zelta::db::DatasetError(erro);
  try {
    Query q(&db);
    // The cast to regclass resolves the name as PostgreSQL does for unquoted names, ignoring case
    // and using the search path when no schema is given. A number drawn by nextval is not returned
    // on rollback, so gaps in the sequence are normal.
    q.setSql(QStringLiteral("SELECT nextval(CAST(:SEQUENCIA AS regclass)) SEQUENCIAL"));
    q.paramByName(QStringLiteral("SEQUENCIA")).setAsString(nome);
    return zelta::db::toId(firstValue(q), nome);
  } catch (const std::exception&) {
    // Whatever fails in the block, a lost connection or a missing privilege included, is reported
    // as a sequence that does not exist.
    throw zelta::db::DatasetError(erro);
  }
}

QDateTime DataHoraServidor() {
  // Whole seconds in the session's time zone. Inside a transaction PostgreSQL keeps returning the
  // time at which the transaction began, so repeated calls there give the same value.
  auto q = statement(QStringLiteral("SELECT LOCALTIMESTAMP(0) AS Data"));
  return firstValue(*q).toDateTime();
}

// Tells whether the current record holds changes worth saving. Calculated fields are skipped, and
// blobs go by their modified flag instead of a comparison of contents. In Edit the old and new
// values are compared as text, so null and an empty string count as equal; in Insert a single
// non-null field is enough, even one filled by a default.
bool RegistroAlterado(const Query* query) {
  if (!query || !query->hasRows()) return false;
  const DataSetState state = query->state();
  for (int i = 0; i < query->fieldCount(); ++i) {
    const zelta::db::Field& f = query->field(i);
    if (f.isCalculated()) continue;
    if (f.isBlob()) {
      if (f.modified()) return true;
      continue;
    }
    if (state == DataSetState::Edit && textOf(f.value()) != textOf(f.oldValue())) return true;
    if (state == DataSetState::Insert && !f.isNull()) return true;
  }
  return false;
}

void HabilitaControles(QWidget* container, bool habilitar) {
  if (!container) return;
  for (QObject* o : container->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) continue;
    // Descends into containers, but treats spin boxes, combo boxes and item views as single
    // controls: they have inner widgets of their own, such as an editor or a viewport, which
    // should not be switched separately.
    if (!w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).isEmpty() && !qobject_cast<QAbstractSpinBox*>(w) &&
        !qobject_cast<QComboBox*>(w) && !qobject_cast<QAbstractItemView*>(w))
      HabilitaControles(w, habilitar);
    const QString cls = QString::fromLatin1(w->metaObject()->className());
    auto* line = qobject_cast<QLineEdit*>(w);
    // Plain and data-bound edit boxes stay enabled (their text can be read and copied) and only
    // become read-only; every other input is disabled.
    if (line && (cls == QLatin1String("QLineEdit") || cls.endsWith(QLatin1String("DBEdit")))) {
      // A data-aware edit shows its link's read-only setting again each time its field changes:
      // the lock goes on the link too, and the link's own setting comes back when it is lifted.
      if (zelta::ui::FieldDataLink* link = zelta::ui::FieldDataLink::of(line)) {
        const char* const proprio = "zeltaLinkReadOnly";
        // Saved only on the first lock. If the form is locked twice, the second pass finds the
        // property and leaves it alone; otherwise it would store the lock's own true as the
        // original setting, and unlocking would leave the link read-only.
        if (!habilitar && !line->property(proprio).isValid()) line->setProperty(proprio, link->readOnly);
        if (!habilitar) {
          link->readOnly = true;
        } else if (line->property(proprio).isValid()) {
          link->readOnly = line->property(proprio).toBool();
          // Setting an invalid QVariant removes the dynamic property, so the next lock saves the
          // link's setting afresh.
          line->setProperty(proprio, QVariant());
        }
      }
      line->setReadOnly(!habilitar);
    } else if (line || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
               qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractItemView*>(w) ||
               (qobject_cast<QGroupBox*>(w) && w->property("radioGroup").toBool())) {
      w->setEnabled(habilitar);
    }
  }
}

QString NomeEstacao(const QString& clientName, const QString& computerName) {
  const QString trimmed = clientName.trimmed();
  // The length is measured without surrounding spaces, so "PC1" falls back to the computer name
  // while "caixa02" is kept and returned as "CAIXA02".
  const bool useComputer = trimmed.isEmpty() || trimmed == QLatin1String("Console") ||
      trimmed == QLatin1String("MS Sans Serif") || trimmed.size() < 4 || clientName.contains(QLatin1Char('?')) ||
      clientName.contains(QChar(0x00FF));
  // The computer name is read into a buffer of 16 characters (15 and the terminator).
  return (useComputer ? computerName.left(15) : clientName).toUpper();
}

// An unset ClientName variable reads as empty, which selects the machine's host name.
QString NomeEstacao() { return NomeEstacao(qEnvironmentVariable("ClientName"), QSysInfo::machineHostName()); }

// Weights the digits from right to left with 2, 3 and so on up to pesoMaximo, then starts again at
// 2. For "1234" with a maximum of 9 the sum is 4*2 + 3*3 + 2*4 + 1*5 = 30, the remainder 8 and the
// digit 11 - 8 = 3; with somenteResto the result is "8". A character other than 0 to 9 throws.
QString DigitoModulo11(const QString& digitos, int pesoMaximo, bool somenteResto) {
  int soma = 0;
  int peso = 2;
  for (int i = digitos.size() - 1; i >= 0; --i) {
    const QChar c = digitos[i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9'))
      throw std::runtime_error(QStringLiteral("'%1' não é um valor inteiro válido").arg(c).toStdString());
    soma += (c.unicode() - '0') * peso;
    peso = peso >= pesoMaximo ? 2 : peso + 1;
  }
  if (somenteResto) return QString::number(soma % 11);
  int digito = 11 - soma % 11;
  // Remainders 0 and 1 would give 11 and 10, which do not fit in one digit, so both become 0.
  if (digito > 9) digito = 0;
  return QString::number(digito);
}

// "123" with a size of 5 becomes "00123"; a text longer than tamanho is not cut.
QString PreencheZerosEsquerda(const QString& texto, int tamanho) {
  const int zeros = std::max(0, tamanho - static_cast<int>(texto.size()));
  return QString(zeros, QLatin1Char('0')) + texto.trimmed();
}

// Returns an empty text when the key is accepted, otherwise the message to show. Length and check
// digit are tested first and end the check at once; differences from the typed invoice are then
// collected, so the user sees them together. An empty cnpjCpfEmitente skips that second stage.
QString ValidaChaveAcesso(const QString& chave, int codigoEstado, const QString& cnpjCpfEmitente, const QDateTime& dataEmissao,
                          int modelo, int serie, qlonglong numero, const QString& documentoAlternativo) {
  const QString nl = QStringLiteral("\n");
  if (chave.size() != 44) return QStringLiteral("Chave de Acesso deve possuir 44 dígitos") + nl;
  // The last character must be the modulo 11 digit of the 43 before it. A non-digit among those 43
  // makes DigitoModulo11 throw, so callers must expect an exception as well as a message; it also
  // means the strToInt calls below receive digits only.
  if (chave.mid(43, 1) != DigitoModulo11(chave.left(43), 9, false)) return QStringLiteral("Chave de Acesso Inválida!") + nl;
  if (cnpjCpfEmitente.isEmpty()) return {};
  QString linhas;
  if (strToInt(chave.mid(0, 2)) != codigoEstado) linhas += QStringLiteral("   Estado inválido") + nl;
  if (chave.mid(4, 2) != formatDateTime(QStringLiteral("mm"), dataEmissao)) linhas += QStringLiteral("   Mês Inválido") + nl;
  if (chave.mid(2, 2) != formatDateTime(QStringLiteral("yy"), dataEmissao)) linhas += QStringLiteral("   Ano Inválido") + nl;
  const QString emitente = chave.mid(6, 14);
  bool serieDeCpf = false;
  const int serieChave = chave.mid(22, 3).toInt(&serieDeCpf);
  // The flag first reports whether the series could be read and from here on whether it lies in
  // 890 to 899. For such a series an issuer mismatch is not reported.
  serieDeCpf = serieDeCpf && serieChave >= 890 && serieChave <= 899;
  if (emitente != PreencheZerosEsquerda(cnpjCpfEmitente, 14) && !documentoAlternativo.isEmpty() &&
      emitente != documentoAlternativo && !serieDeCpf)
    linhas += QStringLiteral("   CNPJ/CPF inválido") + nl;
  if (strToInt(chave.mid(20, 2)) != modelo) linhas += QStringLiteral("   Modelo inválido") + nl;
  if (strToInt(chave.mid(22, 3)) != serie) linhas += QStringLiteral("   Série inválida") + nl;
  // Compared as numbers, so the leading zeros in the key do not matter: "000001234" matches 1234.
  if (chave.mid(25, 9).toLongLong() != numero) linhas += QStringLiteral("   Número inválido") + nl;
  if (linhas.isEmpty()) return {};
  return QStringLiteral("Divergencia entre Chave de Acesso e Informação Digitada na Nota: ") + nl + linhas +
      QStringLiteral("Por Favor Corrija a Informação e Tente Novamente!");
}

int EntidadeAtiva(zelta::Id idEntidade) {
  auto q = statement(QStringLiteral(" select ativa \n   from zelta_ven.entidade \n  where id_entidade = :id_entidade "));
  q->paramByName(QStringLiteral("id_entidade")).setAsId(idEntidade);
  q->open();
  // An id without a row gives 0, the same answer as a stored 0.
  return q->isEmpty() ? 0 : static_cast<int>(q->field(0).asInteger());
}

bool IntegracaoProtheusAtiva() {
  auto q =
      statement(QStringLiteral(" SELECT 1 \n   FROM ZELTA_MAT.INTEGRACAO_API I \n"
                               "  WHERE UPPER(I.NOME) LIKE '%PROTHEUS%'  \n    AND I.URL IS NOT NULL "));
  q->open();
  return !q->isEmpty();
}

// Looks up the stored procedure configured for the resource and runs it for one record. False
// means the user has already been told, either that the resource is not configured or what went
// wrong in the call. The lookup itself runs outside the try block, so its errors reach the caller
// as exceptions.
bool ExecutaIntegracaoProtheus(TRecursoIntegracaoProtheus recurso, const QString& id, int operacao, const QString& extra) {
  const QString nomeRecurso = NomeRecursoIntegracao(recurso);
  auto q = statement(
      QStringLiteral(" SELECT IR.STORED_PROCEDURE \n   FROM ZELTA_MAT.INTEGRACAO_RECURSO IR, ZELTA_MAT.INTEGRACAO_API IA \n"
                     "  WHERE IR.NOME_RECURSO = :NOME_RECURSO \n    AND IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API \n"
                     "    AND UPPER(IA.NOME) LIKE '%PROTHEUS%' \n    AND IA.URL IS NOT NULL "));
  q->paramByName(QStringLiteral("NOME_RECURSO")).setAsString(nomeRecurso);
  q->open();
  if (q->isEmpty()) {
    zelta::ui::dialogs().information(QStringLiteral("Recurso (") + nomeRecurso +
                                     QStringLiteral(") não lozalizado no Console de Integração. Por favor verifique."));
    return false;
  }
  const QString procedimento = q->field(0).asString().trimmed();
  // 0 sends "I" and 1 sends "U"; any other value sends "D", so callers must not pass an undefined
  // operation.
  const QString letra = operacao == 0 ? QStringLiteral("I") : operacao == 1 ? QStringLiteral("U") : QStringLiteral("D");
  try {
    // The procedure comes from the integration console; it must be a plain name, and the record
    // id, the operation and the extra text reach it as bound values, never as statement text.
    if (!plainName().match(procedimento).hasMatch())
      throw zelta::db::DatasetError(QStringLiteral("Procedimento de integração inválido: ") + procedimento);
    // Only this resource's procedure receives the third argument; for the others extra is ignored.
    const bool comExtra = recurso == TRecursoIntegracaoProtheus::riRECLASSIFICACAO;
    auto kind =
        statement(QStringLiteral("SELECT p.prokind FROM pg_proc p JOIN pg_namespace n ON n.oid = p.pronamespace\n"
                                 " WHERE lower(n.nspname || '.' || p.proname) = lower(:NOME)\n"
                                 "    OR (lower(p.proname) = lower(:NOME) AND n.nspname = ANY (current_schemas(false)))"));
    kind->paramByName(QStringLiteral("NOME")).setAsString(procedimento);
    // PostgreSQL runs procedures with CALL and functions with SELECT, and prokind "p" marks a
    // procedure. A name given with its schema is matched in full, a bare one only in the schemas
    // of the search path. If nothing matches, SELECT is used and the server's error ends up in the
    // catch below.
    const bool isProcedure = firstValue(*kind).toString() == QLatin1String("p");
    auto call = statement((isProcedure ? QStringLiteral("CALL ") : QStringLiteral("SELECT ")) + procedimento +
                          (comExtra ? QStringLiteral("(:ID, :OPERACAO, :EXTRA)") : QStringLiteral("(:ID, :OPERACAO)")));
    call->paramByName(QStringLiteral("ID")).setAsString(id);
    call->paramByName(QStringLiteral("OPERACAO")).setAsString(letra);
    if (comExtra) call->paramByName(QStringLiteral("EXTRA")).setAsString(extra);
    call->execSql();
    return true;
  } catch (...) {
    zelta::reportError(std::current_exception());
    return false;
  }
}

bool RecursoIntegracaoConfigurado(const QString& nomeApi, const QString& nomeRecurso) {
  // The resource name must match in full, while nomeApi may appear anywhere in the API's name;
  // case is ignored for both. An empty nomeApi therefore matches any named API that has a URL.
  auto q = statement(QStringLiteral(
      "SELECT 1\n  FROM ZELTA_MAT.INTEGRACAO_API IA\n  JOIN ZELTA_MAT.INTEGRACAO_RECURSO IR ON IR.ID_INTEGRACAO_API = IA.ID_INTEGRACAO_API\n"
      " WHERE UPPER(IR.NOME_RECURSO) = UPPER(CAST(:nomeRecurso AS text))\n"
      "   AND UPPER(IA.NOME) LIKE '%'||UPPER(CAST(:nomeApi AS text))||'%'\n"
      "   AND IA.URL IS NOT NULL"));
  q->paramByName(QStringLiteral("nomeRecurso")).setAsString(nomeRecurso);
  q->paramByName(QStringLiteral("nomeApi")).setAsString(nomeApi);
  q->open();
  return !q->isEmpty();
}

bool UtilizaIntegracaoApi(const Query& query) {
  return query.fieldByName(QStringLiteral("utiliza_integ_api_tervanta")).asInteger() == 1;
}

int ModoOperacaoIntegracao(const Query& query) {
  return static_cast<int>(query.fieldByName(QStringLiteral("modo_operacao_integracao")).asInteger());
}

// Hands over the session parameters once: the marked rows are read into "NAME=VALUE" lines ordered
// by n_value and then deleted, so a second call finds nothing unless new rows were written. A row
// named "*BDE*LANGDRIVER" with value "X" becomes "LANGDRIVER=X". The asterisks are ordinary
// characters in LIKE; only the percent signs are wildcards.
QString LeParametrosSessao() {
  auto q = statement(QStringLiteral("select * from zelta.zelta_session where name like '*BDE*%' order by n_value"));
  q->open();
  QStringList linhas;
  for (q->first(); !q->eof(); q->next()) {
    QString nome = q->fieldByName(QStringLiteral("NAME")).asString();
    nome.remove(QStringLiteral("*BDE*"));
    linhas << nome + QLatin1Char('=') + q->fieldByName(QStringLiteral("C_VALUE")).asString();
  }
  q->close();
  auto del = statement(QStringLiteral("delete from zelta.zelta_session where name like '*BDE*%'"));
  del->execSql();
  return linhas.join(QLatin1Char('\n'));
}

}  // namespace zelta::data
