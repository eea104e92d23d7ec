// The internal interface of the preview window and the designer: each member hands the call
// on to the class's private state.
#include "InterfacciaFinestra.h"

#include "clsModStampaImpl.h"

// Reads the page count from the shared state, where m_d.pagine may be null; in that case the count
// is 0 and the list is never touched.
qsizetype InterfacciaFinestra::NumeroPagine() const
{
    return m_d.pagine ? m_d.pagine->size() : 0;
}

ClsPagina &InterfacciaFinestra::Pagina(qint32 n) const
{
    return m_d.Pagina(n);
}

bool InterfacciaFinestra::RimuoviPagina(qint32 n)
{
    return m_d.RimuoviPagina(n);
}

StiliPredefiniti &InterfacciaFinestra::Stili()
{
    return m_d.Stili();
}

void InterfacciaFinestra::RinnovaStili()
{
    // Only clears the flag and reloads nothing here; the next call to Stili (Impl::Stili) runs
    // InizializzaVarDis and reads the settings again, then sets the flag back.
    m_d.stiliPronti = false;
}

FinestraAnteprima *InterfacciaFinestra::Finestra() const
{
    return m_d.finestra;
}

QPrinter &InterfacciaFinestra::Stampante()
{
    return m_d.stampante;
}

QString InterfacciaFinestra::NomeStampante() const
{
    return m_d.NomeStampante();
}

bool InterfacciaFinestra::LavoroStampaAperto() const
{
    // An open job means the printer's painter is active, not anything the QPrinter reports about
    // itself.
    return m_d.pittoreStampante.isActive();
}

void InterfacciaFinestra::ImpostaScalaPagina(double scala)
{
    m_d.scalaPagina = scala;
}

bool InterfacciaFinestra::UscitaSu(const QPaintDevice *dispositivo) const
{
    // Compares addresses only; nothing about the device itself is checked.
    return m_d.uscita == dispositivo;
}

void InterfacciaFinestra::ImpostaUscita(QPaintDevice *dispositivo)
{
    m_d.ImpostaUscita(dispositivo);
}

void InterfacciaFinestra::RilasciaSuperficie()
{
    m_d.RilasciaSuperficie();
}

void InterfacciaFinestra::UscitaSuStampante()
{
    m_d.UscitaSuStampante();
}

void InterfacciaFinestra::ApriSuperficie()
{
    // The surface that Superficie returns is dropped, because the call is made only to begin the
    // painter.
    m_d.Superficie();
}

void InterfacciaFinestra::NuovaPaginaStampante()
{
    m_d.NuovaPaginaStampante();
}

QString InterfacciaFinestra::FineDocumentoStampante()
{
    return m_d.FineDocumentoStampante();
}
