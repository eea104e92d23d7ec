// What "Copia negli Appunti" writes, "Incolla da Appunti" reads back equal: every kind of the
// vocabulary with every text that a writer must keep, copied from page 1 and pasted on page 2.
#include "AmbienteTest.h"
#include "EstraiValore.h"
#include "LetturaStampa.h"
#include "SelezioneOggetti.h"
#include "TestiAndataRitorno.h"
#include "clsModStampa.h"
#include "clsModStampaImpl.h"

#include <gtest/gtest.h>

namespace {

using lettura::ProvaStampa;
using namespace andataritorno;
using namespace Qt::StringLiterals;

class AppuntiAndataRitorno : public ProvaStampa
{
protected:
    void TearDown() override
    {
        cls.dati().finestra = nullptr;
        ProvaStampa::TearDown();
    }
    FinestraFinta finestra;
};

// One text at a time, every kind on page 1: all selected, copied, pasted on page 2. Page 2
// then holds its own line followed by every object of page 1, kind and string as recorded, and
// the paste says nothing.
TEST_F(AppuntiAndataRitorno, OgniTipoConOgniTestoIncollatoUguale)
{
    const QString linea = QStringLiteral("|x1=10|y1=10|x2=50|y2=10|");
    for (const Testo &t : Testi()) {
        SCOPED_TRACE(t.nome);
        QList<std::pair<QString, QString>> comandi, attesi;
        for (const QString &tipo : NomiComandi())
            if (tipo != QLatin1String("New Page"))
                comandi.append({tipo, Stringa(t.testo)});
        attesi = comandi;
        comandi.append({QStringLiteral("New Page"), QString()});
        comandi.append({QStringLiteral("Linea"), linea});
        cls.dati().finestra = nullptr;
        Registra(comandi);
        cls.dati().finestra = &finestra;

        finestra.paginaInVista = 1;
        cls.selezAll();
        cls.CopiaInAppunti();
        cls.AnnullaStatoComandi();
        prompts.messaggi.clear();
        finestra.paginaInVista = 2;
        cls.IncollaAppunti();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();

        const QList<ClsComandi> &pagina2 = cls.dati().Pagina(2).Comandi;
        ASSERT_EQ(pagina2.size(), 1 + attesi.size());
        EXPECT_EQ(pagina2.at(0).StringaComando, linea);
        for (qsizetype i = 0; i < attesi.size(); ++i) {
            const ClsComandi &c = pagina2.at(i + 1);
            EXPECT_EQ(c.NomeComando, attesi.at(i).first);
            EXPECT_TRUE(c.StringaComando == attesi.at(i).second)
                << attesi.at(i).first.toStdString() << ": " << c.StringaComando.left(80).toStdString();
        }
    }
}

// The clipboard text itself: a string with its line breaks read back whole by the reader, and
// what another program writes in the same form (CR LF inside an extended text, a final line
// break of an editor) read as that program meant it.
TEST(AppuntiTesto, AcapoLettiComeScritti)
{
    const QString esteso = QStringLiteral("Testo Esteso");
    const struct
    {
        const char *caso;
        QString testo;
        QList<std::pair<QString, QString>> oggetti;
    } casi[] = {
        {"CR LF di un altro programma",
         u"Pagina:4 Oggetto:Testo Esteso Specifica:|Testo=uno\r\ndue|x1=1| Oggetto:Linea Specifica:|x1=2| "_s,
         {{esteso, u"|Testo=uno\r\ndue|x1=1|"_s}, {u"Linea"_s, u"|x1=2|"_s}}},
        {"a capo finale di un editor",
         u"Pagina:4 Oggetto:Testo Esteso Specifica:|Testo=a\nb|\r\n"_s,
         {{esteso, u"|Testo=a\nb|"_s}}},
        {"a capo dopo la barra", u"Pagina:4 Oggetto:Testo Esteso Specifica:|Testo=a|\n|x1=1| "_s,
         {{esteso, u"|Testo=a|\n|x1=1|"_s}}},
    };
    for (const auto &c : casi) {
        SCOPED_TRACE(c.caso);
        const OggettiAppunti a = LeggiAppunti(c.testo, 1);
        EXPECT_TRUE(a.errore.isEmpty()) << a.errore.toStdString();
        QList<std::pair<QString, QString>> letti;
        for (const ClsComandi &o : a.oggetti)
            letti.append({o.NomeComando, o.StringaComando});
        EXPECT_EQ(letti, c.oggetti);
    }
}

} // namespace
