// The designer's selection, clipboard and editing verbs: the state machine's requests
// reach the document's members for the page on show, with the page box as their output.
#include "frmStampa.h"

#include "MacchinaComandi.h"

#include "clsModStampa.h"
#include "InterfacciaFinestra.h"

#include "FileModello.h"
#include "StiliPredefiniti.h"

#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QApplication>
#include <QBuffer>
#include <QToolBar>

namespace {

// What a save keeps of the document: the file's header (the printer's paper, orientation and
// resolution, and the default styles a file carries), as a save writes it, and each page's
// commands (kind and string). Selection marks are not part of it.
struct ImprontaDocumento
{
    QByteArray intestazione;
    QString carattere;
    QList<QStringList> pagine;
    bool operator==(const ImprontaDocumento &) const = default;
};

ImprontaDocumento Impronta(clsModStampa &cls)
{
    InterfacciaFinestra d(cls);
    ImprontaDocumento r;
    QBuffer intestazione(&r.intestazione);
    intestazione.open(QIODevice::WriteOnly);
    // The writer refuses a font name it cannot store: the name is compared on its own.
    StiliPredefiniti stili = d.Stili();
    r.carattere = stili.CarattereTesto_gen;
    stili.CarattereTesto_gen.clear();
    ScriviModello(intestazione, LeggiStampante(d.Stampante()), stili, ListaPagine());
    for (qsizetype n = 1; n <= d.NumeroPagine(); ++n) {
        QStringList comandi;
        for (const ClsComandi &c : d.Pagina(qint32(n)).Comandi)
            comandi << c.NomeComando << c.StringaComando;
        r.pagine.append(comandi);
    }
    return r;
}

} // namespace

void frmStampa::CreaSelezione()
{
    const auto rendiDisponibile = [this](QAction *a) {
        if (!a)
            return;
        m_nonDisponibili.remove(a);
        a->setEnabled(true);
    };
    // The six verbs (menu items Edita_3..Edita_8) and their buttons, and the clipboard.
    for (int i = 3; i <= 8; ++i)
        rendiDisponibile(Azione(QStringLiteral("Edita_%1").arg(i)));
    for (const char *k : {"Cancella", "Sposta", "Copia", "Ruota", "Specchio", "Stira", "Copia negli Appunti"})
        rendiDisponibile(Toolbar1[3]->findChild<QAction *>(QString::fromUtf8(k)));
    if (QAction *a = Toolbar1[3]->findChild<QAction *>(QStringLiteral("Incolla Appunti"))) {
        rendiDisponibile(a);
        connect(a, &QAction::triggered, this, &frmStampa::IncollaAppunti_Click);
    }
}

int frmStampa::SelezionaOggetti(const RichiestaSelezione &r)
{
    if (!m_cls || m_nPagCorr <= 0)
        return 0;
    InterfacciaFinestra d(*m_cls);
    // New selections are drawn at once on the page box.
    d.ImpostaUscita(&m_pic->image());
    float x1 = float(r.p1.x()), y1 = float(r.p1.y()), x2 = float(r.p2.x()), y2 = float(r.p2.y());
    float raggio = float(r.raggio);
    int n = 0;
    switch (r.tipo) {
    case RichiestaSelezione::Oggetto: n = m_cls->selezOggetti(x1, y1, raggio); break;
    case RichiestaSelezione::Finestra: n = m_cls->selezFin(x1, y1, x2, y2); break;
    case RichiestaSelezione::Intersezione: n = m_cls->selezInters(x1, y1, x2, y2); break;
    case RichiestaSelezione::IntersezioneStira: n = m_cls->selezintersStira(x1, y1, x2, y2); break;
    case RichiestaSelezione::Tutto: n = m_cls->selezAll(); break;
    }
    d.RilasciaSuperficie();
    m_pic->update();
    return n;
}

void frmStampa::AnnullaSelezioneOggetti()
{
    if (m_cls && m_nPagCorr > 0)
        m_cls->AnnullaStatoComandi();
}

void frmStampa::CopiaOggettiInAppunti()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_cls->CopiaInAppunti();
    QApplication::restoreOverrideCursor();
}

void frmStampa::EseguiVerbo(const QString &verbo, const ComandoDisegno &c)
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    const PuntiModifica punti{c.x1, c.y1, c.x2, c.y2};
    // A verb that would put any value of any family beyond the limits changes nothing.
    if (const QString fuori = m_cls->fuoriLimitiComandoModifica(verbo, punti); !fuori.isEmpty()) {
        Beep();
        MsgBox(fuori, Pulsanti::Ok, Icona::Critico, verbo);
        m_cls->AnnullaStatoComandi();
        VisualizzaPagina();
        return;
    }
    QString tipo = verbo;
    m_cls->eseguiComandoModifica_su_SupRetCerch(tipo, punti);
    m_cls->eseguiComandoModifica_su_PolArcLin(tipo, punti);
    m_cls->eseguiComandoModifica_su_Testi(tipo, punti);
    m_cls->eseguiComandoModifica_su_TestiEstesi(tipo, punti);
    m_cls->eseguiComandoModifica_su_Immagini(tipo, punti);
    m_cls->eseguiComandoModifica_su_Quote(tipo, punti);
    m_cls->eseguiComandoModifica_su_CaselleTesto(tipo, punti);
    m_cls->eseguiComandoModifica_su_ObjModel(tipo, punti);
    m_cls->AnnullaStatoComandi();
    VisualizzaPagina();
}

void frmStampa::IncollaAppunti_Click()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    SegnaSeCambia([this] { m_cls->IncollaAppunti(); });
    VisualizzaPagina();
}

void frmStampa::SegnaSeCambia(const std::function<void()> &azione)
{
    if (!m_cls) {
        azione();
        return;
    }
    clsModStampa &cls = *m_cls; // the action may not close the window, but keeps the document
    const ImprontaDocumento prima = Impronta(cls);
    azione();
    if (!(Impronta(cls) == prima))
        cls.ModifDoc = 1;
}
