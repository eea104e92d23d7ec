// Every number box of the edge-detail window, from the window's own list: a text that is
// no number, or a number beyond any box, is refused by the box's name when the preview is
// drawn and when the detail is handed to the CAD program; nothing is drawn, written or
// started on it. A decimal comma is a number.
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>
#include <map>

#include "CaselleRifiutate.h"
#include "EsempioProgetto.h"
#include "StatoProgramma.h"
#include "detail/AvvioCad.h"
#include "detail/DisegnoParticolare.h"
#include "detail/windows/partbord.h"
#include "platform/widgets/PictureBox.h"

using namespace Qt::StringLiterals;

namespace {

// The name each box's refusal gives it, as the window labels it.
const std::map<QString, QString> NomiAttesi = {
    {u"Text1"_s, u"Inclinazione solaio"_s}, {u"Text2"_s, u"Altezza Profilo H"_s},
    {u"Text3"_s, u"Base Profilo B"_s},      {u"Text4"_s, u"Interasse Travi Principali"_s},
    {u"Text5"_s, u"Spessore Ali e"_s},      {u"Text6"_s, u"Spessore Anima a"_s},
    {u"Text7"_s, u"Base Grondaia"_s},       {u"Text8"_s, u"Altezza Grondaia"_s},
    {u"Text9"_s, u"Pensilina"_s},           {u"Text10"_s, u"Base muro"_s},
    {u"Text11"_s, u"Altezza Cordolo"_s},    {u"Text12"_s, u"Spessore Tavelloni"_s},
};

class CaselleParticolareTest : public TestSupport::StatoProgramma
{
protected:
    void SetUp() override
    {
        StatoProgramma::SetUp();
        Prog = TestSupport::EsempioProgetto();
        Prog.PercorsoProgetto = percorso("Casa.ORX");
        Prog.DirLavoro = percorso("programma");
        QDir().mkpath(Prog.DirLavoro);
        Prog.PercorsoCAD = QStringLiteral(FINTO_CAD);
    }
    void TearDown() override
    {
        partbord::unload();
        StatoProgramma::TearDown();
    }

    // The example project's detail with every box in use (gutter and canopy on).
    static OpzioniPartBord opzioni()
    {
        OpzioniPartBord o = OpzioniDaProgetto(TestSupport::EsempioProgetto());
        o.tipoMuro = TipoMuro::Mattoni;
        o.grondaia = true;
        o.conPensilina = true;
        o.baseGrondaia = u"20"_s;
        o.altezzaGrondaia = u"15"_s;
        o.pensilina = u"40"_s;
        return o;
    }

    static bool bianca(const QImage &img)
    {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != img.pixel(0, 0))
                    return false;
        return true;
    }
};

} // namespace

TEST_F(CaselleParticolareTest, EveryBoxRefusesWhatIsNoNumberByItsName)
{
    QStringList avviati;
    const SostituzioneAvvioCad registra([&](const QString &programma, const QStringList &, std::function<void(int)>) {
        avviati << programma;
        return true;
    });
    const QString disegno = percorso("Casa.txt");
    const auto caselle = partbord::instance().CaselleNumeriche();
    ASSERT_EQ(caselle.size(), partbord::instance().caselle().size()); // every box holds a number
    for (size_t k = 0; k < caselle.size(); ++k) {
        for (const QString &testo : TestiNonNumerici) {
            partbord &w = partbord::instance();
            w.imposta(opzioni());
            QLineEdit *box = w.CaselleNumeriche()[k].first;
            ASSERT_NE(box, nullptr);
            SCOPED_TRACE(box->objectName().toStdString() + " " + testo.toStdString());
            const auto nome = NomiAttesi.find(box->objectName());
            ASSERT_NE(nome, NomiAttesi.end()) << "a box with no name stated for its refusal";
            ASSERT_FALSE(bianca(w.Picture1->image()));

            // The preview: told by name, nothing of the text drawn.
            const int disegni = w.numeroDisegni();
            prompts.messaggi.clear();
            box->setText(testo);
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.ultimoTesto().contains(nome->second)) << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(w.numeroDisegni(), disegni);
            EXPECT_TRUE(bianca(w.Picture1->image()));
            EXPECT_EQ(box->text(), testo); // left as typed, to be put right

            // "Genera": told by name again; no file, no program.
            prompts.messaggi.clear();
            w.Command1->click();
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.ultimoTesto().contains(nome->second)) << prompts.ultimoTesto().toStdString();
            EXPECT_TRUE(avviati.isEmpty());
            EXPECT_FALSE(QFileInfo::exists(disegno));
            partbord::unload();
        }
    }
}

TEST_F(CaselleParticolareTest, ADecimalCommaIsANumberInEveryBox)
{
    const auto caselle = partbord::instance().CaselleNumeriche();
    for (size_t k = 0; k < caselle.size(); ++k) {
        partbord &w = partbord::instance();
        w.imposta(opzioni());
        QLineEdit *box = w.CaselleNumeriche()[k].first;
        SCOPED_TRACE(box->objectName().toStdString());
        const int disegni = w.numeroDisegni();
        prompts.messaggi.clear();
        box->setText(u"0,9"_s);
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        EXPECT_EQ(w.numeroDisegni(), disegni + 1);
        EXPECT_FALSE(bianca(w.Picture1->image()));
        partbord::unload();
    }
    // The spacing the drawing reads is the one typed: 0,9 cm, not 9.
    OpzioniPartBord o = opzioni();
    o.interasse = u"0,9"_s;
    EXPECT_FLOAT_EQ(LeggiIngresso(o).i, 0.9f);
    o.interasse = u"12"_s;
    EXPECT_FLOAT_EQ(LeggiIngresso(o).i, 12.0f);

    // "Genera" with it starts the program on the drawing.
    QStringList avviati;
    const SostituzioneAvvioCad registra([&](const QString &programma, const QStringList &, std::function<void(int)>) {
        avviati << programma;
        return true;
    });
    partbord &w = partbord::instance();
    OpzioniPartBord virgola = opzioni();
    virgola.interasse = u"62,5"_s;
    w.imposta(virgola);
    prompts.messaggi.clear();
    w.Command1->click();
    EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(avviati.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(percorso("Casa.txt")));
}
