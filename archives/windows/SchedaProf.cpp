// The profile card: one section of the sections archive entered, shown, changed or
// deleted, with its family and a sketch of its shape drawn to the family's scale.
#include "SchedaProf.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>

#include "FrmListaSezProf.h"
#include "SchedeComuni.h"
#include "TestiScheda.h"
#include "archives/ModPemora.h"
#include "archives/ModProfili.h"
#include "archives/widgets/ComboDatiDefault.h"
#include "core/FormatoProgetto.h"
#include "core/Programma.h"
#include "finestre/ModificheDialogo.h"
#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"
#include "platform/widgets/SelezionaTesto.h"
#include "platform/widgets/TestoFile.h"

namespace {

// One of the thirteen boxes: its archive field, the label beside it, and its tooltip. Box 0 is the
// sigla text, boxes 1 to 4 are the sizes the sketch reads, and boxes 5 to 12 are section
// properties.
struct Casella
{
    const char *campo;
    const char *etichetta;
    const char *suggerimento;
};
// Index i here is the index of Text1[i] and Label1[i]; campo is the field those boxes read and
// write in the archive row.
const std::array<Casella, 13> Caselle = {{
    {"sigla", "Sigla Profilo", ""},
    {"Altezza", "H (mm) =", "Altezza Profilo"},
    {"Base", "B (mm) =", "Base Profilo"},
    {"SpesAnima", "tw (mm) =", "Spessore Anima"},
    {"SpesAli", "tf (mm) =", "Spessore Ali"},
    {"Area", "A (cm²) =", "Area"},
    {"Massa", "M (kg/m)=", "Peso a ml."},
    {"InerziaY", "Iy       =", ""},
    {"ModResY", "Wy    =", ""},
    {"roY", "iy       =", ""},
    {"InerziaZ", "Iz       =", ""},
    {"ModResZ", "Wz     =", ""},
    {"roZ", "iz        =", ""},
}};

// A size box as the sketch reads it: its number, or 0 when it holds none or one beyond
// its field (the sketch is drawn while the user types; "Registra" tells the fault).
float misura(const QLineEdit *box, const char *campo)
{
    // The field's domain is applied, with an empty name because no refusal is shown from here.
    const LetturaCasella l = LeggiQuantita(box, DominioCampoProfilo(QString::fromLatin1(campo)), QString());
    return l ? l->singolo() : 0;
}

// An I-beam in perspective with its dimensions, axes and bending moments marked.
QPixmap illustrazione()
{
    // 133×133 pixels matches Picture3's fixed size.
    QPixmap img(133, 133);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);

    // Front section and the same outline set back along the beam.
    const QPolygonF sezione({{10, 40},
                             {50, 40},
                             {50, 46},
                             {33, 46},
                             {33, 84},
                             {50, 84},
                             {50, 90},
                             {10, 90},
                             {10, 84},
                             {27, 84},
                             {27, 46},
                             {10, 46}});
    // The back outline sits 60 px right and 28 px up. Each front vertex is joined to its copy, so
    // (10, 40) meets (70, 12) and the lines give the beam its length.
    const QPointF fondo(60, -28);
    p.setPen(QPen(Qt::darkGray, 1));
    p.drawPolygon(sezione.translated(fondo));
    for (const QPointF &v : sezione)
        p.drawLine(v, v + fondo);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(160, 160, 160));
    // The front section is drawn last so its grey fill covers the back lines behind it.
    p.drawPolygon(sezione);

    p.setPen(Qt::blue);
    p.drawText(QPointF(27, 102), QStringLiteral("B"));
    p.drawText(QPointF(1, 68), QStringLiteral("H"));
    p.drawText(QPointF(88, 95), QStringLiteral("L"));
    p.drawText(QPointF(36, 70), QStringLiteral("tw"));
    p.drawText(QPointF(52, 38), QStringLiteral("tf"));

    p.setPen(Qt::red);
    // c is the section's centre: (10+50)/2 = 30 across and (40+90)/2 = 65 down. The y axis runs
    // horizontally and the z axis vertically through it.
    const QPointF c(30, 65);
    p.drawLine(c, c + QPointF(40, 52));
    p.drawText(c + QPointF(42, 60), QStringLiteral("x"));
    p.drawLine(QPointF(4, 65), QPointF(60, 65));
    p.drawText(QPointF(62, 68), QStringLiteral("y"));
    p.drawLine(QPointF(30, 30), QPointF(30, 120));
    p.drawText(QPointF(33, 128), QStringLiteral("z"));

    p.setBrush(Qt::NoBrush);
    // Qt measures arc angles in sixteenths of a degree. This arc starts at 30° and spans 300°,
    // leaving a 60° gap.
    p.drawArc(QRectF(96, 100, 26, 26), 30 * 16, 300 * 16);
    p.drawText(QPointF(100, 96), QStringLiteral("My,Ed"));
    p.drawArc(QRectF(96, 8, 26, 26), 120 * 16, 300 * 16);
    p.drawText(QPointF(100, 44), QStringLiteral("Mz,Ed"));
    return img;
}

} // namespace

// The messages are titled TitoloProgramma and name the record "Profilo".
SchedaProf::SchedaProf(QWidget *parent)
    : SchedaArchivio(ArchivioProfili(), QStringLiteral("Profilo"), TitoloProgramma, parent)
{
    setObjectName(QStringLiteral("SchedaProf"));

    auto *etichettaNumero = new QLabel(QStringLiteral("Profilo  N."), this);
    QFont grassetto = etichettaNumero->font();
    grassetto.setBold(true);
    etichettaNumero->setFont(grassetto);
    Text2 = new QLineEdit(this);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setAlignment(Qt::AlignCenter);
    Text2->setMinimumWidth(70);
    Text2->setMaximumWidth(90);
    QFont numero(QStringLiteral("Arial"), 9);
    numero.setBold(true);
    Text2->setFont(numero);
    Text2->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255)"));
    Text2->installEventFilter(this);

    Combo1 = new QComboBox(this);
    Combo1->setObjectName(QStringLiteral("Combo1"));
    Combo1->setEditable(true);
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setFont(QFont(QStringLiteral("Courier New")));
    Combo1->setMinimumWidth(340);
    Combo1->installEventFilter(this);
    // Index -1 is skipped. activated also fires when the same item is chosen again, which does not
    // change the index.
    connect(Combo1, &QComboBox::currentIndexChanged, this, [this](int indice) {
        if (indice >= 0)
            Combo1_Click();
    });
    connect(Combo1, &QComboBox::activated, this, &SchedaProf::Combo1_Click);

    Frame1 = new QFrame(this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setFrameShape(QFrame::HLine);
    Frame1->setFrameShadow(QFrame::Sunken);

    auto *griglia = new QGridLayout;
    for (int i = 0; i < 13; ++i) {
        Label1[i] = new QLabel(QString::fromUtf8(Caselle[i].etichetta), this);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        auto *box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("Text1_%1").arg(i));
        box->setProperty("campo", QLatin1String(Caselle[i].campo));
        box->setToolTip(QString::fromUtf8(Caselle[i].suggerimento));
        box->setMaximumWidth(i == 0 ? 140 : 100);
        box->installEventFilter(this);
        Text1[i] = box;
        // The sizes in the first column, the section's properties in the second.
        const int colonna = i == 0 || i > 6 ? 2 : 0;
        // sigla takes row 0 of column 2. Boxes 1 to 6 take rows 0 to 5 of column 0, and boxes 7 to
        // 12 take rows 1 to 6 of column 2, so i=7 (Iy) sits under sigla.
        const int riga = i == 0 ? 0 : (i <= 6 ? i - 1 : i - 6);
        griglia->addWidget(Label1[i], riga, colonna);
        griglia->addWidget(box, riga, colonna + 1);
        // Any box change redraws the sketch, sigla and properties included. Filling the card
        // therefore redraws once per box.
        connect(box, &QLineEdit::textChanged, this, &SchedaProf::DisProf);
    }
    // The designation and the family go into the project file.
    LimitaTestoFile(Text1[0], 15);
    LimitaTestoFile(Combo1->lineEdit(), FormatoProgetto::MaxTesto);
    // The empty column 4 absorbs spare width, so the boxes stay at the left.
    griglia->setColumnStretch(4, 1);

    Picture3 = new QLabel(this);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setFixedSize(133, 133);
    Picture3->setPixmap(illustrazione());

    Picture1 = new PictureBox(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setBackColor(SfondoAnteprima);
    Picture1->setSizeTwips(3660, 3660);
    // The size is fixed so the twip dimensions that DisProf reads from Picture1 stay the same.
    Picture1->setFixedSize(Picture1->size());
    Label16 = new QLabel(QStringLiteral("Anteprima non disponibile"), Picture1);
    Label16->setObjectName(QStringLiteral("Label16"));
    Label16->setAutoFillBackground(true);
    Label16->setStyleSheet(QStringLiteral("background-color: white"));
    Label16->adjustSize();
    // adjustSize comes first so that Label16's size is known when it is centred in Picture1.
    Label16->move((Picture1->width() - Label16->width()) / 2, (Picture1->height() - Label16->height()) / 2);

    creaPulsanti();

    auto *testata = new QHBoxLayout;
    testata->addWidget(etichettaNumero);
    testata->addWidget(Text2);
    testata->addSpacing(20);
    testata->addWidget(new QLabel(QStringLiteral("Categoria : "), this));
    testata->addWidget(Combo1, 1);
    auto *figure = new QVBoxLayout;
    figure->addWidget(Picture3, 0, Qt::AlignHCenter);
    figure->addWidget(Picture1);
    auto *corpo = new QHBoxLayout;
    corpo->addLayout(griglia, 1);
    corpo->addLayout(figure);
    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    auto *tutto = new QVBoxLayout(this);
    tutto->addLayout(testata);
    tutto->addWidget(Frame1);
    tutto->addLayout(corpo);
    tutto->addLayout(pulsanti);

    // Form_Load runs last. Filling Combo1 can fire Combo1_Click, which reads Text1[0]; setting
    // that box fires DisProf, which draws in Picture1.
    Form_Load();
}

void SchedaProf::Form_Load()
{
    // The category list comes from the defaults of CategoriaProfili. The sketch starts empty, with
    // the "no preview" label showing.
    CaricaComboDatiDefault(CategoriaProfili, Combo1);
    Picture1->clear();
    Label16->setVisible(true);
}

void SchedaProf::MostraDati_Prof()
{
    if (!rs_OneProf)
        return;
    const Recordset &rs = *rs_OneProf;
    Text2->setText(TestoCampo(rs.value(QStringLiteral("Numero"))));
    // The category is set as edit text, so a category missing from the list still shows.
    Combo1->setEditText(TestoCampo(rs.value(QStringLiteral("Categoria"))));
    for (int i = 0; i < 13; ++i)
        Text1[i]->setText(TestoCampo(rs.value(QLatin1String(Caselle[i].campo))));
    ricordaRiga(rs);
}

void SchedaProf::disattiva_controlli()
{
    const QColor sfondo = palette().color(QPalette::Button);
    QList<QLineEdit *> caselle{Text2};
    for (QLineEdit *b : Text1)
        caselle << b;
    // BloccaCaselle takes only line edits, so the category combo is disabled separately.
    BloccaCaselle(caselle, sfondo);
    Combo1->setEnabled(false);
}

void SchedaProf::DisProf()
{
    Picture1->clear();
    formeDisegnate.clear();
    // Nothing is drawn without a category. For a drawing, D is the category's largest size, used
    // as the scale, W and V are the canvas in twips, and H, B, tw and tf come from boxes 1 to 4,
    // with 0 for any box that cannot be read.
    const QString categoria = Combo1->currentText().trimmed();
    const QString codice = CodiceFamiglia(categoria);
    if (!categoria.isEmpty()) {
        DatiSezione d;
        d.codice = codice;
        d.D = DimensioneMassimaCategoria(categoria);
        d.W = Picture1->widthTwips();
        d.V = Picture1->heightTwips();
        d.H = misura(Text1[1], Caselle[1].campo);
        d.B = misura(Text1[2], Caselle[2].campo);
        d.tw = misura(Text1[3], Caselle[3].campo);
        d.tf = misura(Text1[4], Caselle[4].campo);
        formeDisegnate = FormeSezione(d);
        QPainter p(&Picture1->image());
        // The shapes are painted into Picture1's image. update() then repaints even when nothing
        // was drawn, so the cleared canvas shows.
        DisegnaFormeSezione(p, formeDisegnate, PictureBox::TwipsPerPixel);
    }
    Picture1->update();
    // The label follows the family code alone, whatever was drawn.
    Label16->setVisible(!FamigliaDisegnabile(codice));
}

// Unlike the steel card, no quantity is mandatory: every blank becomes "0". Faults in the number
// or a non-number box select nothing; only domini selects a box.
bool SchedaProf::controllaformati()
{
    auto errore = [this](const QString &testo) { return rifiuta(testo); };
    if (const QString e = ErroreNumeroScheda(Text2, QStringLiteral("Profilo")); !e.isEmpty())
        return errore(e);
    // A number is one section's: two rows with one number could not be told apart.
    if (const QString e = ErroreNumeroInUso(ArchivioProfili(), Text2, m_chiaveRiga); !e.isEmpty())
        return errore(e);
    const QList<CasellaDominio> caselle = quantita();
    for (qsizetype k = 0; k < caselle.size(); ++k) {
        QLineEdit *box = caselle[k].casella;
        if (box->text().trimmed().isEmpty())
            box->setText(QStringLiteral("0"));
        // quantita starts at box 1, so position k is named by Label1[k+1]. For example, k=0 gives
        // "Inserire H (mm) = - con formato numerico corretto".
        if (LeggiQuantita(box, caselle[k].dominio, caselle[k].nome).esito() == LetturaCasella::Esito::NonNumero)
            return errore(QStringLiteral("Inserire ") + Label1[size_t(k) + 1]->text()
                          + QStringLiteral(" - con formato numerico corretto"));
    }
    // Every later project reads the section: each quantity within its domain.
    return domini(caselle);
}

// Boxes 1 to 12; sigla is text and is not checked as a quantity.
QList<SchedaArchivio::CasellaDominio> SchedaProf::quantita() const
{
    QList<CasellaDominio> q;
    for (size_t i = 1; i <= 12; ++i)
        q.append(
            {Text1[i], DominioCampoProfilo(QString::fromLatin1(Caselle[i].campo)), NomeCasella(Label1[i]->text())});
    return q;
}

bool SchedaProf::compilaProfilo_conText(ErroreDb *errore)
{
    Recordset &rs = *rs_OneProf;
    // Numero is written first, then the category (its first 100 characters, then trimmed), then
    // sigla as typed. The first refusal stops the copy.
    if (!ScriviNumero(rs, QStringLiteral("Numero"), Text2->text(), errore)
        || !ScriviCampo(rs, QStringLiteral("Categoria"), Combo1->currentText().left(100).trimmed(), errore)
        || !ScriviCampo(rs, QStringLiteral("sigla"), Text1[0]->text(), errore))
        return false;
    // The twelve quantities follow in box order.
    for (int i = 1; i <= 12; ++i) {
        if (!ScriviNumero(rs, QLatin1String(Caselle[i].campo), Text1[i]->text(), errore))
            return false;
    }
    return true;
}

void SchedaProf::registraCategoria()
{
    // The profile is written; a category that cannot be listed does not undo that.
    AggiungiDatoDefault(CategoriaProfili, Combo1->currentText());
}

bool SchedaProf::RegistraProfilo()
{
    // The category is recorded only after the profile row has been inserted.
    if (!inserisci())
        return false;
    registraCategoria();
    return true;
}

bool SchedaProf::RegistraModificaProfilo()
{
    // As with the insert, the category is recorded only when the modify succeeds.
    if (!modifica())
        return false;
    registraCategoria();
    return true;
}

bool SchedaProf::RegistraEliminaProfilo()
{
    return elimina(
        QStringLiteral("Impossibile Eliminare Profilo.\n\nErrore nell'Eliminazione del Profilo dal Database."));
}

bool SchedaProf::eseguiModo()
{
    // New and modify run the checks before the write. Delete is not checked. View writes nothing
    // and returns true, so the card can close.
    switch (ModoDi(Command1)) {
    case ModoScheda::Nuova: return controllaformati() && RegistraProfilo();
    case ModoScheda::Modifica: return controllaformati() && RegistraModificaProfilo();
    case ModoScheda::Elimina: return RegistraEliminaProfilo();
    case ModoScheda::Visualizza: break;
    }
    return true;
}

void SchedaProf::chiusaDopoScrittura()
{
    // The list window, when one exists, is told that the archive was written.
    if (FrmListaSezProf *lista = FrmListaSezProf::istanza())
        lista->SchedaChiusaDopoScrittura();
}

void SchedaProf::Combo1_Click()
{
    const QString categoria = Combo1->currentText().trimmed();
    // A blank sigla takes the category's first three characters, so "IPE travi" gives "IPE".
    // Setting it also fires DisProf. A sigla already filled is left alone.
    if (Text1[0]->text().trimmed().isEmpty() && !categoria.isEmpty())
        Text1[0]->setText(categoria.left(3));
}

bool SchedaProf::eventFilter(QObject *obj, QEvent *event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(obj, event);
    auto *k = static_cast<QKeyEvent *>(event);
    // The focus order is Text2, then Combo1, then Text1[0] through Text1[12], then
    // DopoUltimaCasella.
    if (obj == Text2)
        return TastoScheda(k, Text2, PuntoCasella::Rifiutato, Combo1);
    if (obj == Combo1)
        return TastoScheda(k, Combo1, PuntoCasella::Libero, Text1[0]);
    for (int i = 0; i < 13; ++i) {
        if (obj == Text1[i])
            return TastoScheda(k, Text1[i], PuntoCasella::Decimale,
                               i < 12 ? static_cast<QWidget *>(Text1[i + 1]) : DopoUltimaCasella(Command1, Command2));
    }
    return QWidget::eventFilter(obj, event);
}
