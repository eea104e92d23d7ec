// The program-wide defaults against the rules of the project values they fill, generated
// from the program's own list of settings entries: every number at each bound taken,
// just outside either bound, NaN, ±Inf and 1E300 leaving the field at the default an
// unreadable text leaves; every entry filling the record its row names.
#include <gtest/gtest.h>

#include <cmath>

#include "StatoProgramma.h"
#include "SupportoFileProgetto.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/ParametriRegistro.h"
#include "core/Programma.h"
#include "platform/Regionale.h"
#include "platform/SettingsStore.h"

namespace {

using Regionale::TestoNumero;

class ImpostazioniDomini : public TestSupport::StatoProgramma
{
protected:
    // The text of entry `v` in a new project set up with `testo` stored for it (nothing
    // else stored).
    QString letto(const VoceImpostazione &v, const QString &testo)
    {
        salva(v, testo);
        Prog = ModOrvantoSL{};
        InizializzaProgetto();
        return v.testo(Prog, v.riga);
    }
    void salva(const VoceImpostazione &v, const QString &testo)
    {
        const QString chiave = v.riga > 0 ? ChiaveDi(*v.chiave, v.riga) : ChiaveDi(*v.chiave);
        ASSERT_TRUE(SaveSetting(TitoloProgramma, SezioneDi(*v.chiave), chiave, testo));
    }
    void cancella(const VoceImpostazione &v) { salva(v, QStringLiteral("abc")); }
};

// A number a little beyond `limite`, away from the domain (`verso` +1 above, -1 below).
double Oltre(double limite, int verso)
{
    return limite + verso * (std::abs(limite) * 1e-6 + 1e-6);
}

QString Testo(const VoceImpostazione &v, double valore)
{
    return v.intero ? QString::number(qint64(valore)) : TestoNumero(valore);
}

// What the field shows once it took `valore`.
QString Preso(const VoceImpostazione &v, double valore)
{
    return v.intero ? QString::number(qint64(valore)) : TestoNumero(float(valore));
}

// Every number of the settings fills a project value whose record has a domain: an entry
// added without one fails here.
TEST_F(ImpostazioniDomini, EveryNumberHasTheDomainOfItsRecord)
{
    int numeri = 0;
    for (const VoceImpostazione &v : VociImpostazioni()) {
        SCOPED_TRACE(ChiaveDi(*v.chiave).toStdString() + std::to_string(v.riga));
        EXPECT_EQ(v.prendiTesto == nullptr, v.record != 0) << "a text without its setter, or a number read as text";
        EXPECT_EQ(v.prendiNumero == nullptr, v.record == 0);
        if (v.record == 0)
            continue;
        ++numeri;
        const RegolaRecord r = RegolaVoce(v);
        const RegolaRecord delRecord = RegolaRecordProgetto(v.record);
        EXPECT_FALSE(delRecord.nome.startsWith(QStringLiteral("Record "))) << "no field of the file";
        ASSERT_TRUE(r.dominio || r.interi) << "a number without a domain";
        EXPECT_EQ(v.intero, r.interi.has_value()) << "a whole number read as real, or the reverse";
        // The entry's own domain is its record's: whatever the box took comes back, a 0
        // included.
        if (r.dominio) {
            EXPECT_EQ(r.dominio->massimo, delRecord.dominio->massimo);
            EXPECT_EQ(r.dominio->minimo, delRecord.dominio->minimo);
            EXPECT_EQ(r.dominio->minimoEscluso, delRecord.dominio->minimoEscluso);
        } else {
            EXPECT_EQ(r.interi->massimo, delRecord.interi->massimo);
        }
    }
    // Altitude, four partial factors, 14 rows of three combination factors, building
    // category, wind zone, the default steel and five wind values.
    EXPECT_EQ(numeri, 1 + 4 + 42 + 2 + 1 + 5);
}

// Each number: its bounds are taken, a value just outside either, NaN, ±Inf, ±1E300 and
// numbers no field holds leave the field at the default an unreadable text leaves.
TEST_F(ImpostazioniDomini, EveryNumberAtAndBeyondItsBounds)
{
    for (const VoceImpostazione &v : VociImpostazioni()) {
        if (v.record == 0)
            continue;
        const std::string voce = ChiaveDi(*v.chiave).toStdString() + std::to_string(v.riga);
        const QString predefinito = letto(v, QStringLiteral("abc"));
        const RegolaRecord r = RegolaVoce(v);
        ASSERT_TRUE(r.dominio || r.interi) << voce;
        QList<double> presi, rifiutati;
        if (r.interi) {
            presi << r.interi->minimo << r.interi->massimo;
            rifiutati << double(r.interi->minimo) - 1 << double(r.interi->massimo) + 1;
        } else {
            const Dominio d = *r.dominio;
            presi << d.massimo;
            (d.minimoEscluso ? rifiutati : presi) << d.minimo;
            rifiutati << Oltre(d.minimo, -1) << Oltre(d.massimo, +1);
        }
        for (double valore : presi) {
            SCOPED_TRACE(voce + " = " + Testo(v, valore).toStdString());
            EXPECT_EQ(letto(v, Testo(v, valore)), Preso(v, valore));
        }
        QStringList testiRifiutati = {QStringLiteral("NaN"),    QStringLiteral("nan"),     QStringLiteral("inf"),
                                      QStringLiteral("-inf"),   QStringLiteral("1E300"),   QStringLiteral("-1E300"),
                                      QStringLiteral("1E+400"), QStringLiteral("-1E+400"), QStringLiteral("3,4E38")};
        for (double valore : rifiutati)
            testiRifiutati << Testo(v, valore);
        for (const QString &t : testiRifiutati) {
            SCOPED_TRACE(voce + " = " + t.toStdString() + " (refused)");
            EXPECT_EQ(letto(v, t), predefinito);
            // The reader corrects the record, never the store.
            const QString chiave = v.riga > 0 ? ChiaveDi(*v.chiave, v.riga) : ChiaveDi(*v.chiave);
            EXPECT_EQ(GetSetting(TitoloProgramma, SezioneDi(*v.chiave), chiave), t);
        }
        cancella(v);
    }
}

// Each number fills the project value its row names: taken inside its domain, it changes
// that record of the project file and no other.
TEST_F(ImpostazioniDomini, EveryNumberFillsTheRecordItNames)
{
    using namespace SupportoFileProgetto;
    for (const VoceImpostazione &v : VociImpostazioni()) {
        if (v.record == 0)
            continue;
        SCOPED_TRACE(ChiaveDi(*v.chiave).toStdString() + std::to_string(v.riga));
        const RegolaRecord r = RegolaVoce(v);
        // A value inside the domain, away from any default.
        const double valore = r.interi ? r.interi->massimo - 1 : r.dominio->massimo * 0.375;
        letto(v, QStringLiteral("abc"));
        const QByteArray prima = Scrivi(Prog);
        ASSERT_EQ(letto(v, Testo(v, valore)), Preso(v, valore));
        const QByteArray dopo = Scrivi(Prog);
        cancella(v);
        if (v.chiave == &Impostazioni::NumMaterialeDefault) {
            // The default steel reaches the project through the geometry window's box.
            EXPECT_EQ(dopo, prima);
            continue;
        }
        for (const CampoFileProgetto &c : CampiFileProgetto())
            EXPECT_EQ(RecordDi(dopo, c.record) != RecordDi(prima, c.record), c.record == v.record)
                << "record " << c.record;
    }
}

} // namespace
