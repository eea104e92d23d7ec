// The window-free part of the update check: the query address, the reading of the
// service's answer, the version comparison and the texts shown to the user.
#include "ControlloAggiornamenti.h"

#include "ServiziComuni.h"

namespace {

// Gives nothing unless the trimmed text is a whole number within the 16-bit signed range, so " 7 "
// gives 7 while "40000", "7.5" or "" give nothing.
std::optional<qint16> intero16(const QString &testo)
{
    bool ok = false;
    const int v = testo.trimmed().toInt(&ok);
    if (!ok || v < -32768 || v > 32767)
        return std::nullopt;
    return static_cast<qint16>(v);
}

} // namespace

QString TestoInterrogazione(const QString &titolo)
{
    return QStringLiteral("SELECT * FROM qk_LastVersion Where CodSoftware='") + titolo + QLatin1Char('\'');
}

QUrl IndirizzoInterrogazione(const QString &servizio, const QString &accesso, const QString &titolo, QString *errore)
{
    // Every refusal passes through here: the reason is written only when the caller gave a place
    // for it, and the empty QUrl it returns is what callers test.
    auto rifiuta = [&](const QString &motivo) {
        if (errore)
            *errore = motivo;
        return QUrl();
    };
    QString base = servizio.trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    if (base.isEmpty())
        return rifiuta(QStringLiteral("Indirizzo del servizio di aggiornamento non impostato."));
    const QUrl host(base, QUrl::StrictMode);
    const QString schema = host.scheme().toLower();
    if (!host.isValid() || (schema != QLatin1String("http") && schema != QLatin1String("https"))
        || host.host().isEmpty() || host.hasQuery() || host.hasFragment())
        return rifiuta(QStringLiteral("Indirizzo del servizio di aggiornamento non valido: ") + base);

    // Each piece is encoded on its own, so the access segment stays one segment and the
    // query text reaches the service exactly as written.
    const QString segmento = accesso.trimmed();
    // The access text is percent-encoded on its own, so a "/" inside it becomes "%2F" and it stays
    // one path segment. When it is blank, the address goes straight from "/Velk_Download/" to
    // "update.php".
    QUrl url(base + QStringLiteral("/Velk_Download/")
                 + (segmento.isEmpty() ? QString()
                                       : QString::fromLatin1(QUrl::toPercentEncoding(segmento)) + QLatin1Char('/'))
                 + QStringLiteral("update.php?strQuery=")
                 + QString::fromLatin1(QUrl::toPercentEncoding(TestoInterrogazione(titolo))),
             QUrl::StrictMode);
    // Checks the joined address as well, since the encoded pieces could still make it invalid.
    if (!url.isValid())
        return rifiuta(QStringLiteral("Indirizzo del servizio di aggiornamento non valido: ") + base);
    return url;
}

std::optional<UltimaVersione> LeggiRispostaAggiornamenti(const QString &risposta)
{
    if (risposta.isEmpty())
        return std::nullopt;
    // All three numbers must read as 16-bit whole numbers, or the whole answer is refused.
    const auto major = intero16(Estrai_ValoreCampo(QStringLiteral("|Major="), risposta).toString());
    const auto minor = intero16(Estrai_ValoreCampo(QStringLiteral("|Minor="), risposta).toString());
    const auto revision = intero16(Estrai_ValoreCampo(QStringLiteral("|Revision="), risposta).toString());
    if (!major || !minor || !revision)
        return std::nullopt;
    UltimaVersione u;
    u.versione = {*major, *minor, *revision};
    // The date is kept as text without any check.
    u.data = Estrai_ValoreCampo(QStringLiteral("|Data="), risposta).toString();
    return u;
}

// Compares like words in a dictionary: 2.0.0 against 1.9.9 is decided by the major alone (true),
// and equal versions give false.
bool VersionePiuRecente(const VersioneProgramma &ultima, const VersioneProgramma &corrente)
{
    if (ultima.Major != corrente.Major)
        return ultima.Major > corrente.Major;
    if (ultima.Minor != corrente.Minor)
        return ultima.Minor > corrente.Minor;
    return ultima.Revision > corrente.Revision;
}

QString TestoConnessioneFallita(const QString &descrizione)
{
    return QStringLiteral("Impossibile connettersi al Server\n\n") + descrizione
        + QStringLiteral("\n\nAssicurarsi di essere connessi ad internet\noppure\nRiprovare più tardi.");
}

QString TestoImpostazioniAggiornamenti(const QString &motivo, const QString &titolo,
                                       const QString &fileImpostazioni)
{
    // The section and key names come from the header's constants, so this text names exactly those
    // the header declares.
    return motivo + QStringLiteral("\n\nPer controllare gli aggiornamenti, nel file delle impostazioni\n")
        + fileImpostazioni + QStringLiteral("\nimpostare per il programma \"") + titolo
        + QStringLiteral("\" la sezione \"") + SezioneAggiornamenti + QStringLiteral("\", chiavi:\n") + ChiaveServizio
        + QStringLiteral(": indirizzo del servizio di aggiornamento (https://host oppure https://host:porta);\n")
        + ChiaveAccesso + QStringLiteral(": percorso di accesso al servizio;\n") + ChiavePaginaDownload
        + QStringLiteral(": indirizzo della pagina di download.");
}

QString TestoPaginaDownloadNonImpostata()
{
    return QStringLiteral("Indirizzo della pagina di download non impostato.");
}

QString TestoLetturaFallita()
{
    return QStringLiteral("Problemi nella lettura del Server\n\nRiprovare più tardi");
}

QString TestoVersioneAggiornata(const QString &titolo)
{
    return QStringLiteral("La Versione in tuo Possesso di ") + titolo + QStringLiteral(" è aggiornata.");
}

QString TestoNuovaVersione(const QString &titolo, const VersioneProgramma &corrente, const UltimaVersione &ultima)
{
    // The date goes in as read, so an answer without one leaves "Pubblicata in data " followed by
    // nothing.
    return QStringLiteral("Ti ringraziamo per utilizzare ") + titolo
        + QStringLiteral("\n\nLa Versione in tuo Possesso è la ") + corrente.testo()
        + QStringLiteral("\n\nDisponibile OnLine la Nuova Versione ") + ultima.versione.testo()
        + QStringLiteral("\nPubblicata in data ") + ultima.data + QStringLiteral("\n\nScaricare Nuova Versione ?");
}
