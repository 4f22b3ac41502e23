// The keyboard on every window of the module, opened from the receiving list the way the plant
// opens them, over the demo plant: Tab and Enter walk only the controls the clerk can type or
// choose in, in reading order, never a read-only display or a disabled control; and the truck
// receipt's case of a plate typed straight after the driver's code.
#include <gtest/gtest.h>

#include <map>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTextEdit>

#include "data/u_zelta.h"
#include "platform/core/guard.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_conferencia_documentacao.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"
#include "truck_receipt/u_recebimento_gado_detalhe_recebimento.h"

using namespace zelta::receiving;
using namespace zelta::test;

namespace {

// The control a focused widget stands for: a grid for its viewport or cell editor, a combo box
// for its line edit.
QWidget* controle(QWidget* w) {
  for (QWidget* p = w; p && !p->isWindow(); p = p->parentWidget())
    if (qobject_cast<QAbstractItemView*>(p) || qobject_cast<QComboBox*>(p)) return p;
  return w;
}

bool somenteLeitura(QWidget* w) {
  if (auto* l = qobject_cast<QLineEdit*>(w)) return l->isReadOnly();
  if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return p->isReadOnly();
  if (auto* t = qobject_cast<QTextEdit*>(w)) return t->isReadOnly();
  return false;
}

// Where Enter stays: a grid (next column) and a memo (a line break).
bool enterFica(QWidget* w) { return qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w); }

struct Percurso {
  QStringList nomes;
  QStringList enterAte;  // the walk up to the first control where Enter stays
  bool enterParou = false;
  bool voltou = false;  // the walk came back to its first control
  QStringList faltas;   // stops at a control the user cannot type in
};

void anota(Percurso& p, QWidget* w) {
  const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
  if (!p.enterParou) {
    p.enterAte << nome;
    p.enterParou = enterFica(w);
  }
  p.nomes << nome;
  if (!w->isEnabled()) p.faltas << nome + " (desabilitado)";
  if (!w->isVisible()) p.faltas << nome + " (invisível)";
  if (somenteLeitura(w)) p.faltas << nome + " (somente leitura)";
}

// Types the text into the focused control, as the keyboard does.
void digita(const QString& texto) {
  for (const QChar ch : texto) {
    QKeyEvent tecla(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
    QApplication::sendEvent(QApplication::focusWidget(), &tecla);
  }
  QApplication::processEvents();
}

QWidget* foco() { return QApplication::focusWidget() ? controle(QApplication::focusWidget()) : nullptr; }

// The first control of the window's focus chain that takes the focus by the keyboard.
QWidget* primeiroControle(QWidget* janela) {
  for (QWidget* w = janela->nextInFocusChain(); w && w != janela; w = w->nextInFocusChain())
    if ((w->focusPolicy() & Qt::TabFocus) && w->isVisibleTo(janela) && w->isEnabled() && !w->focusProxy()) return w;
  return nullptr;
}

// The controls a key visits from the window's first control until the walk comes back to it;
// Enter also stops at a grid or a memo, where it stays. A grid the user types in is walked cell
// by cell, and counted once.
Percurso percorre(QWidget* janela, Qt::Key tecla) {
  Percurso p;
  QWidget* inicio = primeiroControle(janela);
  if (!inicio) return p;
  inicio->setFocus(Qt::OtherFocusReason);
  QApplication::processEvents();
  anota(p, inicio);
  QWidget* atual = inicio;
  for (int passo = 0; passo < 300; ++passo) {
    if (tecla == Qt::Key_Return && enterFica(atual)) break;
    pressKey(QApplication::focusWidget(), tecla);
    QWidget* proximo = foco();
    if (proximo == inicio) p.voltou = true;
    if (!proximo || proximo == inicio) break;
    if (proximo == atual) {
      if (tecla == Qt::Key_Return) break;
      continue;
    }
    anota(p, proximo);
    atual = proximo;
  }
  return p;
}

// A step on the way to a window: what the test does in the window named when it is shown.
struct Passo {
  const char* janela;
  std::function<void(QWidget&)> acao;
};

void clica(QWidget& janela, const char* botao) {
  auto* b = janela.findChild<QAbstractButton*>(QString::fromLatin1(botao));
  ASSERT_NE(b, nullptr) << botao;
  ASSERT_TRUE(b->isEnabled()) << botao;
  b->click();
}
std::function<void(QWidget&)> clique(const char* botao) {
  return [botao](QWidget& w) { clica(w, botao); };
}
std::function<void(QWidget&)> aba(const char* pagina) {
  return [pagina](QWidget& w) {
    auto* abas = w.findChild<QTabWidget*>(QStringLiteral("PageControlPrincipal"));
    abas->setCurrentWidget(w.findChild<QWidget*>(QString::fromLatin1(pagina)));
    QApplication::processEvents();
  };
}
const char* const kCaminhao = "F_RecebimentoGadoDetalheRecebimento";
const char* const kCurrais = "F_RecebimentoGadoDetalheRecebimentoDetalhe";
const char* const kPesagemItem = "F_RecebimentoGadoDetalheRecebimentoPesagem";
const char* const kNota = "F_OrdemCompraDetalheNFP";

Passo lista(const char* botao) { return {"F_RecebimentoGado", clique(botao)}; }
Passo detalhe() { return lista("B_Altera"); }
// The order's first receipt on the truck receipt window.
Passo caminhao() { return {"F_RecebimentoGadoDetalhe", clique("b_AlteraRecebimento")}; }
// A new receipt, which asks for the document check first.
Passo conferencia() { return {"F_RecebimentoGadoDetalhe", clique("b_IncluiRecebimento")}; }
Passo nota() { return {"F_RecebimentoGadoDetalhe", clique("b_AlteraNota")}; }
// The receipt's first item: its pens, or its weighing on a line that weighs per item.
Passo item() {
  return {"F_RecebimentoGadoDetalheRecebimento", [](QWidget& w) {
            aba("TabSheet_Itens")(w);
            clica(w, "b_AlteraItem");
          }};
}

class KeyboardWalkTest : public ::testing::Test {
protected:
  void SetUp() override {
    db.exec(
        "INSERT INTO zelta_rh.funcionario (codigo_funcionario, nome, username, situacao, permite_recepcionar_especie,"
        " permite_pesomanual_recebimento) VALUES (900, 'Conferente', upper(session_user), 'A', 1, 1)");
    previousHandler = zelta::setErrorHandler([this](const std::exception_ptr& e) { errors << zelta::exceptionText(e); });
    dialogs.onModal = [this](QWidget* w) {
      showActive(w);
      const auto acao = naJanela.find(w->objectName());
      if (acao != naJanela.end()) acao->second(*w);
      // A window the action closed ends with its result; any other is left as cancelled.
      const int resultado = w->isVisible() ? 0 : static_cast<QDialog*>(w)->result();
      w->hide();
      return resultado;
    };
    list = std::make_unique<TF_RecebimentoGado>();
    F_RecebimentoGado = list.get();
    showActive(list.get());
  }
  void TearDown() override {
    dialogs.onModal = nullptr;
    F_RecebimentoGado = nullptr;
    list.reset();
    zelta::setErrorHandler(previousHandler);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("\n").toStdString();
  }

  // Lists the orders of `linha` slaughtered tomorrow and puts the cursor on `ordem`.
  void listaOrdem(int linha, int ordem) {
    list->DBLookupComboBox1->setKeyValue(linha);
    list->DateAbate->setDate(zelta::data::DataHoraServidor().date().addDays(1));
    list->B_LocalizaClick();
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", ordem)) << ordem;
  }

  TestDatabase db{demoTemplate()};
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
  QStringList errors;
  zelta::ErrorHandler previousHandler;
  std::unique_ptr<TF_RecebimentoGado> list;
  // What the test does in each window when it is shown, by the window's name.
  std::map<QString, std::function<void(QWidget&)>> naJanela;
};

}  // namespace

TEST_F(KeyboardWalkTest, TabAndEnterWalkOnlyTheEditableControlsInReadingOrder) {
  struct Case {
    const char* name;
    int linha, ordem;
    std::vector<Passo> caminho;  // from the list to the window walked (the last step's window)
    std::string tab;             // the walk, from the window's first control
    bool enterAvanca;
  } cases[] = {
      {"receiving list", 1, 1001, {{"F_RecebimentoGado", {}}}, "DBLookupComboBox1, DateAbate, DBGridOrdens", true},
      {"receiving list's filter", 1, 1001, {lista("B_Filtro"), {"F_FiltroGlobal2", {}}}, "DBCtrlGrid1", true},
      // The order's data are displays: the receipts' grid is the only stop.
      {"receiving detail", 1, 1001, {detalhe(), {"F_RecebimentoGadoDetalhe", {}}}, "DBGridRecebimentos", true},
      {"truck weighing",
       5,
       1015,
       {detalhe(), {"F_RecebimentoGadoDetalhe", clique("b_AlteraPesagem")}, {"F_RecebimentoGadoDetalhePesagem", {}}},
       "DBNumEdit1, DBDatePesoBruto, DBNumEdit2, DBDateTara, DBMemo_Observacao, DBEdit_KmRodado, "
       "DBDateEdit_Embarque, DBDateEdit_Chegada, DBEdit_Motorista, DBEdit_Placa, DBEdit_QtdeBovino",
       true},
      // The order's supplier and a producer of its own (while not asked for) are displays or disabled.
      {"truck receipt, weighing tab",
       1,
       1001,
       {detalhe(), caminhao(), {"F_RecebimentoGadoDetalheRecebimento", aba("TabSheet_Pesagem")}},
       "DBDateEmissao, DBCheckBoxFornecedor, DBNumEdit1, DBDatePesoBruto, DBNumEdit2, DBDateTara, DBMemo1",
       true},
      // The driver's name, filled from his code, is no stop.
      {"truck receipt, transport tab",
       1,
       1001,
       {detalhe(), caminhao(), {"F_RecebimentoGadoDetalheRecebimento", aba("TabSheet_Transporte")}},
       "DBDateEmissao, DBCheckBoxFornecedor, DBEditTransportadora, edtMotorista, AdrockDBMaskEdit1, DBEditUFPlaca, DBNumEdit4, DBEditMeioTransporte, "
       "DBDateEmbarque, DBDateChegada, cxDBMaskEdit1, DBEditMinuta",
       true},
      {"truck receipt, items tab",
       1,
       1001,
       {detalhe(), caminhao(), {"F_RecebimentoGadoDetalheRecebimento", aba("TabSheet_Itens")}},
       "DBDateEmissao, DBCheckBoxFornecedor, DBGridItens",
       true},
      {"pens",
       1,
       1001,
       {detalhe(), caminhao(), item(), {"F_RecebimentoGadoDetalheRecebimentoDetalhe", {}}},
       "DBEditEspecie, DBEditQuantidade, DBEditRaca, edtNumeroLote, cxGrid1",
       true},
      // The tare (until F8) and the weight (unless typed by hand) are read-only, the stored item's
      // species cannot change; of the radio buttons only the chosen one is a stop.
      {"item weighing",
       2,
       1011,
       {detalhe(), caminhao(), item(), {"F_RecebimentoGadoDetalheRecebimentoPesagem", {}}},
       "DBEditRaca, NumEditLocal, NumEditQuantidade, RadioButtonVivos, CheckBoxManual, b_confirma, GridPesagens, GridAlocacao",
       true},
      // Enter searches here (and chooses in the grid).
      {"search dialog",
       1,
       1001,
       {detalhe(),
        caminhao(),
        {"F_RecebimentoGadoDetalheRecebimento",
         [](QWidget& w) {
           aba("TabSheet_Transporte")(w);
           pressKey(w.findChild<QWidget*>("edtMotorista"), Qt::Key_F3);
         }},
        {"F_PesquisaGlobal5", {}}},
       "Word_Search, ComboBox1, ComboBox2, RadioMaiuscula, DBGridResultado",
       false},
      // The kind and the access key of a producer's invoice are set by the program; taxes are displays.
      {"producer invoice",
       1,
       1001,
       {detalhe(), nota(), {"F_OrdemCompraDetalheNFP", {}}},
       "DBLookupComboBox1, DBEditNumeroNota, DBEditSerie, DBDateEditEmissao, DBDateEditEntrada, DBEditValorTotal, DBEdtValorIcmsFrete, DBEditPecuarista, "
       "DBEditPropriedade, DBEditNatureza, DBGridItens",
       true},
      {"producer invoice item",
       1,
       1001,
       {detalhe(), nota(), {"F_OrdemCompraDetalheNFP", clique("b_AlteraItem")}, {"F_OrdemCompraDetalheNFPItem", {}}},
       "DBEditEspecie, DBEditQuantidade, DBEditValorTotal, DBEditObservacao",
       true},
      // The reason is disabled until the documents are refused.
      {"document check",
       1,
       1001,
       {detalhe(), conferencia(), {"F_RecebimentoConferenciaDocumentacao", {}}},
       "DBEditNome, DBEditCPF, DBCheckBox1",
       true},
      // Enter confirms here.
      {"authorization login",
       1,
       1001,
       {detalhe(),
        conferencia(),
        {"F_RecebimentoConferenciaDocumentacao",
         [](QWidget& w) {
           auto& f = static_cast<TF_RecebimentoConferenciaDocumentacao&>(w);
           f.Q_RECEBIMENTO_GADO_ASSINATURA.fieldByName("RESPONSAVEL_PROPRIEDADE_NOME").setAsString("João Batista de Oliveira");
           f.Q_RECEBIMENTO_GADO_ASSINATURA.fieldByName("RESPONSAVEL_PROPRIEDADE_CPF").setAsString("723.662.998-77");
           clica(w, "b_Confirmar");
         }},
        {"F_LoginOrdemCompra", {}}},
       "EditUsuario, EditSenha, B_Ok, B_Cancel",
       false},
      // Enter prints here.
      {"ticket set-up",
       1,
       1001,
       {detalhe(), caminhao(), {"F_RecebimentoGadoDetalheRecebimento", clique("b_ImprimeTicket")}, {"MatrixSetupDialog", {}}},
       "cbDestino, seCopias, btnOk, btnCancelar",
       false},
      // The ticket shown is read, never typed in.
      {"ticket preview",
       1,
       1001,
       {detalhe(),
        caminhao(),
        {"F_RecebimentoGadoDetalheRecebimento", clique("b_ImprimeTicket")},
        {"MatrixSetupDialog",
         [](QWidget& w) {
           auto* destino = w.findChild<QComboBox*>("cbDestino");
           destino->setCurrentIndex(destino->findText("Visualizar"));
           clica(w, "btnOk");
         }},
        {"MatrixPreviewDialog", {}}},
       "btnOk",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listaOrdem(c.linha, c.ordem);
    naJanela.clear();
    Percurso tab, enter;
    QWidget* alvo = nullptr;  // the window walked
    for (size_t i = 0; i + 1 < c.caminho.size(); ++i) naJanela[QString::fromLatin1(c.caminho[i].janela)] = c.caminho[i].acao;
    const Passo& ultimo = c.caminho.back();
    naJanela[QString::fromLatin1(ultimo.janela)] = [&](QWidget& w) {
      alvo = &w;
      if (ultimo.acao) ultimo.acao(w);
      tab = percorre(&w, Qt::Key_Tab);
      if (c.enterAvanca) enter = percorre(&w, Qt::Key_Return);
    };
    naJanela["F_RecebimentoGado"](*list);
    ASSERT_NE(alvo, nullptr);
    EXPECT_EQ(tab.faltas.join(", ").toStdString(), "");
    EXPECT_EQ(enter.faltas.join(", ").toStdString(), "");
    EXPECT_EQ(tab.nomes.join(", ").toStdString(), c.tab);
    EXPECT_TRUE(tab.voltou) << "Tab never leaves " << tab.nomes.value(tab.nomes.size() - 1).toStdString();
    if (c.enterAvanca) {
      // Enter goes the same way, up to the first grid or memo.
      EXPECT_EQ(enter.nomes.join(", ").toStdString(), tab.enterAte.join(", ").toStdString());
    }
  }
}

TEST_F(KeyboardWalkTest, APlateTypedRightAfterTheDriversCodeLandsInThePlate) {
  struct Case {
    const char* name;
    Qt::Key tecla;
    const char* motorista;   // the driver's code typed
    const char* focoDepois;  // where the key takes the focus
    const char* nomeDepois;  // the driver's name and the plate shown afterwards
    const char* placaDepois;
  } cases[] = {
      {"Tab after a registered driver", Qt::Key_Tab, "4002", "AdrockDBMaskEdit1", "Reginaldo Souza Campos", "RAU8C15"},
      {"Enter after a registered driver", Qt::Key_Return, "4002", "AdrockDBMaskEdit1", "Reginaldo Souza Campos", "RAU8C15"},
      {"no driver's code: his name is typed", Qt::Key_Tab, "", "edtNomeMotorista", "RAU8C15", "QBX2F41"},
  };
  listaOrdem(1, 1001);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString foco, placa, nome;
    naJanela = {{"F_RecebimentoGado", clique("B_Altera")},
                {"F_RecebimentoGadoDetalhe", clique("b_AlteraRecebimento")},
                {"F_RecebimentoGadoDetalheRecebimento", [&](QWidget& w) {
                   auto& f = static_cast<zelta::truck_receipt::TF_RecebimentoGadoDetalheRecebimento&>(w);
                   f.PageControlPrincipal->setCurrentWidget(f.TabSheet_Transporte);
                   f.edtMotorista->setFocus(Qt::MouseFocusReason);
                   f.edtMotorista->selectAll();
                   pressKey(f.edtMotorista, Qt::Key_Delete);
                   digita(c.motorista);
                   pressKey(f.edtMotorista, c.tecla);
                   foco = QApplication::focusWidget()->objectName();
                   digita(QStringLiteral("RAU8C15"));
                   placa = f.AdrockDBMaskEdit1->text().remove(QLatin1Char(' '));
                   nome = f.edtNomeMotorista->text();
                 }}};
    naJanela["F_RecebimentoGado"](*list);
    EXPECT_EQ(foco.toStdString(), c.focoDepois);
    EXPECT_EQ(nome.toStdString(), c.nomeDepois);
    EXPECT_EQ(placa.toStdString(), c.placaDepois);
  }
}

TEST_F(KeyboardWalkTest, TheFunctionKeysWorkWhereTheWindowsNameThem) {
  struct Case {
    const char* name;
    int linha, ordem;
    std::vector<Passo> caminho;  // to the window the key is pressed in
    const char* janela;
    const char* campo;  // the control the key is pressed in
    Qt::Key tecla;
    QString esperado;  // the search opened (its columns), or the control focused
  } cases[] = {
      {"truck receipt, producer",
       1,
       1001,
       {detalhe(), caminhao()},
       kCaminhao,
       "DBEditPecuarista",
       Qt::Key_F3,
       "Entidade|Nome|CPF/CNPJ"},
      {"truck receipt, farm",
       1,
       1001,
       {detalhe(), caminhao()},
       kCaminhao,
       "DBEditPropriedade",
       Qt::Key_F3,
       "Propriedade Rural|Inscrição Produtor|Cep|CNPJ|Endereço|Telefone"},
      {"truck receipt, truck weighing",
       5,
       1015,
       {detalhe(), caminhao()},
       kCaminhao,
       "DBEditPesagemGado",
       Qt::Key_F3,
       "Código|Placa|Data|Motorista"},
      {"truck receipt, carrier",
       1,
       1001,
       {detalhe(), caminhao()},
       kCaminhao,
       "DBEditTransportadora",
       Qt::Key_F3,
       "Código|Transportadora"},
      {"truck receipt, driver", 1, 1001, {detalhe(), caminhao()}, kCaminhao, "edtMotorista", Qt::Key_F3, "Código|Nome"},
      {"truck receipt, fleet type", 1, 1001, {detalhe(), caminhao()}, kCaminhao, "DBNumEdit4", Qt::Key_F3, "Código|Descrição"},
      {"pens, species", 1, 1001, {detalhe(), caminhao(), item()}, kCurrais, "DBEditEspecie", Qt::Key_F3, "Espécie|Código"},
      {"pens, breed", 1, 1001, {detalhe(), caminhao(), item()}, kCurrais, "DBEditRaca", Qt::Key_F3, "Código|Descrição"},
      {"item weighing, breed",
       2,
       1011,
       {detalhe(), caminhao(), item()},
       kPesagemItem,
       "DBEditRaca",
       Qt::Key_F3,
       "Código|Descrição"},
      {"item weighing, F9 to the pen",
       2,
       1011,
       {detalhe(), caminhao(), item()},
       kPesagemItem,
       "DBEditRaca",
       Qt::Key_F9,
       "NumEditLocal"},
      {"item weighing, F7 to the head count",
       2,
       1011,
       {detalhe(), caminhao(), item()},
       kPesagemItem,
       "DBEditRaca",
       Qt::Key_F7,
       "NumEditQuantidade"},
      {"producer invoice, producer", 1, 1001, {detalhe(), nota()}, kNota, "DBEditPecuarista", Qt::Key_F3, "Entidade|Nome|CPF/CNPJ"},
      {"producer invoice, farm",
       1,
       1001,
       {detalhe(), nota()},
       kNota,
       "DBEditPropriedade",
       Qt::Key_F3,
       "Propriedade Rural|Inscrição Produtor|Cep|CNPJ|Endereço|Telefone"},
      {"producer invoice, nature", 1, 1001, {detalhe(), nota()}, kNota, "DBEditNatureza", Qt::Key_F3, "Código Natureza|Descrição"},
      {"producer invoice item, species",
       1,
       1001,
       {detalhe(), nota(), {kNota, clique("b_AlteraItem")}},
       "F_OrdemCompraDetalheNFPItem",
       "DBEditEspecie",
       Qt::Key_F3,
       "Código|Descrição"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    listaOrdem(c.linha, c.ordem);
    QString visto;
    naJanela.clear();
    for (const Passo& p : c.caminho) naJanela[QString::fromLatin1(p.janela)] = p.acao;
    naJanela["F_PesquisaGlobal5"] = [&](QWidget& w) {
      auto* grade = w.findChild<zelta::ui::DBGrid*>(QStringLiteral("DBGridResultado"));
      QStringList titulos;
      for (int i = 0; i < grade->columnCount(); ++i)
        if (grade->column(i).Visible) titulos << grade->column(i).title();
      visto = titulos.join('|');
    };
    naJanela[QString::fromLatin1(c.janela)] = [&](QWidget& w) {
      auto* campo = w.findChild<QWidget*>(QString::fromLatin1(c.campo));
      ASSERT_NE(campo, nullptr);
      // The control's page in front; the receipt's own producer asked for.
      if (auto* abas = w.findChild<QTabWidget*>(QStringLiteral("PageControlPrincipal")))
        for (int i = 0; i < abas->count(); ++i)
          if (abas->widget(i)->isAncestorOf(campo)) abas->setCurrentIndex(i);
      auto* painel = w.findChild<QWidget*>(QStringLiteral("pnlPecuarista"));
      auto* fornecedor = w.findChild<QAbstractButton*>(QStringLiteral("DBCheckBoxFornecedor"));
      if (painel && painel->isAncestorOf(campo) && !fornecedor->isChecked()) fornecedor->click();
      campo->setFocus(Qt::MouseFocusReason);
      QApplication::processEvents();
      pressKey(campo, c.tecla);
      if (visto.isEmpty()) visto = QApplication::focusWidget()->objectName();
    };
    naJanela["F_RecebimentoGado"](*list);
    EXPECT_EQ(visto.toStdString(), c.esperado.toStdString());
  }
}
