// The fingerprint a report window keeps with its report: every datum a report is composed
// from changes it, and nothing else does (saving the report, a run's results, the document's
// name), so a report is dropped when its data change and kept while they do not.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QtEndian>
#include <cstring>
#include <functional>

#include "Progetti.h"
#include "core/FileProgetto.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "report/CapitoliRelazione.h"
#include "report/ImprontaRelazione.h"

using namespace ProgettiRelazione;

namespace {

QByteArray FileDi(const ModOrvantoSL &p)
{
    QBuffer b;
    b.open(QIODevice::WriteOnly);
    EXPECT_TRUE(ScriviDatiProgetto(b, p, VersioneFileProgetto()));
    return b.data();
}

bool Leggi(const QByteArray &file, ModOrvantoSL &p)
{
    QByteArray copia = file;
    QBuffer b(&copia);
    b.open(QIODevice::ReadOnly);
    return LeggiDatiProgetto(b, p, VersioneFileProgetto()).esito == LetturaProgetto::Esito::Letto;
}

// Other values for the field of a record, each written in place in the file: a number a little
// different either way, a text with another first letter.
QList<QByteArray> Varianti(const QByteArray &file, const CampoFileProgetto &c)
{
    QList<QByteArray> varianti;
    const qint64 at = FormatoProgetto::Posizione(c.record);
    auto conNumero = [&](qint64 dove, auto valore) {
        QByteArray f = file;
        qToLittleEndian(valore, f.data() + dove);
        varianti << f;
    };
    auto conTesto = [&](qint64 dove) {
        for (const char lettera : {'A', 'B'}) {
            QByteArray f = file;
            const quint16 n = qFromLittleEndian<quint16>(f.constData() + dove);
            if (n == 0)
                qToLittleEndian<quint16>(1, f.data() + dove);
            if (f[dove + 2] != lettera) {
                f[dove + 2] = lettera;
                varianti << f;
            }
        }
    };
    // A code text: each other code of its list.
    const RegolaRecord regola = RegolaRecordProgetto(c.record);
    if (!regola.codici.empty()) {
        for (const char *codice : regola.codici) {
            QByteArray f = file;
            const QByteArray testo(codice);
            if (c.codifica == CodificaRecord::TestoFisso) {
                f.replace(at, c.lunghezza, testo.leftJustified(c.lunghezza, ' ', true));
            } else {
                qToLittleEndian<quint16>(quint16(testo.size()), f.data() + at);
                f.replace(at + 2, testo.size(), testo);
            }
            if (f != file)
                varianti << f;
        }
        return varianti;
    }
    switch (c.codifica) {
    case CodificaRecord::Reale: {
        const float v = qFromLittleEndian<float>(file.constData() + at);
        for (const float altro : {v + 1, v - 1, v * 1.5f, v * 0.5f, 1.0f})
            if (altro != v)
                conNumero(at, altro);
        break;
    }
    case CodificaRecord::Int16: {
        const qint16 v = qFromLittleEndian<qint16>(file.constData() + at);
        for (const int altro : {v + 1, v - 1, 0, 1, -1})
            if (altro != v)
                conNumero(at, qint16(altro));
        break;
    }
    case CodificaRecord::Int32: {
        const qint32 v = qFromLittleEndian<qint32>(file.constData() + at);
        for (const qint32 altro : {v + 1, v - 1, 1})
            if (altro != v)
                conNumero(at, altro);
        break;
    }
    case CodificaRecord::Testo:
        conTesto(at);
        break;
    case CodificaRecord::TestoFisso: {
        for (const char lettera : {'A', 'B', 'C', 'I', 'V'}) {
            QByteArray f = file;
            if (f[at] != lettera) {
                f[at] = lettera;
                varianti << f;
            }
        }
        break;
    }
    case CodificaRecord::Valore: {
        const qint16 tipo = qFromLittleEndian<qint16>(file.constData() + at);
        if (tipo == FormatoProgetto::TipoInt16) {
            const qint16 v = qFromLittleEndian<qint16>(file.constData() + at + 2);
            for (const int altro : {v + 1, v - 1, v * 2})
                conNumero(at + 2, qint16(altro));
        } else if (tipo == FormatoProgetto::TipoDouble) {
            const double v = qFromLittleEndian<double>(file.constData() + at + 2);
            for (const double altro : {v + 1, v - 1})
                conNumero(at + 2, altro);
        }
        break;
    }
    }
    return varianti;
}

// Every field of the project file, changed alone to a value the file may hold, changes the
// fingerprint: one row per record the file walks (its own list).
TEST(ImprontaRelazione, EveryFieldOfTheProjectCounts)
{
    // Semi-fixed: the hypothesis and each of its two divisors can change alone.
    ModOrvantoSL esempio = Esempio();
    esempio.VerificaEseguita = 1;
    esempio.TipoVincolo = ValoreInt16(3);
    esempio.DivMomentoEstremi = ValoreInt16(24);
    esempio.DivMomentoMezzeria = ValoreInt16(12);
    const QByteArray file = FileDi(esempio);
    ModOrvantoSL riletto = esempio;
    ASSERT_TRUE(Leggi(file, riletto));
    const QByteArray base = ImprontaRelazione(riletto, Testata());

    int cambiati = 0;
    QStringList senzaVariante;
    for (const CampoFileProgetto &c : CampiFileProgetto()) {
        SCOPED_TRACE(c.record);
        bool letto = false;
        QList<QByteArray> varianti = Varianti(file, c);
        if (c.record == FormatoProgetto::RecCalcoloNeveVento) {
            // A text of the program's own form: what the writer writes for the loads known to
            // be computed at 100 m.
            ModOrvantoSL noto = esempio;
            noto.CalcoloNeveVento.altitudineNeve = 100;
            noto.CalcoloNeveVento.altitudineVento = 100;
            const qint64 at = FormatoProgetto::Posizione(c.record);
            QByteArray f = file;
            f.replace(at, FormatoProgetto::DimensioneRecord, FileDi(noto).mid(at, FormatoProgetto::DimensioneRecord));
            varianti = {f};
        }
        for (const QByteArray &variante : varianti) {
            ModOrvantoSL p = esempio;
            if (!Leggi(variante, p))
                continue; // a value the file may not hold there
            letto = true;
            EXPECT_NE(ImprontaRelazione(p, Testata()), base) << "record " << c.record;
            ++cambiati;
            break;
        }
        if (!letto)
            senzaVariante << QString::number(c.record);
    }
    // Only a record whose every other value is refused (none, today) goes without its row.
    EXPECT_TRUE(senzaVariante.isEmpty()) << senzaVariante.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(cambiati, CampiFileProgetto().size());
}

// A text counts whole, beyond what a record of the file can hold or its code page show.
TEST(ImprontaRelazione, TextsCountWhole)
{
    const ModOrvantoSL esempio = Esempio();
    const QByteArray base = ImprontaRelazione(esempio, Testata());
    const QString lungo = QString(FormatoProgetto::MaxTesto, QLatin1Char('x'));
    const std::pair<const char *, std::function<void(ModOrvantoSL &)>> casi[] = {
        {"a description with a character of no code page",
         [](ModOrvantoSL &p) { p.DescrPermanenti[3] = QString::fromUtf8("Solaio ⌀ 8"); }},
        {"a steel name with a character of no code page",
         [](ModOrvantoSL &p) { p.NomeAcciaio = QString::fromUtf8("Acciaio S275 ≤ 40 mm"); }},
    };
    // Two section names alike up to the width of their record.
    ModOrvantoSL primo = esempio, secondo = esempio;
    primo.NomeSezione = lungo + QLatin1Char('a');
    secondo.NomeSezione = lungo + QLatin1Char('b');
    EXPECT_NE(ImprontaRelazione(primo, Testata()), ImprontaRelazione(secondo, Testata()));
    for (const auto &[caso, applica] : casi) {
        ModOrvantoSL p = esempio;
        applica(p);
        EXPECT_NE(ImprontaRelazione(p, Testata()), base) << caso;
    }
}

// Every field of the report header counts.
TEST(ImprontaRelazione, EveryFieldOfTheHeaderCounts)
{
    const ModOrvantoSL esempio = Esempio();
    const QByteArray base = ImprontaRelazione(esempio, Testata());
    for (const CampoFrontespizio &c : CampiFrontespizio()) {
        DatiTestata t = Testata();
        t.*c.campo += QStringLiteral(" bis");
        EXPECT_NE(ImprontaRelazione(esempio, t), base) << c.nome;
    }
    DatiTestata t = Testata();
    t.FileLogo = QStringLiteral("/altro/logo.bmp");
    EXPECT_NE(ImprontaRelazione(esempio, t), base) << "FileLogo";
}

// What no report prints: the document's name and changed flag, the report's file settings and
// chapters, the results a run stores (the composer computes its own).
TEST(ImprontaRelazione, WhatTheReportDoesNotPrintDoesNotCount)
{
    const ModOrvantoSL esempio = Esempio();
    const QByteArray base = ImprontaRelazione(esempio, Testata());
    const std::pair<const char *, std::function<void(ModOrvantoSL &)>> casi[] = {
        {"PercorsoProgetto", [](ModOrvantoSL &p) { p.PercorsoProgetto = QStringLiteral("/altro/solaio.ORX"); }},
        {"ProgettoModificato", [](ModOrvantoSL &p) { p.ProgettoModificato = 1 - p.ProgettoModificato; }},
        {"EstensioneRelazione", [](ModOrvantoSL &p) { p.EstensioneRelazione = QStringLiteral(".rtf"); }},
        {"FileRelazione", [](ModOrvantoSL &p) { p.FileRelazione = QStringLiteral("/altro/relazione.rtf"); }},
        {"ParagrafiRelazione", [](ModOrvantoSL &p) { p.ParagrafiRelazione[3] = 0; }},
        {"risultati", [](ModOrvantoSL &p) {
             p.MyRd = ValoreDouble(12.5);
             p.FrecciaTotale = 1.25f;
             p.G1 = 9.5f;
         }},
        {"ElencoRecenti", [](ModOrvantoSL &p) { p.ElencoRecenti[0] = QStringLiteral("/altro/a.ORX"); }},
    };
    for (const auto &[caso, applica] : casi) {
        ModOrvantoSL p = esempio;
        applica(p);
        EXPECT_EQ(ImprontaRelazione(p, Testata()), base) << caso;
    }
}

} // namespace
