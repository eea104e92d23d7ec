// The text dialog: its controls, what OK hands on, the layout of each kind of text and the
// defaults. The checks of OK are in TipoTestoControlli.cpp, the actions in
// TipoTestoComandi.cpp.
#include "TipoTesto.h"

#include "ControlliDialogo.h"
#include "CorniciDialogo.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QLocale>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>


namespace {

using Controlli::Etichetta;
using Controlli::Nuovo;

bool Vuoto(const QString &s)
{
    return s.trimmed().isEmpty();
}

} // namespace

TipoTesto::TipoTesto(clsModStampa &cls, QWidget *parent)
    : QDialog(parent), m_cls(cls), m_aperto(DialogoStile::Testo, *this)
{
    setObjectName(QStringLiteral("TipoTesto"));
    setWindowTitle(QStringLiteral("Caratteristiche Generali Testo"));
    setModal(true);
    Controlli::SfondoDialogo(this);

    auto *v = new QVBoxLayout(this);
    auto *rigaTesto = new QHBoxLayout;
    Text1 = Nuovo<QLineEdit>(this, "Text1");
    auto *multiriga = Nuovo<CasellaMultiriga>(this, "Text9");
    multiriga->ImpostaAcapo(true); // an extended text keeps its lines
    Text9 = multiriga;
    Text9->setFont(QFont(QStringLiteral("Arial Narrow"), 8));
    Text9->setFixedHeight(60);
    Text9->hide();
    Command5 = Nuovo<QPushButton>(this, "Command5");
    Command5->setText(QStringLiteral("Sfoglia"));
    Command5->hide();
    rigaTesto->addWidget(Text1);
    rigaTesto->addWidget(Text9);
    rigaTesto->addWidget(Command5);
    v->addLayout(rigaTesto);

    Frame4 = Nuovo<QGroupBox>(this, "Frame4");
    auto *f4 = new QHBoxLayout(Frame4);
    Label12 = Etichetta(Frame4, "Label12", QStringLiteral("Campo Documento"));
    Combo1 = Nuovo<QComboBox>(Frame4, "Combo1");
    Combo2 = Nuovo<QComboBox>(Frame4, "Combo2");
    ComboRigo = Nuovo<QComboBox>(Frame4, "ComboRigo");
    // The VAT rate: one of the host's, or typed.
    Combo2->setEditable(true);
    Combo2->hide();
    ComboRigo->hide();
    f4->addWidget(Label12);
    f4->addWidget(Combo1, 1);
    f4->addWidget(Combo2, 1);
    f4->addWidget(ComboRigo);
    v->addWidget(Frame4);

    // Account fields, shown in place of the field row.
    Frame6 = Nuovo<QGroupBox>(this, "Frame6");
    auto *f6 = new QHBoxLayout(Frame6);
    lblCampiCS = Etichetta(Frame6, "lblCampiCS", QStringLiteral("Campi Conti"));
    Combo4 = Nuovo<QComboBox>(Frame6, "Combo4");
    txtNconto = Nuovo<QLineEdit>(Frame6, "txtNconto");
    txtNconto->setText(QStringLiteral("1"));
    txtNconto->setToolTip(QStringLiteral("Numero del Conto"));
    txtNsottoConto = Nuovo<QLineEdit>(Frame6, "txtNsottoConto");
    txtNsottoConto->setText(QStringLiteral("1"));
    txtNsottoConto->setToolTip(QStringLiteral("Numero del SottoConto"));
    f6->addWidget(lblCampiCS);
    f6->addWidget(Combo4, 1);
    f6->addWidget(new QLabel(QStringLiteral("Conto N"), Frame6));
    f6->addWidget(txtNconto);
    f6->addWidget(new QLabel(QStringLiteral("SottoC.N"), Frame6));
    f6->addWidget(txtNsottoConto);
    Frame6->hide();
    v->addWidget(Frame6);

    v->addWidget(CreaPosizione());

    v->addWidget(CreaEsempio());

    v->addLayout(Controlli::RigaCarattereOkAnnulla(this, Command3, Command1, Command2));

    CollegaControlli();

    // The state every opening starts from.
    carattere = BloccoCarattere{};
    Label8->setText(QStringLiteral("65280"));
    ColoreComando4();
    set_carattere();
    resize(440, 300);
}

// The position frame: the size row of pictures and label arrays over position, angle and
// characters.
QGroupBox *TipoTesto::CreaPosizione()
{
    Frame3 = Controlli::CornicePosizione(this, QStringLiteral("Posizione ed Angolo (mm.)"));
    auto *f3 = new QGridLayout(Frame3);
    Frame5 = Nuovo<QGroupBox>(Frame3, "Frame5");
    auto *f5 = new QHBoxLayout(Frame5);
    Label13 = Etichetta(Frame5, "Label13", QStringLiteral("L="));
    Text5 = Nuovo<QLineEdit>(Frame5, "Text5");
    Text5->setText(QStringLiteral("100"));
    Label14 = Etichetta(Frame5, "Label14", QStringLiteral("H="));
    Text6 = Nuovo<QLineEdit>(Frame5, "Text6");
    Text6->setText(QStringLiteral("50"));
    Label15 = Etichetta(Frame5, "Label15", QStringLiteral("NCar="));
    Text7 = Nuovo<QLineEdit>(Frame5, "Text7");
    Text7->setText(QStringLiteral("20"));
    for (QWidget *w : {static_cast<QWidget *>(Label13), static_cast<QWidget *>(Text5), static_cast<QWidget *>(Label14),
                       static_cast<QWidget *>(Text6), static_cast<QWidget *>(Label15), static_cast<QWidget *>(Text7)})
        f5->addWidget(w);
    Frame5->hide();
    Label5 = Etichetta(Frame3, "Label5", QStringLiteral("Pos. X="));
    Text3 = Nuovo<QLineEdit>(Frame3, "Text3");
    Label6 = Etichetta(Frame3, "Label6", QStringLiteral("Y="));
    Text4 = Nuovo<QLineEdit>(Frame3, "Text4");
    Label3 = Etichetta(Frame3, "Label3", QStringLiteral("Angolo Rotazione"));
    Text2 = Nuovo<QLineEdit>(Frame3, "Text2");
    Label16 = Etichetta(Frame3, "Label16", QStringLiteral("NCar="));
    Text8 = Nuovo<QLineEdit>(Frame3, "Text8");
    f3->addWidget(Frame5, 0, 0, 1, 8);
    f3->addWidget(Label5, 1, 0);
    f3->addWidget(Text3, 1, 1);
    f3->addWidget(Label6, 1, 2);
    f3->addWidget(Text4, 1, 3);
    f3->addWidget(Label3, 1, 4);
    f3->addWidget(Text2, 1, 5);
    f3->addWidget(Label16, 1, 6);
    f3->addWidget(Text8, 1, 7);
    return Frame3;
}

// The example frame: the sample, the font read-out and the opaque background.
QGroupBox *TipoTesto::CreaEsempio()
{
    Frame1 = Controlli::CorniceEsempio(this);
    auto *f1 = new QGridLayout(Frame1);
    Frame2 = Controlli::RiquadroEsempio(Frame1, 60, true);
    auto *f2 = new QVBoxLayout(Frame2);
    Label2 = Controlli::EtichettaEsempio(Frame2, QString());
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setAutoFillBackground(true);
    // The sample is cut at the frame: a long text must not widen the dialog past the screen.
    Label2->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    f2->addWidget(Label2, 0, Qt::AlignCenter);
    txtCar = Controlli::LetturaCarattere(Frame1);
    const Controlli::SfondoOpaco sfondo =
        Controlli::CreaSfondoOpaco(Frame1, QStringLiteral("Sfondo Opaco"), QStringLiteral("Colore Sfondo Carattere"));
    Check1 = sfondo.Check1;
    Command4 = sfondo.Command4;
    Label8 = sfondo.Label8;
    f1->addWidget(Frame2, 0, 0, 1, 3);
    f1->addWidget(txtCar, 1, 0, 1, 3);
    f1->addWidget(Check1, 2, 0);
    f1->addWidget(Command4, 2, 1);
    f1->addWidget(Label8, 2, 2);
    return Frame1;
}

TipoTesto::~TipoTesto() = default;

ValoriDialogo TipoTesto::Valori() const
{
    ValoriDialogo v;
    v.modo = m_modo;
    for (const QLineEdit *b :
         {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, txtCar, txtNconto, txtNsottoConto}) {
        v.testi.insert(b->objectName(), b->text());
        if (!b->isEnabled())
            v.disabilitati.insert(b->objectName());
    }
    // A box hidden by the opener (the count of plain texts) is not the user's.
    if (Text8->isHidden())
        v.testi.remove(QStringLiteral("Text8"));
    // The command string holds a line break as a carriage return and a line feed: the lines of an
    // extended text are read so, and an empty line between two breaks stays a line (two bare
    // carriage returns read as one break).
    v.testi.insert(QStringLiteral("Text9"), Text9->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n")));
    for (const QComboBox *c : {Combo1, Combo2, Combo4, ComboRigo})
        v.testi.insert(c->objectName(), c->currentText());
    if (Frame4->isHidden() || Combo1->isHidden())
        v.testi.remove(QStringLiteral("Combo1"));
    v.testi.insert(QStringLiteral("Label8"), Label8->text());
    v.spunte.insert(QStringLiteral("Check1"), Check1->isChecked() ? 1 : 0);
    v.carattere = carattere;
    return v;
}

void TipoTesto::set_carattere()
{
    QFont f(carattere.nome);
    f.setPointSizeF(carattere.dimensione > 0 ? carattere.dimensione : 0.1);
    f.setBold(carattere.grassetto);
    f.setItalic(carattere.corsivo);
    f.setStrikeOut(carattere.barrato);
    f.setUnderline(carattere.sottolineato);
    Label2->setFont(f);
    QPalette p = Label2->palette();
    p.setColor(QPalette::WindowText, ColoreDaValore(carattere.colore));
    p.setColor(QPalette::Window,
               Check1->isChecked() ? ColoreDaValore(Regionale::ToNumber(Label8->text()).value_or(0))
                                   : QColor(Qt::white));
    Label2->setPalette(p);

    QString esempio = Vuoto(Text1->text()) ? carattere.nome : Text1->text().trimmed();
    if (Combo1->isEnabled() && !Vuoto(Combo1->currentText()) && Combo1->isVisibleTo(this)) {
        esempio = Combo1->currentText();
        if (m_modo.tipo == QLatin1String("Data Stampa")) {
            // The Italian day and year letters of the format; QDate writes months as M.
            QString formato = esempio;
            formato.replace(QLatin1Char('g'), QLatin1Char('d')).replace(QLatin1Char('a'), QLatin1Char('y'));
            formato.replace(QLatin1Char('m'), QLatin1Char('M'));
            // QDate alone names the months in English.
            esempio = QLocale(QLocale::Italian, QLocale::Italy).toString(QDate::currentDate(), formato);
        }
    }
    // A single carcass identifier shows what its range extracts, not the range itself.
    if (m_modo.tipo == QLatin1String("IdCarcassa") && !m_modo.vari && m_modo.operazione != ModoDialogo::Predefiniti)
        AnteprimaCarcassa();
    else
        Label2->setText(esempio);

    const QString stile = Controlli::ParoleStile(carattere);
    txtCar->setText(carattere.nome + QLatin1Char(' ') + Regionale::TestoNumero(carattere.dimensione)
                    + QStringLiteral(" Pt. ") + stile);
}

void TipoTesto::impost_TipoTesto(StiliPredefiniti &stili)
{
    if (Vuoto(stili.CarattereTesto_gen))
        stili.InizializzaVarDis();
    carattere.nome = stili.CarattereTesto_gen;
    carattere.dimensione = stili.DimensTesto_gen;
    carattere.grassetto = stili.BoldTesto_gen;
    carattere.corsivo = stili.CorsivoTesto_gen;
    carattere.barrato = stili.BarratoTesto_gen;
    carattere.sottolineato = stili.SottolineatoTesto_gen;
    carattere.colore = stili.ColoreTesto_gen;
    if (stili.OpacoTesto_gen) {
        Label8->setText(QString::number(stili.ColoreOpacoTesto_gen));
        Check1->setChecked(true);
    } else {
        Check1->setChecked(false);
    }
    Check1_Click();
    set_carattere();
}

void TipoTesto::LayoutPerTipo(const QString &tipo)
{
    const auto nascondi = [](std::initializer_list<QWidget *> ww) {
        for (QWidget *w : ww) {
            w->hide();
            w->setEnabled(false);
        }
    };
    if (tipo == QLatin1String("Testo") || tipo == QLatin1String("Titolo Documento")) {
        Frame4->hide();
        Label16->hide();
        Text8->setText(QStringLiteral("Et"));
        ImpostaCasellaTesto(Text8);
        Text8->hide();
    } else if (tipo == QLatin1String("Testo Esteso")) {
        Frame4->hide();
        Text1->hide();
        Text9->show();
        Label3->setText(QStringLiteral(" Interlinea mm. "));
        Label16->setText(QStringLiteral("NCar="));
        Text8->setToolTip(QStringLiteral("Numero di Caratteri x Ogni Riga"));
        // Broken into lines of so many characters: at least one, or nothing would print. Each
        // line below the one before: a negative spacing would stack them upwards.
        ImpostaGrandezza(Text8, ValoreCasella::ConteggioPositivo);
        ImpostaGrandezza(Text2, ValoreCasella::MisuraNonNegativa);
    } else if (tipo == QLatin1String("Immagine") || tipo == QLatin1String("Immagine Prodotto")) {
        // A picture carries no font and no background: no example, no font button.
        Frame4->hide();
        Frame1->hide();
        Command3->hide();
        Frame3->setTitle(QStringLiteral("Posizione e Dimensioni (mm.)"));
        Frame5->show();
        nascondi({Label3, Text2, Label16, Text8});
        // A picture has a size: above 0 each way.
        for (QLineEdit *b : {Text5, Text6})
            ImpostaGrandezza(b, ValoreCasella::MisuraPositiva);
        if (tipo == QLatin1String("Immagine")) {
            Command5->show();
            Label15->setText(QStringLiteral("Oggetto"));
            Label15->setEnabled(false);
            Text7->setText(QStringLiteral("Im"));
            ImpostaCasellaTesto(Text7);
            Text7->setToolTip(QString());
            Text7->setEnabled(false);
        } else {
            Label15->setText(QStringLiteral("N="));
        }
    } else if (tipo == QLatin1String("Array Etichette")) {
        // Labels carry no font and no background: no example, no font button.
        Frame4->hide();
        Text1->hide();
        Frame1->hide();
        Command3->hide();
        // The frames say what their boxes hold: the labels across, then down.
        Frame3->setTitle(QStringLiteral("N° Etichette e Distanza DX (mm.)"));
        Frame5->setTitle(QStringLiteral("N° Etichette e Distanza DY (mm.)"));
        // The row across under its own caption, then the frame of the row down below it.
        if (auto *griglia = qobject_cast<QGridLayout *>(Frame3->layout())) {
            griglia->removeWidget(Frame5);
            griglia->addWidget(Frame5, 2, 0, 1, 8);
        }
        Frame5->show();
        Label5->setText(QStringLiteral("NX="));
        Label6->setText(QStringLiteral("DX="));
        Label13->setText(QStringLiteral("NY="));
        Label14->setText(QStringLiteral("DY="));
        nascondi({Label3, Text2, Label16, Text8, Label15, Text7});
        CambiaRegolaCasella(Text3, RegolaCasella::Intero);
        CambiaRegolaCasella(Text5, RegolaCasella::Intero);
        // At least one label each way, at a pitch of 0 or more.
        ImpostaGrandezza(Text3, ValoreCasella::ConteggioPositivo);
        ImpostaGrandezza(Text5, ValoreCasella::ConteggioPositivo);
        ImpostaGrandezza(Text4, ValoreCasella::MisuraNonNegativa);
        ImpostaGrandezza(Text6, ValoreCasella::MisuraNonNegativa);
        // Its last boxes lead Enter nowhere: Enter there confirms.
        Command1->setDefault(true);
    } else if (tipo == QLatin1String("IdCarcassa")) {
        Frame4->hide();
        Label16->setText(QStringLiteral("Oggetto"));
        Label16->setEnabled(false);
        Text8->setText(QStringLiteral("IdC"));
        ImpostaCasellaTesto(Text8);
        Text8->setToolTip(QString());
        Text8->setEnabled(false);
    } else if (tipo == QLatin1String("Campo Conti") || tipo == QLatin1String("Campo SottoConti")) {
        Frame4->hide();
        Frame6->show();
        lblCampiCS->setText(tipo == QLatin1String("Campo SottoConti") ? QStringLiteral("Campi SottoConti")
                                                                      : QStringLiteral("Campi Conti"));
        txtNsottoConto->setVisible(tipo == QLatin1String("Campo SottoConti"));
    } else if (tipo.startsWith(QLatin1String("Riepilogo"))) {
        Combo1->hide();
        Combo2->show();
        Label12->setText(QStringLiteral("Aliquota IVA"));
    } else if (tipo.startsWith(QLatin1String("Campo Colonna"))) {
        // The column's edges, the top of its first row and the text's offset; the checks of
        // OK name each box by its tool tip.
        Frame3->setTitle(QStringLiteral("Ascissa Iniziale e Finale (mm.)"));
        Frame5->show();
        Label5->setText(QStringLiteral("     X1="));
        Label6->setText(QStringLiteral("X2="));
        Label13->setText(QStringLiteral("Yin="));
        Label14->setText(QStringLiteral("DX="));
        Text3->setToolTip(QStringLiteral("Distanza 'Margine SX Pagina' / 'Bordo SX Colonna' (mm.)"));
        Text4->setToolTip(QStringLiteral("Distanza 'Margine SX Pagina' / 'Bordo DX Colonna' (mm.)"));
        Text5->setToolTip(QStringLiteral("Ordinata Y (Bordo Superiore 1^ Riga Corpo Documento)"));
        Text6->setToolTip(QStringLiteral("Scostamento Dx (distanza tra Bordo Sx Colonna e punto in cui deve essere "
                                         "scritto il Campo)"));
        Text7->setToolTip(QStringLiteral("Numero di Caratteri del Campo"));
        // A column prints at least one character of its field.
        ImpostaGrandezza(Text7, ValoreCasella::ConteggioPositivo);
        nascondi({Label16, Text8});
    } else if (tipo == QLatin1String("Data Stampa")) {
        Label12->setText(QStringLiteral("Formato Data"));
    }
    if (Text1->isHidden() && Text9->isHidden())
        Command5->hide();
    adjustSize();
}

void TipoTesto::LayoutPredefiniti()
{
    for (QWidget *w : {static_cast<QWidget *>(Text1), static_cast<QWidget *>(Command5), static_cast<QWidget *>(Frame3),
                       static_cast<QWidget *>(Combo1)})
        w->hide();
    Label12->setText(QStringLiteral("\"Click su Carattere per modificare Tipo Testo\""));
    adjustSize();
}

void TipoTesto::set_carattGenTesto(StiliPredefiniti &stili) const
{
    stili.CarattereTesto_gen = carattere.nome;
    stili.DimensTesto_gen = qint32(Regionale::ArrotondaPari(carattere.dimensione));
    stili.BoldTesto_gen = carattere.grassetto;
    stili.CorsivoTesto_gen = carattere.corsivo;
    stili.BarratoTesto_gen = carattere.barrato;
    stili.SottolineatoTesto_gen = carattere.sottolineato;
    stili.ColoreTesto_gen = carattere.colore;
    stili.OpacoTesto_gen = Check1->isChecked();
    stili.ColoreOpacoTesto_gen = qint32(Regionale::ToNumber(Label8->text()).value_or(0));
    SalvaStiliImpostazioni(stili, QStringLiteral("Testo"));
}
