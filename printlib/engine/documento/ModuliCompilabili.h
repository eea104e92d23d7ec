#pragma once
// Fillable forms: the text boxes ("Casella di Testo") of a document and the data field
// each one is bound to.

#include <QString>

// The kind name of a text box.
inline const QString TipoCasellaTesto = QStringLiteral("Casella di Testo");

// The binding name of a text box's command string: its Tabella, "!", its Campo.
QString NomeLegameCasella(const QString &specifica);
