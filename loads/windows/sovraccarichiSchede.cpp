// The four tabs of the load window: permanent, long-, medium- and short-duration loads,
// with their rows, totals and notes.
#include "sovraccarichi.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "core/FormatoProgetto.h"
#include "platform/widgets/TestoFile.h"
#include "sovraccarichiComune.h"

using namespace FinestraCarichi;

// ---- Building the tabs -------------------------------------------------------------

namespace {

// Every line edit of the tabs comes from here. It is named for lookup and fixed to the row height.
// Its width is fixed only for a positive larghezza; 0 leaves the width to the layout, which lets
// the description boxes stretch.
QLineEdit *casella(QWidget *genitore, const QString &nome, const QString &testo, int larghezza = kLarghezzaValore)
{
    auto *t = new QLineEdit(testo, genitore);
    t->setObjectName(nome);
    if (larghezza > 0)
        t->setFixedWidth(larghezza);
    t->setFixedHeight(kAltezzaRiga);
    return t;
}

QLineEdit *casellaBloccata(QWidget *genitore, const QString &nome)
{
    // The total boxes are 80 wide rather than kLarghezzaValore, read-only and right-aligned,
    // because only the program writes them.
    QLineEdit *t = casella(genitore, nome, QString(), 80);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    return t;
}

QLabel *etichetta(QWidget *genitore, const QString &testo)
{
    auto *l = new QLabel(testo, genitore);
    return l;
}

// A total's label with its subscript, as "G" followed by a lowered "2".
QLabel *etichettaTotale(QWidget *genitore, const QString &testa, const QString &pedice)
{
    // The head is escaped and its spaces become &nbsp;, so rich text keeps the runs of spaces the
    // captions use. For example, head "Q" with subscript "1,k" gives Q<sub>1,k</sub>&nbsp;&nbsp;=.
    QString t = testa.toHtmlEscaped();
    t.replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
    auto *l = new QLabel(t + QStringLiteral("<sub>") + pedice.toHtmlEscaped() + QStringLiteral("</sub>&nbsp;&nbsp;="),
                         genitore);
    // Rich text is forced, so the subscript tags are never shown as plain text.
    l->setTextFormat(Qt::RichText);
    return l;
}

QLabel *nota(QWidget *genitore, const QString &testo)
{
    // Notes wrap to the page width and are set in italics.
    auto *l = new QLabel(testo, genitore);
    l->setWordWrap(true);
    QFont f = l->font();
    f.setItalic(true);
    l->setFont(f);
    return l;
}

} // namespace

void sovraccarichi::creaPermanenti(QWidget *pagina)
{
    Frame2 = new QGroupBox(QStringLiteral("Permanenti non Strutturali  (kN/m²) "), pagina);
    Frame2->setObjectName(QStringLiteral("Frame2"));
    auto *g = new QGridLayout(Frame2);
    g->setVerticalSpacing(3);
    g->setHorizontalSpacing(6);
    // Combo1 is set to null first, because it is created only when the loop reaches row 10.
    Combo1 = nullptr;
    for (int i = 1; i <= NumPermanenti; ++i) {
        chkPerm[i] = new QCheckBox(Frame2);
        chkPerm[i]->setObjectName(QStringLiteral("chkPerm_%1").arg(i));
        lblPerm[i] = new QLabel(DidascaliaPermanente(i), Frame2);
        lblPerm[i]->setObjectName(QStringLiteral("lblPerm_%1").arg(i));
        // Captions and value boxes get the window's event filter; eventFilter() decides what their
        // events do.
        lblPerm[i]->installEventFilter(this);
        // Each value box starts with the default BoxCarichi value for its row and starts disabled.
        txtPerm[i] = casella(Frame2, QStringLiteral("txtPerm_%1").arg(i), BoxCarichi().valorePermanente[i]);
        txtPerm[i]->setEnabled(false);
        txtPerm[i]->installEventFilter(this);
        // The text is limited to the length a project file can hold.
        LimitaTestoFile(txtPerm[i], FormatoProgetto::MaxTesto);
        // Row i goes to grid row i-1. The columns are tick, caption and value, plus a fourth
        // control from row 10 on.
        g->addWidget(chkPerm[i], i - 1, 0);
        g->addWidget(lblPerm[i], i - 1, 1);
        g->addWidget(txtPerm[i], i - 1, 2);
        // Row 10 takes the class combo. It starts with no class chosen (index -1) and disabled.
        if (i == 10) {
            Combo1 = new QComboBox(Frame2);
            Combo1->setObjectName(QStringLiteral("Combo1"));
            for (int j = 0; j < NumClassiTramezzi; ++j)
                Combo1->addItem(ClasseTramezzi(j));
            Combo1->setCurrentIndex(-1);
            abilita(Combo1, false);
            g->addWidget(Combo1, i - 1, 3);
        } else if (i >= 11) {
            QLineEdit *d = casella(Frame2, QStringLiteral("txtDescrPerm_%1").arg(i - 10), QString(), 0);
            abilita(d, false);
            txtDescrPerm[i - 10] = d;
            LimitaTestoFile(d, FormatoProgetto::MaxTesto);
            g->addWidget(d, i - 1, 3);
        }
    }
    // Column 3 stretches and is at least 220 wide, so the combo and the descriptions have room.
    g->setColumnStretch(3, 1);
    g->setColumnMinimumWidth(3, 220);

    // The total box belongs to the page, outside the group, on a line pushed to the right by the
    // stretch.
    txtValPerm = casellaBloccata(pagina, QStringLiteral("txtValPerm"));
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(
        etichettaTotale(pagina, QStringLiteral("Carico Permanente non Strutturale (kN/m²)  G"), QStringLiteral("2")));
    totale->addWidget(txtValPerm);

    // The page stacks the group, the total line and the note, with the stretch keeping them at the
    // top.
    auto *l = new QVBoxLayout(pagina);
    l->setSpacing(4);
    l->addWidget(Frame2);
    l->addLayout(totale);
    l->addWidget(nota(pagina, QStringLiteral("Carichi non rimovibili durante il normale esercizio della struttura")));
    l->addStretch();
}

void sovraccarichi::creaLungaDurata(QWidget *pagina)
{
    Frame1 = new QGroupBox(QStringLiteral("Variabili Lunga Durata  (kN/m²)"), pagina);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    auto *g = new QGridLayout(Frame1);
    g->setVerticalSpacing(3);
    for (int i = 1; i <= NumVarLunga; ++i) {
        chkLD[i] = new QCheckBox(Frame1);
        chkLD[i]->setObjectName(QStringLiteral("chkLD_%1").arg(i));
        // Each row has a tick, a free description that stretches with column 1, and a value that
        // starts at "0,00". Both boxes start disabled.
        txtLD[i] = casella(Frame1, QStringLiteral("txtLD_%1").arg(i), QString(), 0);
        abilita(txtLD[i], false);
        txtVLD[i] = casella(Frame1, QStringLiteral("txtVLD_%1").arg(i), QStringLiteral("0,00"));
        txtVLD[i]->setEnabled(false);
        // Only the value box gets the event filter; the description box does not.
        txtVLD[i]->installEventFilter(this);
        LimitaTestoFile(txtLD[i], FormatoProgetto::MaxTesto);
        LimitaTestoFile(txtVLD[i], FormatoProgetto::MaxTesto);
        g->addWidget(chkLD[i], i - 1, 0);
        g->addWidget(txtLD[i], i - 1, 1);
        g->addWidget(txtVLD[i], i - 1, 2);
    }
    g->setColumnStretch(1, 1);

    txtValLD = casellaBloccata(pagina, QStringLiteral("txtValLD"));
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(
        etichettaTotale(pagina, QStringLiteral("Carico Variabile di Lunga Durata (kN/m²)  Q"), QStringLiteral("1,k")));
    totale->addWidget(txtValLD);

    auto *l = new QVBoxLayout(pagina);
    l->addWidget(Frame1);
    l->addLayout(totale);
    l->addWidget(
        nota(pagina,
             QStringLiteral("NB. (Vedi art. 4.4.4 e Tab. 4.4.I - DM.17/01/2018)          Appartengono alla "
                            "classe di Lunga Durata i carichi permanenti suscettibili di cambiamento durante il "
                            "normale esercizio della struttura e i carichi  variabili relativi a magazzini e "
                            "depositi.")));
    l->addStretch();
}

void sovraccarichi::creaMediaDurata(QWidget *pagina)
{
    Frame5 = new QGroupBox(QStringLiteral("Variabili Media Durata  (kN/m²)"), pagina);
    Frame5->setObjectName(QStringLiteral("Frame5"));
    // The group numbers each radio button by its row i, so checkedId() gives the category row that
    // box() reads, or -1 when nothing is checked.
    m_categorie = new QButtonGroup(this);
    auto *g = new QGridLayout(Frame5);
    g->setVerticalSpacing(1);
    g->setHorizontalSpacing(6);
    // The header spans columns 0 and 1, aligned right, so its last word sits over the
    // distributed-load column.
    g->addWidget(etichetta(Frame5, QStringLiteral("Carichi Verticali     Ripartiti")), 0, 0, 1, 2, Qt::AlignRight);
    g->addWidget(etichetta(Frame5, QStringLiteral("Concentrati")), 0, 2);
    // The starting values come from a default BoxCarichi.
    const BoxCarichi progetto;
    // Category i goes to grid row i, because row 0 holds the header.
    for (int i = 1; i <= NumCategorie; ++i) {
        Option1[i] = new QRadioButton(DidascaliaCategoria(i), Frame5);
        Option1[i]->setObjectName(QStringLiteral("Option1_%1").arg(i));
        Option1[i]->installEventFilter(this);
        m_categorie->addButton(Option1[i], i);
        Text2[i] = casella(Frame5, QStringLiteral("Text2_%1").arg(i), progetto.distribuitoCategoria[i]);
        Text3[i] = casella(Frame5, QStringLiteral("Text3_%1").arg(i), progetto.concentratoCategoria[i]);
        for (QLineEdit *t : {Text2[i], Text3[i]}) {
            t->setEnabled(false);
            t->installEventFilter(this);
            LimitaTestoFile(t, FormatoProgetto::MaxTesto);
        }
        // The free row's radio button and name box share grid cell (i, 0) through a nested layout,
        // with the name box taking the spare width.
        if (i == RigaCategoriaLibera) {
            // The free row: its name beside the caption.
            Text14 = casella(Frame5, QStringLiteral("Text14"), QString(), 0);
            abilita(Text14, false);
            LimitaTestoFile(Text14, FormatoProgetto::MaxTesto);
            auto *riga = new QHBoxLayout;
            riga->setSpacing(4);
            riga->addWidget(Option1[i]);
            riga->addWidget(Text14, 1);
            g->addLayout(riga, i, 0);
        } else {
            g->addWidget(Option1[i], i, 0);
        }
        g->addWidget(Text2[i], i, 1);
        g->addWidget(Text3[i], i, 2);
    }
    g->setColumnStretch(0, 1);

    // Text11 and Text12 hold the chosen category's distributed and concentrated values. Both are
    // read-only, with their units beside them.
    Text11 = casellaBloccata(pagina, QStringLiteral("Text11"));
    Text12 = casellaBloccata(pagina, QStringLiteral("Text12"));
    auto *totale = new QHBoxLayout;
    totale->addStretch();
    totale->addWidget(
        etichettaTotale(pagina, QStringLiteral("Carico Variabile di Media Durata (kN/m²)  Q"), QStringLiteral("2,k")));
    totale->addWidget(Text11);
    totale->addWidget(etichetta(pagina, QStringLiteral("kN/m²")));
    totale->addSpacing(8);
    totale->addWidget(Text12);
    totale->addWidget(etichetta(pagina, QStringLiteral("kN")));

    auto *l = new QVBoxLayout(pagina);
    l->setSpacing(3);
    l->setContentsMargins(6, 4, 6, 4);
    l->addWidget(Frame5);
    l->addLayout(totale);
    l->addStretch();
}

void sovraccarichi::creaBreveDurata(QWidget *pagina)
{
    CheckNeve = new QCheckBox(QStringLiteral("Neve qs="), pagina);
    CheckNeve->setObjectName(QStringLiteral("CheckNeve"));
    // The snow and wind description boxes start disabled, with the button-face background that
    // abilita() gives.
    Text6 = casella(pagina, QStringLiteral("Text6"), QString(), 0);
    abilita(Text6, false);
    LimitaTestoFile(Text6, FormatoProgetto::MaxTesto);
    Command7 = new QPushButton(QStringLiteral("*"), pagina);
    Command7->setObjectName(QStringLiteral("Command7"));
    Command7->setToolTip(QStringLiteral("Calcola Carico da Neve"));
    txtCarNeve = casella(pagina, QStringLiteral("txtCarNeve"), QString());
    txtCarNeve->setEnabled(false);

    CheckVento = new QCheckBox(QStringLiteral("Vento P ="), pagina);
    CheckVento->setObjectName(QStringLiteral("CheckVento"));
    Text15 = casella(pagina, QStringLiteral("Text15"), QString(), 0);
    abilita(Text15, false);
    LimitaTestoFile(Text15, FormatoProgetto::MaxTesto);
    Command8 = new QPushButton(QStringLiteral("*"), pagina);
    Command8->setObjectName(QStringLiteral("Command8"));
    Command8->setToolTip(QStringLiteral("Calcola Carico Vento"));
    txtCarVento = casella(pagina, QStringLiteral("txtCarVento"), QString());
    txtCarVento->setEnabled(false);
    // Values written only by the program: disabled, yet read as plainly as any number.
    for (QLineEdit *t : {txtCarNeve, txtCarVento}) {
        QPalette pal = t->palette();
        pal.setColor(QPalette::Disabled, QPalette::Text, pal.color(QPalette::Active, QPalette::Text));
        t->setPalette(pal);
        t->setAlignment(Qt::AlignRight);
    }
    // Both "*" buttons start disabled. autoDefault is off so neither becomes a default button when
    // focused, and their size follows the row height.
    for (QPushButton *b : {Command7, Command8}) {
        b->setEnabled(false);
        b->setAutoDefault(false);
        b->setFixedSize(28, kAltezzaRiga + 2);
    }

    // The parameter boxes: written and read by the program only, never shown.
    Frame3 = new QGroupBox(QStringLiteral("PARAMETRI NEVE"), pagina);
    Frame3->setObjectName(QStringLiteral("Frame3"));
    // The hidden boxes start from the default BoxCarichi values.
    const BoxCarichi progetto;
    auto *gNeve = new QGridLayout(Frame3);
    // Each table row gives the member to set, the object name, the caption and the starting text.
    struct Parametro
    {
        QLineEdit **box;
        const char *nome;
        const char *etichetta;
        QString testo;
    };
    // The captions are byte strings; those with escapes are read as UTF-8 by fromUtf8 in the loop.
    const Parametro neve[] = {
        {&Text7, "Text7", "Hslm", progetto.altitudine},
        {&Text8, "Text8", "Zona", progetto.zonaNeve},
        {&Text9, "Text9", "Coefficiente di Forma Cop. \xce\xbc", progetto.coefficienteForma},
        {&Text10, "Text10", "Coefficiente di Esposizione Ce", progetto.esposizioneNeve},
        {&Text16, "Text16", "Coefficiente Termico          Ct", progetto.coefficienteTermico},
        {&Text17, "Text17", "N\xc2\xb0 Falde", progetto.falde},
        {&Text18, "Text18", "", progetto.parapetto},
        {&Text20, "Text20", "Parapetto", progetto.parapettoSiNo},
    };
    int r = 0;
    for (const Parametro &p : neve) {
        *p.box = casella(Frame3, QLatin1String(p.nome), p.testo);
        gNeve->addWidget(etichetta(Frame3, QString::fromUtf8(p.etichetta)), r, 0);
        gNeve->addWidget(*p.box, r++, 1);
    }
    Frame6 = new QGroupBox(QStringLiteral("PARAMETRI VENTO"), pagina);
    Frame6->setObjectName(QStringLiteral("Frame6"));
    auto *gVento = new QGridLayout(Frame6);
    const Parametro vento[] = {
        {&Text23, "Text23", "Zona", progetto.zonaVento},
        {&Text24, "Text24", "ClasseRug", progetto.classeRugosita},
        {&Text25, "Text25", "DistMare", progetto.distanzaMare},
        {&Text26, "Text26", "Hedif", progetto.altezzaEdificio},
        {&Text27, "Text27", "Categ", progetto.categoriaEsposizione},
        {&Text30, "Text30", "Cesp", progetto.esposizioneVento},
        {&Text32, "Text32", "Ct", progetto.coefficienteTopografia},
        {&Text22, "Text22", "Cd", progetto.coefficienteDinamico},
        {&Text28, "Text28", "Cp", progetto.coefficientePressione},
        {&Text31, "Text31", "Vb", progetto.velocitaRiferimento},
    };
    // The wind table is laid out the same way, in its own grid starting again from row 0.
    r = 0;
    for (const Parametro &p : vento) {
        *p.box = casella(Frame6, QLatin1String(p.nome), p.testo);
        gVento->addWidget(etichetta(Frame6, QString::fromUtf8(p.etichetta)), r, 0);
        gVento->addWidget(*p.box, r++, 1);
    }
    // Both groups stay in the layout and keep their child boxes, so box() and applica() can still
    // read and write them while they are hidden.
    Frame3->hide();
    Frame6->hide();

    // Row 0 holds the snow tick, description and "*". Row 1 holds the snow caption and value, with
    // the value spanning columns 2 and 3. Rows 2 and 3 repeat this for wind.
    auto *g = new QGridLayout;
    g->setHorizontalSpacing(6);
    g->setVerticalSpacing(8);
    g->addWidget(CheckNeve, 0, 0);
    g->addWidget(Text6, 0, 1);
    g->addWidget(Command7, 0, 2);
    g->addWidget(etichettaTotale(pagina, QStringLiteral("Carico Neve (kN/m²)  Q"), QStringLiteral("3,k")), 1, 1,
                 Qt::AlignRight);
    g->addWidget(txtCarNeve, 1, 2, 1, 2, Qt::AlignLeft);
    g->addWidget(CheckVento, 2, 0);
    g->addWidget(Text15, 2, 1);
    g->addWidget(Command8, 2, 2);
    g->addWidget(etichettaTotale(pagina, QStringLiteral("Carico Vento (kN/m²)  Q"), QStringLiteral("4,k")), 3, 1,
                 Qt::AlignRight);
    g->addWidget(txtCarVento, 3, 2, 1, 2, Qt::AlignLeft);
    g->setColumnStretch(1, 1);

    // The hidden groups come after the visible grid; the stretch keeps everything at the top of
    // the page.
    auto *l = new QVBoxLayout(pagina);
    l->addWidget(nota(pagina, QStringLiteral("(Vedi § 4.4.4 e Tab. 4.4.I - DM.17/01/2018)")));
    l->addSpacing(6);
    l->addLayout(g);
    l->addWidget(Frame3);
    l->addWidget(Frame6);
    l->addStretch();
}
