// The class's selection, clipboard and editing members: the page on show and the window's
// redraw around the page-level work of SelezioneOggetti and ModificaOggetti.
#include "ModificaOggetti.h"
#include "MotiviBitmap.h"
#include "SelezioneOggetti.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include "platform/Prompts.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

// The copy this program put on the clipboard last, and the page it came from. Objects are
// refused only on that very page: a page of another document, or of one read again, takes
// them whatever its number.
struct UltimaCopia
{
    // Holds the text as the clipboard gave it back after setText, so a paste compares it with what
    // the clipboard returns.
    QString testo;
    // A weak_ptr does not keep the page alive. Once the page is destroyed, lock() yields null and
    // a paste no longer counts as the same page.
    std::weak_ptr<ClsPagina> pagina;
};
UltimaCopia &Copia()
{
    // A function-local static: one record for the whole program, shared by every clsModStampa and
    // built on first use.
    static UltimaCopia c;
    return c;
}

// Maps a 1-based page number to the document's shared page. It returns null with no page list or
// when out of range, e.g. n = 0 or n = size + 1.
std::shared_ptr<ClsPagina> PaginaDelDocumento(const clsModStampa::Impl &d, qint32 n)
{
    if (!d.pagine || n < 1 || n > d.pagine->size())
        return nullptr;
    return d.pagine->at(n - 1);
}

// Runs a selection on the page on show; an error is shown under `titolo` and what was
// selected before it stays selected.
template <typename F> qint32 Selezione(clsModStampa &cls, const QString &titolo, F f)
{
    try {
        ClsPagina &pagina = cls.dati().Pagina(cls.dati().nPagCorr());
        // Redraws each newly selected command while the selection runs. With no window on show,
        // the selection still happens and only the redraw is skipped.
        const EvidenziaComando evidenzia = [&cls](const ClsComandi &c) {
            if (!cls.dati().finestra)
                return; // nothing on show to redraw
            QString t = c.NomeComando, s = c.StringaComando;
            cls.Pic_VisualizzaOggetto(t, s, false);
        };
        return f(pagina, evidenzia);
    } catch (const std::exception &e) {
        // Only std::exception and its subclasses are caught. The count is reported as 0, although
        // commands selected before the throw stay selected and may already be redrawn.
        MsgBox(QString::fromUtf8(e.what()), Pulsanti::Ok, Icona::Nessuna, titolo);
        return 0;
    }
}

// Model object names in list order; the list is empty when tipoObjModel returns null.
QStringList NomiModello(clsModStampa &cls)
{
    QStringList n;
    if (const auto *t = cls.tipoObjModel())
        for (const ClsOggettiModello &m : *t)
            n.append(m.nomeOggetto);
    return n;
}

void Modifica(clsModStampa &cls, FamigliaModifica f, const QString &verbo, const PuntiModifica &punti)
{
    const qint32 n = cls.dati().nPagCorr();
    if (n < 1)
        return;
    // Each new command the change makes is added through AggiungiClasseComando, the same path a
    // paste uses.
    EseguiModificaFamiglia(cls.dati().Pagina(n), f, verbo, punti, NomiModello(cls),
                           [&cls](const QString &t, const QString &s) { return cls.AggiungiClasseComando(t, s); });
}

} // namespace

qint32 clsModStampa::selezOggetti(float &xo, float &yo, float &R)
{
    return Selezione(*this, QStringLiteral("Seleziona Oggetti"), [&](ClsPagina &p, const EvidenziaComando &e) {
        // MisuraTestoCarta measures in paper mm, so a text's pick outline does not depend on the
        // zoom.
        return SelezionaOggetto(p, xo, yo, R, MisuraTestoCarta, e);
    });
}

qint32 clsModStampa::selezFin(float &x1, float &y1, float &x2, float &y2)
{
    return Selezione(*this, QStringLiteral("Seleziona Finestra"), [&](ClsPagina &p, const EvidenziaComando &e) {
        return SelezionaFinestra(p, x1, y1, x2, y2, MisuraTestoCarta, e);
    });
}

qint32 clsModStampa::selezInters(float &x1, float &y1, float &x2, float &y2)
{
    return Selezione(*this, QStringLiteral("Seleziona Intersezione"), [&](ClsPagina &p, const EvidenziaComando &e) {
        return SelezionaIntersezione(p, x1, y1, x2, y2, MisuraTestoCarta, e);
    });
}

qint32 clsModStampa::selezintersStira(float &x1, float &y1, float &x2, float &y2)
{
    return Selezione(
        *this, QStringLiteral("Seleziona Intersezione x Stira"),
        [&](ClsPagina &p, const EvidenziaComando &e) { return SelezionaIntersezioneStira(p, x1, y1, x2, y2, e); });
}

qint32 clsModStampa::selezAll()
{
    return Selezione(*this, QStringLiteral("Seleziona Tutto"),
                     [&](ClsPagina &p, const EvidenziaComando &e) { return SelezionaTutto(p, e); });
}

void clsModStampa::AnnullaStatoComandi()
{
    const qint32 n = d->nPagCorr();
    if (n >= 1)
        AnnullaSelezione(d->Pagina(n));
}

void clsModStampa::CopiaInAppunti()
{
    const qint32 n = d->nPagCorr();
    if (n < 1)
        return;
    const ClsPagina &pagina = d->Pagina(n);
    // With no clipboard nothing is copied and the last-copy record keeps its old value, but the
    // count message below is still shown.
    if (QClipboard *a = QGuiApplication::clipboard()) {
        a->clear();
        a->setText(TestoAppunti(pagina, n));
        // Stores the text read back rather than the one set, so a later paste of this copy matches
        // it exactly.
        Copia() = {a->text(), PaginaDelDocumento(*d, n)};
    }
    // The count is of the commands selected on the page, not of those the clipboard text holds.
    MsgBox(QStringLiteral("N=%1 Oggetti copiati negli appunti").arg(NumeroSelezionati(pagina)), Pulsanti::Ok,
           Icona::Informazione, QStringLiteral("Copia negli Appunti"));
}

void clsModStampa::IncollaAppunti()
{
    const qint32 n = d->nPagCorr();
    QClipboard *a = QGuiApplication::clipboard();
    const QString testo = a ? a->text() : QString();
    // The source page is known only when the clipboard text equals the last copy exactly; any
    // other text, or a page already destroyed, gives null.
    const std::shared_ptr<ClsPagina> origine = Copia().testo == testo ? Copia().pagina.lock() : nullptr;
    // Being the same page needs the same page object, not just the same number: page 3 of another
    // document has a different pointer.
    const bool stessaPagina = origine && origine == PaginaDelDocumento(*d, n);
    // Passing 0 tells LeggiAppunti that the objects go to another page, so it does not refuse
    // them.
    const OggettiAppunti letti = LeggiAppunti(testo, stessaPagina ? n : 0);
    if (!letti.errore.isEmpty()) {
        Beep();
        MsgBox(letti.errore, Pulsanti::Ok, Icona::Critico, QStringLiteral("Incolla"));
        return;
    }
    // Another program's copy: its picture fills named pictures of that program.
    const bool nostra = Copia().testo == testo;
    // Stops at the first object AggiungiClasseComando refuses; the objects added before it stay.
    for (const ClsComandi &c : letti.oggetti)
        if (!AggiungiClasseComando(c.NomeComando, nostra ? c.StringaComando : MotiviDaAltraSessione(c.StringaComando)))
            break;
}

QString clsModStampa::fuoriLimitiComandoModifica(const QString &Tipo, const PuntiModifica &punti)
{
    const qint32 n = dati().nPagCorr();
    if (n < 1)
        return {};
    // Empty both when no page is on show and when ModificaFuoriLimiti finds nothing out of bounds.
    return ModificaFuoriLimiti(dati().Pagina(n), Tipo, punti, NomiModello(*this)).value_or(QString());
}

void clsModStampa::eseguiComandoModifica_su_SupRetCerch(QString &Tipo, const PuntiModifica &punti)
{
    // The eight eseguiComandoModifica members differ only in the family passed on; Tipo is taken
    // by reference but is never changed.
    Modifica(*this, FamigliaModifica::SupRetCerch, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_PolArcLin(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::PolArcLin, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_Testi(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::Testi, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_TestiEstesi(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::TestiEstesi, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_Immagini(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::Immagini, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_Quote(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::Quote, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_CaselleTesto(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::CaselleTesto, Tipo, punti);
}
void clsModStampa::eseguiComandoModifica_su_ObjModel(QString &Tipo, const PuntiModifica &punti)
{
    Modifica(*this, FamigliaModifica::ObjModel, Tipo, punti);
}
