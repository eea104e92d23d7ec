// The class's document members: recording pages, ending a document, opening the designer,
// and the commands and model types of the page on show.
#include "clsModStampa.h"

#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "LimitiValori.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

namespace {

// Error number given with the message when ValoreFuoriLimiti rejects a command's type or string in
// AggiungiClasseComando.
constexpr int ErrOverflow = 6;
constexpr int ErrOggetto = 91; // the classic run-time number of a missing object

} // namespace

// True starts a fresh recording: an empty page list, a blank page being recorded, an empty model
// type list, and no renderer errors counted as already shown. False drops them all and makes the
// printer the output again.
void clsModStampa::Anteprima(bool v)
{
    d->anteprima = v;
    if (v) {
        d->pagine = std::make_unique<QList<std::shared_ptr<ClsPagina>>>();
        d->paginaCorrente = std::make_shared<ClsPagina>();
        d->tipoObjModel = std::make_unique<QList<ClsOggettiModello>>();
        d->anteprimaAttiva = true;
        d->erroriMostrati.clear();
    } else {
        d->pagine.reset();
        d->UscitaSuStampante();
        d->paginaCorrente.reset();
        d->tipoObjModel.reset();
        d->anteprimaAttiva = false;
    }
}

// Throws 91 unless a recording was started. The blank page set here is the one NewPage closes and
// appends, so the added page holds only the "New Page" command, and anything recorded on the
// previous current page but not yet appended is dropped.
void clsModStampa::AggiungiPagina()
{
    if (!d->pagine)
        Impl::NessunDocumento();
    d->paginaCorrente = std::make_shared<ClsPagina>();
    d->anteprima = true;
    NewPage();
}

// In record mode this closes the current page with a "New Page" command, appends it and starts a
// blank one. Outside record mode it starts a printer page only when no preview document is in
// hand; otherwise it does nothing.
void clsModStampa::NewPage()
{
    if (d->anteprima) {
        if (!d->paginaCorrente)
            d->paginaCorrente = std::make_shared<ClsPagina>();
        d->paginaCorrente->Comandi.append(ClsComandi(QStringLiteral("New Page"), QString()));
        d->pagine->append(d->paginaCorrente);
        d->paginaCorrente = std::make_shared<ClsPagina>();
    } else if (!d->anteprimaAttiva) {
        d->NuovaPaginaStampante();
    }
}

// Outside record mode this only ends the printer job, throwing 482 with the reason when the job
// was not delivered whole. In record mode it appends the last page and shows the preview modally.
void clsModStampa::EndDoc()
{
    d->noAltriErrori = false;
    if (!d->anteprima) {
        // A job not delivered whole is the host's to know, as any error of the printer.
        if (const QString motivo = d->FineDocumentoStampante(); !motivo.isEmpty())
            throw ErroreQuadrel(482, motivo);
        return;
    }
    // The page being recorded stays so; it is appended once, also when EndDoc comes twice.
    if (d->paginaCorrente && (d->pagine->isEmpty() || d->pagine->last() != d->paginaCorrente))
        d->pagine->append(d->paginaCorrente);

    std::unique_ptr<FinestraAnteprima> finestra = CreaFinestraAnteprima();
    // With no window the pages stay recorded and the output stays as it was.
    if (!finestra)
        return;
    d->ImpostaUscita(finestra->PicPrinter());
    finestra->Init(*this);
    d->finestra = finestra.get();
    // Declared after finestra, so it is destroyed first: the pointer is cleared before the window
    // is deleted, on a normal return or an exception from the calls below.
    struct Chiusura
    {
        clsModStampa::Impl &d;
        // The page box goes with the window: the printer is the output again.
        ~Chiusura()
        {
            d.finestra = nullptr;
            d.UscitaSuStampante();
        }
    } chiusura{*d};
    finestra->ShowFirstPage();
    finestra->ImpostaForm();
    RiempiListaDB();
    finestra->MostraModale();
}

// Throws 91 unless a recording was started. The guard is set up before the window, so the printer
// becomes the output again even when no window could be created.
void clsModStampa::AvviaCreaModuli()
{
    if (!d->pagine)
        Impl::NessunDocumento();
    std::unique_ptr<FinestraAnteprima> finestra = CreaFinestraAnteprima();
    struct Chiusura
    {
        clsModStampa::Impl &d;
        ~Chiusura()
        {
            d.finestra = nullptr;
            d.UscitaSuStampante();
        }
    } chiusura{*d};
    if (finestra) {
        d->ImpostaUscita(finestra->PicPrinter());
        finestra->Init(*this);
        d->finestra = finestra.get();
    }
    // With an empty document one page is added, so the designer always opens on a page.
    if (PagineTotAnteprima() == 0)
        AggiungiPagina();
    if (finestra) {
        finestra->ShowFirstPage();
        finestra->ImpostaForm();
    }
    ModifDoc = 0;
    if (finestra)
        finestra->MostraModale();
}

// Targets the page that nPagCorr reports when a window shows or draws one; otherwise it targets
// the page being recorded. For example, with no window open n is 0 and the command goes to
// paginaCorrente. Outside record mode it returns false without a message.
bool clsModStampa::AggiungiClasseComando(const QString &TipoComando, const QString &VarComand)
{
    const qint32 n = d->nPagCorr();
    ClsPagina *pagina = n > 0 ? &d->Pagina(n) : d->paginaCorrente.get();
    if (!d->anteprima)
        return false;
    // The box title carries n, so it reads "Pag. 0" for the page being recorded.
    const auto rifiuta = [&](int numero, const QString &descrizione) {
        MsgBox(QStringLiteral("Errore nella registrazione del Comando di stampa:\n%1\n%2\n\nErrore N. %3\n%4")
                   .arg(TipoComando, VarComand)
                   .arg(numero)
                   .arg(descrizione),
               Pulsanti::Ok, Icona::Critico, QStringLiteral("Function Aggiungi Comando - Pag. %1").arg(n));
        return false;
    };
    if (!pagina)
        return rifiuta(ErrOggetto, QStringLiteral("Nessuna pagina in registrazione."));
    // A host's string passes the same limits as a file's or a paste's.
    if (const std::optional<ValoreFuori> fuori = ValoreFuoriLimiti(TipoComando, VarComand))
        return rifiuta(ErrOverflow, DescrizioneFuoriLimiti(*fuori));
    pagina->Comandi.append(ClsComandi(TipoComando, VarComand));
    return true;
}

bool clsModStampa::ComandoValido(const QString &auxCom) const
{
    return ::ComandoValido(auxCom);
}

QString clsModStampa::clsEstrai_Valore(const QString &Variabile, const QString &Specifica) const
{
    return ::clsEstrai_Valore(Variabile, Specifica);
}

bool clsModStampa::esisteObj(const QString &Tipo) const
{
    // With no page on show or being drawn, nPagCorr is 0 and Pagina throws 9.
    const ClsPagina &pagina = d->Pagina(d->nPagCorr());
    for (const ClsComandi &c : pagina.Comandi)
        if (c.NomeComando == Tipo)
            return true;
    return false;
}

// Only the first command matching both name and string is removed; duplicates stay, and no match
// changes nothing.
void clsModStampa::RimuoviComando(const QString &nome, const QString &Stringa)
{
    ClsPagina &pagina = d->Pagina(d->nPagCorr());
    for (qsizetype i = 0; i < pagina.Comandi.size(); ++i) {
        const ClsComandi &c = pagina.Comandi.at(i);
        if (c.NomeComando == nome && c.StringaComando == Stringa) {
            pagina.Comandi.removeAt(i);
            return;
        }
    }
}

void clsModStampa::CaricaObjModel(const QString &nomeOggetto, const QStringList &CampiObject)
{
    if (!d->tipoObjModel)
        Impl::NessunDocumento();
    ClsOggettiModello tipo;
    tipo.nomeOggetto = nomeOggetto;
    // Element 0 of CampiObject is skipped. For example, {"x","a","","c"} gives n = 3 and sets
    // fields 1 and 3, leaving field 2 unset; an empty list gives n = 0.
    const short n = short(qMin<qsizetype>(qMax<qsizetype>(CampiObject.size() - 1, 0), 32767));
    tipo.numCampi(n);
    for (int i = 1; i <= n; ++i) // an int: a short would wrap at 32767
        if (!CampiObject.at(i).isEmpty())
            tipo.CampiOggetto(short(i), CampiObject.at(i));
    d->tipoObjModel->append(tipo);
}
