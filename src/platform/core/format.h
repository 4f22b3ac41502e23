#pragma once
// Display formats as the suite writes them, rendered with the workstation's separators
// (Brazilian: "." for thousands, "," for decimals, dates "dd/mm/yyyy").
//   numbers: "##,###,##0.00", "#,0", "0.000", "R$ #,##0.00", sections "pos;neg;zero";
//   dates:   "dd/mm/yyyy hh:nn:ss" (n = minutes), "d/m/yy", "hh:nn", "mmm" month names.
#include <optional>
#include <QDateTime>
#include <QString>

namespace zelta {

struct FormatSettings {
  QChar decimalSeparator = QLatin1Char(',');
  QChar thousandSeparator = QLatin1Char('.');
  QString shortDateFormat = QStringLiteral("dd/mm/yyyy");
  QString longTimeFormat = QStringLiteral("hh:nn:ss");
};

// The process-wide settings (set once when the module loads).
FormatSettings& formatSettings();

QString formatFloat(const QString& format, double value);
QString formatDateTime(const QString& format, const QDateTime& value);
// A number as the general format shows it: no thousands, decimal comma, up to 15 significant digits.
QString floatToStr(double value);
// Short date, plus the time when it is not midnight.
QString dateTimeToStr(const QDateTime& value);

// What a person typed: "1.234,56", "1234,56", "1234.56", "-12". Empty or invalid → nullopt.
std::optional<double> parseFloatText(const QString& text);
// "dd/mm/yyyy", "dd/mm/yy", with an optional "hh:nn[:ss]". Empty or invalid → nullopt.
std::optional<QDateTime> parseDateTimeText(const QString& text);

}  // namespace zelta
