// Every number box of the load windows, from each window's own list (the snow and wind
// windows' CaselleNumeriche, the load window's kinds of load box): a text that is no
// number, or a number beyond any box, is refused by the box's name when its value is
// taken ("Applica", "Registra"), and nothing is handed over or registered; a decimal comma
// is a number.
#include <gtest/gtest.h>
#include <map>

#include "CaselleRifiutate.h"
#include "loads/AnalisiCarichi.h"
#include "loads/windows/sovrcar_neve.h"
#include "loads/windows/sovrcar_vento.h"
#include "sovraccarichiProva.h"

using namespace Qt::StringLiterals;

namespace {

// The snow or wind window alone, `testo` in box `k` of its list, "Applica" pressed.
template <class W> struct EsitoApplica
{
    QString casella, messaggio;
    bool consegnato = false, aperta = false;
};

template <class W, class Consegna> EsitoApplica<W> Applica(size_t k, const QString &testo, ScriptedPrompts &prompts)
{
    W w;
    bool consegnato = false;
    w.impostaApplica([&consegnato](const Consegna &) { consegnato = true; });
    w.show();
    QLineEdit *box = w.CaselleNumeriche()[k].first;
    box->setText(testo);
    prompts.messaggi.clear();
    w.Command1_Click();
    return {QLatin1String(W::staticMetaObject.className()) + u"/"_s + box->objectName(), prompts.ultimoTesto(),
            consegnato, w.isVisible()};
}

} // namespace

TEST_F(Sovraccarichi, EverySnowAndWindBoxRefusesWhatIsNoNumberByItsName)
{
    Prog.ConNeve = 0;
    Prog.ConVento = 0;
    const ModOrvantoSL prima = Prog;
    const auto prova = [&](auto applica, size_t n) {
        EXPECT_GT(n, 0u);
        for (size_t k = 0; k < n; ++k)
            for (const QString &testo : TestiNonNumerici) {
                const auto e = applica(k, testo);
                SCOPED_TRACE(e.casella.toStdString() + " " + testo.toStdString());
                const auto nome = NomiCaselleNeveVento().find(e.casella);
                ASSERT_NE(nome, NomiCaselleNeveVento().end()) << "a box with no name stated for its refusal";
                EXPECT_TRUE(e.messaggio.contains(nome->second)) << e.messaggio.toStdString();
                EXPECT_FALSE(e.consegnato);
                EXPECT_TRUE(e.aperta);
                EXPECT_TRUE(Prog == prima);
            }
    };
    prova([&](size_t k, const QString &t) { return Applica<sovrcar_neve, ConsegnaNeve>(k, t, prompts); },
          sovrcar_neve().CaselleNumeriche().size());
    prova([&](size_t k, const QString &t) { return Applica<sovrcar_vento, ConsegnaVento>(k, t, prompts); },
          sovrcar_vento().CaselleNumeriche().size());
}

TEST_F(Sovraccarichi, ADecimalCommaIsHandedOverBySnowAndWind)
{
    // A coefficient of 0,9: the load is 0,9 of the one at 1.
    sovrcar_neve neve;
    ConsegnaNeve n;
    neve.impostaApplica([&n](const ConsegnaNeve &c) { n = c; });
    neve.show();
    neve.Text3->setText(u"1"_s);
    const QString intero = neve.Text1->text();
    neve.Text3->setText(u"0,9"_s);
    neve.Command1_Click();
    EXPECT_FALSE(neve.isVisible());
    EXPECT_EQ(n.esposizioneNeve, u"0,9"_s);
    const double aUno = QString(intero).replace(u',', u'.').toDouble();
    ASSERT_GT(aUno, 0);
    EXPECT_NEAR(QString(n.caricoNeve).replace(u',', u'.').toDouble(), 0.9 * aUno, 0.006);

    sovrcar_vento vento;
    ConsegnaVento v;
    vento.impostaApplica([&v](const ConsegnaVento &c) { v = c; });
    vento.show();
    vento.Text16->setText(u"0,9"_s);
    vento.Command1_Click();
    EXPECT_FALSE(vento.isVisible());
    EXPECT_EQ(v.coefficientePressione, u"0,9"_s);
}

TEST_F(Sovraccarichi, EveryLoadRowRefusesWhatIsNoNumberByItsName)
{
    sovraccarichi &w = apri();
    // The box of each kind of load box, in its row, made used.
    const auto casella = [&w](ErroreRegistra::Casella c, int i) -> QLineEdit * {
        switch (c) {
        case ErroreRegistra::Casella::ValorePermanente:
            if (!w.chkPerm[size_t(i)]->isChecked())
                w.chkPerm[size_t(i)]->click();
            return w.txtPerm[size_t(i)];
        case ErroreRegistra::Casella::ValoreLungaDurata:
            if (!w.chkLD[size_t(i)]->isChecked())
                w.chkLD[size_t(i)]->click();
            return w.txtVLD[size_t(i)];
        case ErroreRegistra::Casella::DistribuitoCategoria: w.Option1[size_t(i)]->click(); return w.Text2[size_t(i)];
        case ErroreRegistra::Casella::ConcentratoCategoria: w.Option1[size_t(i)]->click(); return w.Text3[size_t(i)];
        }
        return nullptr;
    };
    // The name each is told by: its kind and row.
    const auto nome = [](ErroreRegistra::Casella c, int i) {
        switch (c) {
        case ErroreRegistra::Casella::ValorePermanente: return u"Carico della voce %1 \""_s.arg(i);
        case ErroreRegistra::Casella::ValoreLungaDurata: return u"Carico di lunga durata della voce %1"_s.arg(i);
        case ErroreRegistra::Casella::DistribuitoCategoria: return u"Carico Ripartito della riga %1 \""_s.arg(i);
        case ErroreRegistra::Casella::ConcentratoCategoria: return u"Carico Concentrato della riga %1 \""_s.arg(i);
        }
        return QString();
    };
    int righe = 0;
    for (const CasellaRegistra &k : CaselleRegistra()) {
        // The chosen category row's boxes: every row of the list.
        const bool categoria = k.casella == ErroreRegistra::Casella::DistribuitoCategoria
            || k.casella == ErroreRegistra::Casella::ConcentratoCategoria;
        const int n = categoria ? NumCategorie : k.elementi;
        for (int i = 1; i <= n; ++i, ++righe) {
            for (const QString &testo : TestiNonNumerici) {
                QLineEdit *box = casella(k.casella, i);
                SCOPED_TRACE(box->objectName().toStdString() + " " + testo.toStdString());
                const QString prima = box->text();
                const ModOrvantoSL registrato = Prog;
                box->setText(testo);
                prompts.messaggi.clear();
                w.Command1->click();
                EXPECT_TRUE(prompts.ultimoTesto().contains(nome(k.casella, i))) << prompts.ultimoTesto().toStdString();
                EXPECT_TRUE(Prog == registrato);
                box->setText(prima);
            }
            // A decimal comma is recorded as the number it is.
            QLineEdit *box = casella(k.casella, i);
            SCOPED_TRACE(box->objectName().toStdString() + " 0,9");
            box->setText(u"0,9"_s);
            prompts.messaggi.clear();
            w.Command1->click();
            EXPECT_FALSE(prompts.ultimoTesto().contains(u"formato"_s)) << prompts.ultimoTesto().toStdString();
            float registrato = 0;
            switch (k.casella) {
            case ErroreRegistra::Casella::ValorePermanente: registrato = Prog.ValPermanenti[i]; break;
            case ErroreRegistra::Casella::ValoreLungaDurata: registrato = Prog.ValVarLunga[i]; break;
            case ErroreRegistra::Casella::DistribuitoCategoria: registrato = Prog.ValVarMedia[1]; break;
            case ErroreRegistra::Casella::ConcentratoCategoria: registrato = Prog.ValVarMedia[2]; break;
            }
            EXPECT_FLOAT_EQ(registrato, 0.9f);
        }
    }
    EXPECT_EQ(righe, NumPermanenti + NumVarLunga + 2 * NumCategorie);
}
