/*
 * Keeps at most two translators installed in the application, one for Qt's own texts and one for
 * the module's, and replaces both on each switch. The signal goes out last, when translators and
 * active number are settled, so a slot can re-read its texts at once.
 */
#include "platform/ui/language_dispatcher.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace zelta::ui {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
  if (qtTranslator_) QCoreApplication::removeTranslator(qtTranslator_.get());
}

void LanguageDispatcher::setActiveLanguage(int language) {
  if (language < 1 || language > 3) language = 1;
  if (translator_) {
    QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
  }
  if (qtTranslator_) {
    QCoreApplication::removeTranslator(qtTranslator_.get());
    qtTranslator_.reset();
  }
  static const char* const kQtFiles[] = {"qtbase_pt_BR", "qtbase_es", "qtbase_en"};
  auto qt = std::make_unique<QTranslator>();
  if (qt->load(QString::fromLatin1(kQtFiles[language - 1]), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qt.get());
    qtTranslator_ = std::move(qt);
  }
  // Installed after Qt's translator and so asked first: the module's wording wins where both know
  // a text. Portuguese needs none, and its null entry is not reached.
  static const char* const kFiles[] = {nullptr, "zelta_es", "zelta_en"};
  if (language > 1) {
    auto t = std::make_unique<QTranslator>();
    // The translations are compiled into the library as resources.
    if (t->load(QString::fromLatin1(kFiles[language - 1]), QStringLiteral(":/translations"))) {
      QCoreApplication::installTranslator(t.get());
      translator_ = std::move(t);
    }
  }
  active_ = language;
  emit languageChanged(language);
}

}  // namespace zelta::ui
