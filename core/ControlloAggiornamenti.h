#pragma once
// The window-free part of the update check: the query address, the reading of the
// service's answer, the version comparison and the texts shown to the user.

#include <QString>
#include <QUrl>
#include <optional>

#include "VersioneProgramma.h"

// Settings of the update service (application name: the program's title). None has a
// built-in value: until they are set the check says which to set (TestoImpostazioniAggiornamenti).
inline const QString SezioneAggiornamenti = QStringLiteral("Aggiornamenti");
inline const QString ChiaveServizio = QStringLiteral("Servizio");             // scheme and host, "https://host[:port]"
inline const QString ChiaveAccesso = QStringLiteral("Accesso");               // access path segment
inline const QString ChiavePaginaDownload = QStringLiteral("PaginaDownload"); // address of the download page

// Title of every message of the update check.
inline const QString TitoloAggiornamenti = QStringLiteral("Controlla gli Aggiornamenti");

// "SELECT * FROM qk_LastVersion Where CodSoftware='<title>'".
QString TestoInterrogazione(const QString &titolo);

// servizio + "/Velk_Download/" + accesso + "/update.php?strQuery=" + the query text,
// URL-encoded (an empty access segment is left out). An invalid address (no http/https scheme, no host,
// or a query or fragment part, even an empty one) gives an empty
// QUrl and the reason in `errore`.
QUrl IndirizzoInterrogazione(const QString &servizio, const QString &accesso, const QString &titolo,
                             QString *errore = nullptr);

// The latest version as the service states it.
struct UltimaVersione
{
    VersioneProgramma versione;
    QString data; // publication date, free text ("" when the answer has none)
};

// Reads "|Major=", "|Minor=", "|Revision=" and "|Data=" from the answer. Nothing when
// the answer is not usable: empty, or one of the three numbers missing or not a
// 16-bit whole number.
std::optional<UltimaVersione> LeggiRispostaAggiornamenti(const QString &risposta);

// True when `ultima` is newer than `corrente`, major first, then minor, then revision.
bool VersionePiuRecente(const VersioneProgramma &ultima, const VersioneProgramma &corrente);

// The settings of the update service to set, after `motivo` (a setting missing or not valid):
// the settings file `fileImpostazioni`, the program `titolo` and section "Aggiornamenti", and
// what each of the keys "Servizio", "Accesso", "PaginaDownload" holds.
QString TestoImpostazioniAggiornamenti(const QString &motivo, const QString &titolo,
                                       const QString &fileImpostazioni);
// The download page's setting is blank.
QString TestoPaginaDownloadNonImpostata();

// Messages: could not connect (with the reason), answer not readable, up to date, new version.
QString TestoConnessioneFallita(const QString &descrizione);
QString TestoLetturaFallita();
QString TestoVersioneAggiornata(const QString &titolo);
QString TestoNuovaVersione(const QString &titolo, const VersioneProgramma &corrente, const UltimaVersione &ultima);
