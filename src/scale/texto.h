#pragma once
// Text helpers of the scale routines, shared with the printed tickets. Positions are 1-based, as
// the scale parameters count them ("the weight starts at position 3").
#include <QString>

namespace zelta::scale {

// Blanks (width minus the length of the text as given, none when it is that long or longer)
// followed by the text without its leading and trailing blanks: right-aligns numbers on the
// matrix-printer tickets.
QString AlinhaDireita(const QString& texto, int largura);

// Removes leading and trailing blanks only; tabs and line breaks stay.
QString TrimBrancos(const QString& texto);

// The character repeated n times; empty for n <= 0.
QString Replicar(QChar caracter, int n);

// The characters "0" to "9" of the text, in order.
QString somenteDigitos(const QString& texto);

// Up to `quantidade` characters from the 1-based position `inicio`; a position before the first
// character counts from the first, one past the end or a quantity <= 0 gives an empty text.
QString copiar(const QString& texto, qsizetype inicio, qsizetype quantidade);

// 1-based position of the first occurrence of the character, 0 when absent.
qsizetype posicao(QChar caracter, const QString& texto);

// The text without carriage returns and line feeds.
QString semQuebrasDeLinha(const QString& texto);

}  // namespace zelta::scale
