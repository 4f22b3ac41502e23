#include "platform/ui/language_dispatcher.h"

#include <QCoreApplication>
#include <QTranslator>

namespace zelta::ui {

LanguageDispatcher::LanguageDispatcher(QObject* parent) : QObject(parent) {}

LanguageDispatcher::~LanguageDispatcher() {
  if (translator_) QCoreApplication::removeTranslator(translator_.get());
}

void LanguageDispatcher::setActiveLanguage(int language) {
  if (language < 1 || language > 3) language = 1;
  if (translator_) {
    QCoreApplication::removeTranslator(translator_.get());
    translator_.reset();
  }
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
