// The base windows in Spanish and English, switched by the module's language.
#include "fixture.h"

using namespace zelta::test;

TEST_F(FrameworkTest, BaseWindowsSpeakTheChosenLanguage) {
  struct Case {
    int language;
    const char* novo;
    const char* sair;
    const char* excluir;
  };
  // Portuguese comes last, so going back from a translation is checked as well.
  const Case cases[] = {{2, "&Nuevo", "&Salir", "Desea borrar el registro?"},
                        {3, "&New", "E&xit", "Do you delete record?"},
                        {1, "&Novo", "&Sair", "Deseja excluir registro?"}};
  // Both windows are built once, before the loop, so the texts of existing windows have to change.
  AnimalList list;
  AnimalRecord record;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    dm.module().siLangDispatcher_Main.setActiveLanguage(c.language);
    // Delivers any events the language change has queued before the captions are read.
    QApplication::processEvents();
    EXPECT_EQ(list.B_Novo->text(), c.novo);
    EXPECT_EQ(list.B_Sair->text(), c.sair);
    EXPECT_EQ(list.Novo1->text(), c.novo);
    zelta::db::Query q(&dm.database());
    q.setSql("SELECT id FROM animal");
    q.open();
    // Drops the previous round's question, so texts() holds just this one.
    dialogs.clear();
    // Answering No keeps the record for the next language.
    dialogs.answer(zelta::ui::Button::No);
    record.ExcluiRegistro(q, true);
    EXPECT_EQ(dialogs.texts(), QStringList{c.excluir});
  }
}
