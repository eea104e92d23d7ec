// Every action of the designer window marks the document exactly when it changed it. The
// table is built from the window's own lists: every action of its menu bar (sub-menus
// included) and of its tool bars (drop-down entries included), and every entry of the
// model-object list, of a plain template and of an editable one. Each action is walked with
// every dialog it opens cancelled, or abandoned with Esc: the document stays as it was and
// closing asks nothing. Where the action can change the document it is walked again with its
// dialogs answered OK: the document changed, and closing asks the program's own question, where
// "Annulla" keeps the window and the document and "No" lets them go. An action with no row, or
// a row with no action, fails.
#include "MarcaturaAzioni.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using namespace marcatura;

// ---------------------------------------------------------------- walks

void Scatta(MarcaturaAzioni &, QAction *a)
{
    a->trigger();
}

// A drawing command: one point, or its dialog cancelled, then Esc.
void DisegnoAbbandonato(MarcaturaAzioni &t, QAction *a)
{
    a->trigger();
    t.Clic(22.5, 52.5);
}
// Three points and a right click, every dialog answered OK.
void DisegnoCompleto(MarcaturaAzioni &t, QAction *a)
{
    Risponditore ok(t.RispondiOk());
    a->trigger();
    t.Clic(22.5, 52.5);
    t.Clic(62.5, 52.5);
    t.Clic(42.5, 82.5);
    t.Clic(42.5, 82.5, Qt::RightButton);
}
// An editing command: a window over the line chosen, then Esc before the command acts.
void ModificaAbbandonata(MarcaturaAzioni &t, QAction *a)
{
    a->trigger();
    t.Clic(17.5, 27.5);
    t.Clic(67.5, 37.5);
}
// The same with the selection ended: its dialog, if any, cancelled.
void ProprietaAnnullate(MarcaturaAzioni &t, QAction *a)
{
    ModificaAbbandonata(t, a);
    t.Clic(67.5, 37.5, Qt::RightButton);
}
// The line selected by a window over it, then two points: base and final point, centre and
// angle, or the mirror's axis; a dialog answered OK with a value changed.
void ModificaCompleta(MarcaturaAzioni &t, QAction *a)
{
    Risponditore ok(t.RispondiOk(1));
    ProprietaAnnullate(t, a);
    t.Clic(22.5, 32.5);
    t.Clic(27.5, 47.5);
}
void DialogoOk(MarcaturaAzioni &t, QAction *a)
{
    Risponditore ok(t.RispondiOk(1));
    a->trigger();
}
void RispondiSi(MarcaturaAzioni &t, QAction *a)
{
    t.prompts.rispondi(Risposta::Si);
    a->trigger();
}
void IncollaVuoto(MarcaturaAzioni &, QAction *a)
{
    QGuiApplication::clipboard()->setText(QString());
    a->trigger();
}
void IncollaLinea(MarcaturaAzioni &, QAction *a)
{
    QGuiApplication::clipboard()->setText(
        u"Pagina:2 Oggetto:Linea Specifica:|x1=20,000|y1=20,000|x2=120,000|y2=60,000|Col=0|TipoCont=0|SpesCont=0,5| "_s);
    a->trigger();
}
void StampanteOk(MarcaturaAzioni &t, QAction *a)
{
    t.stampanteOk = true;
    a->trigger();
}
void PassoDigitato(MarcaturaAzioni &t, QAction *a)
{
    t.prompts.testi = {u"10"_s};
    a->trigger();
}
// Form filling switched on and off; with a value typed in between.
void ModuliSenzaDigitare(MarcaturaAzioni &, QAction *a)
{
    a->trigger();
    a->trigger();
}
void ModuliDigitati(MarcaturaAzioni &t, QAction *a)
{
    a->trigger();
    QLineEdit *box = t.Modulo(1);
    ASSERT_NE(box, nullptr);
    box->setFocus();
    QTest::keyClicks(box, u" Bianchi"_s);
    a->trigger();
}
void PannelloScatta(MarcaturaAzioni &t, QAction *a)
{
    ASSERT_NO_FATAL_FAILURE(t.PannelloSullaLinea());
    a->trigger();
}
void PannelloOk(MarcaturaAzioni &t, QAction *a)
{
    ASSERT_NO_FATAL_FAILURE(t.PannelloSullaLinea());
    Risponditore ok(t.RispondiOk(1));
    a->trigger();
}
void PannelloSi(MarcaturaAzioni &t, QAction *a)
{
    ASSERT_NO_FATAL_FAILURE(t.PannelloSullaLinea());
    t.prompts.rispondi(Risposta::Si);
    a->trigger();
}

// ---------------------------------------------------------------- the rows

// What each action is, stated from what the user asks of it.
QList<Riga> Righe()
{
    const Passo niente; // no such walk
    QList<Riga> r;
    const auto cambia = [&](const QString &k, Passo annulla, Passo conferma, Modo m = Modo::Modello) {
        r.append({k, std::move(annulla), std::move(conferma), true, Effetto::Nessuno, m});
    };
    const auto nonCambia = [&](const QString &k, Passo conferma = {}, Effetto e = Effetto::Nessuno) {
        r.append({k, Scatta, std::move(conferma), false, e, Modo::Modello});
    };
    for (const QString &menu : {u"&Modello"_s, u"Toolbar1_1"_s}) {
        const QString p = menu + u" > "_s;
        nonCambia(p + u"Nuovo"_s, {}, Effetto::SostituisceDocumento);  // a new, unmarked template
        nonCambia(p + u"Apri"_s);                                      // its file dialog cancelled
        nonCambia(p + u"Salva"_s);                                     // unnamed: the save dialog, cancelled
        nonCambia(p + u"Salva con Nome"_s);                            // the save dialog cancelled
        nonCambia(p + u"Chiudi"_s, {}, Effetto::SostituisceDocumento); // an unchanged document goes unasked
        nonCambia(p + u"Stampa"_s);                                    // printing reads the document
        nonCambia(p + u"Crea DXF"_s);                                  // its file dialog cancelled
        nonCambia(p + u"Esci"_s, {}, Effetto::ChiudeFinestra);
    }
    // The sheet's paper and orientation are kept in the file.
    cambia(u"&Modello > Imposta Stampante"_s, Scatta, StampanteOk);
    cambia(u"Toolbar1_1 > ShowPrinter"_s, Scatta, StampanteOk);
    // A page added cannot be cancelled; a page removed is confirmed first.
    for (const QString &k : {u"&Modello > Aggiungi Pagina"_s, u"Toolbar1_1 > Pagine > Aggiungi Pagina"_s})
        cambia(k, {}, Scatta);
    for (const QString &k : {u"&Modello > Rimuovi Pagina"_s, u"Toolbar1_1 > Pagine > Rimuovi Pagina"_s})
        cambia(k, Scatta, RispondiSi);
    nonCambia(u"Toolbar1_1 > Pagine"_s); // its entries do the work
    for (const char *k : {"Stampa > Pagina Corrente", "Stampa > Tutte le Pagine", "Stampa > Pagine. . . .", "Crea BMP",
                          "Adatta", "Zoom"})
        nonCambia(u"Toolbar1_1 > "_s + QString::fromUtf8(k)); // output, or the view only
    for (const char *k : {"Prima", "Precedente", "Successiva", "Ultima"})
        nonCambia(u"Toolbar2 > "_s + QString::fromUtf8(k)); // the page on show
    for (const char *k : {"Barra strumenti", "Coordinate cursore", "Riga Comandi", "Righelli", "DataBase Oggetti"})
        nonCambia(u"&Visualizza > "_s + QString::fromUtf8(k)); // the window's own bars

    // New objects: by typed positions, by clicks; the model-object list opens only.
    for (const char *k :
         {"Linea", "Cerchio", "Arco", "Testo", "Testo Esteso", "Polilinea", "Superficie", "Rettangolo", "Immagine"})
        cambia(u"&Inserisci > Oggetto Disegno > "_s + QString::fromUtf8(k), Scatta, DialogoOk);
    for (const char *k : {"Linea", "Cerchio", "Arco", "Testo", "Testo Esteso", "Polilinea", "Superficie", "Rettangolo",
                          "Immagine", "Quota"})
        cambia(u"Toolbar1_2 > "_s + QString::fromUtf8(k), DisegnoAbbandonato, DisegnoCompleto);
    nonCambia(u"&Inserisci > Oggetto Modello"_s);

    // Editing: the verbs change the line; measuring and copying to the clipboard do not.
    for (const QString &menu : {u"&Edita"_s, u"Toolbar1_3"_s}) {
        for (const char *k : {"Cancella", "Sposta", "Copia", "Ruota", "Specchio", "Stira"})
            cambia(menu + u" > "_s + QString::fromUtf8(k), ModificaAbbandonata, ModificaCompleta);
        cambia(menu + u" > Proprietà Oggetto"_s, ProprietaAnnullate, ModificaCompleta);
        nonCambia(menu + u" > Distanza-Angolo"_s, ModificaCompleta);
        cambia(menu + u" > Compila Moduli"_s, ModuliSenzaDigitare, ModuliDigitati, Modo::Documento);
    }
    for (const char *k : {"Seleziona Oggetto", "Seleziona Finestra", "Seleziona Intersezione", "Seleziona Tutto"})
        nonCambia(u"&Edita > Imposta Selezione > "_s + QString::fromUtf8(k)); // the selection mode
    nonCambia(u"Toolbar1_3 > Copia negli Appunti"_s, ModificaCompleta);
    nonCambia(u"Toolbar1_3 > Filtro Selezione"_s); // pops the selection modes up
    cambia(u"Toolbar1_3 > Incolla Appunti"_s, IncollaVuoto, IncollaLinea);

    // Drawing aids and their pitch belong to the window, not to the document.
    for (const char *k : {"Step", "Griglia", "Orto", "Mostra Bordo Testo"})
        nonCambia(u"Im&postazioni > "_s + QString::fromUtf8(k));
    nonCambia(u"Im&postazioni > Passo Grid/Step"_s, PassoDigitato);
    // A template file carries the line, surface and text defaults; the dimension-line and
    // text-box defaults are kept by the settings only.
    const QString g = u"Im&postazioni > Caratteristiche Generali Oggetti > "_s;
    for (const char *k : {"Linee, Polilinee, Archi", "Superfici, Rettangoli, Cerchi", "Testo"})
        cambia(g + QString::fromUtf8(k), Scatta, DialogoOk);
    for (const char *k : {"Quote", "Caselle di Testo"})
        nonCambia(g + QString::fromUtf8(k), DialogoOk);
    nonCambia(u"E&sci"_s, {}, Effetto::ChiudeFinestra);

    // The object panel: its properties and its deletion change the line; the rest show.
    r.append({u"Toolbar3 > Aggiungi"_s, PannelloScatta, {}, false});
    r.append({u"Toolbar3 > Nascondi"_s, PannelloScatta, {}, false});
    r.append({u"Toolbar3 > Modifica"_s, PannelloScatta, PannelloOk, true});
    r.append({u"Toolbar3 > Elimina"_s, PannelloScatta, PannelloSi, true});
    return r;
}

// The model-object list's entries: what a double click on each does.
QList<Riga> RigheLista()
{
    const auto voce = [](const QString &v) { return [v](MarcaturaAzioni &t, QAction *) { t.DoppioClicLista(v); }; };
    // Placed by a click: abandoned before it, or its dialog cancelled; placed with OK.
    const auto conClic = [](const QString &v, int punti) {
        const Passo abbandona = [v](MarcaturaAzioni &t, QAction *) {
            t.DoppioClicLista(v);
            t.Clic(22.5, 52.5); // the dialog cancelled, or only the first corner given
        };
        const Passo piazza = [v, punti](MarcaturaAzioni &t, QAction *) {
            Risponditore ok(t.RispondiOk());
            t.DoppioClicLista(v);
            t.Clic(22.5, 52.5);
            if (punti > 1)
                t.Clic(82.5, 62.5);
        };
        return Riga{v, abbandona, piazza, true};
    };
    const auto subito = [voce](const QString &v) {
        return Riga{v, voce(v),
                    [v](MarcaturaAzioni &t, QAction *) {
                        Risponditore ok(t.RispondiOk(1));
                        t.DoppioClicLista(v);
                    },
                    true};
    };
    return {
        conClic(u"Campo Documento"_s, 1),
        conClic(u"Codice a Barre"_s, 1),
        subito(u"Array Etichette"_s), // its dialog opens at once
        {u"----------------------------------------------------------"_s,
         voce(u"----------------------------------------------------------"_s),
         {},
         false},
        {u"Chiudi"_s, voce(u"Chiudi"_s), {}, false}, // hides the list
        {u"- Moduli Editabili ---------------------------------------"_s,
         voce(u"- Moduli Editabili ---------------------------------------"_s),
         {},
         false},
        conClic(u"  Casella di Testo"_s, 2), // two corners, then its dialog
        // Form controls the insertion does not know: nothing opens, nothing changes.
        {u"  Check Box"_s, voce(u"  Check Box"_s), {}, false},
        {u"  RadioButton"_s, voce(u"  RadioButton"_s), {}, false},
        {u"  Controllo Data"_s, voce(u"  Controllo Data"_s), {}, false},
    };
}

const Riga *RigaDi(const QList<Riga> &righe, const QString &chiave)
{
    for (const Riga &r : righe)
        if (r.chiave == chiave)
            return &r;
    return nullptr;
}

// The window's menus and tool bars in four groups, one test each; an action in none fails.
const QList<QStringList> Gruppi = {
    {u"&Modello"_s, u"&Visualizza"_s, u"Im&postazioni"_s, u"E&sci"_s},
    {u"&Inserisci"_s, u"&Edita"_s},
    {u"Toolbar1_1"_s, u"Toolbar2"_s, u"Toolbar3"_s},
    {u"Toolbar1_2"_s, u"Toolbar1_3"_s},
};

bool NelGruppo(const QString &chiave, const QStringList &gruppo)
{
    for (const QString &p : gruppo)
        if (chiave == p || chiave.startsWith(p + u" > "_s))
            return true;
    return false;
}

// The window's actions of one group, each walked by its row.
void PercorriAzioni(MarcaturaAzioni &t, const QStringList &gruppo)
{
    const QList<Riga> righe = Righe();
    ASSERT_NO_FATAL_FAILURE(t.Apri(Modo::Modello));
    QStringList chiavi;
    for (const Voce &v : AzioniFinestra(*t.win))
        if (NelGruppo(v.chiave, gruppo))
            chiavi << v.chiave;
    ASSERT_FALSE(chiavi.isEmpty());
    for (const QString &k : std::as_const(chiavi)) {
        SCOPED_TRACE(qPrintable(k));
        const Riga *r = RigaDi(righe, k);
        if (!r) {
            ADD_FAILURE() << "nessuna riga per l'azione " << qPrintable(k);
            continue;
        }
        t.PercorriRiga(*r, [&t, k] { return t.Azione(k); });
    }
}

// Every action of the window has its row and its group; every row has its action or entry.
TEST_F(MarcaturaAzioni, OgniAzioneHaLaSuaRiga)
{
    ASSERT_NO_FATAL_FAILURE(Apri(Modo::Modello));
    const QList<Riga> righe = Righe();
    QStringList chiavi;
    for (const Voce &v : AzioniFinestra(*win)) {
        chiavi << v.chiave;
        EXPECT_NE(RigaDi(righe, v.chiave), nullptr) << "nessuna riga per l'azione " << qPrintable(v.chiave);
        int gruppi = 0;
        for (const QStringList &g : Gruppi)
            gruppi += NelGruppo(v.chiave, g);
        EXPECT_EQ(gruppi, 1) << qPrintable(v.chiave);
    }
    for (const Riga &r : righe)
        EXPECT_TRUE(chiavi.contains(r.chiave)) << "riga senza azione: " << qPrintable(r.chiave);
    ASSERT_NO_FATAL_FAILURE(Apri(Modo::Editabile));
    Azione(u"&Inserisci > Oggetto Modello"_s)->trigger();
    QStringList voci;
    for (int i = 0; i < win->ListObjModel->count(); ++i)
        voci << win->ListObjModel->item(i)->text();
    for (const Riga &r : RigheLista())
        EXPECT_TRUE(voci.contains(r.chiave)) << "riga senza voce: " << qPrintable(r.chiave);
}

TEST_F(MarcaturaAzioni, MenuModelloVisualizzaEImpostazioni)
{
    PercorriAzioni(*this, Gruppi.at(0));
}

TEST_F(MarcaturaAzioni, MenuInserisciEdEdita)
{
    PercorriAzioni(*this, Gruppi.at(1));
}

TEST_F(MarcaturaAzioni, BarraFileEPagine)
{
    PercorriAzioni(*this, Gruppi.at(2));
}

TEST_F(MarcaturaAzioni, BarreDisegnoEModifica)
{
    PercorriAzioni(*this, Gruppi.at(3));
}

// Every entry of the model-object list, of a plain template and of an editable one.
TEST_F(MarcaturaAzioni, VociDellaListaOggettiModello)
{
    const QList<Riga> righe = RigheLista();
    for (Modo modo : {Modo::Modello, Modo::Editabile}) {
        ASSERT_NO_FATAL_FAILURE(Apri(modo));
        Azione(u"&Inserisci > Oggetto Modello"_s)->trigger();
        QStringList voci;
        for (int i = 0; i < win->ListObjModel->count(); ++i)
            voci << win->ListObjModel->item(i)->text();
        ASSERT_GT(voci.size(), 2);
        for (const QString &v : std::as_const(voci)) {
            SCOPED_TRACE(qPrintable((modo == Modo::Editabile ? u"modello editabile: "_s : u"modello: "_s) + v));
            const Riga *r = RigaDi(righe, v);
            if (!r) {
                ADD_FAILURE() << "nessuna riga per la voce " << qPrintable(v);
                continue;
            }
            Riga riga = *r;
            riga.modo = modo;
            PercorriRiga(riga, [] { return nullptr; });
        }
    }
}

} // namespace
