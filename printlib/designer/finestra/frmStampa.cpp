// The preview window: its making, the seam with the print class, the mode's title and items,
// closing, and the events of its strips.
#include "frmStampa.h"
#include "frmStampaMisure.h"

#include "IconeAnteprima.h"

#include "DispatchComandi.h"
#include "InterfacciaFinestra.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEventLoop>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QTimer>
#include <QToolBar>

using namespace MisureFinestra;

double frmStampa::PxPerMm()
{
    return 96.0 / 25.4;
}

frmStampa::frmStampa(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmStampa"));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowTitle(QStringLiteral("Gestore Modelli di Stampa Documenti [Velk]"));
    m_impostaStampante = [this](QWidget *w) {
        QString nome;
        return m_cls && m_cls->ShowPrinterSetup(w, nome);
    };
    CreaControlli();
    CreaMenu();
    CollegaComandiFile();
    CollegaCompilaModuli();
    CollegaPannelloDB();
    Leggi_ParametriRegistro(); // placement, zoom, bars and drawing aids as stored

    // Load: the cross-hair's size follows the page box.
    m_dimCursore = m_pic->width() / PxPerMm() / 50.0;
    m_pic->setCursor(CursoreMirino());
    CreaDisegno();
    CollegaModelli();
    CollegaProprieta();
}

frmStampa::~frmStampa()
{
    // Children going away must not reach this half-destroyed window through its filters.
    for (QObject *o : std::initializer_list<QObject *>{m_centro, PicContainer, TxtPag, m_pic, PicComandi, Label1,
                                                       Label2, Text1, Text2})
        o->removeEventFilter(this);
    if (m_cls && InterfacciaFinestra(*m_cls).UscitaSu(&m_pic->image())) {
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
        InterfacciaFinestra(*m_cls).UscitaSuStampante();
    }
}

// ---------------------------------------------------------------- the seam

QPaintDevice *frmStampa::PicPrinter()
{
    return &m_pic->image();
}

void frmStampa::Init(clsModStampa &clsObj)
{
    m_cls = &clsObj;
    Stili(); // the default styles: built-in, then stored, unless a template's header set them
    ImpostaSfondo();
    m_nPagCorr = 0;
    LoadCmbZoom();
    m_caricamentoStampanti = true;
    m_cls->LoadComboPrinters(CmbPrinter);
    // Without an installed printer the class prints to a file: say so in the empty list.
    const QString uscita = InterfacciaFinestra(*m_cls).NomeStampante();
    CmbPrinter->setPlaceholderText(QFileInfo(uscita).fileName());
    CmbPrinter->setToolTip(uscita);
    m_caricamentoStampanti = false;
    LayOut();
}

void frmStampa::ShowFirstPage()
{
    m_nPagCorr = 1;
    VisualizzaPagina();
}

bool frmStampa::ModalitaModello() const
{
    return m_cls && m_cls->TipoDocumento().left(7) == QLatin1String("Modello");
}

QString frmStampa::NomeAperto() const
{
    return ModalitaModello() ? QStringLiteral("il modello") : QStringLiteral("il documento");
}

void frmStampa::ImpostaForm()
{
    if (!m_cls)
        return;
    const QString q = QStringLiteral("\"");
    const QString software = QStringLiteral("[") + m_cls->NomeSoftware() + QStringLiteral("] - Tipo Documento: ");
    const bool modello = ModalitaModello();
    if (!modello) {
        const QString nome = m_cls->NomeDocumento().isEmpty() ? QStringLiteral("Senza Nome") : m_cls->NomeDocumento();
        setWindowTitle(software + q + m_cls->TipoDocumento() + q + QStringLiteral(" - File : ") + q + nome + q);
    } else {
        const QString tipo = m_cls->TipoDocumento().mid(7, 240).trimmed();
        if (!m_cls->NomeDocumento().isEmpty())
            setWindowTitle(software + q + tipo + q + QStringLiteral(" - File Modello: ") + q + m_cls->NomeDocumento()
                           + q);
        else
            setWindowTitle(software + q + tipo + q + QStringLiteral(" - Gestore Modelli di Stampa Documenti [Velk]"));
    }
    mnuModello->setTitle(modello ? QStringLiteral("&Modello") : QStringLiteral("&Documento"));
    Label4->setText(modello ? QStringLiteral("Modello") : QStringLiteral("Documento"));
    lblPag->setText(modello ? QStringLiteral("Pagine Modello") : QStringLiteral("Pag. Documento"));
    Azione(QStringLiteral("opfile_1"))->setVisible(modello);
    Toolbar1[1]->findChild<QAction *>(QStringLiteral("Nuovo"))->setVisible(modello);
    Toolbar3->findChild<QAction *>(QStringLiteral("Aggiungi"))->setVisible(modello);
    Azione(QStringLiteral("mnuOggettoModello"))->setVisible(modello);
    QAction *compila = Toolbar1[3]->findChild<QAction *>(QStringLiteral("Compila Moduli"));
    QAction *compilaMenu = Azione(QStringLiteral("Edita_12"));
    compila->setVisible(!modello);
    compilaMenu->setVisible(!modello);
    if (modello)
        compilaMenu->setChecked(false);
    Text8->setText(Regionale::TestoNumero(m_cls->PercText()));
    ImpostaSfondo(); // the background's colour follows the mode
    LayOut();
}

void frmStampa::MostraModale()
{
    setWindowModality(Qt::ApplicationModal);
    show();
    QEventLoop ciclo;
    m_ciclo = &ciclo;
    ciclo.exec();
    m_ciclo = nullptr;
}

void frmStampa::closeEvent(QCloseEvent *e)
{
    ScriviValoriModuli(); // typed form values are not lost with the window
    if (!ConsentiChiusura()) {
        e->ignore();
        return;
    }
    e->accept();
    if (m_ciclo)
        m_ciclo->quit();
}

// ---------------------------------------------------------------- layout

bool frmStampa::eventFilter(QObject *o, QEvent *e)
{
    if (FiltroDisegno(o, e))
        return true;
    if ((o == m_pic || o == PicContainer) && e->type() == QEvent::Wheel) {
        RotellaPagina(static_cast<QWheelEvent *>(e));
        return true;
    }
    if (o == m_centro && e->type() == QEvent::Resize) {
        // The client area follows the window once its own layout has placed it.
        if (isVisible())
            LayOut();
    } else if (o == PicContainer && e->type() == QEvent::Resize) {
        ImpostaSfondo();
    } else if (o == TxtPag) {
        switch (e->type()) {
        case QEvent::FocusIn: QTimer::singleShot(0, TxtPag, &QLineEdit::selectAll); break;
        case QEvent::FocusOut:
            // The focus may be going to a control under a mouse press still being delivered
            // (a form box): the page is changed once that event is over.
            QTimer::singleShot(0, this, &frmStampa::VaiAPaginaDigitata);
            break;
        case QEvent::KeyPress: {
            const auto *k = static_cast<QKeyEvent *>(e);
            if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
                VaiAPaginaDigitata();
                return true;
            }
            const bool cifra = k->text().size() == 1 && k->text().at(0).isDigit();
            if (!cifra && k->key() != Qt::Key_Backspace)
                return true; // every other key is dropped
            break;
        }
        default: break;
        }
    }
    return QMainWindow::eventFilter(o, e);
}
