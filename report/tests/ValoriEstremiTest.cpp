// The report with every printed field at the widest value it can hold: composing ends, every
// line of the body fits the page, and a value wider than its column is printed whole.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <algorithm>
#include <cfloat>
#include <functional>

#include "Progetti.h"
#include "TestSupport.h"
#include "core/FormatoProgetto.h"
#include "core/ModOrvantoSL.h"
#include "platform/Regionale.h"
#include "platform/RichTextBox.h"
#include "platform/RtfWriter.h"
#include "report/ComponiRelazione.h"
#include "report/ScritturaRelazione.h"

using namespace ProgettiRelazione;
using FormatoProgetto::MaxTesto;

namespace {

// A project that prints every section of every chapter: tiles and fill, non-structural and
// long-duration items, a medium-duration load, snow and wind, long names, semi-fixed beams.
ModOrvantoSL Completo()
{
    ModOrvantoSL p = ConNomiLunghi();
    p.ConTavelloni = true;
    p.TipoVarMedia = 1;
    p.Qk2 = 2;
    p.TipoVincolo = ValoreInt16(3);
    p.DivMomentoEstremi = ValoreInt16(12);
    p.DivMomentoMezzeria = ValoreInt16(24);
    return p;
}

QString Compatta(QString testo)
{
    return testo.remove(QRegularExpression(QStringLiteral("\\s")));
}

struct Caso
{
    QString nome;
    std::function<void(ModOrvantoSL &)> imposta;
    // The text the report must hold whole (blanks and line ends aside), in one of its forms;
    // none when the field is not printed as it is.
    QStringList stampato;
};

// Every input field a chapter prints or computes a printed figure from, each at its widest.
QList<Caso> Casi()
{
    using Imposta = std::function<void(ModOrvantoSL &, float)>;
    const struct
    {
        const char *nome;
        Imposta imposta;
        bool diretto; // printed as it is ("###0.00" or "##0.00"), so its text must appear whole
    } numerici[] = {
        // Geometry
        {"LuceSolaio", [](ModOrvantoSL &p, float v) { p.LuceSolaio = v; }, true},
        {"InclinazioneSolaio", [](ModOrvantoSL &p, float v) { p.InclinazioneSolaio = v; }, true},
        {"InterasseProfili", [](ModOrvantoSL &p, float v) { p.InterasseProfili = v; }, true},
        {"AltezzaProfilo", [](ModOrvantoSL &p, float v) { p.AltezzaProfilo = v; }, true},
        {"BaseProfilo", [](ModOrvantoSL &p, float v) { p.BaseProfilo = v; }, true},
        {"SpessoreAnima", [](ModOrvantoSL &p, float v) { p.SpessoreAnima = v; }, true},
        {"SpessoreAli", [](ModOrvantoSL &p, float v) { p.SpessoreAli = v; }, true},
        {"AreaSezione", [](ModOrvantoSL &p, float v) { p.AreaSezione = v; }, true},
        {"PesoProfilo", [](ModOrvantoSL &p, float v) { p.PesoProfilo = v; }, true},
        {"InerziaY", [](ModOrvantoSL &p, float v) { p.InerziaY = v; }, true},
        {"InerziaZ", [](ModOrvantoSL &p, float v) { p.InerziaZ = v; }, true},
        {"ModResY", [](ModOrvantoSL &p, float v) { p.ModResY = v; }, true},
        {"ModResZ", [](ModOrvantoSL &p, float v) { p.ModResZ = v; }, true},
        {"ModuloElastico", [](ModOrvantoSL &p, float v) { p.ModuloElastico = v; }, true},
        {"Fyk", [](ModOrvantoSL &p, float v) { p.Fyk = v; }, true},
        // Loads
        {"PesoSpecTavelloni", [](ModOrvantoSL &p, float v) { p.PesoSpecTavelloni = v; }, false},
        {"PesoSpecCls", [](ModOrvantoSL &p, float v) { p.PesoSpecCls = v; }, false},
        {"SpessoreTavelloni", [](ModOrvantoSL &p, float v) { p.SpessoreTavelloni = v; }, false},
        {"ValPermanenti[1]", [](ModOrvantoSL &p, float v) { p.ValPermanenti[1] = v; }, true},
        {"ValPermanenti[13]", [](ModOrvantoSL &p, float v) { p.ValPermanenti[13] = v; }, true},
        {"G2", [](ModOrvantoSL &p, float v) { p.G2 = v; }, true},
        {"ValVarLunga[1]", [](ModOrvantoSL &p, float v) { p.ValVarLunga[1] = v; }, true},
        {"ValVarLunga[5]", [](ModOrvantoSL &p, float v) { p.ValVarLunga[5] = v; }, true},
        {"Qk1", [](ModOrvantoSL &p, float v) { p.Qk1 = v; }, true},
        {"Qk2", [](ModOrvantoSL &p, float v) { p.Qk2 = v; }, true},
        {"Hsl", [](ModOrvantoSL &p, float v) { p.Hsl = v; }, true},
        {"CoefEsposizione", [](ModOrvantoSL &p, float v) { p.CoefEsposizione = v; }, true},
        {"CoefTermico", [](ModOrvantoSL &p, float v) { p.CoefTermico = v; }, true},
        {"CoefFormaNeve", [](ModOrvantoSL &p, float v) { p.CoefFormaNeve = v; }, true},
        {"CaricoNeve", [](ModOrvantoSL &p, float v) { p.CaricoNeve = v; }, true},
        {"CaricoVento", [](ModOrvantoSL &p, float v) { p.CaricoVento = v; }, true},
        // Ultimate limit state
        {"GammaG1", [](ModOrvantoSL &p, float v) { p.GammaG1 = v; }, false},
        {"GammaG2", [](ModOrvantoSL &p, float v) { p.GammaG2 = v; }, false},
        {"GammaGQ", [](ModOrvantoSL &p, float v) { p.GammaGQ = v; }, false},
        {"GammaM", [](ModOrvantoSL &p, float v) { p.GammaM = v; }, false},
        {"x0i[2]", [](ModOrvantoSL &p, float v) { p.x0i[2] = v; }, false},
        // Serviceability
        {"MontaIniziale", [](ModOrvantoSL &p, float v) { p.MontaIniziale = v; }, false},
        {"RapportoFrecciaMax", [](ModOrvantoSL &p, float v) { p.RapportoFrecciaMax = v; }, false},
        {"RapportoFrecciaVar", [](ModOrvantoSL &p, float v) { p.RapportoFrecciaVar = v; }, false},
        // Introduction and formulas: the moment divisors of semi-fixed beams
        {"DivMomentoEstremi", [](ModOrvantoSL &p, float v) { p.DivMomentoEstremi = ValoreDouble(v); }, false},
        {"DivMomentoMezzeria", [](ModOrvantoSL &p, float v) { p.DivMomentoMezzeria = ValoreDouble(v); }, false},
    };
    const float valori[] = {1e6f, 1e12f, FLT_MAX, -FLT_MAX};

    using ImpostaTesto = std::function<void(ModOrvantoSL &, const QString &)>;
    const struct
    {
        const char *nome;
        ImpostaTesto imposta;
    } testi[] = {
        {"NomeSezione", [](ModOrvantoSL &p, const QString &t) { p.NomeSezione = t; }},
        {"NomeAcciaio", [](ModOrvantoSL &p, const QString &t) { p.NomeAcciaio = t; }},
        {"DescrPermanenti[1]", [](ModOrvantoSL &p, const QString &t) { p.DescrPermanenti[1] = t; }},
        {"DescrVarLunga[1]", [](ModOrvantoSL &p, const QString &t) { p.DescrVarLunga[1] = t; }},
        {"DescrVarMedia", [](ModOrvantoSL &p, const QString &t) { p.DescrVarMedia = t; }},
        {"ZonaNeve", [](ModOrvantoSL &p, const QString &t) { p.ZonaNeve = t; }},
        {"DescrCaricoNeve", [](ModOrvantoSL &p, const QString &t) { p.DescrCaricoNeve = t; }},
        {"DescrCaricoVento", [](ModOrvantoSL &p, const QString &t) { p.DescrCaricoVento = t; }},
    };
    const QString parolaUnica = QString(MaxTesto - 1, QChar(u'W')) + QChar(u'à'); // no blank to break at
    const QString parole = TestoLungo(QStringLiteral("Più parole"), MaxTesto);

    // A snow or wind field changed alone leaves a load its parameters do not give: the
    // load chapter says so instead of printing it.
    const auto neveVento = [](const char *nome) {
        for (const char *n : {"Hsl", "CoefEsposizione", "CoefTermico", "CoefFormaNeve", "CaricoNeve", "CaricoVento",
                              "ZonaNeve", "DescrCaricoNeve", "DescrCaricoVento"})
            if (QByteArray(nome) == n)
                return true;
        return false;
    };
    const QStringList nonScritta{QStringLiteral("Analisi dei carichi non scritta")};

    QList<Caso> casi;
    casi.append({QStringLiteral("every field as the example holds it"), [](ModOrvantoSL &) {}, {}});
    for (const auto &n : numerici) {
        for (const float v : valori) {
            // Figures of the record print with the digits of single or of double precision.
            const QStringList testo = neveVento(n.nome) ? nonScritta
                : n.diretto && v > 0
                ? QStringList{Regionale::Format(double(v), QStringLiteral("###0.00")),
                              Regionale::Format(v, QStringLiteral("###0.00"))}
                : QStringList();
            const Imposta imposta = n.imposta;
            casi.append({QStringLiteral("%1 = %2").arg(QLatin1String(n.nome)).arg(double(v)),
                         [imposta, v](ModOrvantoSL &p) { imposta(p, v); }, testo});
        }
    }
    for (const auto &t : testi) {
        for (const QString &testo : {parolaUnica, parole}) {
            const ImpostaTesto imposta = t.imposta;
            // Item descriptions are printed in a column of 59 characters.
            const bool colonna = QByteArray(t.nome).startsWith("Descr");
            casi.append({QStringLiteral("%1 = %2 characters").arg(QLatin1String(t.nome)).arg(testo.size()),
                         [imposta, testo](ModOrvantoSL &p) { imposta(p, testo); },
                         neveVento(t.nome) ? nonScritta : QStringList{colonna ? testo.left(59).trimmed() : testo}});
        }
    }
    // Every load at once, at the largest float: sums overflow to what cannot be computed.
    casi.append({QStringLiteral("every load at FLT_MAX"),
                 [](ModOrvantoSL &p) {
                     p.G2 = p.Qk1 = p.Qk2 = p.CaricoNeve = p.CaricoVento = FLT_MAX;
                     p.PesoProfilo = p.LuceSolaio = p.InterasseProfili = FLT_MAX;
                 },
                 {}});
    return casi;
}

class ValoriEstremiTest : public TestSupport::Sandbox
{
};

// Every field of the report header as long as its box takes (a line box's own limit): the
// cover breaks it onto lines of its own and prints it whole, in words or as one word.
TEST_F(ValoriEstremiTest, CoverWithEveryHeaderFieldAtItsWidest)
{
    constexpr int MaxCasella = 32767;
    const struct
    {
        const char *nome;
        QString DatiTestata::*campo;
    } campi[] = {
        {"Comune", &DatiTestata::Comune},           {"Provincia", &DatiTestata::Provincia},
        {"Oggetto", &DatiTestata::Oggetto},         {"Committente", &DatiTestata::Committente},
        {"Indirizzo", &DatiTestata::Indirizzo},     {"Mater1", &DatiTestata::Mater1},
        {"Mater2", &DatiTestata::Mater2},           {"Progettista", &DatiTestata::Progettista},
    };
    CapitoliRelazione copertina;
    copertina.imposta(Capitolo::Frontespizio, true);
    copertina.imposta(Capitolo::Premessa, true);
    for (const auto &c : campi) {
        for (const QString &testo : {TestoLungo(QStringLiteral("Più parole"), MaxCasella),
                                     QString(MaxCasella - 1, QLatin1Char('W')) + QChar(u'à')}) {
            SCOPED_TRACE(c.nome);
            DatiTestata t = Testata();
            t.*c.campo = testo;
            RichTextBox box;
            ComponiRelazione(Esempio(), t, copertina, box);
            const QString stampato = Compatta(box.text());
            EXPECT_TRUE(stampato.contains(Compatta(testo)));
            // Broken onto lines: none holds more than a line of the page can.
            for (const RichTextBox::Paragraph &p : box.paragraphs()) {
                qsizetype caratteri = 0;
                for (const RichTextBox::Run &r : p.runs)
                    caratteri += r.text.size();
                EXPECT_LT(caratteri, 200);
            }
        }
    }
}

TEST_F(ValoriEstremiTest, ReportWithEveryFieldAtItsWidestEndsAndFitsThePage)
{
    const double utile = PaginaRtf().larghezzaUtile();
    for (const Caso &c : Casi()) {
        SCOPED_TRACE(c.nome.toStdString());
        ModOrvantoSL p = Completo();
        c.imposta(p);
        RichTextBox box;
        ComponiRelazione(p, Testata(), CapitoliRelazione::tutti(), box);

        // Bounded by lines, not by time: the report of the example runs to about 200.
        const QString testo = box.text();
        const int righe = int(testo.count(QLatin1Char('\n'))) + (testo.endsWith(QLatin1Char('\n')) ? 0 : 1);
        EXPECT_LT(righe, 600);
        // Broken already: a second pass goes through each line once and adds nothing.
        int passi = -1;
        EXPECT_EQ(SpezzaRigheLunghe(box, 0, box.length(), &passi), 0);
        EXPECT_EQ(passi, righe);

        for (const RichTextBox::Paragraph &par : box.paragraphs()) {
            bool misurabile = false;
            const double l = LarghezzaRiga(par, &misurabile);
            if (!misurabile)
                continue;
            QString riga;
            for (const RichTextBox::Run &r : par.runs)
                riga += r.text;
            EXPECT_LE(l, utile) << riga.toStdString();
        }
        if (!c.stampato.isEmpty()) {
            const QString compatto = Compatta(testo);
            EXPECT_TRUE(std::any_of(c.stampato.begin(), c.stampato.end(),
                                    [&](const QString &s) { return compatto.contains(Compatta(s)); }))
                << c.stampato.join(QStringLiteral(" or ")).toStdString();
        }
        EXPECT_FALSE(testo.contains(QRegularExpression(QStringLiteral("\\b(inf|nan)\\b"))));
    }
}

} // namespace
