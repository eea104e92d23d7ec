// The paste rule as the clipboard changes hands: this program's copy is refused only on the very
// page it came from; a clipboard that another program replaced is judged as that program's
// copy, whatever page number it carries.
#include "AmbienteTest.h"
#include "LetturaStampa.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <QClipboard>
#include <QGuiApplication>

#include <gtest/gtest.h>

namespace {

using lettura::ProvaStampa;

class IncollaAppunti : public ProvaStampa
{
protected:
    void SetUp() override
    {
        ProvaStampa::SetUp();
        Registra({{QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=10|x2=50|y2=10|")},
                  {QStringLiteral("New Page"), QString()},
                  {QStringLiteral("Linea"), QStringLiteral("|x1=10|y1=20|x2=50|y2=20|")}});
        cls.dati().finestra = &finestra;
    }
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        ProvaStampa::TearDown();
    }
    qsizetype Oggetti(qint32 pagina) const { return cls.dati().Pagina(pagina).Comandi.size(); }

    FinestraFinta finestra;
};

TEST_F(IncollaAppunti, LaRegolaSeguitaDaChiHaRiempitoGliAppunti)
{
    QClipboard *appunti = QGuiApplication::clipboard();
    ASSERT_NE(appunti, nullptr);
    const QString altroProgramma =
        QStringLiteral("Pagina:1 Oggetto:Linea Specifica:|x1=5|y1=5|x2=9|y2=9| ");
    struct Caso
    {
        const char *nome;
        // What reaches the clipboard after this program copied page 1's line: nothing, or
        // another program's text.
        QString sostituto;
        qint32 pagina;      // pasted on
        int aggiunti;       // objects added
        const char *detto;  // part of the message; nullptr for none
    } casi[] = {
        {"copia di questo programma, stessa pagina", QString(), 1, 0, "stessa pagina"},
        {"copia di questo programma, altra pagina", QString(), 2, 1, nullptr},
        {"un altro programma ha copiato la sua pagina 1", altroProgramma, 1, 1, nullptr},
        {"un altro programma, altra pagina", altroProgramma, 2, 1, nullptr},
        {"un altro programma ha messo del testo", QStringLiteral("testo qualunque"), 2, 0, "Manca N.Pagina"},
        {"un altro programma ha svuotato gli appunti", QStringLiteral(" "), 2, 0, "Appunti Vuoti"},
    };
    for (const Caso &c : casi) {
        SCOPED_TRACE(c.nome);
        finestra.paginaInVista = 1;
        cls.selezAll();
        cls.CopiaInAppunti();
        cls.AnnullaStatoComandi();
        if (!c.sostituto.isNull())
            appunti->setText(c.sostituto);
        prompts.messaggi.clear();
        finestra.paginaInVista = c.pagina;
        const qsizetype prima = Oggetti(c.pagina);
        cls.IncollaAppunti();
        EXPECT_EQ(Oggetti(c.pagina), prima + c.aggiunti) << prompts.ultimoTesto().toStdString();
        if (c.detto) {
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.messaggi.at(0).testo.contains(QString::fromUtf8(c.detto)))
                << prompts.ultimoTesto().toStdString();
        } else {
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        }
        // Back to one line a page.
        ClsPagina &p = cls.dati().Pagina(c.pagina);
        while (p.Comandi.size() > prima)
            p.Comandi.removeLast();
    }
}

} // namespace
