// The properties verb on the registered model types: one object opens its own dialog, several
// of one type the text or barcode dialog with what they have in common.
#include "ProprietaSelezionati.h"
#include "ProprietaComuni.h"
#include "ModificaOggetti.h"

#include "EstraiValore.h"
#include "OggettiModello.h"
#include "TipoCodBarre.h"
#include "TipoLinea.h"
#include "TipoTesto.h"
#include "InterfacciaFinestra.h"
#include "clsModStampa.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHash>
#include <QPushButton>

using namespace ProprietaComuni;

namespace {

// The stored angle; an object written without one lies level.
QString Angolo(const QString &s)
{
    return VN(QStringLiteral("Angolo"), s);
}

// The angle box of several objects: their common angle, "Vari", or level when none has one.
void RiempiAngolo(QLineEdit *b, const QStringList &ss)
{
    RiempiNumero(b, ss, QStringLiteral("Angolo"));
}

// Several objects of one registered type: the barcode dialog for barcodes, the text dialog
// for any other, with what they have in common.
void ApriModelloVari(clsModStampa &cls, const QString &tipo, const QStringList &ss, QWidget *parent)
{
    const QString titolo = TitoloProprieta(tipo, true);
    const bool carattereVario = GruppoVaria(ss, ChiaviCarattere());
    if (tipo == QLatin1String("Codice a Barre")) {
        ApriDialogoCodBarre(
            cls, ModoDialogo::DiProprieta(tipo, true), titolo,
            [&](TipoCodBarre &d) {
                d.carattere = CarattereDa(ss.first());
                d.set_carattere();
                if (carattereVario)
                    d.txtCar->setText(QStringLiteral("Tipo Carattere: Vari"));
                RiempiAngolo(d.Text2, ss);
                RiempiNumero(d.Text8, ss, QStringLiteral("NCar"));
                Ingrigisci({d.Text3, d.Text4}, true);
                // The type and the field belong to each code: shown when they are common,
                // "Vari" otherwise, and locked, so that OK leaves each code its own.
                for (const auto &[c, chiave] : {std::pair{d.Combo2, "TipoCodice"}, std::pair{d.Combo1, "Campo"}}) {
                    const QString k = QString::fromLatin1(chiave);
                    const QString t =
                        ChiaveVaria(ss, k) ? QStringLiteral("Vari") : clsEstrai_Valore(k, ss.first());
                    if (c->findText(t) < 0)
                        c->addItem(t);
                    c->setCurrentIndex(c->findText(t));
                    c->setEnabled(false);
                }
            },
            parent);
        return;
    }
    TipoTesto d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(ModoDialogo::DiProprieta(tipo, true));
    d.LayoutPerTipo(tipo);
    d.carattere = CarattereDa(ss.first());
    RiempiSfondo(d, ss);
    RiempiAngolo(d.Text2, ss);
    RiempiNumero(d.Text8, ss, QStringLiteral("NCar"));
    d.Text1->setText(kClick);
    // Each object keeps its own position, size, column edges and number: OK applies none of
    // these to several, so their boxes are locked.
    Ingrigisci({d.Text1, d.Text3, d.Text4, d.Text5, d.Text6, d.Text7}, true);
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
        if (const QList<ClsOggettiModello> *tipi = cls.tipoObjModel())
            for (const ClsOggettiModello &t : *tipi)
                if (t.nomeOggetto.trimmed() == tipo)
                    for (short i = 1; i <= t.numCampi(); ++i)
                        if (!t.CampiOggetto(i).isEmpty())
                            d.Combo1->addItem(t.CampiOggetto(i));
        const bool formatoVario = ChiaveVaria(ss, QStringLiteral("Formato"));
        const QString formato = formatoVario ? kVari : V(QStringLiteral("Formato"), ss.first());
        // The common format stays shown though the host registered none.
        if (d.Combo1->findText(formato) < 0 && !formato.trimmed().isEmpty())
            d.Combo1->addItem(formato);
        d.Combo1->setCurrentIndex(qMax(0, d.Combo1->findText(formato)));
    } else {
        d.Frame4->hide();
    }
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
    t->setText(testo);
    t->setReadOnly(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, GrigioChiaro);
    t->setPalette(p);
}

// The fields the host registered for the kind, the stored one selected. A stored field the
// host does not list (or a host that lists none) is added, so the object shows what it holds
// and OK can keep it.
void RiempiLista(clsModStampa &cls, QComboBox *c, const QString &tipo, const QString &valore)
{
    c->clear();
    if (const QList<ClsOggettiModello> *tipi = cls.tipoObjModel())
        c->addItems(CampiOggettoModello(*tipi, tipo));
    int i = c->findText(valore, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (i < 0 && !valore.trimmed().isEmpty()) {
        c->addItem(valore);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// The label over a data field's list: "Campi " and the kind's own plural where it has one.
QString EtichettaCampi(const QString &tipo)
{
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
    return QStringLiteral("Campi ") + tipo.mid(6, 50);
}

// The prompt of a data field's dialog.
QString PromptCampo(const QString &tipo)
{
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
    d.carattere = CarattereDa(s);
    RiempiSfondo(d, {s});
}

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
    const auto v = [&s](const char *k) { return V(QString::fromUtf8(k), s); };
    if (tipo == QLatin1String("Titolo Documento")) {
        d.Frame4->hide();
        NumeroCaratteriBloccato(d, QStringLiteral("Et"));
        d.Text1->setText(v("Testo"));
        d.Text1->setEnabled(false);
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(Angolo(s));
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
        d.Text1->setText(v("NCaratteri").remove(QLatin1Char('(')).remove(QLatin1Char(')')));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(Angolo(s));
        CarattereESfondo(d, s);
    } else if (tipo == QLatin1String("Data Stampa")) {
        d.Text1->setText(v("Testo"));
        d.Text1->setEnabled(false);
        d.Label12->setText(QStringLiteral("Formato Data"));
        d.Frame4->show();
        RiempiLista(cls, d.Combo1, tipo, v("Formato"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(Angolo(s));
        d.Text8->setText(VN(QStringLiteral("NCar"), s));
        CarattereESfondo(d, s);
    } else if (tipo.startsWith(QLatin1String("Campo Colonna"))) {
        PromptGrigio(d.Text1, PromptCampo(tipo));
        RiempiLista(cls, d.Combo1, tipo, v("Campo"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("x2"));
        d.Text5->setText(v("Y"));
        d.Text2->setText(Angolo(s));
        d.Text6->setText(VN(QStringLiteral("DX"), s));
        d.Text7->setText(VN(QStringLiteral("NCar"), s));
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
        d.Text2->setText(Angolo(s));
        d.Text8->setText(VN(QStringLiteral("NCar"), s));
        CarattereESfondo(d, s);
    } else if (tipo.startsWith(QLatin1String("Riepilogo"))) {
        PromptGrigio(d.Text1, PromptCampo(tipo));
        d.Label12->setText(QStringLiteral("Aliquote IVA"));
        d.Combo1->hide();
        d.Combo2->show();
        RiempiLista(cls, d.Combo2, tipo, v("IVA"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(Angolo(s));
        d.Text8->setText(VN(QStringLiteral("NCar"), s));
        CarattereESfondo(d, s);
    } else { // the other data fields, "Campo ..."
        PromptGrigio(d.Text1, PromptCampo(tipo));
        d.Label12->setText(EtichettaCampi(tipo));
        RiempiLista(cls, d.Combo1, tipo, v("Campo"));
        d.Text3->setText(v("x1"));
        d.Text4->setText(v("y1"));
        d.Text2->setText(Angolo(s));
        d.Text8->setText(VN(QStringLiteral("NCar"), s));
        CarattereESfondo(d, s);
    }
}

// One model object's own property dialog; false for a kind that has none.
} // namespace

bool ProprietaComuni::ApriModelloUno(clsModStampa &cls, const QString &tipo, const QString &s, QWidget *parent)
{
    if (tipo == QLatin1String("Codice a Barre")) {
        ApriDialogoCodBarre(
            cls, ModoDialogo::DiProprieta(tipo, false), TitoloProprieta(tipo, false),
            [&](TipoCodBarre &d) {
                d.Label12->setText(QStringLiteral("Campi Documento"));
                RiempiLista(cls, d.Combo1, tipo, V(QStringLiteral("Campo"), s));
                d.Combo2->setCurrentIndex(d.Combo2->findText(V(QStringLiteral("TipoCodice"), s)));
                d.Text3->setText(V(QStringLiteral("x1"), s));
                d.Text4->setText(V(QStringLiteral("y1"), s));
                d.Text2->setText(Angolo(s));
                d.Text8->setText(VN(QStringLiteral("NCar"), s));
                d.carattere = CarattereDa(s);
                d.set_carattere();
            },
            parent);
        return true;
    }
    if (tipo.startsWith(QLatin1String("Impostazioni Righe"))) {
        ApriDialogoLinea(
            cls, ModoDialogo::DiProprieta(tipo, false),
            QStringLiteral("Proprietà ") + tipo + QStringLiteral(" Selezionate"),
            [&](TipoLinea &d) { d.RiempiDaComando(tipo, s); }, parent);
        return true;
    }
    const bool testo = tipo == QLatin1String("Titolo Documento") || tipo == QLatin1String("Immagine Prodotto")
        || tipo == QLatin1String("Array Etichette") || tipo == QLatin1String("IdCarcassa")
        || tipo == QLatin1String("Data Stampa") || tipo.startsWith(QLatin1String("Campo"))
        || tipo.startsWith(QLatin1String("Riepilogo Imp"));
    if (!testo)
        return false; // "Rigo DDTMac", form controls: no property dialog
    ApriDialogoTesto(
        cls, ModoDialogo::DiProprieta(tipo, false), TitoloProprieta(tipo, false),
        [&](TipoTesto &d) { RiempiModelloTesto(cls, d, tipo, s); }, parent);
    return true;
}

// The registered types in their order: one selected object opens its own property dialog,
// which leaves nothing selected; several open the shared dialog once.
int ProprietaComuni::ApriModelli(clsModStampa &cls, qint32 pagina, QWidget *parent)
{
    // The registered types that are model objects: a name that is also a kind of the
    // library had its dialog from that kind's family.
    // A single object's own dialog works on that object alone and leaves nothing selected:
    // the selection is taken back after it, so that every selected type gets its dialog
    // whatever the mix.
    QList<ClsComandi> &comandi = InterfacciaFinestra(cls).Pagina(pagina).Comandi;
    QStringList stati;
    for (const ClsComandi &c : comandi)
        stati.append(c.StatoComando);
    const auto ripristina = [&comandi, &stati] {
        if (comandi.size() != stati.size())
            return; // a dialog changed the page's list: its selection is gone with it
        for (qsizetype i = 0; i < comandi.size(); ++i)
            comandi[i].StatoComando = stati.at(i);
    };
    int aperti = 0;
    for (const QString &tipo : TipiDellaFamiglia(FamigliaModifica::ObjModel, NomiTipiModello(cls))) {
        const QStringList ss = Selezionati(cls, pagina, tipo);
        if (ss.size() == 1) {
            if (ApriProprietaOggetto(cls, pagina, tipo, ss.first(), parent))
                ++aperti;
            ripristina();
        } else if (ss.size() > 1) {
            ApriModelloVari(cls, tipo, ss, parent);
            ++aperti;
        }
    }
    return aperti;
}
