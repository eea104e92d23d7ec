// The surface dialog: its controls, what OK hands on, the openers' fills and the outline,
// fill and pattern controls with their preview.
#include "TipoSuperficie.h"

#include "ApplicaSuperficie.h"
#include "CampioniStile.h"
#include "CampioniStileTela.h"
#include "ControlliDialogo.h"
#include "CoordVert.h"
#include "EstraiValore.h"
#include "FileUtente.h"
#include "FinestraAnteprima.h"
#include "ImmaginiLette.h"
#include "MotiviBitmap.h"
#include "StiliPredefiniti.h"
#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"

#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace {

QString Suggerimento(int i)
{
    static const char *const t[6] = {"Trasparente", "Linea Continua", "Tratteggiato",
                                     "Punteggiato", "Tratto-Punto",   "Tratto-Punto-Punto"};
    // Tooltip names for swatch indexes 0 to 5.
    return QString::fromUtf8(t[i]);
}

// One of the six line-type swatches: a sample line on its back colour; a click chooses it.
class Campione : public Dipinto<QWidget>
{
public:
    // Each swatch names itself picture1_<index> and reports its index through `scelta` when
    // clicked.
    Campione(int indice, QWidget *parent, std::function<void(int)> scelta)
        : Dipinto<QWidget>(parent), m_indice(indice), m_scelta(std::move(scelta))
    {
        setObjectName(QStringLiteral("picture1_%1").arg(indice));
        setToolTip(Suggerimento(indice));
        setFixedSize(34, 22);
        setCursor(Qt::PointingHandCursor);
    }
    // Sets the swatch's back colour and repaints it. picture1_Click uses this to mark the chosen
    // swatch.
    void Fondo(const QColor &c)
    {
        m_fondo = c;
        update();
    }
    QColor fondo() const { return m_fondo; }

protected:
    void Dipingi(QPaintEvent *) override
    {
        QPainter p(this);
        p.fillRect(rect(), m_fondo);
        p.setPen(QPen(Qt::gray, 1));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        // The line type as the page draws it.
        CampioneTratto(p, QPointF(4, height() / 2), QPointF(width() - 4, height() / 2),
                       TipoContDelCampione(m_indice), PixelCampione(2.0), 0);
    }
    void mousePressEvent(QMouseEvent *e) override
    {
        // Only the left button chooses a swatch.
        if (e->button() == Qt::LeftButton)
            m_scelta(m_indice);
    }

private:
    int m_indice;
    QColor m_fondo = Qt::white;
    std::function<void(int)> m_scelta;
};

// A white surface that paints through a callback.
class Tela : public Dipinto<QWidget>
{
public:
    Tela(QWidget *parent, std::function<void(QPainter &)> disegno)
        : Dipinto<QWidget>(parent), m_disegno(std::move(disegno))
    {
        // With auto-fill on a white palette, the preview's background is white before the callback
        // draws on it.
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::white);
        setPalette(p);
    }

protected:
    void Dipingi(QPaintEvent *) override
    {
        QPainter p(this);
        m_disegno(p);
    }

private:
    std::function<void(QPainter &)> m_disegno;
};

// The picture of the defaults frame: a hatched rectangle, a solid circle, an empty polygon.
QPixmap ImmaginePredefiniti()
{
    QPixmap px(150, 90);
    px.fill(Qt::white);
    QPainter p(&px);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 2));
    p.setBrush(QBrush(Qt::darkBlue, Qt::BDiagPattern));
    p.drawRect(10, 15, 55, 40);
    p.setBrush(QColor(0, 128, 128));
    p.drawEllipse(QPointF(95, 45), 25, 25);
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::darkRed, 2, Qt::DashLine));
    p.drawPolygon(QPolygonF({QPointF(30, 82), QPointF(70, 62), QPointF(140, 80), QPointF(120, 86)}));
    return px;
}

double NumeroO(const QString &t, double seNo)
{
    return Regionale::ToNumber(t).value_or(seNo);
}

// The picture of a fill, taken only once it decodes whole, as a page decodes it: at its own
// size, since a fill repeats it at the size the screen shows it. A null image with the reason
// when it is not taken.
QImage CaricaImmagine(const QString &nome, QString *errore)
{
    const ImmagineLetta letta = ImmagineDaScegliere(nome);
    // `errore` is written only when the image fails to load, so the caller must pass a valid
    // pointer.
    if (letta.immagine.isNull())
        *errore = QStringLiteral("Impossibile caricare l'immagine: il file \"%1\" %2").arg(nome, letta.errore);
    return letta.immagine;
}

// The mark that a holder shows when the selected objects differ.
const QString Vari = QStringLiteral("Vari");

} // namespace

// ---------------------------------------------------------------- building

TipoSuperficie::TipoSuperficie(clsModStampa &cls, QWidget *parent)
    : QDialog(parent), m_cls(cls), m_aperto(DialogoStile::Superficie, *this)
{
    setObjectName(QStringLiteral("TipoSuperficie"));
    setWindowTitle(QString::fromUtf8(TitoloPredefiniti));
    setModal(true);
    Controlli::SfondoDialogo(this);

    // Object names matter here, because Valori uses them as keys.
    const auto nuovo = [](auto *w, const char *nome) {
        w->setObjectName(QString::fromLatin1(nome));
        return w;
    };
    // A holder is a hidden label that starts as "Vari". It carries a value for Valori and is shown
    // only when an opener finds differing values.
    const auto holder = [&](QWidget *parent, const char *nome) {
        QLabel *l = nuovo(new QLabel(Vari, parent), nome);
        l->hide();
        return l;
    };

    auto *griglia = new QGridLayout(this);

    // Outline.
    Frame3 = nuovo(new QGroupBox(QStringLiteral("Tratto Contorno"), this), "Frame3");
    auto *f3 = new QGridLayout(Frame3);
    auto *campioni = new QHBoxLayout;
    for (int i = 0; i < 6; ++i) {
        picture1[i] = new Campione(i, Frame3, [this](int k) { picture1_Click(k); });
        campioni->addWidget(picture1[i]);
    }
    f3->addLayout(campioni, 0, 0, 1, 4);
    Command4 = nuovo(new QPushButton(QStringLiteral("Colore Contorno"), Frame3), "Command4");
    f3->addWidget(Command4, 1, 0);
    f3->addWidget(new QLabel(QStringLiteral("Spessore  mm."), Frame3), 1, 1, Qt::AlignRight);
    Text1 = nuovo(new QLineEdit(Frame3), "Text1");
    Text1->setMaximumWidth(60);
    f3->addWidget(Text1, 1, 2);
    // Label8 holds the swatch index, Label7 the width times ten and Label6 the outline colour.
    Label8 = holder(Frame3, "Label8");
    Label7 = holder(Frame3, "Label7");
    Label6 = holder(Frame3, "Label6");
    auto *segnaposti3 = new QHBoxLayout;
    for (QLabel *l : {Label8, Label7, Label6})
        segnaposti3->addWidget(l);
    f3->addLayout(segnaposti3, 2, 0, 1, 4);
    griglia->addWidget(Frame3, 0, 0, 1, 2);

    // Fill.
    Frame2 = nuovo(new QGroupBox(QStringLiteral("Tipo Campitura"), this), "Frame2");
    auto *f2 = new QVBoxLayout(Frame2);
    List2 = nuovo(new QListWidget(Frame2), "List2");
    QFont fl(QStringLiteral("MS Sans Serif"));
    fl.setPointSizeF(9.75);
    List2->setFont(fl);
    for (const char *e : {"Linee Orizzontali", "Linee Verticali", "Diagonale su", "Diagonale giù", "Quadratini",
                          "Rombi", "Solido", "Trasparente", "Immagine"})
        List2->addItem(QString::fromUtf8(e));
    // No fill is chosen at first. The preview then draws row 7, "Trasparente".
    List2->setCurrentRow(-1);
    List2->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The list is made tall enough to show all nine rows without scrolling.
    List2->setMinimumHeight(List2->sizeHintForRow(0) * 9 + 2 * List2->frameWidth());
    List2->setMinimumWidth(List2->sizeHintForColumn(0) + 2 * List2->frameWidth() + 8);
    f2->addWidget(List2);
    Command5 = nuovo(new QPushButton(QStringLiteral("Colore Campitura"), Frame2), "Command5");
    f2->addWidget(Command5);
    // Label9 holds the fill row and Label10 the fill colour.
    Label9 = holder(Frame2, "Label9");
    Label10 = holder(Frame2, "Label10");
    auto *segnaposti2 = new QHBoxLayout;
    segnaposti2->addWidget(Label9);
    segnaposti2->addWidget(Label10);
    f2->addLayout(segnaposti2);
    griglia->addWidget(Frame2, 1, 0, 2, 1);

    // Preview.
    Frame1 = nuovo(new QGroupBox(QStringLiteral("Anteprima"), this), "Frame1");
    auto *f1 = new QVBoxLayout(Frame1);
    Picture2 = nuovo(new Tela(Frame1, [this](QPainter &p) { DisegnaAnteprima(p); }), "Picture2");
    Picture2->setMinimumSize(150, 90);
    f1->addWidget(Picture2);
    griglia->addWidget(Frame1, 1, 1);

    // Vertex list (shown by the openers that edit vertices).
    Frame5 = nuovo(new QGroupBox(QStringLiteral("Coordinate Vertici"), this), "Frame5");
    auto *f5 = new QGridLayout(Frame5);
    f5->addWidget(new QLabel(QStringLiteral("X"), Frame5), 0, 0, Qt::AlignCenter);
    f5->addWidget(new QLabel(QStringLiteral("Y"), Frame5), 0, 1, Qt::AlignCenter);
    for (int c = 0; c < 2; ++c) {
        List1[c] = new QListWidget(Frame5);
        List1[c]->setObjectName(QStringLiteral("List1_%1").arg(c));
        QFont fc(QStringLiteral("Courier New"));
        fc.setPointSizeF(8);
        fc.setStyleHint(QFont::Monospace);
        List1[c]->setFont(fc);
        List1[c]->setMaximumHeight(80);
        f5->addWidget(List1[c], 1, c);
    }
    // The x column has no scrollbar of its own; it follows the y column's bar, connected below.
    List1[0]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *pulsantiVertici = new QHBoxLayout;
    Command6 = nuovo(new QPushButton(QStringLiteral("Inserisci"), Frame5), "Command6");
    Command3 = nuovo(new QPushButton(QStringLiteral("Modifica"), Frame5), "Command3");
    Command7 = nuovo(new QPushButton(QStringLiteral("Elimina"), Frame5), "Command7");
    for (QPushButton *b : {Command6, Command3, Command7}) {
        b->setAutoDefault(false);
        pulsantiVertici->addWidget(b);
    }
    // Modify and delete start disabled, with no vertex selected.
    Command3->setEnabled(false);
    Command7->setEnabled(false);
    Command6->setToolTip(QStringLiteral("Inserisci Vertice Prima del N. 1"));
    f5->addLayout(pulsantiVertici, 2, 0, 1, 2);
    Frame5->hide();
    griglia->addWidget(Frame5, 2, 1);

    Frame4 = nuovo(new QGroupBox(QStringLiteral("Impostazioni di Default"), this), "Frame4");
    auto *f4 = new QVBoxLayout(Frame4);
    auto *figura = new QLabel(Frame4);
    figura->setPixmap(ImmaginePredefiniti());
    figura->setAlignment(Qt::AlignCenter);
    f4->addWidget(figura);
    Frame4->hide();
    griglia->addWidget(Frame4, 2, 1);

    auto *pulsanti = new QHBoxLayout;
    pulsanti->addStretch();
    Command1 = nuovo(new QPushButton(QStringLiteral("OK"), this), "Command1");
    Command2 = nuovo(new QPushButton(QStringLiteral("Annulla"), this), "Command2");
    for (QPushButton *b : {Command4, Command5, Command1, Command2})
        b->setAutoDefault(false);
    // Enter confirms wherever the focus is (the fill list, the vertex list) but in a box that
    // leads it elsewhere.
    Command1->setDefault(true);
    pulsanti->addWidget(Command1);
    pulsanti->addWidget(Command2);
    griglia->addLayout(pulsanti, 3, 0, 1, 2);

    ImpostaRegolaCasella(Text1, RegolaCasella::Decimale, Command1);
    // The outline has no negative width.
    ImpostaGrandezza(Text1, ValoreCasella::MisuraNonNegativa);

    // Every text change of the width box runs Text1_Change. The preview's width, by contrast, is
    // fed separately, only within the box's limits.
    connect(Text1, &QLineEdit::textChanged, this, &TipoSuperficie::Text1_Change);
    // The preview takes the width only within the box's limits; a width that is no number is 0.
    AlimentaCampione(Text1, *ValoreNeiLimiti(0.0, ValoreCasella::MisuraNonNegativa), [this](const ValoreVerificato &v) {
        m_spessore = v;
        anteprimasuperficie();
    });
    connect(Command1, &QPushButton::clicked, this, &TipoSuperficie::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &QDialog::reject);
    connect(Command3, &QPushButton::clicked, this, &TipoSuperficie::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &TipoSuperficie::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &TipoSuperficie::Command5_Click);
    connect(Command6, &QPushButton::clicked, this, &TipoSuperficie::Command6_Click);
    connect(Command7, &QPushButton::clicked, this, &TipoSuperficie::Command7_Click);
    // currentRowChanged also fires when an opener sets the row. m_riempimento tells List2_Click
    // which of the two cases it is in.
    connect(List2, &QListWidget::currentRowChanged, this, &TipoSuperficie::List2_Click);
    // A click makes its row current before it selects it: the buttons follow the selection too.
    for (int c = 0; c < 2; ++c) {
        connect(List1[c], &QListWidget::currentRowChanged, this, &TipoSuperficie::SelezioneVertice);
        connect(List1[c], &QListWidget::itemSelectionChanged, this,
                [this, c] { SelezioneVertice(List1[c]->currentRow()); });
    }
    // The y column scrolls the x column with it.
    connect(List1[1]->verticalScrollBar(), &QScrollBar::valueChanged, List1[0]->verticalScrollBar(),
            &QScrollBar::setValue);

    resize(383, 384);
}

TipoSuperficie::~TipoSuperficie()
{
    // Releases the registered pattern unless it has been handed on.
    RilasciaMotivoCorrente();
}

ValoriDialogo TipoSuperficie::Valori() const
{
    ValoriDialogo v;
    v.modo = m_modo;
    v.testi.insert(QStringLiteral("Text1"), Text1->text());
    for (const QLabel *l : {Label6, Label7, Label8, Label9, Label10})
        v.testi.insert(l->objectName(), l->text());
    // The registered pattern's id, or 0 when there is none.
    v.testi.insert(QStringLiteral("Picture2"), QString::number(m_motivo));
    for (int c = 0; c < 2; ++c) {
        QStringList righe;
        for (int i = 0; i < List1[c]->count(); ++i)
            righe.append(List1[c]->item(i)->text());
        v.righe.insert(QStringLiteral("List1(%1)").arg(c), righe);
    }
    v.selezione.insert(QStringLiteral("List2"), List2->currentRow());
    v.selezione.insert(QStringLiteral("List1(0)"), RigaSelezionata());
    return v;
}

// ---------------------------------------------------------------- openers' fills

void TipoSuperficie::LayoutPerTipo(const QString &tipo)
{
    Frame4->hide();
    Frame5->show();
    // Only "Cerchio" switches to the centre-and-radius form, without the insert and delete
    // buttons. The flag also makes the preview draw a circle.
    m_cerchio = tipo == QLatin1String("Cerchio");
    if (m_cerchio) {
        Frame5->setTitle(QStringLiteral("Coordinate Centro e Raggio"));
        Command6->hide();
        Command7->hide();
    }
    anteprimasuperficie();
}

void TipoSuperficie::CaricaOggetti(const QString &tipo, const QStringList &stringhe)
{
    // An empty list leaves the dialog as it is.
    if (stringhe.isEmpty())
        return;
    const QString &primo = stringhe.first();
    const auto valore = [](const char *k, const QString &s) {
        return clsEstrai_Valore(QStringLiteral("|%1=").arg(QLatin1String(k)), s);
    };
    // A key varies when any string's value for it differs from the first string's, as StessoValore
    // compares them.
    const auto varia = [&](const char *k) {
        for (const QString &s : stringhe)
            if (!StessoValore(valore(k, s), valore(k, primo)))
                return true;
        return false;
    };
    const auto holder = [&](QLabel *l, const char *k) {
        if (varia(k)) {
            l->setText(Vari);
            l->show();
        } else {
            l->setText(valore(k, primo));
        }
    };
    // The width first: a width over 1 chooses the continuous line, and the stored type
    // shown after it must win.
    if (varia("SpesCont")) {
        Text1->clear();
        Label7->setText(Vari);
        Label7->show();
    } else {
        Text1->setText(valore("SpesCont", primo));
    }
    holder(Label6, "Col");
    holder(Label10, "ColCamp");
    if (varia("TipoCont")) {
        for (QWidget *w : picture1)
            static_cast<Campione *>(w)->Fondo(Qt::white);
        Label8->setText(Vari);
        Label8->show();
        Frame3->setTitle(QStringLiteral("Tratto Contorno:"));
    } else {
        const int t = int(NumeroOZero(valore("TipoCont", primo)));
        // A type of 5 or more is shown as swatch 0. Other types go through CampioneDaTipoCont, and
        // picture1_Click ignores any result outside 0 to 5.
        picture1_Click(t >= 5 ? 0 : CampioneDaTipoCont(t));
    }
    if (varia("Campitura")) {
        List2->setCurrentRow(-1);
        Label9->setText(Vari);
        Label9->show();
    } else {
        const int c = int(NumeroOZero(valore("Campitura", primo)));
        // The flag keeps List2_Click from asking for a picture file while an opener sets row 8.
        m_riempimento = true;
        // A stored fill outside the nine rows leaves no row chosen.
        List2->setCurrentRow(c >= 0 && c < List2->count() ? c : -1);
        m_riempimento = false;
        Label9->setText(valore("Campitura", primo));
    }

    // Several objects have no single vertex list, so the defaults layout is used instead.
    if (stringhe.size() > 1) {
        LayoutPredefiniti();
        anteprimasuperficie();
        return;
    }
    LayoutPerTipo(tipo);
    for (QListWidget *l : List1)
        l->clear();
    const auto numero = [&](const QString &k) { return NumeroOZero(clsEstrai_Valore(k, primo)); };
    const auto riga = [&](const QString &x, const QString &y) {
        List1[0]->addItem(x);
        List1[1]->addItem(y);
    };
    if (tipo == QLatin1String("Cerchio")) {
        riga(TestoRigaVertice(numero(QStringLiteral("|x1="))), TestoRigaVertice(numero(QStringLiteral("|y1="))));
        // The second row holds the radius, taken as x2 minus x1. For example, x1=10 and x2=25 give
        // 15.
        riga(QStringLiteral("Raggio="),
             TestoRigaVertice(numero(QStringLiteral("|x2=")) - numero(QStringLiteral("|x1="))));
    } else {
        // A rectangle always has 4 vertices. Any other shape takes its count from "nVert", which
        // is 0 when missing.
        const int n = tipo == QLatin1String("Rettangolo") ? 4 : int(numero(QStringLiteral("|nVert=")));
        // The vertices read in one walk over the string, not a walk for each.
        for (const QPointF &p : VerticiOZero(primo, n))
            riga(TestoRigaVertice(p.x()), TestoRigaVertice(p.y()));
    }
    // The vertex lists are left with no row selected.
    SelezioneVertice(-1);
    anteprimasuperficie();
}

// ---------------------------------------------------------------- outline and fill

void TipoSuperficie::picture1_Click(int i)
{
    // An index outside the six swatches is ignored, with no change.
    if (i < 0 || i > 5)
        return;
    Label8->hide();
    Label8->setText(QString::number(i));
    for (int k = 0; k < 6; ++k)
        static_cast<Campione *>(picture1[k])->Fondo(k == i ? ColoreDaValore(8421376) : QColor(Qt::white));
    Frame3->setTitle(QStringLiteral("Tratto Contorno: ") + picture1[i]->toolTip());
    anteprimasuperficie();
}

void TipoSuperficie::Text1_Change()
{
    const double w = NumeroO(Text1->text(), 0);
    // A width over 1 forces the continuous line, swatch 1.
    if (w > 1)
        picture1_Click(1);
    Label7->hide();
    // The holder keeps the width times ten. For example, 0.5 gives 5. A width that is no number
    // counts as 0.
    Label7->setText(Regionale::TestoNumero(w * 10));
    anteprimasuperficie();
}

void TipoSuperficie::Command4_Click()
{
    // The picker starts from the current outline colour, or from 0 when the holder reads "Vari".
    if (const std::optional<qint32> c = ScegliColore(this, qint32(NumeroO(Label6->text(), 0)))) {
        Label6->hide();
        Label6->setText(QString::number(*c));
        anteprimasuperficie();
    }
}

void TipoSuperficie::Command5_Click()
{
    if (const std::optional<qint32> c = ScegliColore(this, qint32(NumeroO(Label10->text(), 0)))) {
        Label10->hide();
        Label10->setText(QString::number(*c));
        anteprimasuperficie();
    }
}

void TipoSuperficie::List2_Click()
{
    const int r = List2->currentRow();
    // When no row is chosen, only the preview is repainted, and Label9 keeps its text.
    if (r < 0) {
        anteprimasuperficie();
        return;
    }
    Label9->hide();
    Label9->setText(QString::number(r));
    if (r == 8) {
        // A picture held already stays; the user who chooses the fill is asked for one, not
        // the opener that shows it.
        if (m_percorso.isEmpty() && m_motivo == 0 && !m_riempimento)
            ChiediMotivo();
    } else {
        // Any other fill drops the picture path and releases the pattern.
        m_percorso.clear();
        RilasciaMotivoCorrente();
    }
    anteprimasuperficie();
}

void TipoSuperficie::ChiediMotivo()
{
    // The dialog keeps asking until a picture loads or the user cancels.
    for (;;) {
        const QString nome =
            Prompts::instance().fileApri(QStringLiteral("Apri"), m_cls.nomeDirBMP(),
                                         QStringLiteral("File Immagine (*.BMP *.bmp);;Tutti i file (*)"));
        if (nome.isEmpty())
            return; // fill 8 stays chosen, with no picture
        QString errore;
        const QImage img = CaricaImmagine(nome, &errore);
        if (img.isNull()) {
            // The picture shown so far, if any, stays; the user may choose another file.
            Beep();
            MsgBox(errore, Pulsanti::Ok, Icona::Nessuna, TitoloLibreria);
            continue;
        }
        // The old pattern is released only after the new picture has loaded, so a failed file
        // keeps the old one.
        RilasciaMotivoCorrente();
        m_percorso = nome;
        m_immagine = img;
        m_motivo = RegistraMotivo(img);
        return;
    }
}

void TipoSuperficie::RilasciaMotivoCorrente()
{
    // A pattern that has been handed on is not released here; it is only forgotten.
    if (m_motivo != 0 && !m_motivoConsegnato)
        RilasciaMotivo(m_motivo);
    m_motivo = 0;
    m_motivoConsegnato = false;
    m_immagine = QImage();
}

void TipoSuperficie::anteprimasuperficie()
{
    Picture2->update();
}

void TipoSuperficie::DisegnaAnteprima(QPainter &p) const
{
    // The outline and the fill as the page draws them: the same pen, dashes, hatch and picture.
    const int riga = List2->currentRow();
    // No chosen row draws as 7, "Trasparente".
    const short campitura = riga >= 0 && riga <= 8 ? short(riga) : short(7);
    // A line-type holder reading "Vari" draws as swatch 0.
    const int tratto = int(NumeroO(Label8->text(), 0));
    // A pixel for every two tenths of a millimetre.
    const MisuraCampione larghezza{m_spessore, 5.0};
    const QRect area = Picture2->rect().adjusted(20, 15, -20, -15);
    QRectF figura(area);
    if (m_cerchio) {
        // A circle is drawn in the largest centred square. For example, the minimum 150 by 90
        // preview leaves a 110 by 60 area, which gives a 60-pixel circle.
        const int d = std::min(area.width(), area.height());
        figura = QRectF(area.center().x() - d / 2, area.center().y() - d / 2, d, d);
    }
    // The picture is passed only for fill 8, "Immagine".
    CampioneFigura(p, figura, m_cerchio, TipoContDelCampione(tratto), larghezza, InteroOZero(Label6->text()),
                   campitura, InteroOZero(Label10->text()),
                   campitura == 8 ? m_immagine : QImage());
}
