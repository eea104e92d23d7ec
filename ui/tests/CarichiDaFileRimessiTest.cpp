// The load window on a project read from a file with snow, wind or both included: the file
// keeps no record of what the loads were computed with, and the window's comparison with
// the project must not count that as an edit. Each control changed and put back leaves
// nothing to record: "Registra" not offered, closing asks nothing.
#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QPointer>
#include <gtest/gtest.h>

#include "CambiFinestre.h"
#include "CarichiCoerenti.h"
#include "ProgrammaAvviato.h"
#include "core/FileProgetto.h"
#include "core/NumeroTesto.h"
#include "platform/Regionale.h"

using namespace Qt::StringLiterals;

namespace {

struct Inclusi
{
    const char *caso;
    bool neve, vento;
};

const Inclusi Casi[] = {
    {"neve", true, false},
    {"vento", false, true},
    {"neve e vento", true, true},
};

class CarichiDaFileRimessiTest : public ProgrammaAvviato
{
protected:
    // The example project with the loads of `c` included (each the load its parameters give),
    // as a project file's bytes.
    QByteArray progetto(const ModOrvantoSL &esempio, const Inclusi &c)
    {
        ModOrvantoSL p = esempio;
        p.ConNeve = 0;
        p.CaricoNeve = 0;
        p.ConVento = 0;
        p.CaricoVento = 0;
        if (c.neve)
            TestSupport::ImpostaNeveCoerente(p, 1.2f);
        if (c.vento) {
            TestSupport::ImpostaVentoCoerente(p, 0.45f);
            // The program stores the exposure and dynamic coefficients from the load window's
            // boxes, in the digits they show.
            for (float *coefficiente : {&p.Cesp, &p.Cdin})
                *coefficiente = NumeroTesto(Regionale::TestoNumero(*coefficiente)).value_or(0);
        }
        QBuffer b;
        b.open(QIODevice::WriteOnly);
        QString errore;
        EXPECT_TRUE(ScriviDatiProgetto(b, p, VersioneFileProgetto(), &errore)) << errore.toStdString();
        return b.data();
    }

    bool modificata() { return Finestre().LeggiModificato(Toggle::Carichi) == qint16(1); }

    void chiudi()
    {
        if (sovraccarichi::isLoaded()) {
            Finestre().ScriviModificato(Toggle::Carichi, 0);
            FinestraFiglia::Contenitore(sovraccarichi::istanza())->close();
            QApplication::processEvents();
        }
    }
};

TEST_F(CarichiDaFileRimessiTest, EveryControlChangedAndPutBackLeavesNothingToRecord)
{
    frmMain &w = avvia(kEsempio);
    const ModOrvantoSL esempio = Prog;
    for (const Inclusi &c : Casi) {
        SCOPED_TRACE(c.caso);
        apri(w, progetto(esempio, c));
        ASSERT_EQ(Prog.ConNeve, c.neve ? 1 : 0);
        ASSERT_EQ(Prog.ConVento, c.vento ? 1 : 0);
        const ModOrvantoSL letto = Prog;
        w.mnuCarichi_Click();
        sovraccarichi *s = sovraccarichi::istanza();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->CheckNeve->isChecked(), c.neve);
        EXPECT_EQ(s->CheckVento->isChecked(), c.vento);
        const QStringList mostrato = CambiFinestre::Mostrato(s);
        EXPECT_FALSE(modificata());

        const QList<CambiFinestre::Cambio> elenco = CambiFinestre::Cambi(s);
        EXPECT_GE(elenco.size(), 13 + 5 + 2);
        int provati = 0;
        for (const CambiFinestre::Cambio &cambio : elenco) {
            const std::string caso = std::string(c.caso) + ": " + cambio.nome.toStdString();
            if (!sovraccarichi::isLoaded() || CambiFinestre::Mostrato(sovraccarichi::istanza()) != mostrato) {
                // Shown afresh on the project as read.
                chiudi();
                Prog = letto;
                w.mnuCarichi_Click();
                ASSERT_EQ(CambiFinestre::Mostrato(sovraccarichi::istanza()), mostrato) << caso;
            }
            s = sovraccarichi::istanza();
            const QList<CambiFinestre::Cambio> attuali = CambiFinestre::Cambi(s);
            const auto trovato = std::find_if(attuali.begin(), attuali.end(),
                                              [&](const CambiFinestre::Cambio &a) { return a.nome == cambio.nome; });
            if (trovato == attuali.end())
                continue; // reached only from another state of the window
            trovato->cambia();
            trovato->ripristina();
            if (CambiFinestre::Mostrato(s) != mostrato)
                continue; // the change is not undone by the same change put back
            ++provati;
            EXPECT_FALSE(modificata()) << caso;
            EXPECT_FALSE(CambiFinestre::Registra(s)->isEnabled()) << caso;
            prompts.messaggi.clear();
            QPointer<QWidget> f = s;
            FinestraFiglia::Contenitore(s)->close();
            QApplication::processEvents();
            EXPECT_TRUE(prompts.messaggi.isEmpty()) << caso << ": " << prompts.ultimoTesto().toStdString();
            EXPECT_FALSE(f && f->isVisible()) << caso;
            if (f && f->isVisible())
                chiudi();
        }
        EXPECT_GE(provati, 13 + 5 + 2);
        chiudi();
        Prog.ProgettoModificato = 0;
    }
}

} // namespace
