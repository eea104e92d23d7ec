// A load-analysis file gives back the snow and wind loads as they were registered: what
// they were computed with travels with them, so the program's own file read back into the
// project it came from registers them unchanged (a shape coefficient typed over the slope's
// included), while a file whose loads were computed at another slope is told as it is read and
// refused on "Registra", naming it.
// A file that does not say (written before the file kept it) is judged by its shape
// coefficient, and the user is not steered to a lower load.
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <functional>

#include "GuidaModale.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "platform/Regionale.h"
#include "sovraccarichiProva.h"

using Regionale::Format;

namespace {

void Spunta(QCheckBox *c, bool si)
{
    if (c->isChecked() != si)
        c->click();
}

// Presses the "*" of the snow or wind row; `azione` acts on the window shown (and presses
// "Applica" or "Annulla" itself when given, else "Applica" is pressed).
void Finestra(sovraccarichi &w, bool neve, const std::function<void(FinestraNeveVento *)> &azione = {})
{
    GuidaFinestraCarico<FinestraNeveVento>([&](FinestraNeveVento &finestra) {
        auto *f = &finestra;
        if (azione)
            azione(f);
        else
            QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    QTest::mouseClick(neve ? w.Command7 : w.Command8, Qt::LeftButton);
}

// Types over a box's whole text, as a user does.
void Digita(QLineEdit *box, const QString &testo)
{
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, testo);
}

// What the snow window shows when opened by "*": its shape coefficient and its load.
struct NeveMostrata
{
    QString mu, qs;
};
NeveMostrata MostraNeve(sovraccarichi &w)
{
    NeveMostrata m;
    Finestra(w, true, [&](FinestraNeveVento *f) {
        auto *n = static_cast<sovrcar_neve *>(f);
        m = {n->Text5->text(), n->Text1->text()};
        n->Command2->click();
    });
    return m;
}

// The bytes after the version text of record 1 are filler in the layout (a file written
// before the file kept what its loads were computed with holds nothing there).
void TogliDopoVersione(const QString &file)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    QByteArray dati = f.readAll();
    ASSERT_GE(dati.size(), 128);
    const int versione = 2 + quint8(dati[0]) + 256 * quint8(dati[1]);
    for (int i = versione; i < 128; ++i)
        dati[i] = '\0';
    ASSERT_TRUE(f.seek(0));
    ASSERT_EQ(f.write(dati), dati.size());
}

enum class Lettura
{
    StessoProgetto,      // read into the project it was saved from, nothing changed
    AltraInclinazione,   // read into the project after its slope changed from 45° to 30°
    VersionePrecedente   // a file that does not say, read into the same project
};

struct Caso
{
    const char *nome;
    bool digitato; // μ1 0,50 typed over the slope's 0,40 (else the slope's own kept)
    Lettura lettura;
    bool neveprima; // the snow computed before the wind (else after)
    // Expected, from the loads' own rule: registered unchanged, or refused naming the slope.
    bool registrato;
    const char *muFinestra; // the μ1 the snow window's "*" then shows
    const char *qsFinestra; // and the load it gives (zone I Alpina at 150 m: qsk 1,50)
};

const Caso kCasi[] = {
    {"typed, same project, snow first", true, Lettura::StessoProgetto, true, true, "0,50", "0,75"},
    {"typed, same project, wind first", true, Lettura::StessoProgetto, false, true, "0,50", "0,75"},
    {"typed, other slope, snow first", true, Lettura::AltraInclinazione, true, false, "0,80", "1,20"},
    {"typed, other slope, wind first", true, Lettura::AltraInclinazione, false, false, "0,80", "1,20"},
    {"typed, earlier file, snow first", true, Lettura::VersionePrecedente, true, false, "0,50", "0,75"},
    {"typed, earlier file, wind first", true, Lettura::VersionePrecedente, false, false, "0,50", "0,75"},
    {"slope's, same project, snow first", false, Lettura::StessoProgetto, true, true, "0,40", "0,60"},
    {"slope's, same project, wind first", false, Lettura::StessoProgetto, false, true, "0,40", "0,60"},
    {"slope's, other slope, snow first", false, Lettura::AltraInclinazione, true, false, "0,80", "1,20"},
    {"slope's, other slope, wind first", false, Lettura::AltraInclinazione, false, false, "0,80", "1,20"},
    {"slope's, earlier file, snow first", false, Lettura::VersionePrecedente, true, true, "0,40", "0,60"},
    {"slope's, earlier file, wind first", false, Lettura::VersionePrecedente, false, true, "0,40", "0,60"},
};

void PrintTo(const Caso &c, std::ostream *os)
{
    *os << c.nome;
}

class CalcoloNelFileAnalisi : public Sovraccarichi, public ::testing::WithParamInterface<Caso>
{
protected:
    void SetUp() override
    {
        Sovraccarichi::SetUp();
        // A site where the snow depends on the slope: zone I Alpina at 150 m (qsk 1,50), 45°.
        Prog.Hsl = 150;
        Prog.ZonaNeve = QStringLiteral("Ia");
        Prog.InclinazioneSolaio = 45;
    }
};

} // namespace

TEST_P(CalcoloNelFileAnalisi, RegisteredAsSavedOrRefusedNamingTheSlope)
{
    const Caso &c = GetParam();
    sovraccarichi *w = &apri();
    w->SSTab1->setCurrentIndex(3);
    const auto neve = [&] {
        Spunta(w->CheckNeve, true);
        Finestra(*w, true, [&](FinestraNeveVento *f) {
            if (c.digitato)
                Digita(static_cast<sovrcar_neve *>(f)->Text5, QStringLiteral("0,50"));
            QTest::mouseClick(f->Command1, Qt::LeftButton);
        });
    };
    const auto vento = [&] {
        Spunta(w->CheckVento, true);
        Finestra(*w, false);
    };
    if (c.neveprima) {
        neve();
        vento();
    } else {
        vento();
        neve();
    }
    ASSERT_TRUE(w->Command1_Click());
    ASSERT_EQ(Prog.ConNeve, 1);
    ASSERT_EQ(Prog.ConVento, 1);
    EXPECT_EQ(Format(Prog.CoefFormaNeve, QStringLiteral("#0.00")), c.digitato ? "0,50" : "0,40");
    EXPECT_EQ(Format(Prog.CaricoNeve, QStringLiteral("##0.00")), c.digitato ? "0,75" : "0,60");
    const ModOrvantoSL registrato = Prog;

    const QString file = percorso(QStringLiteral("a150.ACS"));
    prompts.nomeFile(file);
    w->aprisalv(QStringLiteral("SalvaConNome"));
    ASSERT_TRUE(QFile::exists(file));
    if (c.lettura == Lettura::VersionePrecedente)
        TogliDopoVersione(file);
    if (c.lettura == Lettura::AltraInclinazione) {
        // The geometry registered with the load window closed; opened again.
        w->Modificato = 0;
        sovraccarichi::scarica();
        Prog.InclinazioneSolaio = 30;
        w = &apri();
        w->SSTab1->setCurrentIndex(3);
    }
    const ModOrvantoSL prima = Prog;

    const qsizetype messaggi = prompts.messaggi.size();
    prompts.nomeFile(file);
    w->aprisalv(QStringLiteral("Apri"));
    ASSERT_EQ(w->Text13->text(), file);
    // A load that will not register is told once as the file is read, naming the slope.
    ASSERT_EQ(prompts.messaggi.size(), messaggi + (c.registrato ? 0 : 1)) << prompts.ultimoTesto().toStdString();
    if (!c.registrato) {
        const QString letto = prompts.ultimoTesto();
        EXPECT_TRUE(letto.contains(QStringLiteral("Carico da neve"))) << letto.toStdString();
        EXPECT_TRUE(letto.contains(QStringLiteral("Inclinazione del solaio"))) << letto.toStdString();
        EXPECT_FALSE(letto.contains(QStringLiteral("Carico da vento"))) << letto.toStdString();
    }
    const bool registrata = w->Command1_Click();
    EXPECT_EQ(registrata, c.registrato) << prompts.ultimoTesto().toStdString();
    if (registrata) {
        // The loads as registered before, each with what it was computed with.
        EXPECT_EQ(Prog.CaricoNeve, registrato.CaricoNeve);
        EXPECT_EQ(Prog.DescrCaricoNeve, registrato.DescrCaricoNeve);
        EXPECT_EQ(Prog.CoefFormaNeve, registrato.CoefFormaNeve);
        EXPECT_EQ(Prog.CaricoVento, registrato.CaricoVento);
        EXPECT_EQ(Prog.DescrCaricoVento, registrato.DescrCaricoVento);
        EXPECT_EQ(Prog.Hsl, registrato.Hsl);
    } else {
        // Nothing registered, and the slope named.
        EXPECT_EQ(Prog.CaricoNeve, prima.CaricoNeve);
        EXPECT_EQ(Prog.DescrCaricoNeve, prima.DescrCaricoNeve);
        ASSERT_GT(prompts.messaggi.size(), messaggi);
        const QString detto = prompts.ultimoTesto();
        EXPECT_TRUE(detto.contains(QStringLiteral("Carico da neve"))) << detto.toStdString();
        EXPECT_TRUE(detto.contains(QStringLiteral("Inclinazione del solaio"))) << detto.toStdString();
        if (c.lettura == Lettura::VersionePrecedente) {
            // The typed μ1 and the slope's named, and the lower load the slope's gives not offered.
            EXPECT_TRUE(detto.contains(QStringLiteral("μ1 = 0,50"))) << detto.toStdString();
            EXPECT_TRUE(detto.contains(QStringLiteral("μ1 = 0,40"))) << detto.toStdString();
            EXPECT_FALSE(detto.contains(QStringLiteral("0,60 kN/m²"))) << detto.toStdString();
        }
    }

    // "*" shows the μ1 the snow load holds where it is known to hold it (or not known not to),
    // else the slope's own.
    const NeveMostrata m = MostraNeve(*w);
    EXPECT_EQ(m.mu, QString::fromUtf8(c.muFinestra));
    EXPECT_EQ(m.qs, QString::fromUtf8(c.qsFinestra));
    // Applied as shown, the load registers.
    Finestra(*w, true);
    EXPECT_TRUE(w->Command1_Click()) << prompts.ultimoTesto().toStdString();
    EXPECT_EQ(Format(Prog.CaricoNeve, QStringLiteral("##0.00")), QString::fromUtf8(c.qsFinestra));
}

INSTANTIATE_TEST_SUITE_P(Casi, CalcoloNelFileAnalisi, ::testing::ValuesIn(kCasi),
                         [](const ::testing::TestParamInfo<Caso> &i) {
                             std::string n = i.param.nome;
                             for (char &ch : n)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return n;
                         });
