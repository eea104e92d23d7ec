#include "frmtestata.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/ModOrvantoSL.h"
#include "core/Programma.h"
#include "platform/SettingsStore.h"

frmtestata::frmtestata(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmtestata"));
    setWindowTitle(QStringLiteral("Testata Progetto"));
    auto *modulo = new QFormLayout(this);
    // Boxes from top to bottom, each with its label.
    const struct
    {
        int indice;
        const char *etichetta;
    } righe[] = {{1, "Comune di:"},         {2, "Provincia di:"},        {3, "Oggetto:"},
                 {4, "Committente : "},      {9, "Indirizzo : "},         {5, "Materiali Utilizzati:"},
                 {6, ""},                    {7, "Il Calcolista e DL."},  {8, "Intestazione - Logo Studio"}};
    for (const auto &r : righe) {
        auto *t = new QLineEdit(this);
        t->setObjectName(QStringLiteral("Text%1").arg(r.indice));
        modulo->addRow(QString::fromUtf8(r.etichetta), t);
        m_text[r.indice] = t;
    }
    m_text[8]->setMaxLength(LunghezzaFileLogo);

    const DatiTestata &h = Prog.TestataRelazione;
    m_text[1]->setText(h.Comune);
    m_text[2]->setText(h.Provincia);
    m_text[3]->setText(h.Oggetto);
    m_text[4]->setText(h.Committente);
    m_text[9]->setText(h.Indirizzo);
    m_text[5]->setText(h.Mater1);
    m_text[6]->setText(h.Mater2);
    m_text[7]->setText(h.Progettista);
    m_text[8]->setText(h.FileLogo);

    auto *pulsanti = new QHBoxLayout;
    auto *ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("Command1"));
    auto *annulla = new QPushButton(QStringLiteral("Annulla"), this);
    annulla->setObjectName(QStringLiteral("Command2"));
    pulsanti->addStretch();
    pulsanti->addWidget(ok);
    pulsanti->addWidget(annulla);
    modulo->addRow(pulsanti);
    connect(ok, &QPushButton::clicked, this, &frmtestata::Command1_Click);
    connect(annulla, &QPushButton::clicked, this, &QDialog::reject); // Esc does the same
}

QLineEdit *frmtestata::Text(int i) const
{
    return i >= 1 && i <= 9 ? m_text[i] : nullptr;
}

void frmtestata::mostraModale(QWidget *parent)
{
    frmtestata dialogo(parent);
    dialogo.exec();
}

void frmtestata::Command1_Click()
{
    DatiTestata &h = Prog.TestataRelazione;
    h.Comune = m_text[1]->text();
    h.Provincia = m_text[2]->text();
    h.Oggetto = m_text[3]->text();
    h.Committente = m_text[4]->text();
    h.Indirizzo = m_text[9]->text();
    h.Mater1 = m_text[5]->text();
    h.Mater2 = m_text[6]->text();
    h.Progettista = m_text[7]->text();
    h.FileLogo = m_text[8]->text().left(LunghezzaFileLogo).leftJustified(LunghezzaFileLogo, QLatin1Char(' '));
    const QString s = QStringLiteral("Testata");
    SaveSetting(TitoloProgramma, s, QStringLiteral("Comune"), h.Comune);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Committente"), h.Committente);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Indirizzo"), h.Indirizzo);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Mater1"), h.Mater1);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Mater2"), h.Mater2);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Oggetto"), h.Oggetto);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Progettista"), h.Progettista);
    SaveSetting(TitoloProgramma, s, QStringLiteral("Provincia"), h.Provincia);
    SaveSetting(TitoloProgramma, s, QStringLiteral("FileLogo"), h.FileLogo);
    accept();
}
