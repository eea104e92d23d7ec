// The verification window: one rich-text box that the verification run fills, shown
// in a read-only view inside the main window.
#include "frmVerifica.h"

#include <QCloseEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <algorithm>
#include <cmath>

#include "finestre/FinestraFiglia.h"
#include "core/Finestre.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/RichTextView.h"

namespace {
const QString kSezione = QStringLiteral("Verifica");
constexpr int Margine = 7; // 100 twips around the box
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

QSize frmVerifica::minimumSizeHint() const
{
    // The box as small as it can show its text and scroll, with its margins.
    return m_view->minimumSizeHint() + QSize(2 * Margine, 2 * Margine);
}

void frmVerifica::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // A margin of 100 twips around the box; a window too small for it leaves the box alone.
    const int w = width() - 2 * Margine, h = height() - 2 * Margine;
    if (w > 0 && h > 0)
        m_view->setGeometry(Margine, Margine, w, h);
}

void frmVerifica::MostraRisultati()
{
    frmVerifica *w = mostra();
    if (w->m_larghezzaAdattata)
        return;
    w->m_larghezzaAdattata = true;
    w->allargaPerRigaPiuLunga();
}

void frmVerifica::allargaPerRigaPiuLunga()
{
    m_view->refresh();
    // The box does not wrap: its document is as wide as the longest line.
    const int testo = int(std::ceil(m_view->document()->size().width()));
    const int scorrimento = m_view->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_view);
    const int vista = testo + 2 * m_view->frameWidth() + scorrimento + 2 * Margine;
    QWidget *cornice = FinestraFiglia::Contenitore(this);
    int larghezza = vista + (cornice->width() - width());
    if (auto *sub = qobject_cast<QMdiSubWindow *>(cornice); sub && sub->mdiArea())
        larghezza = std::min(larghezza, sub->mdiArea()->viewport()->width());
    if (larghezza <= cornice->width())
        return;
    cornice->resize(larghezza, cornice->height());
    FinestraFiglia::TieniNellArea(this);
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
