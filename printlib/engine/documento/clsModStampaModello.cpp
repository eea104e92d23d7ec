// The class's template-file members: saving the document, reading a template or a document
// into it, and applying a template's header to the printer and the default styles.
#include "FileModello.h"
#include "FileUtente.h"

#include "FinestraAnteprima.h"
#include "FormatiCarta.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QFile>

namespace {

// Number thrown by SalvaModello when the file cannot be written or is not a regular file.
constexpr int ErrFile = 75; // the classic run-time number of a file error

// The four standard resolutions become quality codes -1 to -4, and any other is kept as its dpi,
// clamped to 1..32767. For example, 300 gives -2 and 720 gives 720.
short CodiceQualita(int dpi)
{
    switch (dpi) {
    case 150: return -1;
    case 300: return -2;
    case 600: return -3;
    case 1200: return -4;
    default: return short(qBound(1, dpi, 32767));
    }
}

// A value the printer refuses leaves its setting as it was, and is said once, with its code.
void ApplicaStampante(clsModStampa &cls, const StampanteModello &st)
{
    // Each setting is applied only when the template header gives it.
    if (st.paperSize) {
        try {
            cls.PaperSize(Dimensioni_Foglio(*st.paperSize));
        } catch (const ErroreQuadrel &) {
            // The size named in the message is read after the refusal, so it is the one the
            // printer still has.
            MostraUnaVolta(cls, QStringLiteral("Il modello indica il formato di carta codice %1, che non è un formato "
                                               "conosciuto: le pagine restano nel formato \"%2\".")
                                    .arg(*st.paperSize)
                                    .arg(cls.dati().stampante.pageLayout().pageSize().name()));
        }
    }
    if (st.orientamento) {
        try {
            cls.Orientation(OrientamentoDelFoglio(*st.orientamento));
        } catch (const ErroreQuadrel &) {
            MostraUnaVolta(cls, QStringLiteral("Il modello indica l'orientamento codice %1, che non è né verticale (1) "
                                               "né orizzontale (2): le pagine restano %2.")
                                    .arg(*st.orientamento)
                                    .arg(cls.dati().stampante.pageLayout().orientation() == QPageLayout::Landscape
                                             ? QStringLiteral("orizzontali")
                                             : QStringLiteral("verticali")));
        }
    }
    // Codes -4 to -1 go through PrintQuality. A dpi from 72 to 4800 is set directly only while no
    // printer job is open; any other value leaves the resolution as it was, without a message.
    if (st.qualita) {
        const short q = *st.qualita;
        if (q >= -4 && q <= -1)
            cls.PrintQuality(QualitàDiStampa(q));
        else if (q >= 72 && q <= 4800 && !cls.dati().pittoreStampante.isActive())
            cls.dati().stampante.setResolution(q);
    }
}

} // namespace

// Produces what ApplicaStampante reads back: 300 dpi is saved as -2 and reapplied through
// PrintQuality(-2).
StampanteModello LeggiStampante(const QPrinter &p)
{
    StampanteModello st;
    st.paperSize = short(CodiceDaPagina(p.pageLayout().pageSize().id()));
    st.orientamento = p.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
    st.qualita = CodiceQualita(p.resolution());
    return st;
}

void clsModStampa::SalvaModello()
{
    // With no document recorded, a template with no pages is written.
    static const ListaPagine nessuna;
    const ListaPagine &pagine = d->pagine ? *d->pagine : nessuna;
    const StampanteModello st = LeggiStampante(d->stampante);
    // A pipe, a device or a folder in the file's place is not written into nor replaced.
    if (const QString motivo = MotivoFileNonRegolare(d->nomeDocumento, AperturaFile::Salva); !motivo.isEmpty())
        throw ErroreQuadrel(ErrFile, QStringLiteral("Il file \"%1\" %2").arg(d->nomeDocumento, motivo));
    QString errore;
    // The writer's own reason is kept apart, so that it takes precedence over what SalvaFileSicuro
    // puts in errore. The generic message is used only when neither gives one.
    QString testoPerso;
    const bool ok = SalvaFileSicuro(
        d->nomeDocumento,
        [&](QIODevice &uscita, QString *e) {
            const bool scritto = ScriviModello(uscita, st, d->Stili(), pagine, e);
            // Refused by the writer itself, not by the disk: its reason is the message.
            if (!scritto && ErroreDispositivo(uscita).isEmpty())
                testoPerso = *e;
            return scritto;
        },
        &errore);
    if (!testoPerso.isEmpty())
        errore = testoPerso;
    if (!ok) {
        if (errore.isEmpty())
            errore = QStringLiteral("Impossibile scrivere il file \"%1\".").arg(d->nomeDocumento);
        throw ErroreQuadrel(ErrFile, errore);
    }
}

// Only the header is applied, to the printer and the default styles. A file that cannot be opened
// or read leaves both as they were, without a message.
void clsModStampa::ImpostaPagina_Modello(const QString &nomeFile)
{
    QFile file;
    if (!ApriFileRegolare(file, nomeFile, AperturaFile::IntestazioneModello).isEmpty())
        return;
    const FileRighe f = LeggiRighe(file);
    if (!f.errore.isEmpty())
        return;
    ApplicaStampante(*this, LeggiIntestazione(f.righe, d->Stili()));
}

bool clsModStampa::LeggiModello()
{
    const QString percorso = d->nomeDocumento;
    EsitoLettura esito;
    QFile file;
    if (const QString motivo = ApriFileRegolare(file, percorso, AperturaFile::LeggiModello); !motivo.isEmpty()) {
        esito.descrizione = QStringLiteral("Impossibile aprire il file \"%1\": %2").arg(percorso, motivo);
    } else {
        // When the reader meets a command it does not accept, the user is asked for a name through
        // an input box.
        esito = LeggiFileModello(file, d->Stili(), [&percorso](const QString &nome) {
            return Prompts::instance().inputBox(TestoRichiestaNomeComando(percorso, nome), TitoloComandoNonValido);
        });
    }
    // On failure the document in hand, its pages and its styles stay untouched.
    if (!esito.modello) {
        MsgBox(MessaggioErroreLettura(esito), Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
        return false;
    }
    // The document in hand is replaced only by a file read whole.
    ModelloLetto &m = *esito.modello;
    d->pagine = std::make_unique<ListaPagine>(std::move(m.pagine));
    // Emptied before ApplicaStampante, so its messages for this file are not suppressed by those
    // of the previous document.
    d->erroriMostrati.clear();
    d->paginaCorrente = std::make_shared<ClsPagina>();
    // An existing model type list is kept, so types loaded before the read survive.
    if (!d->tipoObjModel)
        d->tipoObjModel = std::make_unique<QList<ClsOggettiModello>>();
    d->anteprima = true;
    d->anteprimaAttiva = true;
    d->Stili() = m.stili;
    ApplicaStampante(*this, m.stampante);
    // The window is set to the page number equal to the page total.
    if (d->finestra)
        d->finestra->ImpostaPaginaCorrente(PagineTotAnteprima());
    return true;
}

bool clsModStampa::ApriDocumento(const QString &nomeFile)
{
    const QString prima = d->nomeDocumento;
    // LeggiModello reads the file named in nomeDocumento, so the name is set first and restored if
    // the read fails.
    d->nomeDocumento = nomeFile;
    if (!LeggiModello()) {
        d->nomeDocumento = prima;
        return false;
    }
    // A document just opened counts as unmodified, and the window's form and page are refreshed.
    ModifDoc = 0;
    if (d->finestra) {
        d->finestra->ImpostaForm();
        d->finestra->VisualizzaPagina();
    }
    return true;
}
