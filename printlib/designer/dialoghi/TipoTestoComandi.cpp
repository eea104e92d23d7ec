// The text dialog's keys and actions: OK, font, colour, picture and field controls, the
// carcass-identifier read-out, and its opener.
#include "TipoTesto.h"

#include "ControlliDialogo.h"
#include "FinestraAnteprima.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

// The keys of the boxes and the controls' actions.
void TipoTesto::CollegaControlli()
{
    // Keys: the text refuses the bar, Enter walks the position boxes to OK.
    ImpostaRegolaCasella(Text1, RegolaCasella::Testo, Text3, true);
    // With no next box, Enter in the extended text is not passed on to another box; the text rule
    // still applies to it.
    ImpostaRegolaCasella(Text9, RegolaCasella::Testo, nullptr, true);
    // The Enter chain runs Text1, Text3, Text4, Text2, Text8 and then OK. Text5, Text6 and Text7
    // are given no next box.
    ImpostaRegolaCasella(Text3, RegolaCasella::Decimale, Text4);
    ImpostaRegolaCasella(Text4, RegolaCasella::Decimale, Text2);
    ImpostaRegolaCasella(Text5, RegolaCasella::Decimale);
    ImpostaRegolaCasella(Text6, RegolaCasella::Decimale);
    // The angle box takes whole numbers, while the positions take decimals. In an extended text
    // the same box holds the line spacing, and the same rule applies.
    ImpostaRegolaCasella(Text2, RegolaCasella::Intero, Text8);
    ImpostaRegolaCasella(Text7, RegolaCasella::Intero);
    ImpostaRegolaCasella(Text8, RegolaCasella::Intero, Command1);
    // Typing a VAT rate into the editable Combo2 and pressing Enter moves to the X position.
    ImpostaRegolaCasella(Combo2, RegolaCasella::Testo, Text3);
    for (QLineEdit *b : {txtNconto, txtNsottoConto})
        ImpostaRegolaCasella(b, RegolaCasella::Intero);
    // What each box takes: positions, sizes and the angle are measures, the counts of
    // characters and the picture's number counts; the layout of a kind may change them.
    for (QLineEdit *b : {Text3, Text4, Text5, Text6, Text2})
        ImpostaGrandezza(b, Grandezza::Misura);
    for (QLineEdit *b : {Text7, Text8})
        ImpostaGrandezza(b, Grandezza::Conteggio);
    // The text, and the account numbers that become part of the field's name.
    for (QLineEdit *b : {Text1, txtNconto, txtNsottoConto})
        ImpostaCasellaTesto(b);

    connect(Command1, &QPushButton::clicked, this, &TipoTesto::Command1_Click);
    // Cancel rejects at once, so nothing is checked, applied or saved.
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &TipoTesto::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TipoTesto::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &TipoTesto::Command5_Click);
    connect(Check1, &QCheckBox::clicked, this, &TipoTesto::Check1_Click);
    // activated fires only when the user picks an item, so the opener filling Combo1 does not
    // rewrite Text8.
    connect(Combo1, &QComboBox::activated, this, &TipoTesto::Combo1_Click);
    // Each keystroke in Text1 refreshes the example. A single carcass identifier instead reads its
    // "first,last" range.
    connect(Text1, &QLineEdit::textChanged, this, [this] {
        // Several identifiers show no range of their own: the example stays the font's.
        if (m_modo.tipo == QLatin1String("IdCarcassa") && !m_modo.vari)
            AnteprimaCarcassa();
        else
            set_carattere();
    });
}

// ---------------------------------------------------------------- OK and the other controls

void TipoTesto::Command1_Click()
{
    // The caption goes on to every message and to the apply routines.
    const QString t = windowTitle();
    // In defaults mode no check runs: the font and background go straight into the window's styles
    // and the settings.
    if (m_modo.operazione == ModoDialogo::Predefiniti) {
        set_carattGenTesto(InterfacciaFinestra(m_cls).Stili());
        accept();
        return;
    }
    // The checks run in order: the dialog's box limits, then controlladati, then each box's own
    // range. The first one that fails leaves the dialog open.
    if (!ControllaLimitiDialogo(this, t) || !controlladati() || !ControllaCaselleDialogo(this, t))
        return;
    ApplicaEChiudi(*this, m_cls, t, [&] {
        QString tipo = m_modo.tipo;
        // With no kind set, the action does nothing.
        if (tipo.isEmpty())
            return;
        if (m_modo.operazione == ModoDialogo::Proprieta) {
            // Properties set the kind on all the selected objects, or on the single one.
            if (m_modo.vari)
                m_cls.set_tipoOggetti(tipo);
            else
                m_cls.set_tipoOggetto(tipo);
        } else if (m_modo.operazione == ModoDialogo::Inserisci) {
            // Insertion adds a command only when a string can be built from the current values.
            if (const std::optional<QString> s = CostruisciStringa(tipo, Valori(), FormaScrittura::Inserimento))
                m_cls.AggiungiClasseComando(tipo, *s);
        }
    });
}

void TipoTesto::Command3_Click()
{
    // Cancelling the font picker leaves the font and the example as they were.
    if (const std::optional<BloccoCarattere> c = ScegliCarattere(this, carattere)) {
        carattere = *c;
        set_carattere();
    }
}

void TipoTesto::Command4_Click()
{
    // Label8 holds the background colour as a number; text that cannot be read counts as 0.
    const qint32 attuale = qint32(Regionale::ToNumber(Label8->text()).value_or(0));
    // If the colour picker is cancelled, Label8, the button and the example stay unchanged.
    if (const std::optional<qint32> c = ScegliColore(this, attuale)) {
        Label8->setText(QString::number(*c));
        ColoreComando4();
        set_carattere();
    }
}

void TipoTesto::Command5_Click()
{
    const QString nome = Prompts::instance().fileApri(
        QStringLiteral("Sfoglia"), m_cls.nomeDirBMP(),
        QStringLiteral("File Grafico (*.BMP *.JPG *.WMF *.bmp *.jpg *.wmf);;Tutti i file (*)"));
    // An empty name means the browse was cancelled. A chosen path goes into Text1, whose
    // textChanged refreshes the example.
    if (!nome.isEmpty())
        Text1->setText(nome);
}

void TipoTesto::Check1_Click()
{
    if (Check1->isChecked()) {
        Command4->setEnabled(true);
        // The number stays hidden, and the button's own colour shows the background instead.
        Label8->hide();
        // A "Vari" mark gives way to a colour as soon as the box is ticked.
        if (!Regionale::IsNumeric(Label8->text()))
            Label8->setText(QStringLiteral("65280"));
        // The text is rewritten as a whole number, so a value read as 1234.5 becomes 1234.
        Label8->setText(QString::number(qint32(Regionale::ToNumber(Label8->text()).value_or(0))));
    } else {
        Command4->setEnabled(false);
    }
    ColoreComando4();
    set_carattere();
}

void TipoTesto::ColoreComando4()
{
    // While unticked, the button shows the colour of value 65535 rather than Label8's colour.
    const QColor c = Check1->isChecked() ? ColoreDaValore(qint32(Regionale::ToNumber(Label8->text()).value_or(0)))
                                         : ColoreDaValore(65535);
    Command4->setStyleSheet(QStringLiteral("background-color: %1").arg(c.name()));
}

void TipoTesto::Combo1_Click()
{
    if (m_modo.tipo == QLatin1String("Data Stampa")) {
        const QString f = Combo1->currentText();
        // For a print date, NCar follows the length of the chosen format: "gg/mm/aaaa" gives 10.
        // "Vari" is copied as it stands.
        Text8->setText(f == QLatin1String("Vari") ? f : QString::number(f.size()));
    }
    set_carattere();
}

void TipoTesto::AnteprimaCarcassa()
{
    const QString r = Text1->text();
    const qsizetype virgola = r.indexOf(QLatin1Char(','));
    // Without a comma there is no range, so the example shows Text1's tool tip.
    if (virgola < 0) {
        Label2->setText(Text1->toolTip());
        return;
    }
    // Text that is not a number reads as 0, so "a,3" gives s = 0 and ends with the prompt for the
    // first character.
    const int s = r.left(virgola).trimmed().toInt(), e = r.mid(virgola + 1).trimmed().toInt();
    // Positions beyond a count's limits would spell out that many digits: the example stays as
    // it was.
    const auto oltre = [](int n) { return !ValoreNeiLimiti(n, ValoreCasella::Conteggio); };
    if (oltre(s) || oltre(e))
        return;
    // Writes one digit for each position from da to a, with positions from 10 up written as p -
    // 10: cifre(1, 12) gives "123456789012".
    const auto cifre = [](int da, int a) {
        QString c;
        for (int p = da; p <= a; ++p)
            c += QString::number(p < 10 ? p : p - 10);
        return c;
    };
    // For example, "3,5" shows "Da Identificativo Carcassa = 12345678 -> ESTRAI 345". When the
    // last position is 9 or more, the sample is built with cifre instead.
    if (e < s)
        Label2->setText(QStringLiteral("Inserire N° Carattere Finale Maggiore di N° Carattere Iniziale"));
    else if (s > 0 && e > 0)
        Label2->setText(QStringLiteral("Da Identificativo Carcassa = ")
                        + (e < 9 ? QStringLiteral("12345678") : cifre(1, e)) + QStringLiteral(" -> ESTRAI ")
                        + cifre(s, e));
    // These zero prompts come last and override what was set above. For "0,0" the prompt for the
    // last character wins.
    if (s == 0)
        Label2->setText(QStringLiteral("Inserire N° Carattere Iniziale"));
    if (e == 0)
        Label2->setText(QStringLiteral("Inserire N° Carattere Finale"));
}

int TipoTesto::exec()
{
    // The snapshot is taken after the opener has filled the controls; Invariato compares against
    // it when OK runs.
    m_aperti = Valori();
    return QDialog::exec();
}

int ApriDialogoTesto(clsModStampa &cls, const ModoDialogo &modo, const QString &titolo,
                     const std::function<void(TipoTesto &)> &prepara, QWidget *parent)
{
    TipoTesto d(cls, parent);
    d.setWindowTitle(titolo);
    d.ImpostaModo(modo);
    // Only insertion and the defaults start from the default style. In properties, the font is
    // whatever prepara puts into carattere.
    if (modo.operazione == ModoDialogo::Inserisci || modo.operazione == ModoDialogo::Predefiniti)
        d.impost_TipoTesto(InterfacciaFinestra(cls).Stili());
    if (modo.operazione == ModoDialogo::Predefiniti)
        d.LayoutPredefiniti();
    else if (!modo.tipo.isEmpty())
        d.LayoutPerTipo(modo.tipo);
    // prepara runs after the layout, so it finds the kind's boxes already shown, hidden and
    // labelled, and its values override the defaults.
    if (prepara)
        prepara(d);
    // The example is refreshed with what prepara filled, before exec takes the snapshot.
    d.set_carattere();
    return d.exec();
}
