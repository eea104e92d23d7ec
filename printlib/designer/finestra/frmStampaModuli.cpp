// Form filling over the preview: an edit box on each text box of the page on show, its value
// written back into the document.
#include "frmStampa.h"

#include "ControlliDialogo.h"
#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "ModuliCompilabili.h"
#include "Primitive.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QScrollBar>
#include <QTimer>
#include <QToolBar>
#include <QValidator>

#include <cmath>
#include <functional>

namespace {

// Refuses any text that a command string could not carry, and says so once per refusal;
// refuses with a beep alone a character that the document file cannot store (only what
// the user adds is judged: a value put in by the program stays as it is).
class ValidatoreModulo : public QValidator
{
public:
    ValidatoreModulo(QLineEdit *padre, std::function<void()> rifiuto)
        : QValidator(padre), m_rifiuto(std::move(rifiuto)), m_box(padre), m_accettato(padre->text())
    {
        connect(padre, &QLineEdit::textChanged, this, [this](const QString &t) { m_accettato = t; });
    }
    State validate(QString &testo, int &) const override
    {
        if (!ValoreAmmesso(testo)) {
            if (!m_inAttesa) {
                // The message waits for the edit in progress to be undone.
                m_inAttesa = true;
                QTimer::singleShot(0, this, [this] {
                    m_inAttesa = false;
                    m_rifiuto();
                });
            }
            return Invalid;
        }
        if (NonScrivibili(testo) > NonScrivibili(m_accettato)) {
            // Asked also for a value the program sets, which the box keeps: the beep is
            // for an edit that was really undone.
            QTimer::singleShot(0, this, [this, rifiutato = testo] {
                if (m_box->text() != rifiutato)
                    Beep();
            });
            return Invalid;
        }
        return Acceptable;
    }

private:
    static qsizetype NonScrivibili(const QString &t)
    {
        qsizetype n = 0;
        for (QChar c : t)
            n += CaratteriScrivibili(QString(c)) ? 0 : 1;
        return n;
    }

    std::function<void()> m_rifiuto;
    QLineEdit *m_box;
    QString m_accettato;
    mutable bool m_inAttesa = false;
};

// Runs `azione` whenever the watched box gets the focus.
class AllaMessaAFuoco : public QObject
{
public:
    AllaMessaAFuoco(QObject *padre, std::function<void()> azione) : QObject(padre), m_azione(std::move(azione)) {}
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::FocusIn)
            m_azione();
        return QObject::eventFilter(o, e);
    }

private:
    std::function<void()> m_azione;
};

const QString MessaggioRifiuto = QStringLiteral(
    "Il carattere \"|\" e gli a capo non sono ammessi nei valori dei moduli: il testo digitato non è stato inserito.");

int Pixel(double mm)
{
    return int(std::lround(mm * frmStampa::PxPerMm()));
}

} // namespace

void frmStampa::CollegaCompilaModuli()
{
    m_compilaPulsante = Toolbar1[3]->findChild<QAction *>(QStringLiteral("Compila Moduli"));
    m_compilaMenu = Azione(QStringLiteral("Edita_12"));
    for (QAction *a : {m_compilaPulsante, m_compilaMenu}) {
        m_nonDisponibili.remove(a);
        a->setEnabled(true);
    }
    connect(m_compilaPulsante, &QAction::triggered, this, &frmStampa::CompilaModuliDaComando);
    connect(m_compilaMenu, &QAction::triggered, this, &frmStampa::CompilaModuliDaComando);

    // Element 0 of each array, as the window's design has it: never shown.
    auto *cornice = new PictureBox(m_pic);
    cornice->setObjectName(QStringLiteral("picCasellaTesto_0"));
    cornice->hide();
    auto *casella = new QLineEdit(cornice);
    casella->setObjectName(QStringLiteral("txtCasellaTesto_0"));
    picCasellaTesto = {cornice};
    txtCasellaTesto = {casella};
}

bool frmStampa::CompilaModuliAttivo() const
{
    return m_compilaPulsante && m_compilaPulsante->isChecked();
}

void frmStampa::CompilaModuliDaComando(bool attiva)
{
    m_compilaPulsante->setChecked(attiva);
    m_compilaMenu->setChecked(attiva);
    AttivaCompilaModuli(attiva);
}

void frmStampa::AttivaCompilaModuli(bool attiva)
{
    if (!m_cls)
        return;
    VisualizzaPagina();
    if (!attiva) {
        ScriviValoriModuli(); // switching the mode alone changes nothing
        TogliModuli();
    } else {
        CostruisciModuli();
    }
    VisualizzaPagina();
}

void frmStampa::TogliModuli()
{
    // The boxes may be in the middle of an event of their own (the click that took the focus
    // from another control and brought this here): they go hidden and nameless now and are
    // deleted once the event is over.
    while (picCasellaTesto.size() > 1) {
        PictureBox *cornice = picCasellaTesto.takeLast();
        QLineEdit *casella = txtCasellaTesto.takeLast();
        casella->setObjectName(QString());
        cornice->setObjectName(QString());
        cornice->hide();
        cornice->deleteLater(); // takes its edit box with it
    }
}

void frmStampa::ModuliDelNuovoDocumento()
{
    // The boxes of the document that went must never write into the one that came.
    TogliModuli();
    if (CompilaModuliAttivo())
        PianificaModuli();
}

const ClsPagina *frmStampa::PaginaInVista() const
{
    if (!m_cls || m_nPagCorr <= 0 || m_nPagCorr > m_cls->PagineTotAnteprima())
        return nullptr;
    return &InterfacciaFinestra(*m_cls).Pagina(m_nPagCorr);
}

void frmStampa::PianificaModuli()
{
    if (m_moduliPianificati)
        return;
    m_moduliPianificati = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            m_moduliPianificati = false;
            if (CompilaModuliAttivo())
                CostruisciModuli();
            else
                TogliModuli();
        },
        Qt::QueuedConnection);
}

void frmStampa::CostruisciModuli()
{
    QList<ClsComandi> comandi;
    if (const ClsPagina *pagina = PaginaInVista())
        comandi = pagina->Comandi;
    const double k = PxPerMm();
    const double s = m_scalaPagina;
    int j = 0;
    QWidget *precedente = nullptr;
    m_caricamentoModuli = true;
    for (const ClsComandi &c : std::as_const(comandi)) {
        if (c.NomeComando.trimmed() != TipoCasellaTesto)
            continue;
        ++j;
        if (j >= picCasellaTesto.size()) {
            auto *cornice = new PictureBox(m_pic);
            cornice->setObjectName(QStringLiteral("picCasellaTesto_%1").arg(j));
            cornice->setBackColor(Qt::white);
            auto *casella = new QLineEdit(cornice);
            casella->setObjectName(QStringLiteral("txtCasellaTesto_%1").arg(j));
            casella->setFrame(false);
            casella->setCursor(Qt::IBeamCursor);
            casella->setValidator(new ValidatoreModulo(casella, [this] {
                if (m_caricamentoModuli)
                    return;
                Beep();
                MsgBox(MessaggioRifiuto, Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Compila Moduli"));
            }));
            casella->installEventFilter(new AllaMessaAFuoco(casella, [this, j] { ModuloInVista(j); }));
            connect(casella, &QLineEdit::textChanged, this, [this, j] { CambioModulo(j); });
            // A value typed changes the document, also after it was saved with the mode on.
            connect(casella, &QLineEdit::textEdited, this, [this] {
                if (m_cls)
                    m_cls->ModifDoc = 1;
            });
            connect(casella, &QLineEdit::returnPressed, this, [this, j] { InvioModulo(j); });
            // The page's own drawing of the box and of its copies in label arrays shows the value
            // once the edit ends; written after the event, as the box may be going away with it.
            connect(casella, &QLineEdit::editingFinished, this, [this, casella] {
                QMetaObject::invokeMethod(this, [this, box = QPointer<QLineEdit>(casella)] { FineModifica(box); },
                                          Qt::QueuedConnection);
            });
            picCasellaTesto.append(cornice);
            txtCasellaTesto.append(casella);
            if (precedente)
                setTabOrder(precedente, casella);
            precedente = casella;
        }
        PictureBox *cornice = picCasellaTesto.at(j);
        QLineEdit *casella = txtCasellaTesto.at(j);
        const QString &sp = c.StringaComando;
        const auto testo = [&](const char *chiave) { return clsEstrai_Valore(QString::fromUtf8(chiave), sp); };
        const double x1 = NumeroOZero(testo("|x1=")), y1 = NumeroOZero(testo("|y1="));
        const double L = NumeroOZero(testo("|L=")), H = NumeroOZero(testo("|H="));
        const QString valore = testo("|Valore=");

        cornice->setGeometry(int(std::lround(x1 * s * k)), int(std::lround(y1 * s * k)), int(std::lround(L * s * k)),
                             int(std::lround(H * s * k)));
        cornice->setToolTip(Regionale::TestoNumero(L));
        casella->setGeometry(0, 0, cornice->width(), cornice->height());
        casella->setToolTip(NomeLegameCasella(sp));

        QFont carattere(testo("|Carattere="));
        const double punti = NumeroOZero(testo("|Altezza=")) * s;
        if (punti > 0)
            carattere.setPointSizeF(punti);
        carattere.setBold(BooleanoOFalso(testo("|Grassetto=")));
        carattere.setUnderline(BooleanoOFalso(testo("|Sottolineato=")));
        carattere.setStrikeOut(BooleanoOFalso(testo("|Barrato=")));
        carattere.setItalic(BooleanoOFalso(testo("|Corsivo=")));
        casella->setFont(carattere);
        QPalette pal = casella->palette();
        pal.setColor(QPalette::Base, pal.color(QPalette::Button));
        pal.setColor(QPalette::Text, ColoreDaRGB(InteroOZero(testo("|Col="))));
        casella->setPalette(pal);
        const QString allineamento = testo("|Allineamento=");
        casella->setAlignment((allineamento == QLatin1String("Centro")       ? Qt::AlignHCenter
                                   : allineamento == QLatin1String("Destra") ? Qt::AlignRight
                                                                             : Qt::AlignLeft)
                              | Qt::AlignTop); // where the page draws the value, from the top side

        // A stored value longer than NCar is kept whole: the limit holds back typing only.
        const int nCar = InteroOZero(testo("|NCar="));
        casella->setMaxLength(nCar > 0 ? qMax(nCar, int(valore.size())) : 32767);
        casella->setText(valore);
        cornice->show();
        casella->show();
    }
    // Boxes left over from a page with more of them are not this page's.
    while (picCasellaTesto.size() > j + 1) {
        PictureBox *cornice = picCasellaTesto.takeLast();
        txtCasellaTesto.takeLast()->setObjectName(QString());
        cornice->setObjectName(QString());
        cornice->hide();
        cornice->deleteLater();
    }
    m_caricamentoModuli = false;
}

void frmStampa::ScriviValoriModuli()
{
    if (!m_cls)
        return;
    // A value written back that differs from the box's command marks the document.
    SegnaSeCambia([this] {
        for (int j = 1; j < txtCasellaTesto.size(); ++j) {
            const QLineEdit *casella = txtCasellaTesto.at(j);
            try {
                m_cls->ModificaValoriModuli(TipoCasellaTesto, casella->toolTip(), casella->text());
            } catch (const ErroreQuadrel &e) {
                MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Compila Moduli"));
            }
        }
    });
}

void frmStampa::RiposizionaModuli()
{
    if (!CompilaModuliAttivo() || txtCasellaTesto.size() <= 1)
        return;
    ScriviValoriModuli();
    PianificaModuli();
}

void frmStampa::CambioModulo(int j)
{
    if (m_caricamentoModuli || !m_compilaMenu->isChecked() || j >= txtCasellaTesto.size())
        return;
    const QLineEdit *casella = txtCasellaTesto.at(j);
    m_caricamentoModuli = true;
    for (int i = 1; i < txtCasellaTesto.size(); ++i) {
        QLineEdit *altra = txtCasellaTesto.at(i);
        if (i != j && altra->toolTip() == casella->toolTip() && altra->text() != casella->text())
            altra->setText(casella->text());
    }
    m_caricamentoModuli = false;
}

void frmStampa::FineModifica(QLineEdit *casella)
{
    if (!casella || !m_cls || !CompilaModuliAttivo() || !txtCasellaTesto.contains(casella))
        return;
    const ClsPagina *pagina = PaginaInVista();
    if (!pagina)
        return;
    // Only a value the page does not draw yet is written, and the page drawn again.
    bool diverso = false;
    for (const ClsComandi &c : pagina->Comandi)
        if (c.NomeComando.trimmed() == TipoCasellaTesto && NomeLegameCasella(c.StringaComando) == casella->toolTip()
            && clsEstrai_Valore(QStringLiteral("|Valore="), c.StringaComando) != casella->text())
            diverso = true;
    if (!diverso)
        return;
    try {
        m_cls->ModificaValoriModuli(TipoCasellaTesto, casella->toolTip(), casella->text());
    } catch (const ErroreQuadrel &e) {
        MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Compila Moduli"));
        return;
    }
    // The page alone is drawn again: the page number box may be in the middle of an edit.
    SvuotaListaDB();
    ImpostaScalaPicture();
    InterfacciaFinestra(*m_cls).ImpostaUscita(&m_pic->image());
    VisualizzaPaginaAnteprima(*m_cls, m_nPagCorr);
    InterfacciaFinestra(*m_cls).RilasciaSuperficie();
    m_pic->update();
    m_cls->RiempiListaDB();
}

void frmStampa::InvioModulo(int j)
{
    if (j + 1 >= txtCasellaTesto.size())
        return;
    QLineEdit *seguente = txtCasellaTesto.at(j + 1);
    seguente->setFocus(Qt::TabFocusReason);
    seguente->selectAll();
}

void frmStampa::ModuloInVista(int j)
{
    if (j >= picCasellaTesto.size())
        return;
    // The frame's top and bottom in the page area, in pixels.
    const QWidget *cornice = picCasellaTesto.at(j);
    const int alto = m_pic->y() + cornice->y();
    const int basso = alto + cornice->height();
    if (alto >= 0 && basso <= PicContainer->height() - Pixel(5))
        return;
    // Scroll so that the frame's top comes 5 mm below the area's top.
    const double desiderato = m_posBaseY - 5 + cornice->y() / PxPerMm();
    int valore = int(std::lround(desiderato));
    if (valore > VScroll1->maximum()) {
        Beep();
        valore = VScroll1->maximum();
    }
    VScroll1->setValue(qMax(VScroll1->minimum(), valore));
}
