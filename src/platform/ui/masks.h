#pragma once
// Edit masks as the suite writes them ("!99/99/9999;1;_": mask, keep literals, blank character)
// turned into Qt input masks, and the test for a masked text nobody filled in.
#include <QString>

namespace zelta::ui {

// "0" is a required digit and "9" an optional one in the suite's masks, the other way round in
// Qt's; letters, alphanumerics and any-characters likewise. "!" (keep leading blanks) has no
// counterpart and is dropped.
QString toQtInputMask(const QString& suiteMask);
// A masked text holding only literals and blanks ("  /  /    ", "__/__/____") is empty.
bool isEmptyMaskText(const QString& text);
// Whether the field keeps the mask's literals with the typed characters (the mask's second part
// is not "0").
bool keepsLiterals(const QString& suiteMask);
// The characters typed into the mask's places of a shown text, without literals and blanks
// ("99-9999;0;_" shown "52-2612" gives "522612").
QString maskedValue(const QString& suiteMask, const QString& shownText);

// The masks of the date edits.
inline const QString kDateMask = QStringLiteral("!99/99/9999;1;_");
inline const QString kDateTimeMask = QStringLiteral("!99/99/9999 99:99;1;_");

}  // namespace zelta::ui
