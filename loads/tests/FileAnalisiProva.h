#pragma once
// What the load-analysis file tests share: the hand-made files of the test data, the boxes
// and records behind them, and writing and reading through a buffer.

#include <gtest/gtest.h>

#include <QBuffer>

#include "loads/FileAnalisi.h"
#include "platform/Regionale.h"
#include "platform/tests/FileARecord.h"

namespace ProvaFileAnalisi {

inline constexpr int Record = 128;
inline const QString Versione = QStringLiteral("2018.1");

// The whole file described by a .hex listing of `records` records.
inline QByteArray LeggiHex(const QString &nome, int records)
{
    return TestSupport::LeggiHex(nome, records, Record);
}

inline QByteArray RecordDi(const QByteArray &file, int rec)
{
    return TestSupport::RecordDi(file, rec, Record);
}

// Boxes with every text empty, so a written file holds only what a test sets.
inline BoxCarichi BoxVuoti()
{
    BoxCarichi b;
    for (auto &t : b.valorePermanente)
        t.clear();
    for (auto &t : b.valoreLungaDurata)
        t.clear();
    return b;
}

// The items of the window behind analisi-riga12.hex.
inline BoxCarichi VociRiga12()
{
    BoxCarichi b = BoxVuoti();
    b.permanenteIncluso[1] = true;
    b.valorePermanente[1] = QStringLiteral("0,30");
    b.valorePermanente[2] = QStringLiteral("0,50");
    b.permanenteIncluso[10] = true;
    b.valorePermanente[10] = QStringLiteral("1,20");
    b.lungaDurataInclusa[2] = true;
    b.valoreLungaDurata[2] = QStringLiteral("1,5");
    b.distribuitoCategoria[12] = QStringLiteral(" 6,00 ");
    ScegliCategoria(b, 12);
    return b;
}
inline ModOrvantoSL RecordRiga12()
{
    ModOrvantoSL p;
    p.ConNeve = 1;
    p.DescrCaricoNeve = QStringLiteral("qs = 1,17 kN/m²");
    p.CaricoNeve = 1.17f;
    p.Hsl = 750;
    p.ZonaNeve = QStringLiteral("II");
    p.CoefFormaNeve = 0.4f;
    p.CoefEsposizione = 1;
    p.CoefTermico = 1;
    p.NumFalde = 2;
    p.Parapetto = 1;
    p.ConVento = 1;
    p.DescrCaricoVento = QStringLiteral("P = 0,47 kN/m² — vento");
    p.CaricoVento = 0.47f;
    return p;
}

// The items of the window behind analisi-riga19.hex.
inline BoxCarichi VociRiga19()
{
    BoxCarichi b = BoxVuoti();
    b.permanenteIncluso[13] = true;
    b.valorePermanente[13] = QStringLiteral("0,12");
    b.lungaDurataInclusa[5] = true;
    b.valoreLungaDurata[5] = QStringLiteral("2");
    b.nomeCategoriaLibera = QStringLiteral("  Sala è prove ");
    b.distribuitoCategoria[19] = QStringLiteral("3,5");
    b.concentratoCategoria[19] = QStringLiteral("4");
    ScegliCategoria(b, 19);
    return b;
}
inline ModOrvantoSL RecordRiga19()
{
    ModOrvantoSL p;
    p.ConNeve = 0;
    p.DescrCaricoNeve = QStringLiteral("Neve — Città");
    p.CaricoNeve = 0;
    p.Hsl = 1200;
    p.ZonaNeve = QStringLiteral("Ia");
    p.CoefFormaNeve = 0.4f;
    p.CoefEsposizione = 0.9f;
    p.CoefTermico = 1.1f;
    p.NumFalde = 1;
    p.Parapetto = 0;
    p.ConVento = 0;
    p.DescrCaricoVento.clear();
    p.CaricoVento = 2.5f;
    return p;
}

// The snow and wind rows and the snow parameters of the window showing `p` (as the fill
// from the record shows a project whose switches are those of `p`).
inline BoxCarichi ConNeveVento(BoxCarichi b, const ModOrvantoSL &p)
{
    b.neveInclusa = p.ConNeve == 1;
    b.descrizioneNeve = p.DescrCaricoNeve;
    b.caricoNeve = Regionale::TestoNumero(p.CaricoNeve);
    b.altitudine = Regionale::TestoNumero(p.Hsl);
    b.zonaNeve = p.ZonaNeve;
    b.coefficienteForma = Regionale::TestoNumero(p.CoefFormaNeve);
    b.esposizioneNeve = Regionale::TestoNumero(p.CoefEsposizione);
    b.coefficienteTermico = Regionale::TestoNumero(p.CoefTermico);
    b.falde = QString::number(p.NumFalde);
    ImpostaParapetto(b, p.Parapetto);
    b.ventoIncluso = p.ConVento == 1;
    b.descrizioneVento = p.DescrCaricoVento;
    b.caricoVento = Regionale::TestoNumero(p.CaricoVento);
    return b;
}

// The whole windows behind the two hand-made files.
inline BoxCarichi BoxRiga12()
{
    return ConNeveVento(VociRiga12(), RecordRiga12());
}
inline BoxCarichi BoxRiga19()
{
    return ConNeveVento(VociRiga19(), RecordRiga19());
}

inline QByteArray Scrivi(const DatiFileAnalisi &d, const QString &versione = Versione)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviAnalisi(b, d, versione));
    return b.data();
}

inline LetturaAnalisi Leggi(const QByteArray &dati)
{
    QByteArray copia = dati;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    return LeggiAnalisi(b, Versione);
}

inline void AttendiUguali(const DatiFileAnalisi &a, const DatiFileAnalisi &b)
{
    EXPECT_EQ(a.selPermanenti, b.selPermanenti);
    EXPECT_EQ(a.valPermanenti, b.valPermanenti);
    EXPECT_EQ(a.selVarLunga, b.selVarLunga);
    EXPECT_EQ(a.valVarLunga, b.valVarLunga);
    EXPECT_EQ(a.categoria, b.categoria);
    EXPECT_EQ(a.nomeCategoria, b.nomeCategoria);
    EXPECT_EQ(a.ripartito, b.ripartito);
    EXPECT_EQ(a.concentrato, b.concentrato);
    EXPECT_EQ(a.ConNeve, b.ConNeve);
    EXPECT_EQ(a.DescrCaricoNeve, b.DescrCaricoNeve);
    EXPECT_EQ(a.CaricoNeve, b.CaricoNeve);
    EXPECT_EQ(a.Hsl, b.Hsl);
    EXPECT_EQ(a.ZonaNeve, b.ZonaNeve);
    EXPECT_EQ(a.CoefFormaNeve, b.CoefFormaNeve);
    EXPECT_EQ(a.CoefEsposizione, b.CoefEsposizione);
    EXPECT_EQ(a.CoefTermico, b.CoefTermico);
    EXPECT_EQ(a.NumFalde, b.NumFalde);
    EXPECT_EQ(a.Parapetto, b.Parapetto);
    EXPECT_EQ(a.ConVento, b.ConVento);
    EXPECT_EQ(a.DescrCaricoVento, b.DescrCaricoVento);
    EXPECT_EQ(a.CaricoVento, b.CaricoVento);
    EXPECT_EQ(a.calcolo, b.calcolo);
}

} // namespace ProvaFileAnalisi
