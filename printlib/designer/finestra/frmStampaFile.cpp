// The preview window's file commands (new, open, save, save as, close), the prompt to
// save changes, and the window's values in the library's settings.
#include "frmStampa.h"
#include "MacchinaComandi.h"

#include "InterfacciaFinestra.h"
#include "FileUtente.h"
#include "SceltaFile.h"

#include "platform/CursoreAttesa.h"
#include "platform/Prompts.h"
#include "platform/SalvataggioSicuro.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QToolBar>

namespace {

const QString SenzaNome = QStringLiteral("Senza Nome");

// One pattern per type: the file dialogs match it whatever the letter case.
QString Filtro(bool modello)
{
    if (modello)
        return QStringLiteral("Modello di Stampa Documento (*.QTZ);;Tutti i file (*)");
    return QStringLiteral("Documento di Stampa (*.QSZ);;Tutti i file (*)");
}

QString Estensione(bool modello)
{
    return modello ? QStringLiteral(".QTZ") : QStringLiteral(".QSZ");
}

// The path a dialog proposes: the document's own when it has one, else `nome` in `cartella`.
QString Proposta(const QString &cartella, const QString &nome)
{
    if (nome.isEmpty() || nome == SenzaNome)
        return cartella;
    if (QFileInfo(nome).isAbsolute() || cartella.isEmpty())
        return nome;
    return QDir(cartella).filePath(nome);
}

QString Tra(const QString &s)
{
    return QStringLiteral("\"") + s + QStringLiteral("\"");
}

} // namespace

// ---------------------------------------------------------------- default styles

StiliPredefiniti &frmStampa::Stili()
{
    return m_cls ? InterfacciaFinestra(*m_cls).Stili() : m_stiliSenzaDocumento;
}

void frmStampa::InizializzaVarDis()
{
    Stili().InizializzaVarDis();
}

// ---------------------------------------------------------------- commands

void frmStampa::CollegaComandiFile()
{
    const QStringList comandi = {QStringLiteral("Nuovo"), QStringLiteral("Apri"), QStringLiteral("Salva"),
                                 QStringLiteral("Salva con Nome"), QStringLiteral("Chiudi")};
    QList<QAction *> azioni;
    for (const QString &c : comandi)
        azioni << Toolbar1[1]->findChild<QAction *>(c);
    // The menu items are told by their caption.
    for (QAction *a : mnuModello->actions())
        if (comandi.contains(a->text()))
            azioni << a;
    for (QAction *a : std::as_const(azioni)) {
        if (!a)
            continue;
        m_nonDisponibili.remove(a);
        a->setEnabled(true);
        connect(a, &QAction::triggered, this, [this, a] {
            GestioneFile(a->objectName().startsWith(QLatin1String("opfile")) ? a->text() : a->objectName());
        });
    }
}

void frmStampa::RimuoviTutteLePagine()
{
    while (m_cls->PagineTotAnteprima() > 0)
        if (!InterfacciaFinestra(*m_cls).RimuoviPagina(1))
            break;
}

bool frmStampa::ChiediSalvataggio(const QString &titolo)
{
    if (!m_cls || m_cls->ModifDoc != 1)
        return true;
    // A closed document has nothing left to save.
    if (m_cls->PagineTotAnteprima() < 1 && m_cls->NomeDocumento().isEmpty())
        return true;
    const bool modello = ModalitaModello();
    const QString testo = QStringLiteral("Attenzione!\n")
        + (modello ? QStringLiteral("Le modifiche apportate al Modello: ")
                   : QStringLiteral("Le modifiche apportate al Documento: "))
        + Tra(m_cls->NomeDocumento()) + QStringLiteral("\nnon sono state salvate.\n\n")
        + (modello ? QStringLiteral("Salvare le Modifiche al Modello Corrente?")
                   : QStringLiteral("Salvare le Modifiche?"));
    switch (MsgBox(testo, Pulsanti::SiNoAnnulla, Icona::Domanda, titolo)) {
    case Risposta::Si: {
        QString comando = QStringLiteral("Salva");
        bool continua = true;
        Apri_Salva(comando, continua);
        return continua;
    }
    case Risposta::No: return true;
    default: return false;
    }
}

void frmStampa::GestioneFile(const QString &comando)
{
    if (!m_cls)
        return;
    const bool nuovo = comando == QLatin1String("Nuovo");
    const bool chiudi = comando == QLatin1String("Chiudi");
    if (nuovo || chiudi || comando == QLatin1String("Apri")) {
        // Typed form values belong to the document they were typed on, saved or not.
        if (CompilaModuliAttivo())
            ScriviValoriModuli();
        // The question names what is in hand: a template or a document.
        if (!ChiediSalvataggio(comando + (ModalitaModello() ? QStringLiteral(" Modello") : QStringLiteral(" Documento"))))
            return;
    }
    if (nuovo) {
        RimuoviTutteLePagine();
        // A new document starts empty, but the types the host registered stay offered.
        const QList<ClsOggettiModello> tipi =
            m_cls->tipoObjModel() ? *m_cls->tipoObjModel() : QList<ClsOggettiModello>();
        m_cls->Anteprima(true);
        *m_cls->tipoObjModel() = tipi;
        m_cls->NewPage();
        m_cls->ModifDoc = 0;
        m_documentoChiuso = false;
        m_nPagCorr = 1;
        m_cls->NomeDocumento(SenzaNome);
        ModuliDelNuovoDocumento();
        // The stored default styles come back (a template read may have changed them); the
        // window's place, grid pitch and selection filter stay as the user has them now.
        LeggiStiliImpostazioni(Stili());
        ImpostaForm();
        VisualizzaPagina();
    } else if (chiudi) {
        ListObjModel->hide(); // nothing can be inserted into a closed template
        RimuoviTutteLePagine();
        m_nPagCorr = 0;
        m_cls->ModifDoc = 0;
        m_documentoChiuso = true;
        m_cls->NomeDocumento(QString());
        ModuliDelNuovoDocumento();
        ImpostaForm();
        VisualizzaPagina();
    } else {
        QString c = comando;
        bool continua = true;
        Apri_Salva(c, continua);
    }
}

void frmStampa::Apri_Salva(QString &comando, bool &continua)
{
    if (!m_cls) {
        continua = false;
        return;
    }
    const bool modello = ModalitaModello();
    const QString titolo =
        comando + (modello ? QStringLiteral(" Modelli di Stampa.") : QStringLiteral(" Documento di Stampa."));
    const QString cartella = modello ? m_cls->nomeDirModelli() : m_cls->nomeDirDocumenti();
    const QString filtro = Filtro(modello);
    Prompts &prompts = Prompts::instance();

    // A document that never had a name (the host set none) is saved under a chosen one too.
    if (comando == QLatin1String("Salva")
        && (m_cls->NomeDocumento() == SenzaNome || m_cls->NomeDocumento().trimmed().isEmpty()))
        comando = QStringLiteral("Salva con Nome");
    // The file takes what the form boxes show.
    if (CompilaModuliAttivo())
        ScriviValoriModuli();

    if (comando == QLatin1String("Salva")) {
        try {
            const CursoreAttesa attesa;
            m_cls->SalvaModello();
        } catch (const ErroreQuadrel &e) {
            Beep();
            MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva"));
            continua = false;
            return;
        }
        m_cls->ModifDoc = 0;
    } else if (comando == QLatin1String("Salva con Nome")) {
        // A name typed without an extension gets the file type's own.
        const QString scelto = ChiediFileDaSalvare({titolo, filtro, Estensione(modello),
                                                    Proposta(cartella, m_cls->NomeDocumento()), m_cls->NomeDocumento(),
                                                    true, AperturaFile::SalvaConNome, QStringLiteral("Salva con Nome"),
                                                    true});
        if (scelto.isEmpty()) {
            continua = false;
            return;
        }
        if (QString motivo; !FileScrivibile(scelto, &motivo)) {
            Beep();
            MsgBox(motivo, Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva con Nome"));
            continua = false;
            return;
        }
        const QString prima = m_cls->NomeDocumento();
        m_cls->NomeDocumento(scelto);
        try {
            const CursoreAttesa attesa;
            m_cls->SalvaModello();
        } catch (const ErroreQuadrel &e) {
            // The document keeps the name of the file it really is in.
            m_cls->NomeDocumento(prima);
            Beep();
            MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Critico, QStringLiteral("Salva con Nome"));
            continua = false;
            return;
        }
        m_cls->ModifDoc = 0;
        ImpostaForm();
    } else if (comando == QLatin1String("Apri")) {
        const QString scelto = prompts.fileApri(titolo, Proposta(cartella, m_cls->NomeDocumento()), filtro);
        if (scelto.isEmpty()) {
            continua = false;
            return;
        }
        {
            // A pipe, a device, a socket or a folder is said at once, never waited on.
            QFile prova;
            if (const QString motivo = ApriFileRegolare(prova, scelto, AperturaFile::ApriDallaFinestra);
                !motivo.isEmpty()) {
                const QString nonRegolare = MotivoFileNonRegolare(scelto, AperturaFile::ApriDallaFinestra);
                Beep();
                MsgBox(QStringLiteral("File: ") + Tra(scelto)
                           + (nonRegolare.isEmpty() ? QStringLiteral(" inesistente o non leggibile dal programma")
                                                    : QLatin1Char(' ') + nonRegolare),
                       Pulsanti::Ok, Icona::Attenzione, TitoloLibreria);
                continua = false;
                return;
            }
        }
        const QString prima = m_cls->NomeDocumento();
        m_cls->NomeDocumento(scelto);
        bool letto = false;
        {
            const CursoreAttesa attesa;
            letto = m_cls->LeggiModello();
        }
        if (!letto) {
            // Refused (reported by the reader): the document in hand stays, with its name.
            m_cls->NomeDocumento(prima);
            continua = false;
            return;
        }
        m_cls->ModifDoc = 0;
        m_documentoChiuso = false;
        // A template named after its file (as a host names the template it opens) takes the name
        // of the one just read; a type the host gave of its own stays.
        const QString dalFile = QStringLiteral("Modello ") + QFileInfo(prima).completeBaseName();
        if (ModalitaModello() && !prima.isEmpty() && m_cls->TipoDocumento() == dalFile)
            m_cls->TipoDocumento(QStringLiteral("Modello ") + QFileInfo(scelto).completeBaseName());
        m_nPagCorr = m_cls->PagineTotAnteprima() > 0 ? 1 : 0;
        ModuliDelNuovoDocumento();
        ImpostaForm();
        VisualizzaPagina();
    }
}

bool frmStampa::ConsentiChiusura()
{
    if (!ChiediSalvataggio(QStringLiteral("Esci")))
        return false;
    Salva_ParametriRegistro(QStringLiteral("Form"));
    // The styles go with the window: the next window starts from the stored ones.
    if (m_cls)
        InterfacciaFinestra(*m_cls).RinnovaStili();
    return true;
}

// ---------------------------------------------------------------- settings

ParametriFinestra frmStampa::ParametriCorrenti() const
{
    ParametriFinestra p = m_aiuti;
    if (m_macchina) {
        p.PassoGridStep = m_macchina->aiuti.PassoGridStep;
        p.StepAttivo = m_macchina->aiuti.StepAttivo;
        p.GridAttivo = m_macchina->aiuti.GridAttivo;
        p.OrtoAttivo = m_macchina->aiuti.OrtoAttivo;
        p.TipoSelezione = m_macchina->TipoSelezione;
    }
    // The normal placement of the window's inside, maximized or not: the same measure
    // ApplicaParametri puts back, so that reopening never moves the window by its frame.
    const QRect g = isMaximized() || isMinimized() || isFullScreen() ? normalGeometry() : geometry();
    p.top = g.top();
    p.left = g.left();
    p.width = g.width();
    p.height = g.height();
    p.ZoomSalvato = Zoom();
    p.BarraStrumentiAttiva = m_barraStrumentiAttiva;
    p.BarraCoordinateAttiva = m_barraCoordinateAttiva;
    p.BarraComandiAttiva = m_barraComandiAttiva;
    p.RighelliAttivi = m_righelliAttivi;
    p.DBoggettiAttivo = m_dbOggettiAttivo;
    return p;
}

void frmStampa::ApplicaParametri(const ParametriFinestra &p)
{
    QRect schermo(0, 0, 1024, 768);
    if (const QScreen *s = QGuiApplication::primaryScreen())
        schermo = s->availableGeometry();
    // The frame the window manager adds, once it is known; before that (a window not yet
    // shown, or no window manager to say it) the style's title bar and border stand for it,
    // so that the whole window, title bar included, comes back on the screen.
    const QRect esterno = frameGeometry(), interno = geometry();
    QMargins cornice = isVisible() ? QMargins(interno.left() - esterno.left(), interno.top() - esterno.top(),
                                              esterno.right() - interno.right(), esterno.bottom() - interno.bottom())
                                   : QMargins();
    if (cornice.isNull())
        cornice = CorniceStimata(*this);
    const QRect g = GeometriaFinestra(p, schermo, cornice);
    if (p.left && p.top) {
        setGeometry(g); // the inside, where it was, within the screen
    } else {
        // None stored: the window itself 10 % from the screen's corner.
        move(g.topLeft() - QPoint(cornice.left(), cornice.top()));
        resize(g.size());
    }

    m_zoomSalvato = p.ZoomSalvato;
    // The view items' marks run their own switches (and lay the window out again).
    m_barraStrumentiAttiva = p.BarraStrumentiAttiva;
    m_barraCoordinateAttiva = p.BarraCoordinateAttiva;
    m_barraComandiAttiva = p.BarraComandiAttiva;
    m_righelliAttivi = p.RighelliAttivi;
    m_dbOggettiAttivo = p.DBoggettiAttivo == 1 ? 1 : 0;
    for (QAction *a : {mnuBarraStrumenti, mnuCoordinate, mnuRigaComandi, mnuRighelli}) {
        const QSignalBlocker blocco(a);
        a->setChecked(a == mnuBarraStrumenti    ? p.BarraStrumentiAttiva != 0
                          : a == mnuCoordinate  ? p.BarraCoordinateAttiva != 0
                          : a == mnuRigaComandi ? p.BarraComandiAttiva != 0
                                                : p.RighelliAttivi != 0);
    }
    mnuDBoggetti->setChecked(p.DBoggettiAttivo != 0);

    m_aiuti.PassoGridStep = p.PassoGridStep;
    m_aiuti.StepAttivo = p.StepAttivo;
    m_aiuti.GridAttivo = p.GridAttivo;
    m_aiuti.OrtoAttivo = p.OrtoAttivo;
    m_aiuti.TipoSelezione = p.TipoSelezione;
    ApplicaAiutiAlDisegnatore();
    LayOut();
}

void frmStampa::ApplicaAiutiAlDisegnatore()
{
    static const QStringList filtri = {QStringLiteral("Ogget"), QStringLiteral("Fines"), QStringLiteral("Inters"),
                                       QStringLiteral("All")};
    const int voce = filtri.indexOf(m_aiuti.TipoSelezione) + 1;
    if (!m_macchina) {
        for (int i = 1; i <= 4; ++i)
            if (QAction *a = Azione(QStringLiteral("impo_%1").arg(i)))
                a->setChecked(i == voce);
        return;
    }
    m_macchina->aiuti.PassoGridStep = m_aiuti.PassoGridStep;
    m_macchina->aiuti.StepAttivo = m_aiuti.StepAttivo;
    m_macchina->aiuti.GridAttivo = m_aiuti.GridAttivo;
    m_macchina->aiuti.OrtoAttivo = m_aiuti.OrtoAttivo;
    ImpostaFiltroSelezione(voce > 0 ? voce : 3);
    ImpostaAiutDis();
}

void frmStampa::Leggi_ParametriRegistro()
{
    ParametriFinestra p = ParametriCorrenti();
    p.ZoomSalvato = m_zoomSalvato; // a stored zoom that is not a number leaves it as it was
    LeggiParametriFinestra(p);
    ApplicaParametri(p);
    if (m_cls)
        LeggiStiliImpostazioni(Stili());
}

void frmStampa::Salva_ParametriRegistro(const QString &gruppo)
{
    if (gruppo == QLatin1String("Form"))
        SalvaParametriFinestra(ParametriCorrenti());
    else
        SalvaStiliImpostazioni(Stili(), gruppo);
}
