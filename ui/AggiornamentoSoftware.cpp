// The update check: the service asked within a time limit, its answer judged, and the
// message or the download page offered to the user.
#include "AggiornamentoSoftware.h"

#include <QApplication>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "core/ServiziComuni.h"
#include "core/ControlloAggiornamenti.h"
#include "core/Programma.h"
#include "platform/Prompts.h"
#include "platform/SettingsStore.h"

namespace {

// Hourglass pointer from construction until released or destroyed.
class Clessidra
{
public:
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { rilascia(); }
    void rilascia()
    {
        if (m_attiva)
            QApplication::restoreOverrideCursor();
        m_attiva = false;
    }

private:
    bool m_attiva = true;
};

void errore(const QString &testo)
{
    MsgBox(testo, Pulsanti::Ok, Icona::Critico, TitoloAggiornamenti);
}

} // namespace

void ControllaAggiornamenti(int tempoLimiteMs)
{
    Clessidra clessidra;

    QString motivo;
    const QUrl url = IndirizzoInterrogazione(GetSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveServizio),
                                             GetSetting(TitoloProgramma, SezioneAggiornamenti, ChiaveAccesso),
                                             TitoloProgramma, &motivo);
    // A service not set, or set to no address, is the settings' to mend, not the connection's.
    if (!url.isValid()) {
        errore(TestoImpostazioniAggiornamenti(motivo, TitoloProgramma, SettingsStore::instance().filePath()));
        return;
    }

    QNetworkAccessManager rete;
    QNetworkRequest richiesta(url);
    richiesta.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply *risposta = rete.get(richiesta);

    // The wait is bounded; user input stays blocked meanwhile, so the command cannot be
    // started again while it runs, but the window still repaints.
    QEventLoop attesa;
    QTimer limite;
    limite.setSingleShot(true);
    QObject::connect(risposta, &QNetworkReply::finished, &attesa, &QEventLoop::quit);
    QObject::connect(&limite, &QTimer::timeout, &attesa, &QEventLoop::quit);
    limite.start(tempoLimiteMs);
    if (!risposta->isFinished())
        attesa.exec(QEventLoop::ExcludeUserInputEvents);

    if (!risposta->isFinished()) { // no answer within the time limit
        risposta->abort();
        errore(TestoLetturaFallita());
        return;
    }
    // A transport failure has no HTTP status; an HTTP error page is an answer like any
    // other and is judged by its contents.
    if (risposta->error() != QNetworkReply::NoError
        && !risposta->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        errore(TestoConnessioneFallita(risposta->errorString()));
        return;
    }
    const auto ultima = LeggiRispostaAggiornamenti(QString::fromUtf8(risposta->readAll()));
    if (!ultima) {
        errore(TestoLetturaFallita());
        return;
    }

    const VersioneProgramma corrente = VersioneCorrente();
    const bool nuova = VersionePiuRecente(ultima->versione, corrente);
    clessidra.rilascia();
    if (!nuova) {
        MsgBox(TestoVersioneAggiornata(TitoloProgramma), Pulsanti::Ok, Icona::Informazione, TitoloAggiornamenti);
        return;
    }
    if (MsgBox(TestoNuovaVersione(TitoloProgramma, corrente, *ultima), Pulsanti::SiNo, Icona::Informazione,
               TitoloAggiornamenti)
        != Risposta::Si)
        return;
    const QString pagina = GetSetting(TitoloProgramma, SezioneAggiornamenti, ChiavePaginaDownload).trimmed();
    if (pagina.isEmpty()) {
        errore(TestoImpostazioniAggiornamenti(TestoPaginaDownloadNonImpostata(), TitoloProgramma,
                                              SettingsStore::instance().filePath()));
        return;
    }
    Apri_FileAssociato(pagina, VoceApertura::PaginaAggiornamenti);
}
