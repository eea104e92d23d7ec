// What the material card and the profile card are alike.
#include "SchedaArchivio.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "finestre/ModificheDialogo.h"
#include "platform/widgets/SelezionaTesto.h"

// Only a reference to the archive is kept, so the ArchivioScheda must outlive the card. Text2 and
// the buttons stay null until the derived constructor makes them.
SchedaArchivio::SchedaArchivio(const ArchivioScheda &archivio, const QString &nome, const QString &titolo,
                               QWidget *parent)
    : QWidget(parent), m_archivio(archivio), m_nome(nome), m_titolo(titolo)
{
}

void SchedaArchivio::creaPulsanti()
{
    Command1 = new QPushButton(QStringLiteral("Registra"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("Esci"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    // Auto-default is turned off on both buttons.
    for (QPushButton *b : {Command1, Command2})
        b->setAutoDefault(false);
    connect(Command1, &QPushButton::clicked, this, &SchedaArchivio::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &SchedaArchivio::Command2_Click);
}

void SchedaArchivio::ricordaRiga(const Recordset &rs)
{
    // A snapshot of the row as it was shown. modifica and elimina pass m_segnoRiga and m_letti so
    // the row can be checked before writing, and m_numeroRiga names the row in their messages.
    // Text2 must already be filled.
    m_segnoRiga = rs.bookmark();
    m_chiaveRiga = rs.chiave();
    m_numeroRiga = Text2->text();
    m_letti = ValoriRiga(rs);
}

void SchedaArchivio::ricordaMostrato()
{
    // The current box states become the baseline that chiusuraConsentita compares against, and
    // modif is reset with them.
    m_mostrato = FinestraFiglia::StatoCaselle(this);
    modif = 0;
}

void SchedaArchivio::avviso(const QString &testo, Icona icona)
{
    MsgBox(testo, Pulsanti::Ok, icona, m_titolo);
}

bool SchedaArchivio::rifiuta(const QString &testo)
{
    // Always returns false, so a check can end with return rifiuta(...).
    Beep();
    avviso(testo, Icona::Nessuna);
    return false;
}

std::vector<std::pair<QLineEdit *, QString>> SchedaArchivio::CaselleNumeriche() const
{
    // The number box comes first, named for example "Numero del Materiale".
    std::vector<std::pair<QLineEdit *, QString>> c{{Text2, QStringLiteral("Numero del ") + m_nome}};
    for (const CasellaDominio &q : quantita())
        c.emplace_back(q.casella, q.nome);
    return c;
}

bool SchedaArchivio::domini(const QList<CasellaDominio> &caselle)
{
    for (const CasellaDominio &c : caselle) {
        const LetturaCasella l = LeggiQuantita(c.casella, c.dominio, c.nome);
        // The first box whose reading fails is refused and selected; the boxes after it are not
        // read.
        if (!l) {
            rifiuta(l.rifiuto());
            SelezionaTesto(*c.casella);
            return false;
        }
    }
    return true;
}

bool SchedaArchivio::inserisci()
{
    QString errore;
    // The query matches rows with Numero 0. InserisciRigaScheda opens the card's record set
    // through the leggi lambda and fills the new row through compila.
    const QString sql = QStringLiteral("Select * From ") + m_archivio.tabella + QStringLiteral(" where Numero =0");
    const bool fatto = InserisciRigaScheda(
        rsScheda(), [this, &sql](RecordsetRef &rs, QString &e) { m_archivio.leggi(rs, sql, e, {}); },
        [this](ErroreDb *e) { return compila(e); }, &errore);
    if (!fatto) {
        avviso(QStringLiteral("Impossibile Registrare ") + m_nome + QStringLiteral(".\n\n") + errore, Icona::Critico);
        return false;
    }
    modif = 0;
    return true;
}

bool SchedaArchivio::modifica()
{
    ErroreDb errore;
    // On a refusal, SegnalaScritturaRifiutata receives ricarica as a callback, which rereads the
    // row and refills the boxes. modif is reset only on success.
    if (!ModificaRigaScheda(
            rsScheda(), m_segnoRiga, m_letti, [this](ErroreDb *e) { return compila(e); }, &errore)) {
        SegnalaScritturaRifiutata(
            m_archivio, QStringLiteral("Impossibile effettuare Registrazione Modifica ") + m_nome + QLatin1Char('.'),
            m_numeroRiga, errore, m_titolo, [this] { ricarica(); });
        return false;
    }
    modif = 0;
    return true;
}

bool SchedaArchivio::elimina(const QString &primaRiga)
{
    ErroreDb errore;
    if (!EliminaRigaScheda(rsScheda(), m_segnoRiga, m_letti, &errore)) {
        SegnalaScritturaRifiutata(m_archivio, primaRiga, m_numeroRiga, errore, m_titolo, [this] { ricarica(); });
        return false;
    }
    return true;
}

void SchedaArchivio::ricarica()
{
    ErroreDb errore;
    // The row at m_segnoRiga is reread and the boxes are refilled through riempiDiNuovo. A failed
    // reread is reported with no further reload. Either way, the boxes then become the new
    // baseline.
    if (!RicaricaRigaScheda(
            rsScheda(), m_segnoRiga, [this] { riempiDiNuovo(); }, &errore))
        SegnalaScritturaRifiutata(m_archivio, QStringLiteral("Impossibile rileggere il ") + m_nome + QLatin1Char('.'),
                                  m_numeroRiga, errore, m_titolo, {});
    ricordaMostrato();
}

bool SchedaArchivio::conferma()
{
    if (!eseguiModo())
        return false;
    // Any successful mode other than view counts as a write, and closeEvent then tells the list.
    if (ModoDi(Command1) != ModoScheda::Visualizza)
        m_scritta = true;
    ricordaMostrato(); // written: nothing left to ask about
    return true;
}

void SchedaArchivio::Command1_Click()
{
    // The card closes only on success. A refused check leaves it open, usually with the faulty box
    // selected.
    if (conferma())
        ChiudiScheda(this);
}

void SchedaArchivio::Command2_Click()
{
    ChiudiScheda(this);
}

bool SchedaArchivio::chiusuraConsentita()
{
    // ChiusuraScheda receives the baseline, the mode and conferma, so closing a changed card can
    // still run the mode's write.
    return ChiusuraScheda(this, m_mostrato, ModoDi(Command1), m_nome, m_titolo, [this] { return conferma(); });
}

void SchedaArchivio::closeEvent(QCloseEvent *event)
{
    // Order matters: permission may ask a question, then chiusa releases the derived card's state,
    // the event is accepted, and the list is told only if a write happened. An ignored event keeps
    // the window open.
    if (!chiusuraConsentita()) {
        event->ignore();
        return;
    }
    chiusa();
    event->accept();
    if (m_scritta)
        chiusaDopoScrittura();
}
