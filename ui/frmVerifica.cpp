#include "frmVerifica.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "ui/comuni/FinestraFiglia.h"
#include "core/Agganci.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/RichTextView.h"

namespace {
frmVerifica *g_istanza = nullptr;
const QString kSezione = QStringLiteral("Verifica");
} // namespace

frmVerifica *frmVerifica::carica()
{
    if (!g_istanza) {
        g_istanza = new frmVerifica;
        FinestraFiglia::Inserisci(g_istanza);
        FinestraFiglia::Contenitore(g_istanza)->resize(640, 480);
        g_istanza->Leggi_Parametri_Registro_Verifica();
    }
    return g_istanza;
}

frmVerifica *frmVerifica::istanza()
{
    return g_istanza;
}

bool frmVerifica::isLoaded()
{
    return g_istanza != nullptr;
}

void frmVerifica::mostra()
{
    FinestraFiglia::PortaDavanti(carica());
}

void frmVerifica::scarica()
{
    if (g_istanza)
        FinestraFiglia::Contenitore(g_istanza)->close();
}

frmVerifica::frmVerifica(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmVerifica"));
    setWindowTitle(QStringLiteral("Risultati Verifica"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_box = new RichTextBox(this);
    m_box->setSelFontName(QStringLiteral("Courier New"));
    m_view = new RichTextView(this);
    m_view->setObjectName(QStringLiteral("RichTextBox1"));
    m_view->setBox(m_box);
}

void frmVerifica::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A margin of 100 twips around the box; a window too small for it leaves the box alone.
    constexpr int margine = 7; // 100 twips
    const int w = width() - 2 * margine, h = height() - 2 * margine;
    if (w > 0 && h > 0)
        m_view->setGeometry(margine, margine, w, h);
}

void frmVerifica::closeEvent(QCloseEvent *event)
{
    Salva_Parametri_Registro_Verifica();
    FinestraFiglia::RegistraStatoAperto(4);
    event->accept();
    Form_Unload();
}

void frmVerifica::Form_Unload()
{
    if (m_scaricato)
        return;
    m_scaricato = true;
    if (g_istanza == this)
        g_istanza = nullptr;
    Chiama(Agganci().RilasciaToggle, 4);
}

void frmVerifica::Salva_Parametri_Registro_Verifica()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, true);
}

void frmVerifica::Leggi_Parametri_Registro_Verifica()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, true);
}
