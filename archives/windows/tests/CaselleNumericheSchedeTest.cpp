// Every number box of the two archive cards, from each card's own list: a text that is no
// number, or a number beyond any field, is refused by the box's name at "Registra" and
// nothing is written; a decimal comma is a number. The card's number takes every whole
// number up to the largest the archive holds, and names that limit beyond it.
#include <QSqlDatabase>
#include <QSqlQuery>
#include <functional>
#include <map>

#include "CaselleRifiutate.h"
#include "SchedeDiProva.h"

using namespace Qt::StringLiterals;

namespace {

int righe(const QString &connessione, const QString &tabella)
{
    QSqlQuery q(QSqlDatabase::database(connessione));
    q.exec(u"select count(*) from "_s + tabella);
    q.next();
    return q.value(0).toInt();
}

// The value stored in `campo` of the row numbered `numero`; invalid when there is none.
QVariant valore(const QString &connessione, const QString &tabella, const QString &campo, qint64 numero)
{
    QSqlQuery q(QSqlDatabase::database(connessione));
    q.prepare(u"select "_s + campo + u" from "_s + tabella + u" where Numero = ?"_s);
    q.addBindValue(numero);
    q.exec();
    return q.next() ? q.value(0) : QVariant();
}

// The name each box's refusal gives it, by card and box, as the cards label them.
const std::map<QString, QString> NomiAttesi = {
    {u"SchedaAcciaio/Text2"_s, u"Numero del Materiale"_s},
    {u"SchedaAcciaio/Text1_2"_s, u"Resistenza a Snervamento"_s},
    {u"SchedaAcciaio/Text1_3"_s, u"Resistenza a Rottura"_s},
    {u"SchedaAcciaio/Text1_4"_s, u"Modulo Elastico"_s},
    {u"SchedaAcciaio/Text1_5"_s, u"Modulo di Elasticità Trasversale"_s},
    {u"SchedaAcciaio/Text1_6"_s, u"Coefficiente di Poisson"_s},
    {u"SchedaAcciaio/Text1_7"_s, u"Coefficiente Espansione Termica"_s},
    {u"SchedaAcciaio/Text1_8"_s, u"Massa Volumica Caratteristica"_s},
    {u"SchedaProf/Text2"_s, u"Numero del Profilo"_s},
    {u"SchedaProf/Text1_1"_s, u"H (mm)"_s},
    {u"SchedaProf/Text1_2"_s, u"B (mm)"_s},
    {u"SchedaProf/Text1_3"_s, u"tw (mm)"_s},
    {u"SchedaProf/Text1_4"_s, u"tf (mm)"_s},
    {u"SchedaProf/Text1_5"_s, u"A (cm²)"_s},
    {u"SchedaProf/Text1_6"_s, u"M (kg/m)"_s},
    {u"SchedaProf/Text1_7"_s, u"Iy"_s},
    {u"SchedaProf/Text1_8"_s, u"Wy"_s},
    {u"SchedaProf/Text1_9"_s, u"iy"_s},
    {u"SchedaProf/Text1_10"_s, u"Iz"_s},
    {u"SchedaProf/Text1_11"_s, u"Wz"_s},
    {u"SchedaProf/Text1_12"_s, u"iz"_s},
};

class CaselleNumericheSchedeTest : public SchedeDiProva
{
protected:
    // One kind of card: a new one opened on its archive and filled with a valid record.
    struct Tipo
    {
        const char *nome;
        QString connessione, tabella;
        std::function<SchedaArchivio *()> apri;
    };
    std::vector<Tipo> tipi()
    {
        return {
            {"steel", ConnMateriali, u"Acciaio"_s,
             [] {
                 RecordsetRef elenco = materiali(u"Select * From Acciaio"_s);
                 NuovaSchedaAcciaio(elenco);
                 SchedaAcciaio *s = SchedaAcciaioCorrente;
                 s->Text2->setText(u"40"_s);
                 acciaioValido(s);
                 return static_cast<SchedaArchivio *>(s);
             }},
            {"section", ConnSezioni, u"Profili"_s,
             [] {
                 RecordsetRef elenco = profili(u"Select * From Profili"_s);
                 NuovaSchedaProf(elenco);
                 SchedaProf *s = SchedaProfCorrente;
                 s->Text2->setText(u"4000"_s);
                 profiloValido(s);
                 return static_cast<SchedaArchivio *>(s);
             }},
        };
    }
};

} // namespace

TEST_F(CaselleNumericheSchedeTest, EveryBoxRefusesWhatIsNoNumberByItsName)
{
    for (const Tipo &t : tipi()) {
        SCOPED_TRACE(t.nome);
        const int prima = righe(t.connessione, t.tabella);
        const size_t n = t.apri()->CaselleNumeriche().size();
        EXPECT_GT(n, 1u);
        for (size_t k = 0; k < n; ++k) {
            for (const QString &testo : TestiNonNumerici) {
                SchedaArchivio *s = t.apri();
                QLineEdit *box = s->CaselleNumeriche()[k].first;
                const QString chiave = s->objectName() + u"/"_s + box->objectName();
                SCOPED_TRACE(chiave.toStdString() + " " + testo.toStdString());
                const auto nome = NomiAttesi.find(chiave);
                ASSERT_NE(nome, NomiAttesi.end()) << "a box with no name stated for its refusal";
                box->setText(testo);
                prompts.messaggi.clear();
                s->Command1->click();
                ASSERT_EQ(prompts.messaggi.size(), 1);
                EXPECT_TRUE(prompts.ultimoTesto().contains(nome->second)) << prompts.ultimoTesto().toStdString();
                EXPECT_TRUE(s->isVisible());
                EXPECT_EQ(righe(t.connessione, t.tabella), prima);
            }
        }
    }
}

TEST_F(CaselleNumericheSchedeTest, ADecimalCommaIsANumberInEveryQuantity)
{
    // The valid records with a decimal part in every quantity (within each field's range).
    const struct
    {
        const char *scheda;
        qint64 numero;
        std::vector<std::pair<const char *, double>> campi; // field, value with a comma
    } casi[] = {
        {"steel",
         40,
         {{"Fyk", 235.5},
          {"ftk", 360.5},
          {"E", 210000.5},
          {"G", 80769.5},
          {"v", 0.3},
          {"alfa", 0.000012},
          {"rok", 7850.5}}},
        {"section",
         4000,
         {{"Altezza", 120.5},
          {"Base", 64.5},
          {"SpesAnima", 4.4},
          {"SpesAli", 6.3},
          {"Area", 13.2},
          {"Massa", 10.4},
          {"InerziaY", 317.8},
          {"ModResY", 52.96},
          {"roY", 4.9},
          {"InerziaZ", 27.67},
          {"ModResZ", 8.65},
          {"roZ", 1.45}}},
    };
    const auto kinds = tipi();
    for (size_t c = 0; c < kinds.size(); ++c) {
        const Tipo &t = kinds[c];
        SCOPED_TRACE(t.nome);
        SchedaArchivio *s = t.apri();
        const auto caselle = s->CaselleNumeriche();
        ASSERT_EQ(caselle.size(), casi[c].campi.size() + 1);
        for (size_t k = 0; k < casi[c].campi.size(); ++k) {
            QString testo = QString::number(casi[c].campi[k].second, 'f', 6);
            while (testo.endsWith(u'0'))
                testo.chop(1);
            testo.replace(u'.', u',');
            caselle[k + 1].first->setText(testo);
        }
        prompts.messaggi.clear();
        s->Command1->click();
        EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
        for (const auto &[campo, atteso] : casi[c].campi)
            EXPECT_DOUBLE_EQ(valore(t.connessione, t.tabella, QString::fromLatin1(campo), casi[c].numero).toDouble(),
                             atteso)
                << campo;
    }
}

// The card's number: whole numbers up to the largest the archive's field holds; beyond it
// the refusal names that limit, as the other fields name theirs.
TEST_F(CaselleNumericheSchedeTest, TheNumberNamesItsLimit)
{
    for (const Tipo &t : tipi()) {
        SCOPED_TRACE(t.nome);
        const struct
        {
            const char *numero;
            bool registrato;
        } casi[] = {{"2147483647", true}, {"2147483648", false}, {"9999999999", false}, {"1e999", false}};
        for (const auto &c : casi) {
            SCOPED_TRACE(c.numero);
            const int prima = righe(t.connessione, t.tabella);
            SchedaArchivio *s = t.apri();
            s->Text2->setText(QString::fromLatin1(c.numero));
            prompts.messaggi.clear();
            s->Command1->click();
            if (c.registrato) {
                EXPECT_TRUE(prompts.messaggi.isEmpty()) << prompts.ultimoTesto().toStdString();
                EXPECT_EQ(righe(t.connessione, t.tabella), prima + 1);
                EXPECT_EQ(valore(t.connessione, t.tabella, u"Numero"_s, 2147483647LL).toLongLong(), 2147483647LL);
                continue;
            }
            ASSERT_EQ(prompts.messaggi.size(), 1);
            EXPECT_TRUE(prompts.ultimoTesto().contains(u"Numero del "_s)) << prompts.ultimoTesto().toStdString();
            EXPECT_TRUE(prompts.ultimoTesto().contains(u"2147483647"_s)) << prompts.ultimoTesto().toStdString();
            EXPECT_EQ(righe(t.connessione, t.tabella), prima);
        }
    }
}
