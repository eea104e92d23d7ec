/*
 * Helpers for the project-file tests. Member-pointer lists, grouped by type, let a ModOrvantoSL be
 * cleared and compared field by field; fields outside those lists are handled one by one.
 * RecordVuoto gives a blank base, RecordLeggibile makes it acceptable to a reader, and
 * RecordCampione gives each field a distinct value. Scrivi and Leggi round-trip a record through
 * an in-memory QBuffer with the same version text. LeggiHex and RecordDi split a byte image into
 * fixed records using the two sizes declared here.
 */
#pragma once
// Shared by the project-file tests: the file's fields by kind, the hand-made sample's record,
// .hex listings, writing and reading through memory, and a device that fails part-way.

#include <QBuffer>
#include <QFile>
#include <QIODevice>
#include <QTextStream>
#include <cstring>
#include <gtest/gtest.h>
#include <vector>

#include "platform/tests/FileARecord.h"
#include "core/FileProgetto.h"
#include "core/ModOrvantoSL.h"
#include "core/Programma.h"

namespace SupportoFileProgetto {

// Bytes per record, passed to the TestSupport helpers together with the record count below.
constexpr int Record = 128;
constexpr int Records = 169;
// Scrivi writes this version by default, and Leggi always reads with it. A file written with
// another version is therefore read as if it were this one.
inline const QString Versione = QStringLiteral("2018.1");

// Project fields of the file, by kind, for filling and comparing whole records.
inline const std::vector<float ModOrvantoSL::*> Reali = {&ModOrvantoSL::LuceSolaio,
                                                         &ModOrvantoSL::InclinazioneSolaio,
                                                         &ModOrvantoSL::AltezzaProfilo,
                                                         &ModOrvantoSL::BaseProfilo,
                                                         &ModOrvantoSL::InterasseProfili,
                                                         &ModOrvantoSL::AreaSezione,
                                                         &ModOrvantoSL::InerziaY,
                                                         &ModOrvantoSL::ModResY,
                                                         &ModOrvantoSL::InerziaZ,
                                                         &ModOrvantoSL::ModResZ,
                                                         &ModOrvantoSL::PesoProfilo,
                                                         &ModOrvantoSL::Fyk,
                                                         &ModOrvantoSL::Ftk,
                                                         &ModOrvantoSL::ModuloElastico,
                                                         &ModOrvantoSL::MontaIniziale,
                                                         &ModOrvantoSL::RapportoFrecciaMax,
                                                         &ModOrvantoSL::RapportoFrecciaVar,
                                                         &ModOrvantoSL::SpessoreAnima,
                                                         &ModOrvantoSL::SpessoreAli,
                                                         &ModOrvantoSL::RaggioInerziaY,
                                                         &ModOrvantoSL::RaggioInerziaZ,
                                                         &ModOrvantoSL::PesoSpecCls,
                                                         &ModOrvantoSL::SpessoreTavelloni,
                                                         &ModOrvantoSL::PesoSpecTavelloni,
                                                         &ModOrvantoSL::Hsl,
                                                         &ModOrvantoSL::CoefFormaNeve,
                                                         &ModOrvantoSL::G2,
                                                         &ModOrvantoSL::Qk1,
                                                         &ModOrvantoSL::Qk2,
                                                         &ModOrvantoSL::Qk2Conc,
                                                         &ModOrvantoSL::CoefEsposizione,
                                                         &ModOrvantoSL::CoefTermico,
                                                         &ModOrvantoSL::CaricoNeve,
                                                         &ModOrvantoSL::CaricoVento,
                                                         &ModOrvantoSL::VelRif,
                                                         &ModOrvantoSL::DistanzaMare,
                                                         &ModOrvantoSL::Hedificio,
                                                         &ModOrvantoSL::Ctop,
                                                         &ModOrvantoSL::Cesp,
                                                         &ModOrvantoSL::Cdin,
                                                         &ModOrvantoSL::Cpres,
                                                         &ModOrvantoSL::GammaG1,
                                                         &ModOrvantoSL::GammaG2,
                                                         &ModOrvantoSL::GammaGQ,
                                                         &ModOrvantoSL::GammaM};
// Here and in the lists around it, order matters only for diagnostics: AttendiUguali reports a
// mismatch by the field's index in its list.
inline const std::vector<qint16 ModOrvantoSL::*> Interi16 = {
    &ModOrvantoSL::ConTavelloni, &ModOrvantoSL::ConNeve,  &ModOrvantoSL::NumFalde,
    &ModOrvantoSL::Parapetto,    &ModOrvantoSL::ConVento, &ModOrvantoSL::ZonaVento,
    &ModOrvantoSL::TipoVarMedia, &ModOrvantoSL::CatEdif,  &ModOrvantoSL::VerificaEseguita};
inline const std::vector<qint32 ModOrvantoSL::*> Interi32 = {&ModOrvantoSL::NumMateriale, &ModOrvantoSL::NumProfilo};
inline const std::vector<QString ModOrvantoSL::*> Testi = {
    &ModOrvantoSL::NomeSezione,      &ModOrvantoSL::CategoriaProfilo, &ModOrvantoSL::NomeAcciaio,
    &ModOrvantoSL::ZonaNeve,         &ModOrvantoSL::DescrCaricoNeve,  &ModOrvantoSL::DescrCaricoVento,
    &ModOrvantoSL::DescrVarMedia};
// Lists are zeroed with fill, which keeps their length. Their sizes come from ModOrvantoSL itself.
inline const std::vector<QVector<float> ModOrvantoSL::*> ListeReali = {
    &ModOrvantoSL::SelPermanenti, &ModOrvantoSL::ValPermanenti, &ModOrvantoSL::SelVarLunga, &ModOrvantoSL::ValVarLunga,
    &ModOrvantoSL::ValVarMedia,   &ModOrvantoSL::x0i,           &ModOrvantoSL::x1i,         &ModOrvantoSL::x2i};
inline const std::vector<QVector<QString> ModOrvantoSL::*> ListeTesti = {&ModOrvantoSL::DescrPermanenti,
                                                                         &ModOrvantoSL::DescrVarLunga};

// Every project field zero or empty, so a written file holds only what a test sets.
inline ModOrvantoSL RecordVuoto()
{
    ModOrvantoSL p;
    for (auto m : Reali)
        p.*m = 0;
    for (auto m : Interi16)
        p.*m = 0;
    for (auto m : Interi32)
        p.*m = 0;
    for (auto m : Testi)
        (p.*m).clear();
    for (auto m : ListeReali)
        (p.*m).fill(0);
    for (auto m : ListeTesti)
        (p.*m).fill(QString());
    // Set to blanks of one and three characters instead of emptied. AttendiUguali compares them
    // exactly, so a record read back must carry the same blanks.
    p.ClasseRugosita = QStringLiteral(" ");
    p.CatEsposizione = QStringLiteral("   ");
    // No value at all. AttendiUguali compares type ids as well as values, so these must stay
    // invalid on both sides.
    p.TipoVincolo = p.DivMomentoEstremi = p.DivMomentoMezzeria = Valore();
    return p;
}

// RecordVuoto with the choices and counts at the least value the program writes, and the
// partial factors at 1, so that a reader takes its file.
inline ModOrvantoSL RecordLeggibile()
{
    ModOrvantoSL p = RecordVuoto();
    p.NumFalde = 1;
    p.ZonaVento = 1;
    p.CatEdif = 1;
    // Stored as 16-bit integers. A double holding the same number would fail AttendiUguali's
    // typeId check.
    p.TipoVincolo = ValoreInt16(1);
    p.DivMomentoEstremi = ValoreInt16(0);
    p.DivMomentoMezzeria = ValoreInt16(8);
    p.ZonaNeve = QStringLiteral("III");
    p.ClasseRugosita = QStringLiteral("A");
    // Partial factors multiply the actions: never 0.
    p.GammaG1 = p.GammaG2 = p.GammaGQ = p.GammaM = 1;
    return p;
}

// The fields of progetto-campione.hex: every record a value of its own, none zero.
inline ModOrvantoSL RecordCampione()
{
    ModOrvantoSL p = RecordVuoto();
    p.LuceSolaio = 4.5f;
    p.InclinazioneSolaio = 12.5f;
    p.AltezzaProfilo = 200;
    p.BaseProfilo = 100;
    p.InterasseProfili = 90;
    p.AreaSezione = 28.5f;
    p.InerziaY = 1943;
    p.ModResY = 194.3f;
    p.InerziaZ = 142.4f;
    p.ModResZ = 28.47f;
    p.PesoProfilo = 22.4f;
    p.Fyk = 275;
    p.Ftk = 430;
    p.ModuloElastico = 210000;
    p.NumMateriale = 3;
    p.NomeSezione = QStringLiteral("IPE 200");
    p.MontaIniziale = 0.75f;
    p.RapportoFrecciaMax = 250;
    p.RapportoFrecciaVar = 300;
    p.SpessoreAnima = 5.6f;
    p.SpessoreAli = 8.5f;
    p.NumProfilo = 30;
    p.CategoriaProfilo = QStringLiteral("IPE: Profili IPE ad ali parallele");
    p.RaggioInerziaY = 8.26f;
    p.RaggioInerziaZ = 2.24f;
    p.NomeAcciaio = QStringLiteral("S275");
    p.ConTavelloni = Vero;
    p.PesoSpecCls = 1600;
    p.SpessoreTavelloni = 6;
    p.PesoSpecTavelloni = 800;
    p.Hsl = 750;
    p.ZonaNeve = QStringLiteral("Im");
    p.CoefFormaNeve = 0.8f;
    p.TipoVincolo = ValoreInt16(3);
    // These two are doubles here, unlike in RecordLeggibile. The sample thus covers the other
    // variant type; 1 / 0.07 is about 14.2857.
    p.DivMomentoEstremi = ValoreDouble(11.5);
    p.DivMomentoMezzeria = ValoreDouble(1 / 0.07);
    p.G2 = 1.66f;
    p.Qk1 = 0.35f;
    p.Qk2 = 2;
    p.Qk2Conc = 2.5f;
    p.CoefEsposizione = 0.9f;
    p.CoefTermico = 0.95f;
    p.ConNeve = 1;
    p.DescrCaricoNeve = QStringLiteral("Neve: qs = 1,20 kN/m² — Città di Castello");
    p.CaricoNeve = 1.2f;
    p.NumFalde = 2;
    p.Parapetto = 1;
    p.ConVento = 1;
    p.DescrCaricoVento = QStringLiteral("qr·Ce·Cp·Cd =682,28·1,71·0,60·1,02 = 714,02 N/m²");
    p.CaricoVento = 0.72f;
    p.VelRif = 33.04f;
    p.ZonaVento = 6;
    p.ClasseRugosita = QStringLiteral("C");
    p.DistanzaMare = 50;
    p.Hedificio = 4;
    p.CatEsposizione = QStringLiteral("III");
    p.Ctop = 1.07f;
    p.Cesp = 1.71f;
    p.Cdin = 1.02f;
    p.CalcoloNeveVento.altitudineNeve = 750;
    p.CalcoloNeveVento.inclinazioneNeve = 12.5f;
    p.CalcoloNeveVento.altitudineVento = 750;
    p.Cpres = 0.6f;
    // Thousandths as the listing writes them: 0,115, 0,215 ...
    auto millesimi = [](int n) { return float(n / 1000.0); };
    // Entries start at 1, so index 0 keeps the zero set by RecordVuoto.
    for (int i = 1; i <= NumPermanenti; ++i) {
        p.SelPermanenti[i] = 1;
        p.ValPermanenti[i] = millesimi(100 * i + 15);
        p.DescrPermanenti[i] = QStringLiteral("Voce permanente %1").arg(i);
    }
    // Overwrites two of the numbered descriptions written by the loop with ordinary texts.
    p.DescrPermanenti[1] = QStringLiteral("Massetto in cls alleggerito sp. 4 cm");
    p.DescrPermanenti[13] = QStringLiteral("Intonaco all'intradosso");
    for (int i = 1; i <= NumVarLunga; ++i) {
        p.SelVarLunga[i] = 1;
        p.ValVarLunga[i] = millesimi(100 * i + 25);
        p.DescrVarLunga[i] = QStringLiteral("Lunga durata %1").arg(i);
    }
    p.DescrVarLunga[5] = QStringLiteral("Ripostiglio");
    p.TipoVarMedia = 12;
    p.DescrVarMedia = QStringLiteral("Ambienti ad uso residenziale");
    p.ValVarMedia[1] = 2.75f;
    p.ValVarMedia[2] = 3.5f;
    p.GammaG1 = 1.3f;
    p.GammaG2 = 1.5f;
    p.GammaGQ = 1.4f;
    p.GammaM = 1.05f;
    for (int i = 1; i <= NumCoefCombinazione; ++i) {
        p.x0i[i] = millesimi(700 + i);
        p.x1i[i] = millesimi(500 + i);
        p.x2i[i] = millesimi(300 + i);
    }
    p.CatEdif = 7;
    p.VerificaEseguita = 1;
    return p;
}

// The whole file described by a .hex listing: listed records start with their bytes.
inline QByteArray LeggiHex(const QString &nome)
{
    // Uses this file's record count and size, so every .hex listing is read with the same layout.
    return TestSupport::LeggiHex(nome, Records, Record);
}

inline QByteArray Scrivi(const ModOrvantoSL &p, const QString &versione = Versione)
{
    // The buffer owns its array, and data() returns what was written. A failed write is reported,
    // but the partial bytes are still returned.
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviDatiProgetto(b, p, versione));
    return b.data();
}

inline LetturaProgetto Leggi(const QByteArray &dati, ModOrvantoSL &p)
{
    // QBuffer needs a non-const array, so it reads from a copy and leaves the caller's bytes
    // untouched.
    QByteArray copia = dati;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    return LeggiDatiProgetto(b, p, Versione);
}

inline QByteArray RecordDi(const QByteArray &file, int rec)
{
    // Picks out record rec, using this file's record size.
    return TestSupport::RecordDi(file, rec, Record);
}

inline void AttendiUguali(const ModOrvantoSL &a, const ModOrvantoSL &b)
{
    // Each field is checked with EXPECT and tagged with its list and index, so one run reports
    // every difference.
    for (size_t i = 0; i < Reali.size(); ++i)
        EXPECT_EQ(a.*Reali[i], b.*Reali[i]) << "float field " << i;
    for (size_t i = 0; i < Interi16.size(); ++i)
        EXPECT_EQ(a.*Interi16[i], b.*Interi16[i]) << "int16 field " << i;
    for (size_t i = 0; i < Interi32.size(); ++i)
        EXPECT_EQ(a.*Interi32[i], b.*Interi32[i]) << "int32 field " << i;
    for (size_t i = 0; i < Testi.size(); ++i)
        EXPECT_EQ(a.*Testi[i], b.*Testi[i]) << "text field " << i;
    for (size_t i = 0; i < ListeReali.size(); ++i)
        EXPECT_EQ(a.*ListeReali[i], b.*ListeReali[i]) << "float list " << i;
    for (size_t i = 0; i < ListeTesti.size(); ++i)
        EXPECT_EQ(a.*ListeTesti[i], b.*ListeTesti[i]) << "text list " << i;
    EXPECT_EQ(a.ClasseRugosita, b.ClasseRugosita);
    EXPECT_EQ(a.CatEsposizione, b.CatEsposizione);
    // Compared as a whole with its own ==.
    EXPECT_EQ(a.CalcoloNeveVento, b.CalcoloNeveVento);
    for (auto m : {&ModOrvantoSL::TipoVincolo, &ModOrvantoSL::DivMomentoEstremi, &ModOrvantoSL::DivMomentoMezzeria}) {
        // The type is checked first because equality alone could match an integer and a double
        // that hold the same number.
        EXPECT_EQ((a.*m).typeId(), (b.*m).typeId());
        EXPECT_EQ(a.*m, b.*m);
    }
}

using TestSupport::DispositivoGuasto;

} // namespace SupportoFileProgetto
