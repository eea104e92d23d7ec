// The program-wide defaults both ways, from the program's own list of entries: what the
// record holds is written to the settings store, read back by a store that starts afresh
// from its file, and taken into a new project equal. Free texts over generated content
// (every character of the code page and beyond it, line breaks, separators, blanks at the
// ends), codes each of their list, numbers at both ends of their domains.
#include <gtest/gtest.h>

#include "StatoProgramma.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"
#include "platform/tests/LettereCp1252.h"

namespace {

class GiroImpostazioniProgetto : public TestSupport::StatoProgramma
{
protected:
    // The entry's text in a new project after the record `p` was saved as the defaults and
    // the store read its file again.
    QString giro(const VoceImpostazione &v, const ModOrvantoSL &p)
    {
        Prog = p;
        EXPECT_TRUE(Salva_Parametri_Registro_Generali());
        SettingsStore &s = SettingsStore::instance();
        const QString file = s.filePath();
        s.setFilePath(percorso(QStringLiteral("altro.txt"))); // forget what is in memory
        s.setFilePath(file);
        Prog = ModOrvantoSL{};
        InizializzaProgetto();
        return v.testo(Prog, v.riga);
    }
};

// The free texts (every text entry but the codes, which are the two below).
TEST_F(GiroImpostazioniProgetto, EveryFreeTextEntryKeepsWhatTheRecordHeld)
{
    QString lettere;
    for (const auto &[c, b] : LettereCp1252::Tutte(0x01))
        lettere += c;
    const QStringList testi = {
        lettere,
        QStringLiteral("riga 1\r\nriga 2\nriga 3\rriga 4"),
        QStringLiteral("\ta\tb;c,d|e\"f'g=h\\i\\t\\n\\"),
        QStringLiteral("#  blank ai lati  "),
        QString::fromUtf8("Ω ≥ ρ · 🙂 — città"),
        QString(),
    };
    InizializzaProgetto();
    const ModOrvantoSL base = Prog;
    int entrate = 0;
    for (const VoceImpostazione &v : VociImpostazioni()) {
        if (v.record != 0 || v.chiave == &Impostazioni::ZonaNeve || v.chiave == &Impostazioni::ClasseRugosita)
            continue;
        ++entrate;
        for (const QString &t : testi) {
            SCOPED_TRACE(ChiaveDi(*v.chiave).toStdString() + " = " + t.left(20).toStdString());
            ModOrvantoSL p = base;
            v.prendiTesto(p, t);
            // The logo's file is a fixed text of 250 characters, blanks after the name.
            const QString atteso = v.chiave == &Impostazioni::FileLogo ? t.left(250).leftJustified(250) : t;
            EXPECT_EQ(giro(v, p).toStdString(), atteso.toStdString());
        }
    }
    EXPECT_GE(entrate, 12);
}

// The codes: every snow zone and roughness class the file admits.
TEST_F(GiroImpostazioniProgetto, EveryCodeOfTheTwoCodeEntriesIsKept)
{
    InizializzaProgetto();
    const ModOrvantoSL base = Prog;
    const struct
    {
        const ChiaveImpostazione *chiave;
        QStringList codici;
    } casi[] = {
        {&Impostazioni::ZonaNeve,
         {QStringLiteral("I"), QStringLiteral("Ia"), QStringLiteral("Im"), QStringLiteral("II"),
          QStringLiteral("III")}},
        {&Impostazioni::ClasseRugosita,
         {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")}},
    };
    for (const auto &c : casi) {
        const auto v = std::find_if(VociImpostazioni().begin(), VociImpostazioni().end(),
                                    [&](const VoceImpostazione &x) { return x.chiave == c.chiave; });
        ASSERT_NE(v, VociImpostazioni().end());
        for (const QString &codice : c.codici) {
            SCOPED_TRACE(codice.toStdString());
            ModOrvantoSL p = base;
            v->prendiTesto(p, codice);
            EXPECT_EQ(giro(*v, p), codice);
        }
    }
}

// Every number at both ends of its domain (the lower one when the domain takes it), and
// a value with the most digits a single keeps, all as the record held them.
TEST_F(GiroImpostazioniProgetto, EveryNumberAtBothEndsOfItsDomainIsKept)
{
    InizializzaProgetto();
    const ModOrvantoSL base = Prog;
    for (const VoceImpostazione &v : VociImpostazioni()) {
        if (v.record == 0)
            continue;
        const RegolaRecord r = RegolaVoce(v);
        QList<double> valori;
        if (r.interi) {
            valori << r.interi->minimo << r.interi->massimo;
        } else {
            ASSERT_TRUE(r.dominio.has_value());
            if (!r.dominio->minimoEscluso)
                valori << r.dominio->minimo;
            valori << r.dominio->massimo << (r.dominio->minimo + r.dominio->massimo) / 2 + 0.1234567;
        }
        for (const double valore : valori) {
            SCOPED_TRACE(ChiaveDi(*v.chiave).toStdString() + std::to_string(v.riga) + " = " + std::to_string(valore));
            ModOrvantoSL p = base;
            v.prendiNumero(p, v.riga, valore);
            // As the field shows it: a whole number, or the single it holds in the regional form.
            const QString atteso = v.intero ? QString::number(qint64(valore)) : Regionale::TestoNumero(float(valore));
            EXPECT_EQ(giro(v, p).toStdString(), atteso.toStdString());
        }
    }
}

} // namespace
