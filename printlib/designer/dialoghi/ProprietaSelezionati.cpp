// The properties verb: fills each kind's style dialog from its selected commands, kind by
// kind in the designer's order, and opens the properties of one object.
#include "ProprietaSelezionati.h"
#include "ProprietaComuni.h"

#include "TipoLinea.h"
#include "TipoModulo_CasellaTesto.h"
#include "TipoQuota.h"
#include "TipoSuperficie.h"
#include "TipoTesto.h"
#include "InterfacciaFinestra.h"
#include "ModificaOggetti.h"
#include "clsModStampa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>

namespace {

// Function-local static holding the line opener set by RegistraProprietaLinee; it stays empty
// until one is registered, and ApriTipo tests it before falling back to the built-in line dialog.
ApriProprietaEsterna &Linee()
{
    static ApriProprietaEsterna f;
    return f;
}
// The same for dimension lines: filled by RegistraProprietaQuote and tested by ApriTipo before the
// built-in dimension dialog.
ApriProprietaEsterna &Quote()
{
    static ApriProprietaEsterna f;
    return f;
}

} // namespace

namespace ProprietaComuni {

// Builds the search text "|chiave=" before extracting, so for the key "x1" the text looked up is
// "|x1=", bounded by the pipe and the equals sign.
QString V(const QString &chiave, const QString &s)
{
    return clsEstrai_Valore(QLatin1Char('|') + chiave + QLatin1Char('='), s);
}

// The seven keys that make up the font group; GruppoVaria checks them together to decide whether
// the font is shown as "Vari", and CarattereDa reads the same seven.
const QStringList &ChiaviCarattere()
{
    static const QStringList k{QStringLiteral("Carattere"), QStringLiteral("Altezza"),      QStringLiteral("Col"),
                               QStringLiteral("Grassetto"), QStringLiteral("Sottolineato"), QStringLiteral("Barrato"),
                               QStringLiteral("Corsivo")};
    return k;
}

// Reads the first object's font from the same seven keys: the name as text, size, colour and the
// four style flags each converted by its own helper.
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

// A key that is missing or only blanks gives "0", so "|Angolo=  |" shows "0"; any other value is
// returned as stored, untrimmed.
QString VN(const QString &chiave, const QString &s)
{
    const QString v = V(chiave, s);
    return v.trimmed().isEmpty() ? QStringLiteral("0") : v;
}

// With a single string ChiaveVaria is false, so the box shows that string's own value; ss must
// hold at least one string because of first().
void Riempi(QLineEdit *b, const QStringList &ss, const QString &chiave)
{
    b->setText(ChiaveVaria(ss, chiave) ? kVari : V(chiave, ss.first()));
}

void RiempiNumero(QLineEdit *b, const QStringList &ss, const QString &chiave)
{
    b->setText(ChiaveVaria(ss, chiave) ? kVari : VN(chiave, ss.first()));
}

// The base colour is set to the button colour even when disabilita is false, so a box can look
// grey yet stay editable, as Text8 does for several plain texts.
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

// Names are taken as stored, untrimmed; the list is empty when the class returns no registered
// types.
QStringList NomiTipiModello(clsModStampa &cls)
{
    QStringList n;
    if (const QList<ClsOggettiModello> *tipi = cls.tipoObjModel())
        for (const ClsOggettiModello &t : *tipi)
            n.append(t.nomeOggetto);
    return n;
}

// A command counts only on an exact, case-sensitive match of both its name and the state
// "Selezionato"; strings come back in the page's command order.
QStringList Selezionati(clsModStampa &cls, qint32 pagina, const QString &tipo)
{
    QStringList r;
    for (const ClsComandi &c : InterfacciaFinestra(cls).Pagina(pagina).Comandi)
        if (c.NomeComando == tipo && c.StatoComando == QLatin1String("Selezionato"))
            r.append(c.StringaComando);
    return r;
}

} // namespace ProprietaComuni

using namespace ProprietaComuni;

namespace {

// ---------------------------------------------------------------- texts, extended texts, pictures

void RiempiTesto(TipoTesto &d, const QString &tipo, const QStringList &ss)
{
    // Several objects share only what all of them can take; position and text are filled only when
    // one is selected.
    const bool vari = ss.size() > 1;
    const QString &s = ss.first();
    // Pictures share only width and height, and have no font step: ApriTesto also skips
    // set_carattere for them.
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
    const bool esteso = tipo == QLatin1String("Testo Esteso");
    d.carattere = CarattereDa(s);
    RiempiSfondo(d, ss);
    // Extended texts reuse Text2 for line spacing in place of the angle.
    RiempiNumero(d.Text2, ss, esteso ? QStringLiteral("Interlinea") : QStringLiteral("Angolo"));
    if (esteso)
        RiempiNumero(d.Text8, ss, QStringLiteral("NCar"));
    if (!vari) {
        if (esteso) {
            // Its line breaks, stored as carriage returns (with or without a line feed).
            QString testo = V(QStringLiteral("Testo"), s);
            // The pair "\r\n" must be replaced first; replacing lone carriage returns first would
            // turn each pair into two line feeds.
            testo.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
            d.Text9->setPlainText(testo);
        } else
            d.Text1->setText(V(QStringLiteral("Testo"), s));
        d.Text3->setText(V(QStringLiteral("x1"), s));
        d.Text4->setText(V(QStringLiteral("y1"), s));
    } else {
        if (esteso) {
            // The boxes are disabled one by one here, so Ingrigisci is called with false and only
            // greys them.
            d.Text9->setPlainText(kClick);
            d.Text9->setEnabled(false);
            d.Text3->setEnabled(false);
            d.Text4->setEnabled(false);
            Ingrigisci({d.Text1, d.Text3, d.Text4}, false);
        } else {
            d.Text1->setText(kClick);
            Ingrigisci({d.Text1, d.Text3, d.Text4}, true);
            // Text8 is greyed but left enabled, so the character count can still be changed for
            // all of them.
            Ingrigisci({d.Text8}, false);
        }
    }
}

// Returns the dialog's exec result; ApriTipo ignores it and counts the dialog as opened either
// way.
int ApriTesto(clsModStampa &cls, const QString &tipo, const QStringList &ss, QWidget *parent)
{
    TipoTesto d(cls, parent);
    d.setWindowTitle(TitoloProprieta(tipo, ss.size() > 1));
    d.ImpostaModo(ModoDialogo::DiProprieta(tipo, ss.size() > 1));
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
    // A text missing from the list is added first, so "Vari" or a stored table or field the list
    // lacks can still be shown.
    if (c->findText(testo) < 0)
        c->addItem(testo);
    c->setCurrentText(testo);
}

void RiempiCasella(TipoModulo_CasellaTesto &d, const QStringList &ss)
{
    const bool vari = ss.size() > 1;
    const QString &s = ss.first();
    d.carattere = CarattereDa(s);
    d.set_carattere();
    if (GruppoVaria(ss, ChiaviCarattere()))
        d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
    RiempiSfondo(d, ss);
    RiempiNumero(d.Text2, ss, QStringLiteral("Angolo"));
    RiempiNumero(d.Text1, ss, QStringLiteral("NCar"));
    RiempiNumero(d.Text8, ss, QStringLiteral("SpaceCar"));
    ScegliVoce(d.Combo1, ChiaveVaria(ss, QStringLiteral("Tabella")) ? kVari : V(QStringLiteral("Tabella"), s));
    ScegliVoce(d.Combo2, ChiaveVaria(ss, QStringLiteral("Campo")) ? kVari : V(QStringLiteral("Campo"), s));

    const QStringList bordi{QStringLiteral("BordoSup"), QStringLiteral("BordoInf"), QStringLiteral("BordoSx"),
                            QStringLiteral("BordoDx")};
    // The boxes follow the order of bordi: top, bottom, left, right.
    QCheckBox *caselle[] = {d.Check2_1, d.Check2_2, d.Check2_3, d.Check2_4};
    const bool bordiVari = GruppoVaria(ss, bordi);
    for (int i = 0; i < 4; ++i) {
        // 1 ticks a box, 2 half-ticks it, and any other value, a missing one included, leaves it
        // clear; when the borders differ all four are cleared and Label15 shows "Vari".
        const int v = bordiVari ? 0 : InteroOZero(V(bordi.at(i), s));
        caselle[i]->setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    }
    d.Label15->setText(kVari);
    d.Label15->setVisible(bordiVari);

    // Differing alignments press button 0 and set the tooltip to "Vari"; otherwise "Centro"
    // presses 2, "Destra" 3, and any other value, empty included, presses 1.
    if (ChiaveVaria(ss, QStringLiteral("Allineamento"))) {
        d.PremiAllineamento(0);
        d.Toolbar1->setToolTip(kVari);
    } else {
        const QString a = V(QStringLiteral("Allineamento"), s);
        d.PremiAllineamento(a == QLatin1String("Centro") ? 2 : a == QLatin1String("Destra") ? 3 : 1);
        d.Toolbar1->setToolTip(QString());
    }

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
    // One object needs nothing beyond its own command; the marks below apply only when two or more
    // are selected.
    d.RiempiDaComando(tipo, ss.first());
    if (ss.size() < 2)
        return;
    d.LayoutPredefiniti();
    if (ChiaveVaria(ss, QStringLiteral("Col")))
        d.Label2->setText(kVari);
    if (ChiaveVaria(ss, QStringLiteral("SpesCont"))) {
        d.Text1->clear();
        d.Label1->setText(kVari);
        d.Label1->show();
    }
    if (ChiaveVaria(ss, QStringLiteral("TipoCont")))
        d.TrattoVari();
    d.Anteprima();
}

// ---------------------------------------------------------------- dimension lines

// One: its points, value and style. Several: the picture in place of the points, the style
// of the first with the marks.
void RiempiQuota(TipoQuota &d, const QStringList &ss)
{
    // As for lines: a single dimension line is fully filled by its own command and returns here.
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
    RiempiNumero(d.Text1, ss, QStringLiteral("DimSimbolo"));
    RiempiNumero(d.Text4, ss, QStringLiteral("AngoloQuota"));
}

// ---------------------------------------------------------------- the walk

// The library's kinds in the order the designer's methods handle them: the same families
// the editing verbs use, so that each object has its dialog from one family only.
QStringList OrdineTipi()
{
    // Every family except the model objects, concatenated in the order FamiglieModifica gives; the
    // model types are handled afterwards by ApriModelli.
    QStringList t;
    for (FamigliaModifica f : FamiglieModifica())
        if (f != FamigliaModifica::ObjModel)
            t += TipiDellaFamiglia(f, {});
    return t;
}

// Always returns true. A registered external opener takes the place of the built-in line or
// dimension dialog and receives the same strings and title.
bool ApriTipo(clsModStampa &cls, const QString &tipo, const QStringList &ss, QWidget *parent)
{
    const QString titolo = TitoloProprieta(tipo, ss.size() > 1);
    if (tipo == QLatin1String("Superficie") || tipo == QLatin1String("Cerchio")
        || tipo == QLatin1String("Rettangolo")) {
        ApriDialogoSuperficie(
            cls, ModoDialogo::DiProprieta(tipo, ss.size() > 1), titolo,
            [&](TipoSuperficie &d) { d.CaricaOggetti(tipo, ss); }, parent);
    } else if (tipo == QLatin1String("Polilinea") || tipo == QLatin1String("Arco") || tipo == QLatin1String("Linea")) {
        if (Linee()) {
            Linee()(cls, tipo, ss, titolo, parent);
            return true;
        }
        ApriDialogoLinea(
            cls, ModoDialogo::DiProprieta(tipo, ss.size() > 1), titolo, [&](TipoLinea &d) { RiempiLinea(d, tipo, ss); },
            parent);
    } else if (tipo == QLatin1String("Quota")) {
        if (Quote()) {
            Quote()(cls, tipo, ss, titolo, parent);
            return true;
        }
        ApriDialogoQuota(
            cls, ModoDialogo::DiProprieta(tipo, ss.size() > 1), titolo, [&](TipoQuota &d) { RiempiQuota(d, ss); },
            parent);
    } else if (tipo == QLatin1String("Casella di Testo")) {
        ApriDialogoCasellaTesto(
            cls, ModoDialogo::DiProprieta(tipo, ss.size() > 1), titolo,
            [&](TipoModulo_CasellaTesto &d) { RiempiCasella(d, ss); }, parent);
    } else {
        ApriTesto(cls, tipo, ss, parent);
    }
    return true;
}

} // namespace

// Every string after the first is compared with the first through StessoValore; fewer than two
// never vary. For x1 values "10", "10", "12" the loop returns true at the third string.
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

// True as soon as any key of the group varies; an empty key list gives false.
bool GruppoVaria(const QStringList &stringhe, const QStringList &chiavi)
{
    for (const QString &k : chiavi)
        if (ChiaveVaria(stringhe, k))
            return true;
    return false;
}

void RegistraProprietaLinee(ApriProprietaEsterna f)
{
    Linee() = std::move(f);
}
void RegistraProprietaQuote(ApriProprietaEsterna f)
{
    Quote() = std::move(f);
}

// Valid pages run from 1 to the page count; any other page opens nothing and returns 0. Library
// kinds are opened first, then the model types, and the two counts are added.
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

// Looks up the object by its exact kind and command string; the first match is used when
// duplicates exist, and a missing page returns false.
bool ApriProprietaOggetto(clsModStampa &cls, qint32 pagina, const QString &tipo, const QString &specifica,
                          QWidget *parent)
{
    if (pagina < 1 || pagina > InterfacciaFinestra(cls).NumeroPagine())
        return false;
    QList<ClsComandi> &comandi = InterfacciaFinestra(cls).Pagina(pagina).Comandi;
    const auto svuota = [&comandi] {
        for (ClsComandi &c : comandi)
            c.StatoComando.clear();
    };
    // The whole selection is cleared first, so while the dialog is open the page selection holds
    // this object alone.
    svuota();
    for (ClsComandi &c : comandi)
        if (c.NomeComando == tipo && c.StringaComando == specifica) {
            c.StatoComando = QStringLiteral("Selezionato");
            break;
        }
    bool aperto = false;
    // A kind with a library family other than the model objects opens through ApriTipo; a model
    // type or an unknown kind goes to ApriModelloUno, which returns false for kinds without a
    // dialog.
    const auto famiglia = FamigliaDelTipo(tipo, NomiTipiModello(cls));
    if (famiglia && *famiglia != FamigliaModifica::ObjModel)
        aperto = ApriTipo(cls, tipo, {specifica}, parent);
    else
        aperto = ApriModelloUno(cls, tipo, specifica, parent);
    // Cleared again afterwards, so the call always leaves nothing selected; ApriModelli depends on
    // this and restores its own saved selection after each single object.
    svuota();
    return aperto;
}
