// The pages of the preview window: the page on show, the buttons that follow it, moving
// between pages by button or typed number, adding and removing a page.
#include "frmStampa.h"
#include "frmStampaMisure.h"

#include "DispatchComandi.h"
#include "InterfacciaFinestra.h"
#include "MacchinaComandi.h"

#include "platform/Prompts.h"
#include "platform/widgets/PictureBox.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolBar>

using namespace MisureFinestra;

void frmStampa::VisualizzaPagina()
{
    if (m_cls)
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
    SvuotaListaDB();
    ImpostaScalaPicture();
    if (m_nPagCorr <= 0 || !m_cls) {
        MostraNumeroPagina();
    } else {
        InterfacciaFinestra(*m_cls).ImpostaUscita(&m_pic->image());
        VisualizzaPaginaAnteprima(*m_cls, m_nPagCorr);
        InterfacciaFinestra(*m_cls).RilasciaSuperficie();
        MostraNumeroPagina();
    }
    m_pic->update();
    Label11->setText(QStringLiteral("DB Oggetti - Pag. ") + TxtPag->text());
    AbilitaPulsanti();
    if (m_cls && m_nPagCorr > 0)
        m_cls->RiempiListaDB();
}

void frmStampa::MostraNumeroPagina()
{
    const int pagine = m_cls ? m_cls->PagineTotAnteprima() : 0;
    TxtPag->setText(m_nPagCorr > 0 && pagine > 0 ? QStringLiteral("%1 / %2").arg(m_nPagCorr).arg(pagine) : QString());
    // The box holds the widest number it can show, "n / n" with n the count's digits at their
    // widest, as the line edit lays its text out: inside its frame and margins, with room for
    // the cursor and the glyphs' overhang.
    const QFontMetrics fm = TxtPag->fontMetrics();
    int cifra = 0;
    for (char c = '0'; c <= '9'; ++c)
        cifra = qMax(cifra, fm.horizontalAdvance(QLatin1Char(c)));
    const int cifre = int(QString::number(qMax(1, pagine)).size());
    const int testo = 2 * cifre * cifra + fm.horizontalAdvance(QStringLiteral(" / "));
    const QMargins margini = TxtPag->textMargins();
    QStyleOptionFrame opt;
    opt.initFrom(TxtPag);
    opt.lineWidth = TxtPag->hasFrame() ? TxtPag->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, TxtPag) : 0;
    const int interno = testo + 2 * MargineOrizzontaleCasella + margini.left() + margini.right() + 1
        + 2 * qMax(0, -qMin(fm.minLeftBearing(), fm.minRightBearing()));
    const int larghezza =
        qMax(LarghezzaMinimaTxtPag,
             TxtPag->style()->sizeFromContents(QStyle::CT_LineEdit, &opt, QSize(interno, fm.height()), TxtPag).width());
    if (TxtPag->width() != larghezza) {
        TxtPag->setFixedWidth(larghezza);
        if (PicComandi->isVisible())
            LayOutBarraComandi(); // the navigation bar grows or shrinks with the box
    }
}

void frmStampa::Abilita(QAction *a, bool si)
{
    if (a)
        a->setEnabled(si && !m_nonDisponibili.contains(a));
}

void frmStampa::AbilitaPulsanti()
{
    const int pagine = m_cls ? m_cls->PagineTotAnteprima() : 0;
    const bool ci = pagine >= 1;
    for (QAction *a : mnuModello->actions()) {
        static const QStringList legate = {QStringLiteral("Salva"),           QStringLiteral("Salva con Nome"),
                                           QStringLiteral("Chiudi"),          QStringLiteral("Stampa"),
                                           QStringLiteral("Aggiungi Pagina"), QStringLiteral("Rimuovi Pagina"),
                                           QStringLiteral("Crea DXF")};
        if (legate.contains(a->text()))
            Abilita(a, ci);
    }
    // A document in hand whose pages were all removed can have one added back; a closed one not.
    const bool aggiungi = ci || (m_cls && !m_documentoChiuso);
    // The exports follow the open document: with none, there is nothing to export.
    for (const char *k : {"Salva", "Salva con Nome", "Chiudi", "Stampa", "Adatta", "Zoom", "Crea BMP", "Crea DXF"})
        Abilita(Toolbar1[1]->findChild<QAction *>(QString::fromUtf8(k)), ci);
    Abilita(Toolbar1[1]->findChild<QAction *>(QStringLiteral("Pagine")), aggiungi); // it holds "Aggiungi Pagina"
    for (const char *k : {"stampaP", "stampaT", "delPage"})
        Abilita(Azione(QString::fromUtf8(k)), ci);
    Abilita(Azione(QStringLiteral("newPage")), aggiungi);
    Abilita(m_pagineMenu[1], aggiungi);
    mnuInserisci->setEnabled(ci);
    mnuEdita->setEnabled(ci);
    for (int t = 2; t <= 3; ++t)
        for (QAction *a : Toolbar1[t]->actions())
            Abilita(a, ci);
    CmbZoom->setEnabled(ci);
    CmbPrinter->setEnabled(ci);

    QAction *prima = Toolbar2->findChild<QAction *>(QStringLiteral("Prima"));
    QAction *precedente = Toolbar2->findChild<QAction *>(QStringLiteral("Precedente"));
    QAction *successiva = Toolbar2->findChild<QAction *>(QStringLiteral("Successiva"));
    QAction *ultima = Toolbar2->findChild<QAction *>(QStringLiteral("Ultima"));
    if (!ci) {
        for (QAction *a : {prima, precedente, successiva, ultima})
            a->setEnabled(false);
        TxtPag->setEnabled(false);
        m_pic->hide();
        Ombra->hide();
        HScroll1->setEnabled(false);
        VScroll1->setEnabled(false);
        return;
    }
    precedente->setEnabled(m_nPagCorr > 1);
    successiva->setEnabled(m_nPagCorr < pagine);
    prima->setEnabled(pagine > 1);
    ultima->setEnabled(pagine > 1);
    TxtPag->setEnabled(pagine > 1);
    m_pic->show();
    Ombra->show();
    HScroll1->setEnabled(true);
    VScroll1->setEnabled(true);
}

void frmStampa::CambioPagina(const std::function<void()> &cambio)
{
    // Typed form values reach the document before the page goes. The boxes follow the new
    // page once the event that asked for it is over; a page shown again keeps its boxes.
    const bool moduli = CompilaModuliAttivo();
    const ClsPagina *prima = PaginaInVista();
    if (moduli)
        ScriviValoriModuli();
    cambio();
    if (moduli && PaginaInVista() != prima)
        PianificaModuli();
}

void frmStampa::NavigaA(const QString &chiave)
{
    if (!m_cls)
        return;
    CambioPagina([&] {
        const int pagine = m_cls->PagineTotAnteprima();
        if (chiave == QLatin1String("Prima"))
            m_nPagCorr = 1;
        else if (chiave == QLatin1String("Precedente"))
            m_nPagCorr = m_nPagCorr - 1;
        else if (chiave == QLatin1String("Successiva"))
            m_nPagCorr = m_nPagCorr + 1;
        else if (chiave == QLatin1String("Ultima"))
            m_nPagCorr = pagine;
        // The buttons' states keep the page inside the document; a stray call must too.
        m_nPagCorr = pagine > 0 ? qBound(1, m_nPagCorr, pagine) : 0;
        ReimpostaValueScroll();
        VisualizzaPagina();
    });
}

void frmStampa::VaiAPaginaDigitata()
{
    // A message box takes the focus from the box: that loss must not ask again.
    if (m_inVaiAPagina || !m_cls)
        return;
    const int pagine = m_cls->PagineTotAnteprima();
    // Only what the user typed since the box last showed the page is a request: the box
    // emptied by a closing, or shown again after a refusal, asks for nothing.
    // While a command awaits its input the page on show stays: the keys typed go to the
    // command's prompt, and a number left in the box from before is not taken.
    const bool comandoInAttesa = m_macchina && m_macchina->InCorso();
    if (!TxtPag->isModified() || pagine < 1 || comandoInAttesa) {
        MostraNumeroPagina();
        return;
    }
    m_inVaiAPagina = true;
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^\\s*(\\d+)")).match(TxtPag->text());
    bool ok = false;
    const int p = m.hasMatch() ? m.captured(1).toInt(&ok) : 0;
    if (ok && p == m_nPagCorr) {
        // The page on show: nothing to draw again.
        MostraNumeroPagina();
    } else if (ok && p > 0 && p <= pagine) {
        CambioPagina([&] {
            m_nPagCorr = p;
            VisualizzaPagina();
        });
    } else {
        const QString aperto = NomeAperto();
        const QString ammesse = pagine == 1 ? aperto + QStringLiteral(" ha una sola pagina (1)")
                                            : aperto + QStringLiteral(" ha le pagine da 1 a %1").arg(pagine);
        MsgBox(QStringLiteral("Numero di pagina non valido: %1.").arg(ammesse), Pulsanti::Ok, Icona::Attenzione,
               TitoloLibreria);
        // The box shows the page on show again, so leaving it does not ask once more.
        MostraNumeroPagina();
    }
    m_inVaiAPagina = false;
}

void frmStampa::AggiungiNuovaPagina()
{
    if (!m_cls)
        return;
    CambioPagina([&] {
        if (ModalitaModello() && m_nPagCorr > 0) {
            for (const QString &tipo : {QStringLiteral("Impostazioni Righe"), QStringLiteral("Campo Colonna")}) {
                if (m_cls->esisteObj(tipo)) {
                    Beep();
                    MsgBox(QStringLiteral("Impossibile aggiungere Nuova Pagina, nel Modello è presente l'oggetto '%1' "
                                          "che può essere usato solo nei documenti a pagina singola.")
                               .arg(tipo),
                           Pulsanti::Ok, Icona::Attenzione, TitoloLibreria);
                    return;
                }
            }
        }
        try {
            m_cls->AggiungiPagina();
        } catch (const ErroreQuadrel &e) {
            MsgBox(e.descrizione(), Pulsanti::Ok, Icona::Critico, QStringLiteral("Aggiungi Pagina"));
            return;
        }
        m_cls->ModifDoc = 1;
        m_nPagCorr = m_cls->PagineTotAnteprima();
        VisualizzaPagina();
    });
}

void frmStampa::EliminaPagina()
{
    if (!m_cls || m_nPagCorr <= 0)
        return;
    CambioPagina([&] {
        if (MsgBox(QStringLiteral("Eliminare la pagina corrente n° %1 ?").arg(m_nPagCorr), Pulsanti::SiNo,
                   Icona::Domanda, QStringLiteral("Conferma eliminazione pagina"))
            != Risposta::Si)
            return;
        if (InterfacciaFinestra(*m_cls).RimuoviPagina(m_nPagCorr)) {
            // The removal is lost unless closing offers to save it.
            m_cls->ModifDoc = 1;
            if (m_cls->PagineTotAnteprima() < m_nPagCorr)
                m_nPagCorr = m_cls->PagineTotAnteprima();
        }
        VisualizzaPagina();
    });
}
