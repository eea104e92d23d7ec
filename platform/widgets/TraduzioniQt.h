#pragma once
// Qt's own texts (standard dialogs, buttons, system error descriptions) in Italian.

class QTranslator;

// Installs Qt's Italian translation from the distribution's translation folder. Returns
// the installed translator (owned by the application), or nullptr when the translation
// is not installed: the texts then stay in English.
QTranslator *CaricaTraduzioniQt();
