// The properties verb: fills each kind's style dialog from its selected commands.

#include "ProprietaSelezionati.h"

#include "ApplicaDialoghi.h"
#include "EstraiValore.h"
#include "OggettiModello.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

// The mark a box or list shows when the selected objects hold different values for its key; the
// limits check of the style dialogs skips a box holding exactly this text, so a marked box never
// fails the OK check.
const QString kVari = QStringLiteral("Vari");
// Placeholder put in the text box when several objects are selected: their texts are not shown,
// and the box is greyed beside the position boxes.
const QString kClick = QStringLiteral("Click su carattere modifica impostazioni");

// Holder for an outside handler of the line kinds, kept in a function-local static so it exists
// from first use; ApriTipo tests it for truth, and while it tests false the built-in line dialog
// opens instead.
ApriProprietaEsterna &Linee()
{
    static ApriProprietaEsterna f;
    return f;
}
// Same holder for dimension lines; ApriTipo consults it before the built-in dimension dialog.
ApriProprietaEsterna &Quote()
{
    static ApriProprietaEsterna f;
    return f;
}

// Reads one key's value from a stored command string by searching for the key between '|' and '=';
// for key "x1" the searched marker is "|x1=", so a key that merely ends in "x1" is not taken for
// it.
QString V(const QString &chiave, const QString &s)
{
    return clsEstrai_Valore(QLatin1Char('|') + chiave + QLatin1Char('='), s);
}

// The seven keys that together make a font; GruppoVaria over them marks the whole font as "Vari"
// when any one of them differs between the selected objects.
const QStringList &ChiaviCarattere()
{
    static const QStringList k{QStringLiteral("Carattere"), QStringLiteral("Altezza"),      QStringLiteral("Col"),
                               QStringLiteral("Grassetto"), QStringLiteral("Sottolineato"), QStringLiteral("Barrato"),
                               QStringLiteral("Corsivo")};
    return k;
}

// Builds the font block from one stored string, each key converted by its own helper; callers pass
// the first selected object, and the difference between objects is shown only by the "Vari"
// caption.
BloccoCarattere CarattereDa(const QString &s)
{
    BloccoCarattere c;
    c.nome = V(QStringLiteral("Carattere"), s);
    c.dimensione = NumeroOZero(V(QStringLiteral("Altezza"), s));
    c.colore = InteroOZero(V(QStringLiteral("Col"), s));
    c.grassetto = BooleanoOFalso(V(QStringLiteral("Grassetto"), s));
    c.sottolineato = BooleanoOFalso(V(QStringLiteral("Sottolineato"), s));
    c.barrato = BooleanoOFalso(V(QStringLiteral("Barrato"), s));
    c.corsivo = BooleanoOFalso(V(QStringLiteral("Corsivo"), s));
    return c;
}

// A box shows the key's text of the first object, or "Vari".
void Riempi(QLineEdit *b, const QStringList &ss, const QString &chiave)
{
    // ChiaveVaria is false for a single string, so one object always shows its own value; ss must
    // not be empty because of first().
    b->setText(ChiaveVaria(ss, chiave) ? kVari : V(chiave, ss.first()));
}

// Paints the box's base with the button colour so it looks inactive; with disabilita false it is
// only repainted and stays enabled, so the caller decides separately whether it takes input.
void Ingrigisci(std::initializer_list<QWidget *> caselle, bool disabilita)
{
    for (QWidget *w : caselle) {
        if (disabilita)
            w->setEnabled(false);
        QPalette p = w->palette();
        p.setColor(QPalette::Base, p.color(QPalette::Button));
        w->setPalette(p);
    }
}

// The opaque background: the colour held in Label8, ticked when opaque; both marked when
// either differs.
template <class D> void RiempiSfondo(D &d, const QStringList &ss)
{
    // If either the opaque flag or its colour differs, the box is unticked and Label8 is shown
    // with the mark; otherwise Label8 only takes the colour text of the first, and its visibility
    // is left as the dialog already has it.
    if (GruppoVaria(ss, {QStringLiteral("Opaco"), QStringLiteral("ColoreOpaco")})) {
        d.Check1->setChecked(false);
        d.Label8->setText(QStringLiteral("Vari Sfondi e/o Colori "));
        d.Label8->show();
        return;
    }
    const QString &s = ss.first();
    d.Label8->setText(V(QStringLiteral("ColoreOpaco"), s));
    d.Check1->setChecked(BooleanoOFalso(V(QStringLiteral("Opaco"), s)));
}

// ---------------------------------------------------------------- texts, extended texts, pictures

void RiempiTesto(TipoTesto &d, const QString &tipo, const QStringList &ss)
{
    // More than one string means several objects of this kind are selected, and the per-object
    // boxes are replaced by placeholders.
    const bool vari = ss.size() > 1;
    const QString &s = ss.first();
    // Pictures share only width and height; path and position are filled only for one picture, and
    // Command5 is enabled only then.
    if (tipo == QLatin1String("Immagine")) {
        Riempi(d.Text5, ss, QStringLiteral("L"));
        Riempi(d.Text6, ss, QStringLiteral("H"));
        if (!vari) {
            d.Text1->setText(V(QStringLiteral("Percorso"), s));
            d.Text3->setText(V(QStringLiteral("x1"), s));
            d.Text4->setText(V(QStringLiteral("y1"), s));
            d.Command5->setEnabled(true);
        } else {
            d.Text1->setText(QStringLiteral("Varie Immagini selezionate. Possibile modifica Larghezza / Altezza"));
            Ingrigisci({d.Text1, d.Text3, d.Text4}, true);
            d.Command5->setEnabled(false);
        }
        return;
    }
    // The extended text uses Text2 for the line spacing instead of the angle, and Text8 for the
    // character count, which plain text leaves alone here.
    const bool esteso = tipo == QLatin1String("Testo Esteso");
    // The font is taken from the first object; ApriTesto later marks it when the objects differ.
    d.carattere = CarattereDa(s);
    RiempiSfondo(d, ss);
    Riempi(d.Text2, ss, esteso ? QStringLiteral("Interlinea") : QStringLiteral("Angolo"));
    if (esteso)
        Riempi(d.Text8, ss, QStringLiteral("NCar"));
    if (!vari) {
        if (esteso)
            d.Text9->setPlainText(V(QStringLiteral("Testo"), s));
        else
            d.Text1->setText(V(QStringLiteral("Testo"), s));
        d.Text3->setText(V(QStringLiteral("x1"), s));
        d.Text4->setText(V(QStringLiteral("y1"), s));
    } else {
        if (esteso) {
            d.Text9->setPlainText(kClick);
            d.Text9->setEnabled(false);
            d.Text3->setEnabled(false);
            d.Text4->setEnabled(false);
            Ingrigisci({d.Text1, d.Text3, d.Text4}, false);
        } else {
            d.Text1->setText(kClick);
            Ingrigisci({d.Text1, d.Text3, d.Text4}, true);
            Ingrigisci({d.Text8}, false);
        }
    }
}

// Fills before set_carattere so the font stored in d.carattere by RiempiTesto is the one applied,
// and writes the "Vari" caption after it; pictures have no font, so both steps are skipped for
// them.
int ApriTesto(clsModStampa &cls, const QString &tipo, const QStringList &ss, QWidget *parent)
{
    TipoTesto d(cls, parent);
    d.setWindowTitle(TitoloProprieta(tipo, ss.size() > 1));
    d.LayoutPerTipo(tipo);
    RiempiTesto(d, tipo, ss);
    if (tipo != QLatin1String("Immagine")) {
        d.set_carattere();
        if (GruppoVaria(ss, ChiaviCarattere()))
            d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
    }
    return d.exec();
}

// ---------------------------------------------------------------- text boxes

void ScegliVoce(QComboBox *c, const QString &testo)
{
    // A value missing from the list is added first so that setCurrentText can select it, for
    // example the "Vari" mark or a stored table name the list does not hold.
    if (c->findText(testo) < 0)
        c->addItem(testo);
    c->setCurrentText(testo);
}

// Same pattern as the text dialog: font and shared style from the first object, the mark where
// values differ, and per-object boxes only for a single selection.
void RiempiCasella(TipoModulo_CasellaTesto &d, const QStringList &ss)
{
    const bool vari = ss.size() > 1;
    const QString &s = ss.first();
    d.carattere = CarattereDa(s);
    d.set_carattere();
    if (GruppoVaria(ss, ChiaviCarattere()))
        d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
    RiempiSfondo(d, ss);
    Riempi(d.Text2, ss, QStringLiteral("Angolo"));
    Riempi(d.Text1, ss, QStringLiteral("NCar"));
    Riempi(d.Text8, ss, QStringLiteral("SpaceCar"));
    ScegliVoce(d.Combo1, ChiaveVaria(ss, QStringLiteral("Tabella")) ? kVari : V(QStringLiteral("Tabella"), s));
    ScegliVoce(d.Combo2, ChiaveVaria(ss, QStringLiteral("Campo")) ? kVari : V(QStringLiteral("Campo"), s));

    // Stored border values map to check states: 1 ticks the box, 2 makes it partly ticked, and
    // anything else leaves it unticked; when any border differs all four show unticked and Label15
    // shows the mark.
    const QStringList bordi{QStringLiteral("BordoSup"), QStringLiteral("BordoInf"), QStringLiteral("BordoSx"),
                            QStringLiteral("BordoDx")};
    QCheckBox *caselle[] = {d.Check2_1, d.Check2_2, d.Check2_3, d.Check2_4};
    const bool bordiVari = GruppoVaria(ss, bordi);
    for (int i = 0; i < 4; ++i) {
        const int v = bordiVari ? 0 : InteroOZero(V(bordi.at(i), s));
        caselle[i]->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    d.Label15->setText(kVari);
    d.Label15->setVisible(bordiVari);

    // Differing alignments press button 0 and put the mark in the toolbar's tooltip; otherwise
    // "Centro" gives 2, "Destra" gives 3, and any other value, empty included, gives 1.
    if (ChiaveVaria(ss, QStringLiteral("Allineamento"))) {
        d.PremiAllineamento(0);
        d.Toolbar1->setToolTip(kVari);
    } else {
        const QString a = V(QStringLiteral("Allineamento"), s);
        d.PremiAllineamento(a == QLatin1String("Centro") ? 2 : a == QLatin1String("Destra") ? 3 : 1);
        d.Toolbar1->setToolTip(QString());
    }

    // Value, position and size belong to one object, so for several they are replaced by the
    // placeholder and greyed.
    if (!vari) {
        d.Text7->setText(V(QStringLiteral("Valore"), s));
        d.Text3->setText(V(QStringLiteral("x1"), s));
        d.Text4->setText(V(QStringLiteral("y1"), s));
        d.Text5->setText(V(QStringLiteral("L"), s));
        d.Text6->setText(V(QStringLiteral("H"), s));
    } else {
        d.Text7->setText(kClick);
        Ingrigisci({d.Text7, d.Text3, d.Text4, d.Text5, d.Text6}, true);
    }
}

// ---------------------------------------------------------------- lines

// Colour, width and line type of the first; for several, the defaults frame and the marks.
void RiempiLinea(TipoLinea &d, const QString &tipo, const QStringList &ss)
{
    // The dialog is always filled from the first command; a single line stops here, so the
    // defaults frame and the marks appear only for several.
    d.RiempiDaComando(tipo, ss.first());
    if (ss.size() < 2)
        return;
    d.LayoutPredefiniti();
    if (ChiaveVaria(ss, QStringLiteral("Col")))
        d.Label2->setText(kVari);
    // A differing width empties the width box rather than writing the mark into it, and shows the
    // mark in Label1 beside it.
    if (ChiaveVaria(ss, QStringLiteral("SpesCont"))) {
        d.Text1->clear();
        d.Label1->setText(kVari);
        d.Label1->show();
    }
    if (ChiaveVaria(ss, QStringLiteral("TipoCont")))
        d.TrattoVari();
    // The preview is redrawn after the marks, so it reflects the cleared width and the line type
    // as they now stand.
    d.Anteprima();
}

// ---------------------------------------------------------------- dimension lines

// One: its points, value and style. Several: the picture in place of the points, the style
// of the first with the marks.
void RiempiQuota(TipoQuota &d, const QStringList &ss)
{
    // Filled from the first dimension line; for several, Frame3 is hidden and Frame4 shown in its
    // place, and the font label is visible only when the font differs.
    d.RiempiDaComando(ss.first());
    if (ss.size() < 2)
        return;
    d.Frame3->hide();
    d.Frame4->show();
    const bool carattereVario = GruppoVaria(ss, ChiaviCarattere());
    d.Label1->setText(carattereVario ? kVari : QString());
    d.Label1->setVisible(carattereVario);
    if (ChiaveVaria(ss, QStringLiteral("ColLinea")))
        d.Label2->setText(kVari);
    if (ChiaveVaria(ss, QStringLiteral("Simbolo")))
        d.SimboloVari();
    // Symbol size and dimension angle take the mark or the first object's value through Riempi.
    Riempi(d.Text1, ss, QStringLiteral("DimSimbolo"));
    Riempi(d.Text4, ss, QStringLiteral("AngoloQuota"));
}

// ---------------------------------------------------------------- the walk

// The kinds in the order the designer's methods handle them.
const QStringList &OrdineTipi()
{
    // ApriProprietaSelezionati opens dialogs in this order, and ApriProprietaOggetto sends any
    // kind in this list to ApriTipo and every other kind to the model-object dialogs.
    static const QStringList t{QStringLiteral("Superficie"),
                               QStringLiteral("Cerchio"),
                               QStringLiteral("Rettangolo"),
                               QStringLiteral("Polilinea"),
                               QStringLiteral("Arco"),
                               QStringLiteral("Linea"),
                               QStringLiteral("Testo"),
                               QStringLiteral("Testo Esteso"),
                               QStringLiteral("Immagine"),
                               QStringLiteral("Quota"),
                               QStringLiteral("Casella di Testo")};
    return t;
}

// The stored strings of the page's commands of this kind whose state is "Selezionato", in the
// page's order; callers have already checked that the page number lies between 1 and the page
// count.
QStringList Selezionati(clsModStampa &cls, qint32 pagina, const QString &tipo)
{
    QStringList r;
    for (const ClsComandi &c : InterfacciaFinestra(cls).Pagina(pagina).Comandi)
        if (c.NomeComando == tipo && c.StatoComando == QLatin1String("Selezionato"))
            r.append(c.StringaComando);
    return r;
}

// Always returns true; for lines and dimension lines a registered outside handler takes the place
// of the built-in dialog, and every kind not matched here, plain text, extended text and picture,
// goes to ApriTesto.
bool ApriTipo(clsModStampa &cls, const QString &tipo, const QStringList &ss, QWidget *parent)
{
    const QString titolo = TitoloProprieta(tipo, ss.size() > 1);
    if (tipo == QLatin1String("Superficie") || tipo == QLatin1String("Cerchio")
        || tipo == QLatin1String("Rettangolo")) {
        ApriDialogoSuperficie(
            cls, titolo, [&](TipoSuperficie &d) { d.CaricaOggetti(tipo, ss); }, parent);
    } else if (tipo == QLatin1String("Polilinea") || tipo == QLatin1String("Arco") || tipo == QLatin1String("Linea")) {
        if (Linee()) {
            Linee()(cls, tipo, ss, titolo, parent);
            return true;
        }
        ApriDialogoLinea(
            cls, titolo, [&](TipoLinea &d) { RiempiLinea(d, tipo, ss); }, parent);
    } else if (tipo == QLatin1String("Quota")) {
        if (Quote()) {
            Quote()(cls, tipo, ss, titolo, parent);
            return true;
        }
        ApriDialogoQuota(
            cls, titolo, [&](TipoQuota &d) { RiempiQuota(d, ss); }, parent);
    } else if (tipo == QLatin1String("Casella di Testo")) {
        ApriDialogoCasellaTesto(
            cls, titolo, [&](TipoModulo_CasellaTesto &d) { RiempiCasella(d, ss); }, parent);
    } else {
        ApriTesto(cls, tipo, ss, parent);
    }
    return true;
}

// ---------------------------------------------------------------- model objects

// Several objects of one registered type: the barcode dialog for barcodes, the text dialog
// for any other, with what they have in common.
void ApriModelloVari(clsModStampa &cls, const QString &tipo, const QStringList &ss, QWidget *parent)
{
    // The title is always the plural form; barcodes get their own dialog with the position boxes
    // greyed and disabled, and any other registered type uses the text dialog.
    const QString titolo = TitoloProprieta(tipo, true);
    const bool carattereVario = GruppoVaria(ss, ChiaviCarattere());
    if (tipo == QLatin1String("Codice a Barre")) {
        ApriDialogoCodBarre(
            cls, titolo,
            [&](TipoCodBarre &d) {
                d.carattere = CarattereDa(ss.first());
                d.set_carattere();
                if (carattereVario)
                    d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
                Riempi(d.Text2, ss, QStringLiteral("Angolo"));
                Riempi(d.Text8, ss, QStringLiteral("NCar"));
                Ingrigisci({d.Text3, d.Text4}, true);
            },
            parent);
        return;
    }
    TipoTesto d(cls, parent);
    d.setWindowTitle(titolo);
    d.LayoutPerTipo(tipo);
    d.carattere = CarattereDa(ss.first());
    RiempiSfondo(d, ss);
    Riempi(d.Text2, ss, QStringLiteral("Angolo"));
    Riempi(d.Text8, ss, QStringLiteral("NCar"));
    d.Text1->setText(kClick);
    Ingrigisci({d.Text1, d.Text3, d.Text4}, true);
    // For IdCarcassa the character-count box is locked on "IdC" and its label reads "Oggetto", as
    // in the single-object dialog.
    if (tipo == QLatin1String("IdCarcassa")) {
        d.Label16->setText(QStringLiteral("Oggetto"));
        d.Label16->setEnabled(false);
        d.Text8->setText(QStringLiteral("IdC"));
        d.Text8->setToolTip(QString());
        d.Text8->setEnabled(false);
    }
    if (tipo == QLatin1String("Data Stampa")) {
        // The formats the host registered for dates, then the mark when they differ.
        d.Frame4->show();
        d.Label12->setText(QStringLiteral("Formato Data"));
        d.Combo1->clear();
        // The list takes the registered type's non-empty fields numbered from 1 to numCampi, only
        // from the type whose trimmed name matches.
        if (const QList<ClsOggettiModello> *tipi = cls.tipoObjModel())
            for (const ClsOggettiModello &t : *tipi)
                if (t.nomeOggetto.trimmed() == tipo)
                    for (short i = 1; i <= t.numCampi(); ++i)
                        if (!t.CampiOggetto(i).isEmpty())
                            d.Combo1->addItem(t.CampiOggetto(i));
        const bool formatoVario = ChiaveVaria(ss, QStringLiteral("Formato"));
        if (formatoVario)
            d.Combo1->addItem(kVari);
        // findText gives -1 when the stored format is not in the list, and qMax turns that into
        // the first entry rather than no selection.
        d.Combo1->setCurrentIndex(
            qMax(0, d.Combo1->findText(formatoVario ? kVari : V(QStringLiteral("Formato"), ss.first()))));
    } else {
        d.Frame4->hide();
    }
    // The font is applied after the background and boxes are set, and the caption mark follows it
    // as in ApriTesto.
    d.set_carattere();
    if (carattereVario)
        d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
    d.exec();
}

// ---------------------------------------------------------------- one model object

const QColor GrigioChiaro(192, 192, 192); // entry 7 of the 16-colour palette

// Text1 as a field's prompt: locked on light grey.
void PromptGrigio(QLineEdit *t, const QString &testo)
{
    // Read-only rather than disabled: the prompt stays shown on light grey but takes no edits.
    t->setText(testo);
    t->setReadOnly(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, GrigioChiaro);
    t->setPalette(p);
}

// The fields the host registered for the kind, the stored one selected when it is there.
void RiempiLista(clsModStampa &cls, QComboBox *c, const QString &tipo, const QString &valore)
{
    // The match is exact and case-sensitive; a stored value not in the list gives index -1,
    // leaving nothing selected.
    c->clear();
    if (const QList<ClsOggettiModello> *tipi = cls.tipoObjModel())
        c->addItems(CampiOggettoModello(*tipi, tipo));
    c->setCurrentIndex(c->findText(valore, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// The label over a data field's list: "Campi " and the kind's own plural where it has one.
QString EtichettaCampi(const QString &tipo)
{
    // Kinds whose plural is irregular or differs from their name; the others are built by the
    // fallback below.
    static const QHash<QString, QString> plurali = {
        {QStringLiteral("Campo Pagine"), QStringLiteral("Campi Pagine")},
        {QStringLiteral("Campo Bovino"), QStringLiteral("Campi Bovini")},
        {QStringLiteral("Campo Equino"), QStringLiteral("Campi Equini")},
        {QStringLiteral("Campo Animali"), QStringLiteral("Campi Animali")},
        {QStringLiteral("Campo Tecnici"), QStringLiteral("Campi Tecnici")},
        {QStringLiteral("Campo Suini"), QStringLiteral("Campi Suini")},
        {QStringLiteral("Campo Ovi-Caprini"), QStringLiteral("Campi Ovini")},
        {QStringLiteral("Campo Struzzi"), QStringLiteral("Campi Struzzi")},
        {QStringLiteral("Campo Partita Suini"), QStringLiteral("Campi Partite Suini")},
        {QStringLiteral("Campo Partita Ovi-Caprini"), QStringLiteral("Campi Partite Ovi-Caprini")},
        {QStringLiteral("Campo Partita Struzzi"), QStringLiteral("Campi Partite Struzzi")},
    };
    if (const auto it = plurali.constFind(tipo); it != plurali.cend())
        return *it;
    // Drops the first six characters, "Campo ", and keeps at most 50 more: "Campo Clienti" gives
    // "Campi Clienti".
    return QStringLiteral("Campi ") + tipo.mid(6, 50);
}

// The prompt of a data field's dialog.
QString PromptCampo(const QString &tipo)
{
    // Checked in this order, so "Campo Pagine" gets its own prompt before the prefix tests; any
    // other kind is named inside the generic prompt, e.g. "Selezionare Campo Clienti ed impostare
    // Formato carattere".
    if (tipo == QLatin1String("Campo Pagine"))
        return QStringLiteral("Selezionare Campo Pagina ed impostare Formato carattere");
    if (tipo.startsWith(QLatin1String("Campo Colonna")))
        return QStringLiteral("Selezionare Campo da inserire nelle colonne dell'Elenco ed impostare Formato carattere");
    if (tipo.startsWith(QLatin1String("Riepilogo")))
        return QStringLiteral("Specificare Aliquota IVA ed Impostare Parametri");
    return QStringLiteral("Selezionare ") + tipo + QStringLiteral(" ed impostare Formato carattere");
}

// The font and the opaque background of one stored string.
void CarattereESfondo(TipoTesto &d, const QString &s)
{
    // A one-element list never varies, so RiempiSfondo shows this object's own flag and colour
    // without the mark.
    d.carattere = CarattereDa(s);
    RiempiSfondo(d, {s});
}

// Locks the character-count box on a fixed text and clears its tooltip, for kinds whose count is
// not set by the user.
void NumeroCaratteriBloccato(TipoTesto &d, const QString &testo)
{
    d.Label16->setText(QStringLiteral("Oggetto"));
    d.Label16->setEnabled(false);
    d.Text8->setText(testo);
    d.Text8->setToolTip(QString());
    d.Text8->setEnabled(false);
}

// The text dialog of one model object of kind `tipo`, filled from its string.
void RiempiModelloTesto(clsModStampa &cls, TipoTesto &d, const QString &tipo, const QString &s)
{
    // Shorthand reading key k from this object's string.
    const auto v = [&s](const char *k) { return V(QString::fromUtf8(k), s); };
    if (tipo == QLatin1String("Titolo Documento")) {
        d.Frame4->hide();
        NumeroCaratteriBloccato(d, QStringLiteral("Et"));
        d.Text1->setText(v("Testo"));
        d.Text1->setEnabled(false);
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(v("Angolo"));
        CarattereESfondo(d, s);
    } else if (tipo == QLatin1String("Immagine Prodotto")) {
        d.Command5->hide();
        d.Text1->setText(QStringLiteral("Specificare Posizione, Dimensioni e N. dell'Immagine"));
        d.Text1->setEnabled(false);
        d.Label15->setText(QStringLiteral("N.Img."));
        d.Text7->setToolTip(QStringLiteral("N. dell'Immagine"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text5->setText(v("L"));
        d.Text6->setText(v("H"));
        d.Text7->setText(v("N"));
    } else if (tipo == QLatin1String("Array Etichette")) {
        d.Text3->setText(v("NX"));
        d.Text4->setText(v("DX"));
        d.Text5->setText(v("NY"));
        d.Text6->setText(v("DY"));
    } else if (tipo == QLatin1String("IdCarcassa")) {
        const QString spiega =
            QStringLiteral("Inserire N°Carattere: Iniziale,Finale da estrarre dall' Identificativo Carcassa");
        d.Combo1->hide();
        d.Label12->setText(spiega);
        d.Label2->setText(spiega);
        NumeroCaratteriBloccato(d, QStringLiteral("IdC"));
        d.Text1->setToolTip(spiega + QLatin1Char(')'));
        // The stored character range loses its parentheses for editing: a stored "(3,8)" shows as
        // "3,8".
        d.Text1->setText(v("NCaratteri").remove(QLatin1Char('(')).remove(QLatin1Char(')')));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(v("Angolo"));
        CarattereESfondo(d, s);
    } else if (tipo == QLatin1String("Data Stampa")) {
        d.Text1->setText(v("Testo"));
        d.Text1->setEnabled(false);
        d.Label12->setText(QStringLiteral("Formato Data"));
        d.Frame4->show();
        RiempiLista(cls, d.Combo1, tipo, v("Formato"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(v("Angolo"));
        d.Text8->setText(v("NCar"));
        CarattereESfondo(d, s);
    } else if (tipo.startsWith(QLatin1String("Campo Colonna"))) {
        PromptGrigio(d.Text1, PromptCampo(tipo));
        RiempiLista(cls, d.Combo1, tipo, v("Campo"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("x2"));
        d.Text5->setText(v("Y"));
        d.Text2->setText(v("Angolo"));
        d.Text6->setText(v("DX"));
        d.Text7->setText(v("NCar"));
        CarattereESfondo(d, s);
    } else if (tipo == QLatin1String("Campo Conti") || tipo == QLatin1String("Campo SottoConti")) {
        PromptGrigio(d.Text1, PromptCampo(tipo));
        d.lblCampiCS->setText(QStringLiteral("Campi ") + tipo.mid(6, 20));
        d.Frame6->show();
        d.Frame4->hide();
        const QStringList parti = v("Campo").split(QLatin1Char('#'));
        RiempiLista(cls, d.Combo4, tipo, parti.value(0));
        d.txtNconto->setText(parti.value(1));
        d.txtNsottoConto->setText(parti.value(2));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(v("Angolo"));
        d.Text8->setText(v("NCar"));
        CarattereESfondo(d, s);
    } else if (tipo.startsWith(QLatin1String("Riepilogo"))) {
        PromptGrigio(d.Text1, PromptCampo(tipo));
        d.Label12->setText(QStringLiteral("Aliquote IVA"));
        d.Combo1->hide();
        d.Combo2->show();
        // The list is filled with nothing selected, then the stored rate is chosen by its text.
        RiempiLista(cls, d.Combo2, tipo, QString());
        d.Combo2->setCurrentText(v("IVA"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(v("Angolo"));
        d.Text8->setText(v("NCar"));
        CarattereESfondo(d, s);
    } else { // the other data fields, "Campo ..."
        PromptGrigio(d.Text1, PromptCampo(tipo));
        d.Label12->setText(EtichettaCampi(tipo));
        RiempiLista(cls, d.Combo1, tipo, v("Campo"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(v("Angolo"));
        d.Text8->setText(v("NCar"));
        CarattereESfondo(d, s);
    }
}

// One model object's own property dialog; false for a kind that has none.
bool ApriModelloUno(clsModStampa &cls, const QString &tipo, const QString &s, QWidget *parent)
{
    if (tipo == QLatin1String("Codice a Barre")) {
        ApriDialogoCodBarre(
            cls, TitoloProprieta(tipo, false),
            [&](TipoCodBarre &d) {
                d.Label12->setText(QStringLiteral("Campi Documento"));
                RiempiLista(cls, d.Combo1, tipo, V(QStringLiteral("Campo"), s));
                // A stored code type the list does not hold gives index -1, leaving no type
                // selected.
                d.Combo2->setCurrentIndex(d.Combo2->findText(V(QStringLiteral("TipoCodice"), s)));
                d.Text3->setText(V(QStringLiteral("x1"), s));
                d.Text4->setText(V(QStringLiteral("y1"), s));
                d.Text2->setText(V(QStringLiteral("Angolo"), s));
                d.Text8->setText(V(QStringLiteral("NCar"), s));
                d.carattere = CarattereDa(s);
                d.set_carattere();
            },
            parent);
        return true;
    }
    // Row settings reuse the line dialog, filled straight from the stored command with no marks.
    if (tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        ApriDialogoLinea(
            cls, QStringLiteral("Proprietà ") + tipo + QStringLiteral(" Selezionate"),
            [&](TipoLinea &d) { d.RiempiDaComando(tipo, s); }, parent);
        return true;
    }
    // Any kind starting with "Campo" counts, which covers the column, account and page fields
    // handled inside RiempiModelloTesto.
    const bool testo = tipo == QLatin1String("Titolo Documento") || tipo == QLatin1String("Immagine Prodotto")
        || tipo == QLatin1String("Array Etichette") || tipo == QLatin1String("IdCarcassa")
        || tipo == QLatin1String("Data Stampa") || tipo.startsWith(QLatin1String("Campo"))
        || tipo.startsWith(QLatin1String("Riepilogo Imp"));
    if (!testo)
        return false; // "Rigo DDTMac", form controls: no property dialog
    ApriDialogoTesto(
        cls, TitoloProprieta(tipo, false), [&](TipoTesto &d) { RiempiModelloTesto(cls, d, tipo, s); }, parent);
    return true;
}

// The registered types in their order: one selected object opens its own property dialog,
// which leaves nothing selected; several open the shared dialog once.
int ApriModelli(clsModStampa &cls, qint32 pagina, QWidget *parent)
{
    // Without registered types there are no model objects to open.
    const QList<ClsOggettiModello> *tipi = cls.tipoObjModel();
    if (!tipi)
        return 0;
    // Names are collected first and trimmed, so the selection tests below compare against the
    // trimmed registered name.
    QStringList nomi;
    for (const ClsOggettiModello &t : *tipi)
        nomi.append(t.nomeOggetto.trimmed());
    int aperti = 0;
    for (const QString &tipo : nomi) {
        // Read again for each type, since a dialog opened for an earlier type may have changed the
        // page's selection.
        const QStringList ss = Selezionati(cls, pagina, tipo);
        if (ss.size() == 1) {
            // Its own property dialog, which leaves nothing selected: the types after this
            // one find no selected object.
            if (ApriProprietaOggetto(cls, pagina, tipo, ss.first(), parent))
                ++aperti;
        } else if (ss.size() > 1) {
            ApriModelloVari(cls, tipo, ss, parent);
            ++aperti;
        }
    }
    return aperti;
}

} // namespace

// Fewer than two strings never vary; otherwise every later string's value is compared with the
// first's through StessoValore, and the first mismatch answers true.
bool ChiaveVaria(const QStringList &stringhe, const QString &chiave)
{
    if (stringhe.size() < 2)
        return false;
    const QString primo = V(chiave, stringhe.first());
    for (qsizetype i = 1; i < stringhe.size(); ++i)
        if (!StessoValore(primo, V(chiave, stringhe.at(i))))
            return true;
    return false;
}

// True as soon as any one key differs; an empty key list gives false.
bool GruppoVaria(const QStringList &stringhe, const QStringList &chiavi)
{
    for (const QString &k : chiavi)
        if (ChiaveVaria(stringhe, k))
            return true;
    return false;
}

// Replaces the line handler; one that tests false sends ApriTipo back to the built-in line dialog.
void RegistraProprietaLinee(ApriProprietaEsterna f)
{
    Linee() = std::move(f);
}
// Same for the dimension-line handler.
void RegistraProprietaQuote(ApriProprietaEsterna f)
{
    Quote() = std::move(f);
}

// A page outside 1 to the page count opens nothing; the count returned adds the built-in kinds
// opened in OrdineTipi's order to the model-object dialogs opened after them.
int ApriProprietaSelezionati(clsModStampa &cls, qint32 pagina, QWidget *parent)
{
    if (pagina < 1 || pagina > InterfacciaFinestra(cls).NumeroPagine())
        return 0;
    int aperti = 0;
    for (const QString &tipo : OrdineTipi()) {
        // Read again for each kind: a dialog before may have rewritten the page.
        const QStringList ss = Selezionati(cls, pagina, tipo);
        if (!ss.isEmpty() && ApriTipo(cls, tipo, ss, parent))
            ++aperti;
    }
    return aperti + ApriModelli(cls, pagina, parent);
}

bool ApriProprietaOggetto(clsModStampa &cls, qint32 pagina, const QString &tipo, const QString &specifica,
                          QWidget *parent)
{
    if (pagina < 1 || pagina > InterfacciaFinestra(cls).NumeroPagine())
        return false;
    // A reference into the page's own list, so the state changes below land in the page that
    // Selezionati reads.
    QList<ClsComandi> &comandi = InterfacciaFinestra(cls).Pagina(pagina).Comandi;
    const auto svuota = [&comandi] {
        for (ClsComandi &c : comandi)
            c.StatoComando.clear();
    };
    // Clearing first leaves exactly one command selected while the dialog is open: the first whose
    // kind and string both match, even when the page holds duplicates.
    svuota();
    for (ClsComandi &c : comandi)
        if (c.NomeComando == tipo && c.StringaComando == specifica) {
            c.StatoComando = QStringLiteral("Selezionato");
            break;
        }
    bool aperto = false;
    // Built-in kinds get their own dialog with a one-string list; every other kind goes to the
    // model-object dialogs, which return false when the kind has none.
    if (OrdineTipi().contains(tipo))
        aperto = ApriTipo(cls, tipo, {specifica}, parent);
    else
        aperto = ApriModelloUno(cls, tipo, specifica, parent);
    // Cleared again afterwards, so after this call no command on the page is selected, whether or
    // not a dialog opened.
    svuota();
    return aperto;
}
