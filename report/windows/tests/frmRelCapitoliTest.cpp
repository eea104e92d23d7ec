// The report's check chapters, withdrawn while the project holds no valid verification, come
// back with the tick the user left them with once the next verification is done, however
// many registrations come in between: each registration is a change of the project's data
// that the window finds when the program waits again (ControllaDati).
#include <QCheckBox>
#include <array>
#include <gtest/gtest.h>

#include "EsempioProgetto.h"
#include "StatoProgramma.h"
#include "core/ModOrvantoSL.h"
#include "report/windows/frmRel.h"

using FrmRelCapitoliTest = TestSupport::StatoProgramma;

namespace {

std::array<bool, 7> Spunte(const frmRel *w)
{
    std::array<bool, 7> s{};
    for (int i = 1; i <= 6; ++i)
        s[size_t(i)] = w->Check1(i)->isChecked();
    return s;
}

std::array<bool, 7> Offerti(const frmRel *w)
{
    std::array<bool, 7> s{};
    for (int i = 1; i <= 6; ++i)
        s[size_t(i)] = w->Check1(i)->isEnabled();
    return s;
}

// A "Registra": a datum of the project changed, the verification no longer done; the window
// finds it when the program waits for the user again.
void Registra(frmRel *w, int n)
{
    Prog.DescrPermanenti[2] = QStringLiteral("Massetto %1").arg(n);
    Prog.ProgettoModificato = 1;
    Prog.VerificaEseguita = 0;
    w->ControllaDati();
}

// A verification done on the data now in the project.
void Verifica(frmRel *w)
{
    Prog.VerificaEseguita = 1;
    w->ControllaDati();
}

} // namespace

TEST_F(FrmRelCapitoliTest, CheckChaptersComeBackAsLeftAfterAnyNumberOfRegistrations)
{
    const struct
    {
        bool capitolo5, capitolo6; // the ticks left before the verification is reset
        int registrazioni;         // between the two verifications
    } casi[] = {
        {true, true, 1},  {true, true, 2},  {true, true, 3},  {true, false, 1},
        {true, false, 2}, {false, true, 2}, {false, true, 3}, {false, false, 2},
    };
    const std::array<bool, 7> tutti{false, true, true, true, true, true, true};
    const std::array<bool, 7> senzaVerifiche{false, true, true, true, true, false, false};
    for (const auto &c : casi) {
        SCOPED_TRACE(std::to_string(c.capitolo5) + std::to_string(c.capitolo6) + " after "
                     + std::to_string(c.registrazioni) + " registrations");
        frmRel::scarica();
        Prog = TestSupport::EsempioProgetto();
        Prog.VerificaEseguita = 1;
        frmRel *w = frmRel::mostra();
        w->SelezionaParagrafi();
        ASSERT_EQ(Offerti(w), tutti);
        ASSERT_EQ(Spunte(w), tutti);
        // Chapter 2 unticked too: a chapter offered throughout keeps the user's tick.
        w->Check1(2)->setChecked(false);
        w->Check1(5)->setChecked(c.capitolo5);
        w->Check1(6)->setChecked(c.capitolo6);

        for (int n = 1; n <= c.registrazioni; ++n) {
            Registra(w, n);
            EXPECT_EQ(Offerti(w), senzaVerifiche) << "registration " << n;
            EXPECT_EQ(Spunte(w), (std::array<bool, 7>{false, true, false, true, true, false, false}))
                << "registration " << n;
        }

        Verifica(w);
        EXPECT_EQ(Offerti(w), tutti);
        EXPECT_EQ(Spunte(w), (std::array<bool, 7>{false, true, false, true, true, c.capitolo5, c.capitolo6}));
    }
    frmRel::scarica();
}
