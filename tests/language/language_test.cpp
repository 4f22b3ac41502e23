// The clerk's language: with Spanish or English chosen, no caption, button, tab, column title,
// hint or window title of a business window is left in Portuguese, and Qt's own buttons
// (Yes/No/Cancel) follow the chosen language, Portuguese included.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QXmlStreamReader>

#include "accounting/processar_contabilizacao_inconsistencia.h"
#include "data/data_module.h"
#include "platform/ui/date_edit.h"
#include "platform/ui/db_grid.h"
#include "platform/ui/db_lookup_combo_box.h"
#include "receiving/u_login_ordem_compra.h"
#include "receiving/u_recebimento_gado.h"
#include "receiving/u_recebimento_gado_detalhe.h"
#include "support/scripted_dialogs.h"
#include "support/shared_data_module.h"
#include "support/test_database.h"
#include "support/widget_input.h"

using namespace zelta::receiving;
using namespace zelta::test;

namespace {

// Order 1 of company 1 on line 11 with receipt 40, its truck weighing 70 and an invoice.
const char* const kFixture = R"(
INSERT INTO zelta_mat.estado (uf, nome) VALUES ('MT', 'Mato Grosso');
INSERT INTO zelta_fis.empresa (codigo_empresa, razao_social, uf) VALUES (1, 'Frigorífico Teste', 'MT');
INSERT INTO zelta_pec.parametros (codigo_empresa, aprovacao_ordem_compra, pesagem_recebimento, informar_veiculo_ponto1, balanca)
  VALUES (1, 1, 0, 0, 'LIDER');
INSERT INTO zelta_pec.parametro_ordem_compra_gado (codigo_empresa) VALUES (1);
INSERT INTO zelta_pcp.linha_producao (id_linha_producao, codigo_empresa, descricao, ativa, tipo_processo) VALUES (11, 1, 'Linha', 1, 'M');
INSERT INTO zelta_pec.especie_gado (id_especie_gado, descricao, sexo) VALUES (1, 'Boi', 'M');
INSERT INTO zelta_ven.entidade (id_entidade, codigo_entidade, nome, ativa) VALUES (2, 102, 'Bruno', 1);
INSERT INTO zelta_pec.propriedade_rural (id_propriedade_rural, descricao, id_entidade) VALUES (21, 'Boa Vista', 2);
INSERT INTO zelta_pec.destino_abate (id_destino_abate, descricao, exige_conferencia_assinatura, tipo_destino, prioridade)
  VALUES (3, 'Mercado Interno', 0, 'P', 3);
INSERT INTO zelta_pec.ordem_compra_gado (id_ordem_compra_gado, codigo_empresa, id_linha_producao, id_entidade_proprietario,
    id_propriedade_rural, id_destino_abate, data_abate, situacao)
  VALUES (1, 1, 11, 2, 21, 3, '2030-05-10', 'AP');
INSERT INTO zelta_pec.item_ordem_compra_gado (id_ordem_compra_gado, id_especie_gado, quantidade) VALUES (1, 1, 20);
INSERT INTO zelta_pec.pesagem_gado (id_pesagem_gado, id_ordem_compra_gado, peso_bruto, tara, peso_liquido) VALUES (70, 1, 30000, 12000, 18000);
INSERT INTO zelta_pec.recebimento_gado (id_recebimento_gado, id_ordem_compra_gado, id_pesagem_gado, id_propriedade_rural,
    id_entidade_proprietario, km_recebimento, data_emissao, pecuarista_principal)
  VALUES (40, 1, 70, 21, 2, 120, '2030-05-10', 0);
INSERT INTO zelta.config_zelta (id_config_zelta) VALUES (1) ON CONFLICT DO NOTHING;
)";

// Removes every "&" and collapses runs of spaces, so "&Sim" on a button and "Sim" in the
// translation file compare equal. Both sides of each comparison must go through it, or a shortcut
// mark alone would hide a match.
QString semAtalho(QString t) { return t.remove(QLatin1Char('&')).simplified(); }

// The Portuguese source texts whose translation into the language of `tsFile` differs from them.
QSet<QString> textosQueMudam(const QString& tsFile) {
  QFile f(tsFile);
  // A failed open is only recorded here; the empty set it leads to is stopped by the caller's
  // check on the set's size.
  EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << tsFile.toStdString();
  QSet<QString> result;
  QXmlStreamReader xml(&f);
  QString source;
  // readNextStartElement also returns false at a closing tag, so false does not mean the end: the
  // loop goes on to the next message, and only atEnd, which also turns true on a parse error,
  // stops it.
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      // Held until the translation of the same message comes, which a .ts file writes after its
      // source. Child elements are included because reading a text that holds one would otherwise
      // raise a parse error.
      source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
    } else if (xml.name() == QLatin1String("translation")) {
      const QString t = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      // A word spelled alike in both languages is left out, as a window showing it is not in the
      // wrong language. An empty translation differs from its source, so that source goes into the
      // set.
      if (semAtalho(t) != semAtalho(source)) result.insert(semAtalho(source));
    }
  }
  return result;
}

// Every text a person reads on the window that is not data: captions, buttons, group and tab
// titles, column titles, hints, menu items and the window's title, each named by where it is.
QList<QPair<QString, QString>> textosDaJanela(QWidget* w) {
  QList<QPair<QString, QString>> out;
  auto add = [&](const QObject* o, const QString& where, const QString& text) {
    if (!text.trimmed().isEmpty()) out.append({o->objectName() + QLatin1Char(' ') + where, text});
  };
  add(w, QStringLiteral("title"), w->windowTitle());
  // The search is recursive and ignores visibility, so widgets on tab pages that are not in front
  // are read too.
  for (QWidget* c : w->findChildren<QWidget*>()) {
    const QString cls = QString::fromLatin1(c->metaObject()->className());
    // className carries the namespace, hence the full prefix. Grids and buttons are let through
    // because they have column titles and captions of their own; for the others the hint and the
    // actions are skipped along with the data.
    if (cls.startsWith(QLatin1String("zelta::ui::DB")) && !qobject_cast<zelta::ui::DBGrid*>(c) &&
        !qobject_cast<QAbstractButton*>(c))
      continue;  // the data of a row
    add(c, QStringLiteral("hint"), c->toolTip());
    if (auto* l = qobject_cast<QLabel*>(c)) add(c, QStringLiteral("label"), l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(c)) add(c, QStringLiteral("button"), b->text());
    if (auto* g = qobject_cast<QGroupBox*>(c)) add(c, QStringLiteral("group"), g->title());
    if (auto* t = qobject_cast<QTabWidget*>(c))
      for (int i = 0; i < t->count(); ++i) add(c, QStringLiteral("tab"), t->tabText(i));
    if (auto* g = qobject_cast<zelta::ui::DBGrid*>(c))
      for (int i = 0; i < g->columnCount(); ++i) add(c, QStringLiteral("column"), g->column(i).title());
    // A menu is itself a child widget and its items are its actions, so this reaches them;
    // separators have no text and are dropped by add.
    for (QAction* a : c->actions()) add(a, QStringLiteral("menu"), a->text());
  }
  return out;
}

// Gives each test its own database, data module and dialog script, and holds the check that the
// window tests share.
class LanguageTest : public ::testing::Test {
protected:
  // The active language belongs to the global library module, not to the fixture, so it is put
  // back to 1, Portuguese, here. TearDown also runs when an ASSERT has left the test early.
  void TearDown() override { zelta::data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(1); }

  // Fails on every text of the window that is still the Portuguese source of a text the
  // language translates, or that carries letters only Portuguese writes.
  void semPortugues(QWidget* w, const QSet<QString>& portugues, const char* lingua) {
    // The letters catch a caption that the translation file does not list at all, which the set
    // cannot know about.
    static const QRegularExpression soPortugues(QStringLiteral("[ãõçÃÕÇ]"));
    for (const auto& [onde, texto] : textosDaJanela(w)) {
      const QString t = semAtalho(texto);
      // The set is matched by whole text, not by part of it. EXPECT rather than ASSERT lets one
      // run list every text left on the window.
      EXPECT_FALSE(portugues.contains(t) || t.contains(soPortugues))
          << lingua << ": " << w->metaObject()->className() << " / " << onde.toStdString() << " reads \"" << texto.toStdString()
          << "\"";
    }
  }

  TestDatabase db;
  // Built from db, so it must stay declared after it: members are constructed in this order and
  // destroyed in reverse.
  SharedDataModule module{db};
  ScriptedDialogs dialogs;
};

}  // namespace

// "Cancelar" is the same in Portuguese and Spanish, so it is the Yes button that tells those two
// apart.
TEST_F(LanguageTest, QtsOwnButtonsFollowTheLanguage) {
  struct Case {
    int language;
    const char* yes;
    const char* cancel;
  } cases[] = {{1, "Sim", "Cancelar"}, {2, "Sí", "Cancelar"}, {3, "Yes", "Cancel"}};
  for (const Case& c : cases) {
    // The language is switched before the box is made, because the standard buttons take their
    // text when they are created.
    zelta::data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(c.language);
    QMessageBox box;
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::Cancel);
    EXPECT_EQ(semAtalho(box.button(QMessageBox::Yes)->text()), QString::fromUtf8(c.yes)) << c.language;
    EXPECT_EQ(semAtalho(box.button(QMessageBox::Cancel)->text()), QString::fromUtf8(c.cancel)) << c.language;
  }
}

// Each round switches the language, then reads the list, the detail opened from it, the modal
// windows opened from the detail, and two windows that are only constructed.
TEST_F(LanguageTest, NoWindowIsLeftInPortugueseInSpanishOrEnglish) {
  db.exec(kFixture);
  struct Case {
    int language;
    const char* name;
    const char* ts;
  } cases[] = {{2, "Spanish", ZELTA_TRANSLATIONS_DIR "/zelta_es.ts"}, {3, "English", ZELTA_TRANSLATIONS_DIR "/zelta_en.ts"}};
  for (const Case& c : cases) {
    const QSet<QString> portugues = textosQueMudam(QString::fromUtf8(c.ts));
    // Without this floor, a missing or unreadable translation file would give an empty set, and
    // the windows would pass with hardly anything compared.
    ASSERT_GT(portugues.size(), 300) << c.name;
    zelta::data::DataModule_Library->siLangDispatcher_Main.setActiveLanguage(c.language);

    auto list = std::make_unique<TF_RecebimentoGado>();
    // The global points at this round's list, which dies with the round, so it is cleared at the
    // end of the loop body.
    F_RecebimentoGado = list.get();
    showActive(list.get());
    list->DBLookupComboBox1->setKeyValue(11);
    list->DateAbate->setDate(QDate(2030, 5, 10));
    list->B_LocalizaClick();
    ASSERT_TRUE(list->MainTable.locate("Número Ordem Compra", 1));
    semPortugues(list.get(), portugues, c.name);

    TF_RecebimentoGadoDetalhe* detail = F_RecebimentoGadoDetalhe;
    ASSERT_NE(detail, nullptr);
    // The detail works on the list's own table, left on order 1 by the locate above; it has to be
    // linked before the window is shown.
    detail->MainTable = &list->MainTable;
    showActive(detail);
    semPortugues(detail, portugues, c.name);

    // The windows the detail opens: each is read while it is shown.
    QStringList abertas;
    // Runs for each modal window the clicks open, reads it while it is visible, then hides it and
    // returns so that the click can finish.
    dialogs.onModal = [&](QWidget* w) {
      showActive(w);
      abertas << QString::fromLatin1(w->metaObject()->className());
      semPortugues(w, portugues, c.name);
      // ZELTA_LANGUAGE_SHOTS=DIR keeps a picture of each window, to look at it as a clerk would.
      if (const QString dir = qEnvironmentVariable("ZELTA_LANGUAGE_SHOTS"); !dir.isEmpty())
        w->grab().save(QStringLiteral("%1/%2-%3.png").arg(dir, w->objectName()).arg(c.language));
      w->hide();
      return 0;
    };
    // The buttons below act on the current receipt, so the fixture's receipt 40 is made current
    // first.
    ASSERT_TRUE(detail->Q_Recebimento.locate("Número Recebimento", 40));
    detail->b_AlteraRecebimento->click();  // truck receipt
    detail->b_AlteraPesagem->click();      // truck weighing
    detail->b_IncluiNota->click();         // producer invoice
    // The callback holds references to abertas, portugues and c, which end with this round, while
    // dialogs lives as long as the fixture.
    dialogs.onModal = nullptr;
    // Texts are checked only inside the callback, so clicks that opened nothing would pass
    // unnoticed without this count.
    EXPECT_GE(abertas.size(), 2) << c.name << ": " << abertas.join(", ").toStdString();
    detail->hide();

    // These two are never shown: what they hold right after construction is what gets read.
    TF_LoginOrdemCompra login;
    semPortugues(&login, portugues, c.name);
    zelta::accounting::TF_ProcessarContabilizacaoInconsistencia inconsistencias;
    semPortugues(&inconsistencias, portugues, c.name);

    F_RecebimentoGado = nullptr;
  }
}
