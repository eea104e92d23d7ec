#pragma once
// Qt's own texts (standard dialogs, buttons, system error descriptions) in Italian, and
// Qt's dates and names formatted as in Italy.

class QTranslator;

// Makes Italian the default locale of the program (dates, month and day names of Qt's
// dialogs and widgets) and installs Qt's Italian translation from the distribution's
// translation folder. Returns the installed translator (owned by the application), or
// nullptr when the translation is not installed: the texts then stay in English, the
// locale is Italian all the same. The program's own numbers do not depend on it: they
// go through Regionale, and files through the C locale.
QTranslator *CaricaTraduzioniQt();
