/*
 * Translates the suite's masks into Qt's notation and reads typed characters back out of a masked
 * text. A mask is cut at its semicolons, and absent parts fall back to keeping the literals and to
 * an underscore as the blank. The two walks over the mask must agree on which characters take a
 * place on screen.
 */
#include "platform/ui/masks.h"

#include <QStringList>

namespace zelta::ui {

QString toQtInputMask(const QString& suiteMask) {
  if (suiteMask.isEmpty()) return {};
  const QStringList parts = suiteMask.split(QLatin1Char(';'));
  const QString body = parts.value(0);
  const QString blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral("_");
  static const QString qtSpecials = QStringLiteral("AaNnXx90Dd#HhBb><![]{}\\");
  QString out;
  for (int i = 0; i < body.size(); ++i) {
    const QChar c = body[i];
    // "!99/99/9999;1;_" becomes "00/00/0000;_". A character that means something only to Qt, such
    // as "H", gets a backslash so that it stays a literal.
    switch (c.unicode()) {
      case '!': break;
      case '>':
      case '<': out += c; break;
      case '0': out += QLatin1Char('9'); break;
      case '9': out += QLatin1Char('0'); break;
      case 'L': out += QLatin1Char('A'); break;
      case 'l': out += QLatin1Char('a'); break;
      case 'A': out += QLatin1Char('N'); break;
      case 'a': out += QLatin1Char('n'); break;
      case 'C': out += QLatin1Char('X'); break;
      case 'c': out += QLatin1Char('x'); break;
      case '#': out += QLatin1Char('#'); break;
      case '\\':
        if (i + 1 < body.size()) {
          out += QLatin1Char('\\');
          out += body[++i];
        }
        break;
      default:
        if (qtSpecials.contains(c)) out += QLatin1Char('\\');
        out += c;
    }
  }
  return out + QLatin1Char(';') + blank;
}

bool keepsLiterals(const QString& suiteMask) {
  const QStringList parts = suiteMask.split(QLatin1Char(';'));
  return parts.size() < 2 || parts[1].trimmed() != QLatin1String("0");
}

QString maskedValue(const QString& suiteMask, const QString& shownText) {
  const QStringList parts = suiteMask.split(QLatin1Char(';'));
  const QString body = parts.value(0);
  const QChar blank = parts.size() > 2 && !parts[2].isEmpty() ? parts[2][0] : QLatin1Char('_');
  static const QString places = QStringLiteral("09LlAaCc#");
  QString out;
  int pos = 0;  // place in the shown text
  // Mask and shown text advance together, except that "!", "<" and ">" take no place on screen.
  // Unfilled places are skipped, not padded: "99-9999" shown as "5_-26__" gives "526".
  for (int i = 0; i < body.size() && pos < shownText.size(); ++i) {
    const QChar c = body[i];
    if (c == QLatin1Char('!') || c == QLatin1Char('<') || c == QLatin1Char('>')) continue;
    if (c == QLatin1Char('\\')) {
      ++i;  // an escaped literal takes a place of its own
      ++pos;
      continue;
    }
    const QChar shown = shownText[pos++];
    if (places.contains(c) && shown != blank && shown != QLatin1Char(' ')) out += shown;
  }
  return out;
}

// Punctuation does not count as input, so a lone sign is still empty.
bool isEmptyMaskText(const QString& text) {
  for (const QChar c : text)
    if (c.isLetterOrNumber()) return false;
  return true;
}

}  // namespace zelta::ui
