#pragma once
// The module's language: 1 Portuguese (the texts in the source), 2 Spanish, 3 English. Switching
// installs the translation of the chosen language and tells every window, which re-reads its
// captions, hints and messages (QEvent::LanguageChange and the languageChanged signal).
// Qt's own texts (Yes/No/Cancel, file dialogs) follow too: Qt's translation of the language,
// Brazilian Portuguese included, is loaded from the system's Qt translations when present.
#include <memory>
#include <QObject>
#include <QStringList>

class QTranslator;

namespace zelta::ui {

class LanguageDispatcher : public QObject {
  Q_OBJECT
public:
  explicit LanguageDispatcher(QObject* parent = nullptr);
  ~LanguageDispatcher() override;

  static QStringList languages() { return {QStringLiteral("Portuguese"), QStringLiteral("Spanish"), QStringLiteral("English")}; }
  int activeLanguage() const { return active_; }
  // 1, 2 or 3; anything else falls back to 1.
  void setActiveLanguage(int language);

signals:
  void languageChanged(int language);

private:
  int active_ = 1;
  std::unique_ptr<QTranslator> translator_;
  std::unique_ptr<QTranslator> qtTranslator_;
};

}  // namespace zelta::ui
