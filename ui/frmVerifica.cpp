#include "frmVerifica.h"

#include <QCloseEvent>
#include <QResizeEvent>

#include "finestre/FinestraFiglia.h"
#include "core/Finestre.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/RichTextView.h"

namespace {
const QString kSezione = QStringLiteral("Verifica");
} // namespace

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

void frmVerifica::Form_Load()
{
    FinestraFiglia::Contenitore(this)->resize(640, 480);
    Leggi_Parametri_Registro_Verifica();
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
    Finestre().RilasciaToggle(Toggle::Verifica);
}

void frmVerifica::Salva_Parametri_Registro_Verifica()
{
    FinestraFiglia::SalvaPosizione(this, kSezione, true);
}

void frmVerifica::Leggi_Parametri_Registro_Verifica()
{
    FinestraFiglia::LeggiPosizione(this, kSezione, true);
}
