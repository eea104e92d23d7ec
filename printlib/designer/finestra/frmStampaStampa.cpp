// The preview window's printing (the page on show, every page, a range of pages) and the
// choice of the printer, of its paper and of the text scale.
#include "frmStampa.h"

#include "DispatchComandi.h"
#include "FileUtente.h"
#include "FormatiCarta.h"
#include "InterfacciaFinestra.h"
#include "LimitiValori.h"

#include "platform/Prompts.h"
#include "platform/Regionale.h"
#include "platform/widgets/PictureBox.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrinterInfo>
#include <QRegularExpression>

namespace {

// While a print job runs, a PDF file that stands for the printer is never written over an
// existing one: the job takes the first free name "Nome (2).pdf", "Nome (3).pdf", ... beside
// it, and the printer keeps the name it had for the next job. Closing tells the user the
// file written. A name that stands for what is not a regular file (a folder, a device, a pipe,
// a socket) is kept: the job refuses it when it opens, and nothing is written beside it.
class FilePdfDellaStampa
{
public:
    explicit FilePdfDellaStampa(QPrinter &p) : m_p(p), m_richiesto(p.outputFileName())
    {
        if (p.outputFormat() != QPrinter::PdfFormat || m_richiesto.isEmpty()
            || !MotivoFileNonRegolare(m_richiesto, AperturaFile::StampaSuFile).isEmpty())
            return;
        const QFileInfo f(m_richiesto);
        QString libero = m_richiesto;
        for (int n = 2; QFileInfo::exists(libero); ++n)
            libero = f.dir().filePath(
                QStringLiteral("%1 (%2)%3")
                    .arg(f.completeBaseName())
                    .arg(n)
                    .arg(f.suffix().isEmpty() ? QString() : QStringLiteral(".") + f.suffix()));
        p.setOutputFileName(libero);
        m_scritto = libero;
    }
    ~FilePdfDellaStampa() { m_p.setOutputFileName(m_richiesto); }
    FilePdfDellaStampa(const FilePdfDellaStampa &) = delete;
    FilePdfDellaStampa &operator=(const FilePdfDellaStampa &) = delete;

    // The file the job wrote, after it ended whole; nothing when the printer is not a file.
    void Comunica(const QString &titolo) const
    {
        if (!m_scritto.isEmpty() && QFileInfo(m_scritto).size() > 0)
            MsgBox(QStringLiteral("Stampa salvata nel file PDF:\n") + QDir::toNativeSeparators(m_scritto),
                   Pulsanti::Ok, Icona::Informazione, titolo);
    }

private:
    QPrinter &m_p;
    QString m_richiesto;
    QString m_scritto;
};

} // namespace

bool frmStampa::ApriLavoroStampa(const QString &titolo, bool beep)
{
    ScriviValoriModuli(); // paper shows what the form boxes show
    InterfacciaFinestra d(*m_cls);
    d.RilasciaSuperficie();
    d.UscitaSuStampante();
    try {
        d.ApriSuperficie(); // opens the job
    } catch (const ErroreQuadrel &e) {
        if (beep)
            Beep();
        MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Critico, titolo);
        d.ImpostaUscita(&m_pic->image());
        return false;
    }
    return true;
}

bool frmStampa::ChiudiLavoroStampa(const QString &titolo)
{
    InterfacciaFinestra d(*m_cls);
    const QString motivo = d.FineDocumentoStampante();
    d.ImpostaUscita(&m_pic->image());
    if (motivo.isEmpty())
        return true;
    Beep();
    MsgBox(motivo, Pulsanti::Ok, Icona::Critico, titolo);
    return false;
}

void frmStampa::StampaUnaPagina(int p)
{
    ::StampaPagina(*m_cls, p); // reports its own errors
}

void frmStampa::StampaPagCorrente()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    const FilePdfDellaStampa pdf(InterfacciaFinestra(*m_cls).Stampante());
    if (!ApriLavoroStampa(QStringLiteral("Stampa Pagina Corrente"), false))
        return;
    StampaUnaPagina(m_nPagCorr);
    if (ChiudiLavoroStampa(QStringLiteral("Stampa Pagina Corrente")))
        pdf.Comunica(QStringLiteral("Stampa Pagina Corrente"));
}

void frmStampa::StampaTutto(int f, int l)
{
    if (!m_cls)
        return;
    QString errore;
    if (!LeggiIntervallo(QStringLiteral("%1-%2").arg(f).arg(l), m_cls->PagineTotAnteprima(), &errore, NomeAperto())) {
        Beep();
        MsgBox(errore, Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Stampa Tutto"));
        return;
    }
    const FilePdfDellaStampa pdf(InterfacciaFinestra(*m_cls).Stampante());
    if (!ApriLavoroStampa(QStringLiteral("Stampa Tutto"), true))
        return;
    for (int p = f; p <= l; ++p) {
        // A new sheet between pages only: none is left blank after the last one.
        if (p > f)
            InterfacciaFinestra(*m_cls).NuovaPaginaStampante();
        StampaUnaPagina(p);
    }
    if (ChiudiLavoroStampa(QStringLiteral("Stampa Tutto")))
        pdf.Comunica(QStringLiteral("Stampa Tutto"));
}

std::optional<std::pair<int, int>> frmStampa::LeggiIntervallo(const QString &testo, int pagine, QString *errore,
                                                             const QString &aperto)
{
    const auto rifiuta = [&](const QString &motivo) -> std::optional<std::pair<int, int>> {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    const QStringList parti = testo.split(QLatin1Char('-'));
    const QRegularExpression intero(QStringLiteral("^\\s*(\\d{1,5})\\s*$"));
    const QRegularExpressionMatch a = parti.size() >= 2 ? intero.match(parti.at(0)) : QRegularExpressionMatch();
    const QRegularExpressionMatch b = parti.size() >= 2 ? intero.match(parti.at(1)) : QRegularExpressionMatch();
    if (!a.hasMatch() || !b.hasMatch() || a.captured(1).toInt() > 32767 || b.captured(1).toInt() > 32767)
        return rifiuta(QStringLiteral("Intervallo non valido: specificare la prima e l'ultima pagina separate dal "
                                      "simbolo - (ES. 1-10)."));
    const int f = a.captured(1).toInt();
    const int l = b.captured(1).toInt();
    if (l < f)
        return rifiuta(QStringLiteral("Intervallo non valido: l'ultima pagina non può precedere la prima."));
    if (f < 1 || l > pagine)
        return rifiuta(QStringLiteral("Intervallo non valido: %1 ha le pagine da 1 a %2.").arg(aperto).arg(pagine));
    return std::make_pair(f, l);
}

void frmStampa::StampaIntervallo()
{
    if (!m_cls)
        return;
    const int pagine = m_cls->PagineTotAnteprima();
    const QString domanda = QStringLiteral("N* Pagine = %1\n\nSpecificare l'intervallo di pagine da stampare, Separato "
                                           "dal simbolo - .\nES. specificare 1-10 per stampare le pagine da 1 a 10")
                                .arg(pagine);
    const QString proposta = QStringLiteral("1-%1").arg(pagine);
    for (;;) {
        const QString risposta = Prompts::instance().inputBox(domanda, QStringLiteral("Stampa Intervallo"), proposta);
        if (risposta.trimmed().isEmpty())
            return;
        QString errore;
        if (const auto intervallo = LeggiIntervallo(risposta, pagine, &errore, NomeAperto())) {
            StampaTutto(intervallo->first, intervallo->second);
            return;
        }
        Beep();
        MsgBox(errore, Pulsanti::Ok, Icona::Attenzione, QStringLiteral("Stampa Intervallo"));
    }
}

// ---------------------------------------------------------------- printer choice

void frmStampa::MemImpParamPrinter(bool memorizza)
{
    QPrinter &s = InterfacciaFinestra(*m_cls).Stampante();
    ParametriStampante &p = m_parametriStampante;
    if (memorizza) {
        p.orientamento = s.pageLayout().orientation() == QPageLayout::Landscape ? 2 : 1;
        p.formato = int(CodiceDaPagina(s.pageLayout().pageSize().id()));
        p.copie = s.copyCount();
        const int dpi = s.resolution();
        p.qualita = dpi >= 1200 ? -4 : dpi >= 600 ? -3 : dpi >= 300 ? -2 : -1;
        p.colore = s.colorMode() == QPrinter::GrayScale ? 1 : 2;
        return;
    }
    s.setPageOrientation(p.orientamento == 2 ? QPageLayout::Landscape : QPageLayout::Portrait);
    if (p.copie > 0)
        s.setCopyCount(p.copie);
    if (p.qualita >= -4 && p.qualita <= -1 && !InterfacciaFinestra(*m_cls).LavoroStampaAperto())
        m_cls->PrintQuality(QualitàDiStampa(p.qualita));
    if (p.colore == 1 || p.colore == 2)
        s.setColorMode(p.colore == 1 ? QPrinter::GrayScale : QPrinter::Color);
    ImpostaPaperSize(p.formato);
}

void frmStampa::ImpostaPaperSize(int codice)
{
    QPrinter &s = InterfacciaFinestra(*m_cls).Stampante();
    const std::optional<QPageSize::PageSizeId> id = PaginaDaCodice(short(codice));
    // A user size has no code of its own: the printer keeps the one it has.
    if (codice == int(Dimensioni_Foglio::User))
        return;
    if (!id || !s.setPageSize(QPageSize(*id)))
        MsgBox(QStringLiteral("Impossibile impostare il formato di carta codice %1 su %2")
                   .arg(codice)
                   .arg(InterfacciaFinestra(*m_cls).NomeStampante()),
               Pulsanti::Ok, Icona::Attenzione, windowTitle());
}

void frmStampa::SelezionaPrinter(bool zoomDalleImpostazioni)
{
    if (!m_cls)
        return;
    MemImpParamPrinter(true);
    const QString nome = CmbPrinter->currentText();
    if (!nome.isEmpty() && QPrinterInfo::availablePrinterNames().contains(nome)) {
        QPrinter &s = InterfacciaFinestra(*m_cls).Stampante();
        s.setOutputFormat(QPrinter::NativeFormat);
        s.setPrinterName(nome);
    }
    MemImpParamPrinter(false);
    ReimpostaPrinter(zoomDalleImpostazioni);
}

void frmStampa::ReimpostaPrinter(bool zoomDalleImpostazioni)
{
    if (zoomDalleImpostazioni) {
        m_caricamentoZoom = true;
        SelezionaZoom(m_zoomSalvato > 0 ? m_zoomSalvato : 100);
        m_caricamentoZoom = false;
    }
    ImpostaPosBasePicPrinter();
    GestioneLimitiScroll();
    VisualizzaPagina();
    RiposizionaModuli();
}

void frmStampa::GestImpostaPrinter()
{
    // The paper and its orientation are kept in the file: a change marks the document. The
    // set-up changes the sheet only: the zoom the user chose stays.
    if (m_cls && m_impostaStampante)
        SegnaSeCambia([this] {
            if (m_impostaStampante(this))
                SelezionaPrinter(false);
        });
}

void frmStampa::CambioPercText(const QString &testo)
{
    if (testo.contains(QLatin1Char('.'))) {
        Text8->setText(QString(testo).replace(QLatin1Char('.'), QLatin1Char(',')));
        return; // the change above comes back here
    }
    // A factor beyond what the class keeps stays in the box, marked, and is not applied.
    if (!m_cls || !Regionale::IsNumeric(testo))
        return;
    const double v = Regionale::ToNumber(testo).value_or(0.0);
    if (v > 0.0 && v <= FattoreTestoMassimo)
        m_cls->PercText(float(v));
}
