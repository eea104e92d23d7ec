#pragma once
// The preview window's test on a recorded document of three pages: a stand-in text renderer
// that tells what it drew and on which page, the PDF read back, and the fixture opening it.

#include "DispatchComandi.h"
#include "EstraiValore.h"
#include "FinestraAnteprima.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"
#include "FinestraStampaDiProva.h"
#include "frmStampa.h"

#include "platform/Prompts.h"
#include "platform/SettingsStore.h"
#include "platform/tests/LetturaPdf.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <gtest/gtest.h>

#include <cmath>

using LetturaPdf::Esegui;
using LetturaPdf::PagineDelPdf;

inline QString TestoDellaPagina(const QString &file, int pagina)
{
    const QString n = QString::number(pagina);
    return Esegui(QStringLiteral("pdftotext"),
                  {QStringLiteral("-f"), n, QStringLiteral("-l"), n, file, QStringLiteral("-")})
        .simplified();
}

// What the stand-in renderer saw last.
struct Visto
{
    QString testo;
    double pxPerMm = 0.0;
    int volte = 0;
};
inline Visto visto;

// A stand-in for the text renderer: writes its |Testo= value followed by the page that the
// renderers address, as a label array or a row grid looks its page up.
inline void TestoDiProva(clsModStampa &cls, QString &, QString &specifica, bool)
{
    const SuperficieDisegno s = cls.dati().Superficie();
    const QString testo = clsEstrai_Valore(QStringLiteral("|Testo="), specifica) + QStringLiteral(" p")
        + QString::number(cls.dati().nPagCorr());
    const double dx = s.stampante ? cls.MargineX() + 1.0 : 0.0;
    const double dy = s.stampante ? cls.MargineY() + 1.0 : 0.0;
    s.pittore->setFont(QFont(QStringLiteral("DejaVu Sans"), 14));
    s.pittore->drawText(QPointF((20 + dx) * s.pxPerMmX, (30 + dy) * s.pxPerMmY), testo);
    visto.testo = testo;
    visto.pxPerMm = s.pxPerMmX;
    ++visto.volte;
}

inline void RegistraTrePagine(clsModStampa &cls, const QString &tipoDocumento = QStringLiteral("Fattura"))
{
    IniziaDocumentoDiProva(cls, tipoDocumento);
    for (int p = 1; p <= 3; ++p) {
        if (p > 1)
            cls.NewPage();
        cls.AggiungiClasseComando(QStringLiteral("Testo"), QStringLiteral("|Testo=Pagina %1|").arg(p));
    }
}

// Scripted answers that also remember what each input box proposed.
class PromptsConProposta : public ScriptedPrompts
{
public:
    QString inputBox(const QString &prompt, const QString &titolo, const QString &predefinito) override
    {
        proposte << predefinito;
        return ScriptedPrompts::inputBox(prompt, titolo, predefinito);
    }
    QStringList proposte;
};

class Anteprima : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        Prompts::setInstance(&prompts);
        m_precedente = RegistraRenderer(QStringLiteral("Testo"), &TestoDiProva);
        pdf = m_dir.filePath(QStringLiteral("uscita.pdf"));
        QPrinter &p = cls.dati().stampante;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        visto = Visto();
    }
    void TearDown() override
    {
        if (win) {
            cls.dati().finestra = nullptr;
            win.reset();
        }
        RegistraRenderer(QStringLiteral("Testo"), m_precedente);
        Prompts::setInstance(nullptr);
    }

    // Opens the window as ending the document does, but without waiting for it to close.
    void Apri(const QString &tipoDocumento = QStringLiteral("Fattura"))
    {
        RegistraTrePagine(cls, tipoDocumento);
        cls.EndDoc(); // no window registered: only closes the document
        ASSERT_NO_FATAL_FAILURE(ApriFinestraStampa(cls, win));
    }

    template <class T> T *Controllo(const QString &nome) const
    {
        T *c = win->findChild<T *>(nome);
        EXPECT_NE(c, nullptr) << nome.toStdString();
        return c;
    }
    QAction *Azione(const QString &nome) const { return Controllo<QAction>(nome); }
    // Clicks a tool-bar button as the user would (a disabled one does nothing).
    void Clic(const QString &barra, const QString &chiave)
    {
        auto *b = Controllo<QToolBar>(barra);
        QWidget *w = b->widgetForAction(b->findChild<QAction *>(chiave));
        ASSERT_NE(w, nullptr) << chiave.toStdString();
        QTest::mouseClick(w, Qt::LeftButton);
    }
    void Digita(const QString &testo)
    {
        auto *t = Controllo<QLineEdit>(QStringLiteral("TxtPag"));
        t->setFocus();
        t->selectAll();
        QTest::keyClicks(t, testo);
        QTest::keyClick(t, Qt::Key_Return);
    }

    QTemporaryDir m_dir;
    QString pdf;
    PromptsConProposta prompts;
    clsModStampa cls;
    std::unique_ptr<frmStampa> win;
    RendererComando m_precedente = nullptr;
};
