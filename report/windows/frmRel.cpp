#include "frmRel.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/Finestre.h"
#include "core/ModOrvantoSL.h"
#include "platform/RichTextBox.h"
#include "platform/widgets/RichTextView.h"


frmRel *frmRel::mostra(QMdiArea *area)
{
    frmRel *w = caricaCon([area](frmRel *nuova) {
        if (area)
            area->addSubWindow(nuova);
    });
    QWidget *c = w->parentWidget() ? w->parentWidget() : w;
    c->show();
    c->raise();
    c->activateWindow();
    return w;
}

frmRel::frmRel(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("frmRel"));
    setWindowTitle(QStringLiteral("Relazione di Calcolo"));
    setAttribute(Qt::WA_DeleteOnClose);
    resize(640, 520);
    auto *colonna = new QVBoxLayout(this);

    m_box = new RichTextBox(this);
    m_box->setSelFontName(QStringLiteral("Courier New"));
    m_box->setSelFontSize(10);
    m_box->setText(QStringLiteral("Relazione di Calcolo"));
    m_view = new RichTextView(this);
    m_view->setObjectName(QStringLiteral("RichTextBox1"));
    m_view->setBox(m_box);
    colonna->addWidget(m_view, 1);

    m_picture1 = new QFrame(this);
    m_picture1->setObjectName(QStringLiteral("Picture1"));
    auto *pannello = new QVBoxLayout(m_picture1);
    m_label1 = new QLabel(
        QStringLiteral(" Selezionare Paragrafi da Inserire nella Relazione e fare click su \"Compila\""), m_picture1);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setStyleSheet(QStringLiteral("background: #000080; color: white; font-family: Arial;"));
    pannello->addWidget(m_label1);
    const QString capitoli[7] = {QString(),
                                 QStringLiteral("Testata"),
                                 QStringLiteral("Premessa"),
                                 QStringLiteral("Caratteristiche Geometriche"),
                                 QStringLiteral("Analisi dei Carichi"),
                                 QStringLiteral("Verifiche SLU"),
                                 QStringLiteral("Verifiche SLE")};
    for (int i = 1; i <= 6; ++i) {
        auto *c = new QCheckBox(capitoli[i], m_picture1);
        c->setObjectName(QStringLiteral("Check1_%1").arg(i));
        c->setChecked(true);
        pannello->addWidget(c);
        m_check1[i] = c;
    }
    colonna->addWidget(m_picture1);

    m_frame1 = new QFrame(this);
    m_frame1->setObjectName(QStringLiteral("Frame1"));
    auto *riga = new QHBoxLayout(m_frame1);
    auto *esci = new QPushButton(QStringLiteral("Esci"), m_frame1);
    esci->setObjectName(QStringLiteral("Command2"));
    connect(esci, &QPushButton::clicked, this, &frmRel::scarica);
    riga->addStretch();
    riga->addWidget(esci);
    colonna->addWidget(m_frame1);
}

void frmRel::SelezionaParagrafi()
{
    const ModOrvantoSL &p = Prog;
    setWindowTitle(QStringLiteral("Relazione di Calcolo"));
    m_box->setText(m_label1->text());
    auto offri = [this](int i, bool offerto) {
        if (!offerto)
            m_check1[i]->setChecked(false);
        m_check1[i]->setEnabled(offerto);
    };
    offri(3, p.BaseProfilo != 0 || p.InterasseProfili != 0 || p.AreaSezione != 0);
    offri(4, p.InterasseProfili != 0 || p.Qk1 != 0 || p.Qk2 != 0);
    offri(5, p.VerificaEseguita != 0);
    offri(6, p.VerificaEseguita != 0);
    m_picture1->show();
    m_frame1->hide();
}

void frmRel::closeEvent(QCloseEvent *event)
{
    event->accept();
    Finestre().RelazioneChiusa();
}
